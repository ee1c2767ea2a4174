/*
 * Runs the designer window: it builds the tool rows, palette, property grid and option pages,
 * loads a template text into an editable page, and turns the page and its settings back into text
 * for the save hooks. SelectionChanged is the centre: the page's surface and the window's own
 * element lists lead to it, and it clears the panels and refills them from the faces the selected
 * design object offers. The option pages keep plain pointers into that object, so they are
 * detached before the selection or the page changes. Deleting hides an element, and the lists and
 * settings skip hidden ones.
 */
#include "designer/window/FrmDesign.h"

#include "designer/pages/DesignBindingGroup.h"
#include "designer/pages/DesignOptionArea.h"
#include "designer/settings/DesignBindings.h"
#include "designer/window/ColorSwatch.h"
#include "designer/window/DesignInspectorView.h"
#include "designer/window/DesignPalette.h"
#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignNewElement.h"
#include "elements/design/DesignScrollBox.h"
#include "elements/design/DesignSurface.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/faces/KivoInterface.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/page/TemplateLoader.h"
#include "elements/pictures/JpegImage.h"
#include "elements/text/PropertyCaptions.h"
#include "elements/xml/SettingsXml.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// A tool row is a plain row of widgets, so that hiding a button hides it.
QWidget* NewToolRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch();
    return row;
}

// Works only on a row from NewToolRow, whose layout ends in a stretch. With two widgets in the row
// the count is 3, so the new one goes to index 2, just left of the stretch.
void AddToRow(QWidget* row, QWidget* w) {
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    layout->insertWidget(layout->count() - 1, w);
}

QToolButton* NewToolButton(QWidget* bar, const QString& caption, bool checkable = false) {
    auto* button = new QToolButton(bar);
    button->setText(caption);
    button->setToolTip(caption);
    button->setCheckable(checkable);
    AddToRow(bar, button);
    return button;
}

TPersistent* DesignObjectOf(IKIVOElment* element) {
    IKIVODesign* design = element ? element->GetDesign() : nullptr;
    return design ? design->GetObject() : nullptr;
}

}  // namespace

TFrmDesign::TFrmDesign(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("设计器"));
    setObjectName(QStringLiteral("FrmDesign"));
    resize(1200, 800);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->addMenu(QStringLiteral("对齐"));
    MainMenu1->addMenu(QStringLiteral("公式"));
    MainMenu1->addMenu(QStringLiteral("字体"));
    root->setMenuBar(MainMenu1);

    XPanel8 = new QWidget(this);
    root->addWidget(XPanel8);
    // The build order matters: BuildToolbars creates the layout that BuildPageSizeBar inserts its
    // row into. Likewise BuildLeftColumn must come before SetObjectView, which puts its widget
    // into XPanel3, and before ArrangePalette, which places the buttons.
    BuildToolbars();
    BuildPageSizeBar();

    auto* middle = new QHBoxLayout;
    root->addLayout(middle, 1);
    auto* left = new QWidget(this);
    left->setFixedWidth(300);
    middle->addWidget(left);
    BuildLeftColumn(left);

    XScrollBox1 = new TJvDesignScrollBox(this);
    XScrollBox1->setWidgetResizable(false);
    XScrollBox1->installEventFilter(this);
    middle->addWidget(XScrollBox1, 1);

    // The binding group and the option pages together are taller than many screens: they
    // scroll rather than push the window's bottom off the screen.
    auto* rightBox = new QScrollArea(this);
    rightBox->setObjectName(QStringLiteral("RightColumn"));
    rightBox->setWidgetResizable(true);
    rightBox->setFrameShape(QFrame::NoFrame);
    rightBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rightColumn = new QWidget(rightBox);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new TDesignBindingGroup(rightColumn);
    GroupBox1->setFixedWidth(300);
    right->addWidget(GroupBox1);
    OptionArea = new TDesignOptionArea(rightColumn);
    OptionArea->setFixedWidth(300);
    right->addWidget(OptionArea, 1);
    rightBox->setWidget(rightColumn);
    // The groups inside are fixed at 300 px and sideways scrolling is off, so the column needs
    // extra room for the vertical bar. A 17 px bar makes it 321 px wide.
    rightBox->setFixedWidth(300 + rightBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    middle->addWidget(rightBox);
    GroupBox1->SetBindKind(0);

    XStatusBar1 = new QWidget(this);
    auto* status = new QHBoxLayout(XStatusBar1);
    status->setContentsMargins(2, 1, 2, 1);
    StatusPanels[0] = new QLabel(XStatusBar1);
    StatusPanels[0]->setFixedWidth(300);
    StatusPanels[0]->setStyleSheet(QStringLiteral("color: #0000FF"));
    StatusPanels[1] = new QLabel(XStatusBar1);
    StatusPanels[1]->setFixedWidth(150);
    status->addWidget(StatusPanels[0]);
    status->addWidget(StatusPanels[1]);
    status->addStretch();
    root->addWidget(XStatusBar1);

    SetObjectView(std::make_unique<TDesignInspectorView>());

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFrmDesign::Timer1Timer);
    Timer1->start();

    ArrangePalette();
    ApplyToolsMode();
    RefreshElementCombo();
}

