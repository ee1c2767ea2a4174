#pragma once
// The bound-data panel of the main window: the row count, the replace-file button, the
// filter box, the find row (column, text, 查找), 全部选择(+) and 全部取消(-) above the grid with its
// check boxes, all inside the window's data panel; the diagnostics go to the window's
// memo. Also the merge command (合并重复的收件人), whose button lives on the offset bar.
#include "app/bounddata/BoundDataPanel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class TExcelDbGrid;
class TOrvoSqlDbSearch;
class TXBitBtn;
class TXComboBox;
class TXEdit;
class TXMemo;
class TXPanel;
class TXSpeedButton;

// What the panel needs of the open template.
struct TBoundDataHost {
    std::function<QString()> TemplateSettings;  // CurrentTemplateSettings
    std::function<void(const QString& settings)> SetTemplateSettings;
    std::function<QString()> SelectedTemplateId;  // the selected tree node's; empty: none
};

class TBoundDataControls : public QObject, public TBoundDataView {
    Q_OBJECT
public:
    // Builds the controls inside dbPanel; mergeButton and memo belong to the window.
    TBoundDataControls(TXPanel* dbPanel, TXSpeedButton* mergeButton, TXMemo* memo, TBoundDataHost host,
                       QObject* parent = nullptr);
    ~TBoundDataControls() override;

    TBoundDataPanel& Panel() { return *panel_; }

    void ExcelFindClick();
    void ReplaceExcelBtnClick();
    // 合并重复的收件人: the merge dialog on the bound rows; its settings saved with the
    // template, the merged rows put in place when the merge succeeded.
    void cySpeedButton9Click();

    // ---- TBoundDataView ----
    void SetRecordCount(const QString& text) override;
    void SetPanelCaption(const QString& text) override;
    void SetGridVisible(bool visible) override;
    void ShowData(TCustomOrvoMemoryData* data) override;
    void StyleColumns() override;
    void SizeColumns(bool byCaption) override;
    void SetFindColumns(const QStringList& fields) override;
    void ApplyFilter() override;
    void SetReplaceButton(bool visible, const QString& caption, const QString& hint) override;
    void AddMemoLines(const QStringList& lines) override;
    void ClearRowMarks() override;
    void MarkAllRows() override;

    TXPanel* DbPanel;
    QLabel* LbRecordCount;
    TXSpeedButton* ReplaceExcelBtn;
    TOrvoSqlDbSearch* ExcelDbSearch;
    TXSpeedButton* cySpeedButton9;  // the window's
    TXComboBox* XComboBox1;
    TXEdit* EdExcelFind;
    TXBitBtn* BitBtn1;
    TXSpeedButton* cySpeedButton1;  // 全部选择(+)
    TXSpeedButton* cySpeedButton2;  // 全部取消(-)
    TExcelDbGrid* Grid;
    TXMemo* XMemo1;

private:
    void MergeRows(const QString& settingsXml);

    TBoundDataHost host_;
    std::unique_ptr<TBoundDataPanel> panel_;
};
