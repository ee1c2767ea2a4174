#pragma once
// Opening a template as the run-time page: its page text and settings text are read from
// the database, the page is built on the main window's page area (elements created in a
// first pass, their properties applied in a second), and the settings go into the page,
// into the open-template state and into the controls around the page (offsets, unit,
// size text, the serial run-settings panels). The bound data, the dictionary pick-lists
// and the formulas are filled in by their own rooms through the hooks below.
#include "app/library/TemplateRunSettings.h"

#include "elements/page/EditPanels.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TXMemo;

// The main window's controls an opening touches; null entries are passed over.
struct TTemplateRunControls {
    QScrollArea* PageArea = nullptr;
    TXMemo* Memo = nullptr;
    QTabWidget* RunTabs = nullptr;
    QWidget* RunSettingsTab = nullptr;  // holds the serial run-settings panels
    QLineEdit* OffsetX = nullptr;
    QLineEdit* OffsetY = nullptr;
    QRadioButton* PixelUnit = nullptr;
    QRadioButton* MillimetreUnit = nullptr;
    QLabel* UnitLabelX = nullptr;
    QLabel* UnitLabelY = nullptr;
    QWidget* DbPanel = nullptr;
    QWidget* RunPanel = nullptr;
    std::vector<QWidget*> HiddenAfterOpen;  // ReplaceExcelBtn, cySpeedButton9
};

// The largest stored page text that is opened, in characters (what a save may write).
inline constexpr qsizetype MaxTemplateTextLength = 8388608;

class TTemplateOpener : public QObject {
    Q_OBJECT
public:
    explicit TTemplateOpener(TTemplateRunControls controls, QObject* parent = nullptr);
    ~TTemplateOpener() override;

    // Opens the template of the record (kind 2); for another kind or none only the
    // run-time panels are reset and the bound data reopened.
    void OpenTemplate(int kind, const QString& innerId, const QString& title);

    // Builds a page from page XML on host (the page area when asCurrent, then it becomes
    // the current page). nullptr for blank text or a text without a page node of TYPE
    // "CLASS"; throws TXmlParseError for text that is not XML.
    TEditPanels* CreateTemplatePage(const QString& xml, bool asCurrent, QScrollArea* host, int paperIndex);

    // ---- the open template ----------------------------------------------------------
    TEditPanels* CurrentPage = nullptr;
    TEditpanelsList PageList;
    QString CurrentTemplateXml;
    QString CurrentTemplateSettings;
    TTemplateRunSettings Settings;  // UserPrintLayout, PrintX/Y..., ExprText, FormulasOn
    QLabel* DocInfo = nullptr;
    QWidget* NavigatorBar = nullptr;
    std::vector<QWidget*> RunSettingBoxes;

    // ---- hooks of later rooms -------------------------------------------------------
    std::function<void()> CloseBoundData;
    std::function<void()> OpenBoundData;
    std::function<void()> InstallFormulaHandlers;
    // Each element made from a node, before its properties (pick-lists, picker buttons).
    std::function<void(QWidget* element)> ElementMade;
    // The offset edits' change handler is held off while the opening fills them.
    std::function<void()> OffsetsChanged;

private:
    bool ReadPage(const QString& innerId, const QString& title);
    void ReadSettings(const QString& innerId);
    void FillRunSettingPanels();
    void ClearRunSettingPanels();

    TTemplateRunControls c_;
    QVBoxLayout* navigatorLayout_ = nullptr;
};