TFrmDesign::~TFrmDesign() {
    // Stopped first, so that no tick refreshes elements while the window is being taken apart.
    Timer1->stop();
    // The settings routines keep a parsed document for each owner; this drops the one kept for
    // this window.
    ReleaseXmlSettingDocument(this);
    // The rows refer to the selected element's design object, so the view goes while the page
    // still exists.
    objectView_.reset();
    // The page's elements go before the host that holds them.
    designPage_.reset();
}

void TFrmDesign::BuildToolbars() {
    auto* layout = new QVBoxLayout(XPanel8);
    layout->setContentsMargins(2, 2, 2, 2);
    JvToolBar1 = NewToolRow(XPanel8);
    layout->addWidget(JvToolBar1);
    ToolButton13 = NewToolButton(JvToolBar1, QStringLiteral("保存模板"));
    DelBtn = NewToolButton(JvToolBar1, QStringLiteral("删除组件"));
    FontNameCombobox = new QComboBox(JvToolBar1);
    FontNameCombobox->addItems(QFontDatabase::families());
    FontNameCombobox->setMinimumWidth(140);
    AddToRow(JvToolBar1, FontNameCombobox);
    FontSizeCombobox = new QComboBox(JvToolBar1);
    // Selection finds a size by its text. A font size of 80 matches no entry, and the list then
    // shows no choice.
    for (int i = 1; i <= 72; ++i) FontSizeCombobox->addItem(QString::number(i));
    AddToRow(JvToolBar1, FontSizeCombobox);
    FontBoldBtn = NewToolButton(JvToolBar1, QStringLiteral("粗体"), true);
    FontItalicBtn = NewToolButton(JvToolBar1, QStringLiteral("斜体"), true);
    FontUnderLineBtn = NewToolButton(JvToolBar1, QStringLiteral("下划线"), true);
    FontStrikeOutBtn = NewToolButton(JvToolBar1, QStringLiteral("删除线"), true);
    FontColorBtn = NewToolButton(JvToolBar1, QStringLiteral("设置文字颜色"));
    FontColorBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FontColorBtn->setIcon(QIcon(QPixmap::fromImage(PaintColorSwatch(FontColorBaseImage(), clBlack))));
    const char* const aligns[] = {"左对齐", "居中", "右对齐"};
    // SelectionChanged relies on this order: 0 left, 1 centre, 2 right.
    for (int i = 0; i < 3; ++i) AlignButtons[i] = NewToolButton(JvToolBar1, QString::fromUtf8(aligns[i]), true);
    const char* const rotations[] = {"水平显示字体", "旋转90∠显示字体", "旋转180∠显示字体", "旋转270∠显示字体"};
    // The index is the number of quarter turns, which SelectionChanged computes from the element's
    // font.
    for (int i = 0; i < 4; ++i) RotateButtons[i] = NewToolButton(JvToolBar1, QString::fromUtf8(rotations[i]), true);
    RotateButtons[2]->setVisible(false);
    RotateButtons[3]->setVisible(false);
    BkColorBtn = NewToolButton(JvToolBar1, QStringLiteral("背景颜色"));
    BkColorBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    BkColorBtn->setIcon(QIcon(QPixmap::fromImage(PaintColorSwatch(BackColorBaseImage(), clWhite))));
    JvToolBar5 = NewToolRow(XPanel8);
    NewToolButton(JvToolBar5, QStringLiteral("公式编辑"));
    ShrinkBtn = NewToolButton(JvToolBar5, QStringLiteral("缩小模版大小8%"));
    layout->addWidget(JvToolBar5);
    layout->addStretch();
    connect(ToolButton13, &QToolButton::clicked, this, [this] { SaveTemplate(); });
    connect(DelBtn, &QToolButton::clicked, this, [this] { DelBtnClick(); });
    // Only a user's choice: the selection fills the list without writing the size back.
    connect(FontSizeCombobox, &QComboBox::activated, this, [this](int) { FontSizeComboboxSelect(); });
}

