#pragma once
// The designer window: one template page on a scroll box in the middle, the palette and
// the element list on the left with the property view under them, the data-binding
// group and the option area on the right, the text tools above and a status bar. It
// opens a page from template XML, places, lists, selects and hides elements, and hands
// the page and settings texts to its callbacks when the user saves.
#include "designer/captions/PropertyRowLook.h"
#include "designer/settings/DesignSettingsXml.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class IDesignObjectView;
class IKIVOElment;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QWidget;
class TDesignBindingGroup;
class TDesignOptionArea;
class TEditPanels;
class TJvDesignScrollBox;
class TJvDesignSurface;

// What a save callback answers: Ok false with the reason when the text was not stored;
// no reason when the callback has already told the user.
struct TDesignSaveResult {
    bool Ok = true;
    QString Error;
};
// Takes the text, the page's id and a flag (always false).
using TDesignSaveEvent = std::function<TDesignSaveResult(const QString& text, const QString& pageId, bool flag)>;

class TFrmDesign : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDesign(QWidget* parent = nullptr);
    ~TFrmDesign() override;

    // ---- set by the caller before OpenTemplate -----------------------------------------
    TDesignSaveEvent OnSaveTemplate;
    TDesignSaveEvent OnSaveSettings;
    QString SavedTemplateXml;
    QString SavedSettingsXml;
    bool BoUserPrintSetting = false;
    int PrintXCount = 0;
    int PrintXWidth = 0;
    int PrintYCount = 0;
    int PrintYWidth = 0;
    QString ExprText;
    bool ExprEnabled = false;
    std::array<QString, 12> MergeOptionTexts;
    double PrintPaperWidth = 0;
    double PrintPaperHeight = 0;
    // Builds the settings XML of the open template; without one the settings are those
    // last loaded or saved.
    std::function<QString()> SettingsXmlBuilder;

    // ---- operations ----------------------------------------------------------------------
    // The page built from template XML, or nullptr for blank text or XML whose first node
    // is no page node. XML that does not parse throws TXmlParseError.
    TEditPanels* OpenTemplate(const QString& xml);
    // Hands both texts to the callbacks; true when every callback stored its text. A
    // text counts as saved only when its callback said so; a failure is shown.
    bool SaveTemplate();
    QString BuildSettingsXml() const;
    // The page's XML and settings differ from those last loaded or saved.
    bool HasUnsavedChanges() const;
    void DelBtnClick();
    void RefuseDelete();
    void GetAddClass(QString& ioClass);
    void RefreshElementCombo();
    void Cb_ControlListChange(int index);
    void SelectElementById(const QString& id);
    void SelectionChanged(QObject* sender);
    void Timer1Timer();
    void ShowPropertyHelp(Qt::MouseButton button, const QString& propName);
    void Inspector1AfterItemCreate(TPropertyRowLook& row, const QString& itemClassName);
    // The size chosen in the size list goes to the selected element.
    void FontSizeComboboxSelect();
    // Puts another property view in the place of the current one (the window owns it).
    void SetObjectView(std::unique_ptr<IDesignObjectView> view);
    IDesignObjectView& ObjectView() const { return *objectView_; }

    TEditPanels* DesignPage() const { return designPage_.get(); }
    TJvDesignSurface* Surface() const;
    // The element selected first; it stays after a click on an empty part of the page.
    IKIVOElment* CurrentElement() const;
    QWidget* CurrentControl() const { return currentControl_; }
    // The element classes whose views the timer refreshes.
    static const std::array<const char*, 5>& TimerRefreshedClasses();

    // ---- parts ---------------------------------------------------------------------------
    QScrollArea* XScrollBox10;  // the palette
    std::array<QToolButton*, 9> PaletteButtons{};
    QComboBox* Cb_ControlList;
    QWidget* XPanel3;  // holds the property view
    QLabel* PropertyHelpLbl;
    TJvDesignScrollBox* XScrollBox1;
    QWidget* XPanel8;  // the toolbars
    QWidget* JvToolBar1;
    QWidget* JvToolBar5;  // formula builder, extended mode only
    QMenuBar* MainMenu1;  // extended mode only
    QToolButton* ShrinkBtn;
    QToolButton* FontBoldBtn;
    QToolButton* FontItalicBtn;
    QToolButton* FontUnderLineBtn;
    QToolButton* FontStrikeOutBtn;
    QToolButton* FontColorBtn;
    std::array<QToolButton*, 3> AlignButtons{};   // left, centre, right
    std::array<QToolButton*, 4> RotateButtons{};  // 0, 90, 180, 270 degrees
    QToolButton* BkColorBtn;
    QToolButton* DelBtn;
    QToolButton* ToolButton13;  // save
    QComboBox* FontNameCombobox;
    QComboBox* FontSizeCombobox;
    TDesignBindingGroup* GroupBox1;
    TDesignOptionArea* OptionArea;
    QWidget* XStatusBar1;
    std::array<QLabel*, 2> StatusPanels{};  // 300 px (blue) and 150 px
    QTimer* Timer1;

    // ---- page size, offsets and template type (filled by the caller from the settings) --
    QLabel* xlabel2;
    QLineEdit* XEdit1;            // physical width, mm
    QLineEdit* XEdit2;            // physical height, mm
    QLineEdit* XEdit3;            // left/right print offset, negative to the left
    QLineEdit* XEdit4;            // up/down print offset, negative upward
    QRadioButton* OffSetRd1;      // 像素
    QRadioButton* OffSetRd2;      // 毫米
    QComboBox* CB_ModelTypeList;  // hidden and without entries
    QLabel* ModelTypeLabel;
    // The save-to lists follow the template type; without types they keep their entries.
    void FillSaveToFields();
    void SetExprEnabled(bool on) { ExprEnabled = on; }
    // What the settings text is built from: the fields and controls above and the
    // bindings of the visible elements.
    TDesignSettingsValues SettingsValues() const;
    // From now on the settings text is built from SettingsValues rather than handed back
    // as loaded.
    void UseSettingsFromControls();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The close test; false when the window must stay open (a save the user asked for
    // failed).
    bool FormClose();
    void BuildToolbars();
    void BuildPageSizeBar();
    void BuildLeftColumn(QWidget* column);
    void ArrangePalette();
    void ApplyToolsMode();
    void ShowSelected(QWidget* control);
    // The page takes its background picture's size, or without one the host's.
    void FitPageToHost();

    std::unique_ptr<TEditPanels> designPage_;
    std::unique_ptr<IDesignObjectView> objectView_;
    QPointer<QWidget> currentElement_;  // the control behind the element's face
    QPointer<QWidget> currentControl_;
};
