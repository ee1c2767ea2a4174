#pragma once
// "外部数据源设置": the list of outside data sources with their titles and parameters,
// and the commands that add, retitle, re-point and delete them. Connection strings
// show with their passwords hidden; the rows keep them as entered.
#include <QDialog>
#include <QHash>

#include <memory>

class TOrvoDataSet;
class TOrvoDbGrid;
class TXButton;
class TXEdit;

class TFrmDataBinds : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDataBinds(QWidget* parent = nullptr);
    ~TFrmDataBinds() override;

    void XBitBtn2Click();  // 新建
    void Btn2Click();      // 修改标题
    void XBitBtn3Click();  // 删除
    void XBitBtn1Click();  // 选择连接
    void XBitBtn5Click();  // 关闭

    // Reopens the list and returns to the row of that id (the last row for "last").
    void ReloadList(const QString& innerId, bool last = false);
    QString CurrentInnerId() const;
    int CurrentBindType() const;
    // The current row's parameter as stored (never shown as it is).
    QString CurrentValue() const;
    TOrvoDataSet* Sources() const { return sources_.get(); }

    TOrvoDbGrid* DBGrid1;
    TXEdit* XEdit1;
    TXEdit* XEdit2;
    TXButton* XBitBtn1;
    TXButton* BtnNew;
    TXButton* BtnEdit;
    TXButton* BtnDel;
    TXButton* BtnClose;
    TXButton* SqlEditBtn;

private:
    void ShowCurrentRow();

    std::unique_ptr<TOrvoDataSet> sources_;
    QHash<QString, QString> stored_;  // the parameters as stored, by trimmed INNERID
    bool reloading_ = false;
};

// The data-source list, modal (the main window's "外部数据库" and the designer).
void ShowDataSources(QWidget* parent);