void TFrmDesign::BuildLeftColumn(QWidget* column) {
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    XScrollBox10 = new QScrollArea(column);
    auto* palette = new QWidget;
    palette->setObjectName(QStringLiteral("PaletteBox"));
    const auto& entries = PaletteEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* button = new QToolButton(palette);
        button->setObjectName(QString::fromLatin1(entries[i].ObjectName));
        button->setText(QString::fromUtf8(entries[i].Caption));
        const auto getter = entries[i].ClassName;
        // A palette button only chooses the class that the next press on the page places.
        connect(button, &QToolButton::clicked, this, [getter] { PendingAddClass() = getter(); });
        PaletteButtons[i] = button;
    }
    XScrollBox10->setWidget(palette);
    layout->addWidget(XScrollBox10);
    layout->addWidget(new QLabel(QStringLiteral("组件列表"), column));
    Cb_ControlList = new QComboBox(column);
    layout->addWidget(Cb_ControlList);
    // activated comes only from a user's choice, so refilling the list in RefreshElementCombo
    // selects nothing on the page.
    connect(Cb_ControlList, &QComboBox::activated, this, &TFrmDesign::Cb_ControlListChange);
    XPanel3 = new QWidget(column);
    auto* gridLayout = new QVBoxLayout(XPanel3);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(XPanel3, 1);
    PropertyHelpLbl = new QLabel(column);
    PropertyHelpLbl->setWordWrap(true);
    PropertyHelpLbl->setFixedHeight(36);
    layout->addWidget(PropertyHelpLbl);
}

// The palette widget has no layout, so buttons and palette are sized by hand. A width of 86 gives
// one column: the ninth button starts at 8 * 58 + 5 = 469 and ends at 525, which makes the palette
// 530 px high. The scroll box shows 130 or 190 px of it, depending on the screen height.
void TFrmDesign::ArrangePalette() {
    const int boxWidth = 86;
    XScrollBox10->setFixedWidth(boxWidth + 20);
    int bottom = 0;
    for (std::size_t i = 0; i < PaletteButtons.size(); ++i) {
        QToolButton* button = PaletteButtons[i];
        const TPalettePlace place = PalettePlace(static_cast<int>(i), boxWidth);
        button->setGeometry(place.Left, place.Top, PaletteButtonSize, PaletteButtonSize);
        button->setVisible(true);
        button->setEnabled(true);
        // Buttons are placed from top to bottom, so after the loop this is the lower edge of the
        // last one.
        bottom = place.Top + PaletteButtonSize;
    }
    XScrollBox10->widget()->resize(boxWidth, bottom + 5);
    const QScreen* screen = QGuiApplication::primaryScreen();
    XScrollBox10->setFixedHeight(screen && screen->size().height() < 1024 ? 130 : 190);
}

void TFrmDesign::ApplyToolsMode() {
    const bool extended = IsDesignerToolsMode();
    MainMenu1->setVisible(extended);
    JvToolBar5->setVisible(extended);
    ShrinkBtn->setVisible(extended);
    // The height is fixed, so it has to change with the mode: without the second tool row the
    // panel is 29 px lower.
    XPanel8->setFixedHeight(extended ? 129 : 100);
}

// A null view is ignored and the present one stays. Otherwise the old view is destroyed by the
// assignment, and the new one stays empty until the next selection fills it.
void TFrmDesign::SetObjectView(std::unique_ptr<IDesignObjectView> view) {
    if (!view) return;
    objectView_ = std::move(view);
    objectView_->AfterItemCreate = [this](TPropertyRowLook& row, const QString& itemClass) {
        Inspector1AfterItemCreate(row, itemClass);
    };
    objectView_->OnEditorMouseDown = [this](Qt::MouseButton button, const QString& name) {
        ShowPropertyHelp(button, name);
    };
    QWidget* w = objectView_->Widget();
    // The widget now has a Qt parent, while objectView_ still owns the view. The window's
    // destructor resets the view first, so the widget has left XPanel3 before Qt deletes the
    // panel's children.
    w->setParent(XPanel3);
    XPanel3->layout()->addWidget(w);
    w->show();
}

// Null while no page is open; callers have to test for it.
TJvDesignSurface* TFrmDesign::Surface() const {
    TKIVODesignPanel* panel = designPage_ ? designPage_->DesignPanel() : nullptr;
    return panel ? &panel->Surface() : nullptr;
}

IKIVOElment* TFrmDesign::CurrentElement() const { return dynamic_cast<IKIVOElment*>(currentElement_.data()); }

const std::array<const char*, 5>& TFrmDesign::TimerRefreshedClasses() {
    static const std::array<const char*, 5> names{"TKivoDateEdit", "TKIVOZipCodeEdit", "TPersonCardCodeEdit",
                                                  "TKivoCnMoneyEdit", "TKivoLetterSN"};
    return names;
}

// The checks run before anything is taken down, so an empty text, one that does not parse or one
// without a page node leaves the open page as it was. After that the old page goes completely
// before the new one is built, and the selection handler is attached only once the elements are
// loaded.
TEditPanels* TFrmDesign::OpenTemplate(const QString& xml) {
    if (xml.trimmed().isEmpty()) return nullptr;
    OpenXmlText(xml);  // a text that does not parse throws to the caller
    if (!HasTemplatePageNode(xml)) return nullptr;

    currentElement_ = nullptr;
    currentControl_ = nullptr;
    // The rows refer to design objects of the old page and must go before it.
    objectView_->ClearItems();
    // The pages must not write into elements of the page that goes now.
    OptionArea->SetStoreTarget(nullptr);
    OptionArea->SetBarcodeTarget(nullptr);
    // Reset on its own line because a single assignment would build the new page first, and both
    // pages would share the host for a while.
    designPage_.reset();
    designPage_ = std::make_unique<TEditPanels>(XScrollBox1);
    TKIVODesignPanel* panel = designPage_->DesignPanel();
    TJvDesignSurface& surface = panel->Surface();
    panel->SetDrawRules(false);
    surface.SetElementMaker(
        [](const QString& className, QWidget* parent) { return CreateElementByClassName(className, parent); });
    panel->SetActive(true);
    surface.OnDelete = [this](QObject*) { RefuseDelete(); };
    panel->SetOnGetAddClass([this](QObject*, QString& ioClass) { GetAddClass(ioClass); });
    designPage_->SetChangeHandler([](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {});

    designPage_->SetTitle(GetXmlSetting(xml, QStringLiteral("Title"), this));
    // No selection events while the elements are made: they are not complete yet.
    LoadTemplateIntoPage(*designPage_, xml, [](QWidget* element, const TXmlNode&) { InitElementText(element); });
    panel->SetOnSelectionChange([this](QObject* sender) { SelectionChanged(sender); });
    if (layout()) layout()->activate();  // the host's size is what a page without picture takes
    designPage_->FitToBackground();
    // Sizes the panel to the picture, or to the host when there is none. Later host resizes repeat
    // this through eventFilter.
    FitPageToHost();
    panel->show();
    panel->setEnabled(true);
    RefreshElementCombo();
    return designPage_.get();
}

// Without a builder this returns the last saved text, so the settings then never count as changed.
QString TFrmDesign::BuildSettingsXml() const { return SettingsXmlBuilder ? SettingsXmlBuilder() : SavedSettingsXml; }

// Saves the template first and the settings second, and stops at the first failure. A saved text
// is updated only after its own hook succeeds: if the template goes through and the settings fail,
// just the settings still count as unsaved. A failure without an error text returns false without
// a message box, and a missing hook skips its step.
bool TFrmDesign::SaveTemplate() {
    const QString pageId = designPage_ ? designPage_->DBID() : QString();
    // Without a page there is no page text to hand over; the settings still are.
    if (OnSaveTemplate && designPage_) {
        const QString xml = BuildTemplateXml(*designPage_, this);
        const TDesignSaveResult result = OnSaveTemplate(xml, pageId, false);
        if (!result.Ok) {
            if (!result.Error.isEmpty()) ShowErrorBox(QStringLiteral("模板保存失败：") + result.Error);
            return false;
        }
        SavedTemplateXml = xml;
    }
    if (OnSaveSettings) {
        const QString settings = BuildSettingsXml();
        const TDesignSaveResult result = OnSaveSettings(settings, pageId, false);
        if (!result.Ok) {
            if (!result.Error.isEmpty()) ShowErrorBox(QStringLiteral("模板设置保存失败：") + result.Error);
            return false;
        }
        SavedSettingsXml = settings;
    }
    return true;
}

// Builds the texts afresh and compares them with those last saved, so an edit that was taken back
// does not count if it gives the same text again. A part without a save hook is never reported as
// changed.
bool TFrmDesign::HasUnsavedChanges() const {
    if (OnSaveTemplate && designPage_ && BuildTemplateXml(*designPage_, nullptr) != SavedTemplateXml) return true;
    return OnSaveSettings && BuildSettingsXml() != SavedSettingsXml;
}

// Returns false only when the user answers yes and the save fails. With no changes, with the
// answer no, or after a successful save, the selection and the rows are cleared and closing may go
// on.
bool TFrmDesign::FormClose() {
    if (HasUnsavedChanges() &&
        AppMessageBox(this, QStringLiteral("是否保存修改?"), QStringLiteral("提示"), MB_YESNO | MB_ICONQUESTION) ==
            IDYES &&
        !SaveTemplate())
        return false;  // the edits stay open: closing now would lose them
    currentControl_ = nullptr;
    currentElement_ = nullptr;
    objectView_->ClearItems();
    return true;
}

// Accepting, rejecting and closing a visible QDialog all end here, so returning without the base
// call keeps the window open. If the check itself throws, the error is logged and the window still
// closes.
void TFrmDesign::done(int result) {
    try {
        if (!FormClose()) return;
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("设计器关闭"));
    }
    QDialog::done(result);
}

// An 800 x 600 picture makes the panel 800 x 600 whatever the host's size; without a picture the
// panel takes the size of the scroll box. Does nothing while no page is open.
void TFrmDesign::FitPageToHost() {
    TKIVODesignPanel* panel = designPage_ ? designPage_->DesignPanel() : nullptr;
    if (!panel) return;
    const TJpegImage& background = panel->Background();
    if (!background.Empty())
        panel->resize(background.Width(), background.Height());
    else
        panel->resize(XScrollBox1->size());
}

bool TFrmDesign::eventFilter(QObject* watched, QEvent* event) {
    // The host gets its final size only once the window is laid out and shown; a page
    // without picture follows it instead of keeping the size it had when it was made.
    if (watched == XScrollBox1 && event->type() == QEvent::Resize) FitPageToHost();
    // The event is only observed; the scroll box still has to handle its own resize.
    return QDialog::eventFilter(watched, event);
}

void TFrmDesign::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RefreshElementCombo();
}

void TFrmDesign::DelBtnClick() {
    IKIVOElment* element = CurrentElement();
    if (element && DesignObjectOf(element)) {
        // The ID is looked for as text without regard to letter case, so an element "a1" is kept
        // while the formula contains "A1". With formulas switched off the test is skipped.
        if (ExprEnabled && ExprText.toUpper().contains(element->GetID().toUpper())) {
            AppMessageBox(this, QStringLiteral("此组件参与了公式计算，为保证公式的完整性，无法删除此组件"),
                          QStringLiteral("无法操作"), MB_ICONERROR);
            return;
        }
        objectView_->ClearItems();
        // An explicit hide sets the flags IsOnDesignPage tests. The element thereby drops out of
        // the element list and of the collected bindings, while its widget stays alive.
        if (QWidget* control = element->Reserved()) control->setVisible(false);
        if (TJvDesignSurface* surface = Surface()) surface->ClearSelection();
        currentElement_ = nullptr;
        currentControl_ = nullptr;
    }
    RefreshElementCombo();
}

void TFrmDesign::RefuseDelete() {
    AppMessageBox(this, QStringLiteral("请使用[删除组件]按钮删除，不支持Del键"), QStringLiteral("无法操作"),
                  MB_ICONERROR);
}

// Hands over the class chosen on the palette and empties it, so one palette click serves one
// placement. With nothing pending the caller's class name stays unchanged.
void TFrmDesign::GetAddClass(QString& ioClass) {
    QString& pending = PendingAddClass();
    if (!pending.isEmpty()) ioClass = pending;
    pending.clear();
    RefreshElementCombo();
}

// Entries that are hidden or have no design object are skipped, so a position in the box is not a
// position in the element list. That is why a choice is looked up by its caption and not by its
// index.
void TFrmDesign::RefreshElementCombo() {
    Cb_ControlList->clear();
    const TElementList& list = DesignElementList();
    for (int i = 0; i < list.Count(); ++i) {
        try {
            QWidget* control = list.Item(i);
            if (!IsOnDesignPage(control)) continue;
            auto* element = dynamic_cast<IKIVOElment*>(control);
            IKIVODesign* design = element ? element->GetDesign() : nullptr;
            if (design) Cb_ControlList->addItem(design->GetHelpText());
        } catch (const std::exception&) {
            // An entry that cannot say its caption is left out of the list.
        }
    }
    // Adding the first entry to an empty box makes it current, which would show an element as
    // chosen although none was.
    Cb_ControlList->setCurrentIndex(-1);
}

void TFrmDesign::ShowSelected(QWidget* control) {
    TJvDesignSurface* surface = Surface();
    if (!control || !surface) return;
    surface->SelectControl(control);
    // Called directly, so the panels are filled without relying on SelectControl to raise the
    // selection event.
    SelectionChanged(surface);
}

void TFrmDesign::Cb_ControlListChange(int index) {
    if (index < 0) return;
    ShowSelected(FindElementByCaption(Cb_ControlList->itemText(index)));
}

// Accepts an ID with spaces and semicolons around it. "E5 ;" loses the semicolon and becomes "E5
// ", which is why the text is trimmed a second time.
void TFrmDesign::SelectElementById(const QString& id) {
    QString text = id.trimmed();
    text.remove(QLatin1Char(';'));
    ShowSelected(FindElementById(text.trimmed()));
}

// Clears first and fills afterwards. A sender that is no surface, an empty selection or a widget
// that is no element leaves early, and by then the pages are hidden and their write targets are
// null. Past that point, each group of controls depends on whether the design object offers the
// matching face.
void TFrmDesign::SelectionChanged(QObject* sender) {
    OptionArea->HideOptionPages();
    OptionArea->SetStoreTarget(nullptr);
    OptionArea->SetBarcodeTarget(nullptr);
    objectView_->ClearItems();
    GroupBox1->ShowBindingGroup(false, true);
    auto* surface = dynamic_cast<TJvDesignSurface*>(sender);
    if (!surface) return;

    for (QToolButton* b : AlignButtons) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    for (QToolButton* b : RotateButtons) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    RotateButtons[2]->setVisible(false);
    RotateButtons[3]->setVisible(false);
    DelBtn->setEnabled(false);

    const QList<QWidget*> selected = surface->GetSelected();
    if (selected.isEmpty() || !selected.front()) return;
    // Must be set before AddObject below: each new property row runs Inspector1AfterItemCreate,
    // which takes the element's class name from it.
    currentControl_ = selected.front();
    auto* element = dynamic_cast<IKIVOElment*>(currentControl_.data());
    if (!element) return;

    try {
        DelBtn->setEnabled(true);
        currentElement_ = currentControl_;
        IKIVODesign* design = element->GetDesign();
        TPersistent* object = design ? design->GetObject() : nullptr;
        if (!object) return;
        objectView_->ClearItems();
        objectView_->AddObject(*object, design->GetHelpText());
        StatusPanels[0]->setText(design->GetHelpText() + QStringLiteral("[按上方的删除组件按钮删除]"));

        auto* text = queryFace<IKIVOTextDesign>(object);
        for (QToolButton* b : {FontBoldBtn, FontItalicBtn, FontUnderLineBtn, FontStrikeOutBtn, FontColorBtn})
            b->setEnabled(text != nullptr);
        if (text) {
            FontBoldBtn->setChecked(text->GetFontBold());
            FontItalicBtn->setChecked(text->GetFontItalic());
            FontUnderLineBtn->setChecked(text->GetFontUnderLine());
            FontStrikeOutBtn->setChecked(text->GetFontStrikeOut());
            FontColorBtn->setIcon(
                QIcon(QPixmap::fromImage(PaintColorSwatch(FontColorBaseImage(), text->GetFontColor()))));
            // findText gives -1 for a font that is not installed, and the list then shows no
            // choice. The size list below behaves the same way.
            FontNameCombobox->setCurrentIndex(FontNameCombobox->findText(text->GetFontName(), Qt::MatchExactly));
            FontSizeCombobox->setCurrentIndex(
                FontSizeCombobox->findText(QString::number(text->GetFontSize()), Qt::MatchExactly));
            if (text->CanSetTextStyle()) {
                for (QToolButton* b : AlignButtons) b->setEnabled(true);
                const int style = design->GetTextStyle();
                // Style 2 checks the centre button and 3 the right one; every other value, 1
                // included, falls back to left.
                AlignButtons[style == 2 ? 1 : style == 3 ? 2 : 0]->setChecked(true);
            }
        }

        auto* back = queryFace<IKIVOBakcGroundColor>(object);
        BkColorBtn->setEnabled(back != nullptr);
        if (back)
            BkColorBtn->setIcon(
                QIcon(QPixmap::fromImage(PaintColorSwatch(BackColorBaseImage(), back->GetBakcGroundColor()))));

        if (auto* font = queryFace<IKIVOFontDesign>(object)) {
            for (QToolButton* b : RotateButtons) b->setEnabled(true);
            // 900 units make a quarter turn: 1800 / 900 = 2 checks the 180 degree button, and 950
            // / 900 = 1 the 90 degree one. Results outside 0 to 3, such as 3600 / 900 = 4, check
            // the first button.
            const int quarter = font->GetFontExtStyle() / 900;
            RotateButtons[quarter >= 0 && quarter <= 3 ? quarter : 0]->setChecked(true);
        }
        RotateButtons[2]->setVisible(false);
        RotateButtons[3]->setVisible(false);

        if (auto* bind = queryFace<IKIVODataBind>(object))
            GroupBox1->FillBinding(*bind, queryFace<IKIVOSerialDataBind>(object) != nullptr);
        else
            GroupBox1->ShowBindingGroup(false, false);

        // These tests are separate, not a chain of alternatives. For an object with several of
        // these faces each match runs, and since ShowOptionPage leaves only its own page's tab,
        // the last match decides what is seen.
        if (queryFace<IKIVOSerialDesign>(object)) OptionArea->ShowOptionPage(OptionArea->ExtSerialDesignedPanel);
        if (auto* barcode = queryFace<IKivo1dBarCodeDesign>(object)) {
            OptionArea->ShowOptionPage(OptionArea->Ext1DBarCodeDesignedPanel);
            OptionArea->FillBarcodePage(*barcode);
            // Set only after the page is filled. The target has been null since the start of this
            // method, so control changes caused by the filling have no barcode to write to.
            OptionArea->SetBarcodeTarget(barcode);
        }
        if (auto* line = queryFace<IKivoLineDesign>(object)) {
            OptionArea->ShowOptionPage(OptionArea->ExtDesignedLinePanel);
            OptionArea->FillLinePage(*line);
        }
        if (auto* shape = queryFace<IKivoShapeDesign>(object)) {
            OptionArea->ShowOptionPage(OptionArea->ExtShapeDesignedPanel);
            OptionArea->FillShapePage(*shape);
        }
        if (queryFace<IKivoImageDesign>(object)) OptionArea->ShowOptionPage(OptionArea->ExtImageDesignedPanel);
        if (auto* store = queryFace<IKIVODBStore>(object)) {
            OptionArea->FillStorePage(*store);
            // As with the barcode, the store becomes the target only once the list shows its
            // value.
            OptionArea->SetStoreTarget(store);
        } else {
            OptionArea->HideStoreGroup();
        }
    } catch (const std::exception& e) {
        // What was shown so far stays; the selection itself is not refused.
        LogException(&e, QStringLiteral("设计器选择组件"));
    }
}

// Runs every 500 ms from the constructor on and refreshes the elements of the listed classes; a
// class name added to that list joins the next tick.
void TFrmDesign::Timer1Timer() {
    for (const char* name : TimerRefreshedClasses()) RefreshElementsOfClass(QString::fromLatin1(name));
}

void TFrmDesign::ShowPropertyHelp(Qt::MouseButton button, const QString& propName) {
    if (button == Qt::LeftButton) PropertyHelpLbl->setText(PropertyHelpText(propName));
}

void TFrmDesign::Inspector1AfterItemCreate(TPropertyRowLook& row, const QString& itemClassName) {
    // While no control is selected the class name passed on is empty.
    ApplyDesignerRowLook(row, itemClassName, currentControl_ ? ElementClassName(currentControl_) : QString());
}

void TFrmDesign::FontSizeComboboxSelect() {
    auto* text = queryFace<IKIVOTextDesign>(DesignObjectOf(CurrentElement()));
    if (!text) return;
    const QString size = FontSizeCombobox->currentText();
    // Only a text that is one of the list's entries goes on, so the element gets no size outside
    // the offered range.
    if (FontSizeCombobox->findText(size, Qt::MatchExactly) < 0) return;
    bool ok = false;
    const int value = size.toInt(&ok, 10);
    // The entries 1 to 72 all convert; 9 is the fallback for a text that is not a whole number.
    text->SetFontSize(ok ? value : 9);
}

// ---- page size, offsets and the settings text ----------------------------------------------

void TFrmDesign::BuildPageSizeBar() {
    QWidget* row = NewToolRow(XPanel8);
    // The cast holds because BuildToolbars has already given the panel a vertical layout ending in
    // a stretch.
    auto* panelLayout = static_cast<QVBoxLayout*>(XPanel8->layout());
    panelLayout->insertWidget(panelLayout->count() - 1, row);  // above the closing stretch
    auto edit = [row](const char* name) {
        auto* e = new QLineEdit(row);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(56);
        return e;
    };
    xlabel2 = new QLabel(QStringLiteral("模版物理长度(水平)"), row);
    AddToRow(row, xlabel2);
    XEdit1 = edit("XEdit1");
    AddToRow(row, XEdit1);
    AddToRow(row, new QLabel(QStringLiteral("(垂直)"), row));
    XEdit2 = edit("XEdit2");
    AddToRow(row, XEdit2);
    AddToRow(row, new QLabel(QStringLiteral("左右偏移"), row));
    XEdit3 = edit("XEdit3");
    AddToRow(row, XEdit3);
    AddToRow(row, new QLabel(QStringLiteral("上下偏移"), row));
    XEdit4 = edit("XEdit4");
    AddToRow(row, XEdit4);
    OffSetRd1 = new QRadioButton(QStringLiteral("像素"), row);
    OffSetRd2 = new QRadioButton(QStringLiteral("毫米"), row);
    // Both buttons share one parent, so Qt keeps them exclusive, and SettingsValues needs to read
    // only OffSetRd2 to know the unit.
    OffSetRd1->setChecked(true);
    AddToRow(row, OffSetRd1);
    AddToRow(row, OffSetRd2);
    ModelTypeLabel = new QLabel(QStringLiteral("模版类型"), row);
    CB_ModelTypeList = new QComboBox(row);
    AddToRow(row, ModelTypeLabel);
    AddToRow(row, CB_ModelTypeList);
    // The list has no entries, so its index stays -1, and that is what SettingsValues passes on as
    // the document type.
    ModelTypeLabel->setVisible(false);
    CB_ModelTypeList->setVisible(false);
    XEdit1->setText(QStringLiteral("1"));
    XEdit2->setText(QStringLiteral("1"));
    XEdit3->setText(QStringLiteral("0"));
    XEdit4->setText(QStringLiteral("0"));
    connect(CB_ModelTypeList, &QComboBox::currentIndexChanged, this, [this] { FillSaveToFields(); });
}

void TFrmDesign::FillSaveToFields() {
    // No template type is ever offered, so the save-to list keeps its sixty fields.
}

// Takes a snapshot of the controls and fields at the moment of the call. The edit texts are passed
// on as typed, without conversion or range check.
TDesignSettingsValues TFrmDesign::SettingsValues() const {
    TDesignSettingsValues v;
    v.RealWidth = XEdit1->text();
    v.RealHeight = XEdit2->text();
    v.PrintLeft = XEdit3->text();
    v.PrintTop = XEdit4->text();
    v.DocType = CB_ModelTypeList->currentIndex();
    v.OffsetsInMm = OffSetRd2->isChecked();
    // Filled by position, so the order must follow the members of TPrintLayoutSettings.
    v.Layout = {BoUserPrintSetting, PrintXCount, PrintXWidth, PrintYCount, PrintYWidth};
    v.ExprText = ExprText;
    v.ExprEnabled = ExprEnabled;
    v.MergeOptions = MergeOptionTexts;
    v.PrintPaperWidth = PrintPaperWidth;
    v.PrintPaperHeight = PrintPaperHeight;
    // Read from the live elements on every call, so a binding changed since the last save shows up
    // in HasUnsavedChanges.
    v.Bindings = CollectDesignBindings();
    return v;
}

// From this call on BuildSettingsXml reads the controls each time instead of returning the last
// saved text. The builder captures this window and must not be called after it is gone.
void TFrmDesign::UseSettingsFromControls() {
    SettingsXmlBuilder = [this] { return BuildDesignSettingsXml(SettingsValues()); };
}
