/*
 * Builds the option pages for designed elements and moves values between their controls and the
 * element's interfaces. ShowOptionPage brings up one page and HideOptionPages puts the whole area
 * away; the Fill methods copy an element into the controls, and the Apply methods write the
 * controls to barcodeTarget_ or storeTarget_. Filling must not echo back into an element. The
 * barcode page prevents that by blocking signals, the line, shape and store pages by raising
 * FillingPages.
 */
#include "designer/pages/DesignOptionArea.h"

#include "elements/faces/KivoInterface.h"
#include "elements/printitems/PenStyles.h"
#include "foundation/controls/standard/XRadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <vector>

namespace {

constexpr char kPanelColorProperty[] = "kivoColor";

// Built once, on the first call, and kept for the life of the program, so returning a reference is
// fine. The order matters: the item index is the type number exchanged with the element, so Code39
// is 3 and EAN13 is 14. An entry put in the middle would shift every type after it.
const QStringList& BarcodeTypeItems() {
    static const QStringList items = [] {
        QStringList list;
        for (const char* name : {"2_5_interleaved",
                                 "2_5_industrial",
                                 "2_5_matrix",
                                 "Code39",
                                 "Code39 Extended",
                                 "Code128A",
                                 "Code128B",
                                 "Code128C",
                                 "Code93",
                                 "Code93 Extended",
                                 "MSI",
                                 "PostNet",
                                 "Codebar",
                                 "EAN8",
                                 "EAN13",
                                 "UPC_A",
                                 "UPC_E0",
                                 "UPC_E1",
                                 "UPC Supp2",
                                 "UPC Supp5",
                                 "EAN128A",
                                 "EAN128B",
                                 "EAN128C"})
            list << QStringLiteral("    ") + QString::fromLatin1(name);
        return list;
    }();
    return items;
}

QFrame* NewColorPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Box);
    panel->setFixedSize(60, 20);
    // A plain child frame does not paint its own background, so without this the colour set by
    // SetPanelColor would not show.
    panel->setAutoFillBackground(true);
    return panel;
}

// The position in the array is the pen style that PressPenButton indexes with, so the captions
// must stay in that order. The parent owns the buttons; the array only refers to them. The first
// one, the solid line, starts pressed.
std::array<QToolButton*, 5> NewPenButtons(QWidget* parent, QLayout* layout) {
    static const char* const captions[] = {"实线", "虚线", "点线", "点划线", "双点划线"};
    std::array<QToolButton*, 5> buttons{};
    for (int i = 0; i < 5; ++i) {
        buttons[i] = new QToolButton(parent);
        buttons[i]->setText(QString::fromUtf8(captions[i]));
        buttons[i]->setCheckable(true);
        layout->addWidget(buttons[i]);
    }
    buttons[0]->setChecked(true);
    return buttons;
}

// Resets a flag when the scope ends, also by an exception.
class TFlagOn {
public:
    explicit TFlagOn(bool& flag) : flag_(flag) { flag_ = true; }
    // Writes false rather than the earlier value, so two guards on one flag must not overlap: the
    // inner one would clear it while the outer one still fills.
    ~TFlagOn() { flag_ = false; }
    // A copy would clear the flag at its own end, before the original's scope is over.
    TFlagOn(const TFlagOn&) = delete;
    TFlagOn& operator=(const TFlagOn&) = delete;

private:
    bool& flag_;
};

}  // namespace

TDesignOptionArea::TDesignOptionArea(QWidget* parent) : QWidget(parent) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QFrame(this);
    Splitter2->setFrameShape(QFrame::VLine);
    outer->addWidget(Splitter2);
    Extpanel = new QWidget(this);
    outer->addWidget(Extpanel);
    auto* column = new QVBoxLayout(Extpanel);
    column->setContentsMargins(2, 2, 2, 2);

    Extpanel2 = new QGroupBox(QStringLiteral("数据保存选项"), Extpanel);
    auto* storeLayout = new QVBoxLayout(Extpanel2);
    SaveToCombobox = new QComboBox(Extpanel2);
    // The entry index is the store flag: flag 0 is 字段1, flag 4 is 字段5, and the highest is 59.
    for (int i = 1; i <= 60; ++i) SaveToCombobox->addItem(QStringLiteral("字段%1").arg(i));
    storeLayout->addWidget(SaveToCombobox);
    column->addWidget(Extpanel2);
    // Connected after the loop, because adding the first entry to an empty combo box already
    // changes its current index.
    connect(SaveToCombobox, &QComboBox::currentIndexChanged, this, [this](int) { ApplySaveToField(); });

    ExtDesignedPage = new QTabWidget(Extpanel);
    // The stretch factor gives the pages the height that the store group above does not use.
    column->addWidget(ExtDesignedPage, 1);

    ExtSerialDesignedPanel = AddPage(QStringLiteral("流水号"), new QWidget);

    Ext1DBarCodeDesignedPanel = AddPage(QStringLiteral("条码"), new QWidget);
    {
        auto* l = new QVBoxLayout(Ext1DBarCodeDesignedPanel);
        Rg_1DBarCode = new TXRadioGroup(Ext1DBarCodeDesignedPanel);
        Rg_1DBarCode->SetCaption(QStringLiteral("条码类型"));
        // The item index goes to SetBarCode1DType as it is, so the items are taken in the order of
        // BarcodeTypeItems.
        Rg_1DBarCode->SetItems(BarcodeTypeItems());
        Rg_1DBarCode->SetColumns(2);
        l->addWidget(Rg_1DBarCode);
        CB_1DBarCodeCheckSum = new QCheckBox(QStringLiteral("启用条码校验位"), Ext1DBarCodeDesignedPanel);
        CB_1DBarCodePrintText = new QCheckBox(QStringLiteral("不打印文字"), Ext1DBarCodeDesignedPanel);
        CB_1DBarCodePrintAllText = new QCheckBox(QStringLiteral("使用全部数据生成条码"), Ext1DBarCodeDesignedPanel);
        CB_1DBarCodePrintSubText = new QCheckBox(QStringLiteral("使用部分数据生成条码"), Ext1DBarCodeDesignedPanel);
        // Unbounded, so that the element's values come back unchanged when the page is applied.
        CB_1DBarCodePrintSubTextEditMin = new QSpinBox(Ext1DBarCodeDesignedPanel);
        CB_1DBarCodePrintSubTextEditMin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        CB_1DBarCodePrintSubTextEditMin->setValue(1);
        CB_1DBarCodePrintSubTextEditMax = new QSpinBox(Ext1DBarCodeDesignedPanel);
        CB_1DBarCodePrintSubTextEditMax->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        CB_1DBarCodePrintSubTextEditMax->setValue(5);
        for (QWidget* w : std::vector<QWidget*>{CB_1DBarCodeCheckSum, CB_1DBarCodePrintText, CB_1DBarCodePrintAllText,
                                                CB_1DBarCodePrintSubText, CB_1DBarCodePrintSubTextEditMin,
                                                CB_1DBarCodePrintSubTextEditMax})
            l->addWidget(w);
        // The partial-data controls stay hidden; their values still reach the element.
        for (QWidget* w : std::vector<QWidget*>{CB_1DBarCodePrintAllText, CB_1DBarCodePrintSubText,
                                                CB_1DBarCodePrintSubTextEditMin, CB_1DBarCodePrintSubTextEditMax})
            w->hide();
        l->addStretch();
        // The connections follow the starting values 1 and 5, so building the page applies
        // nothing.
        connect(Rg_1DBarCode, &TXRadioGroup::itemIndexChanged, this, [this](int) { ApplyBarcodePage(); });
        for (QCheckBox* box : {CB_1DBarCodeCheckSum, CB_1DBarCodePrintText})
            connect(box, &QCheckBox::toggled, this, [this](bool) { ApplyBarcodePage(); });
        for (QSpinBox* edit : {CB_1DBarCodePrintSubTextEditMin, CB_1DBarCodePrintSubTextEditMax})
            connect(edit, &QSpinBox::valueChanged, this, [this](int) { ApplyBarcodePage(); });
        // All data and part of the data exclude each other.
        const auto exclusive = [this](QCheckBox* ticked, QCheckBox* other) {
            // Ticking one box releases the other, but releasing a box does not tick its partner,
            // so both can be off.
            connect(ticked, &QCheckBox::toggled, this, [this, other](bool on) {
                if (on) {
                    // If the other box was ticked, its own toggled signal would run
                    // ApplyBarcodePage a second time for the same click.
                    const QSignalBlocker muted(other);
                    other->setChecked(false);
                }
                ApplyBarcodePage();
            });
        };
        // Called once for each direction, since a connection releases only the partner of the box
        // that was ticked.
        exclusive(CB_1DBarCodePrintAllText, CB_1DBarCodePrintSubText);
        exclusive(CB_1DBarCodePrintSubText, CB_1DBarCodePrintAllText);
    }

    ExtDesignedLinePanel = AddPage(QStringLiteral("直线"), new QWidget);
    {
        auto* l = new QVBoxLayout(ExtDesignedLinePanel);
        RG_Line1 = new TXRadioGroup(ExtDesignedLinePanel);
        RG_Line1->SetCaption(QStringLiteral("1 直线的方向"));
        // The index of an entry is the line type that FillLinePage reads from the element, so the
        // order must stay.
        RG_Line1->SetItems({QStringLiteral("水平  ——"), QStringLiteral("垂直  |"), QStringLiteral("左上->右下   \\"),
                            QStringLiteral("右上->左下   /")});
        l->addWidget(RG_Line1);
        l->addWidget(new QLabel(QStringLiteral("2 直线的绘制风格"), ExtDesignedLinePanel));
        auto* pens = new QHBoxLayout;
        LinePenButtons = NewPenButtons(ExtDesignedLinePanel, pens);
        l->addLayout(pens);
        l->addWidget(new QLabel(QStringLiteral("3 直线的宽度"), ExtDesignedLinePanel));
        Ed_LineWidth = new QSpinBox(ExtDesignedLinePanel);
        Ed_LineWidth->setRange(1, 10);
        l->addWidget(Ed_LineWidth);
        l->addWidget(new QLabel(QStringLiteral("4 直线的颜色"), ExtDesignedLinePanel));
        LineColor = NewColorPanel(ExtDesignedLinePanel);
        l->addWidget(LineColor);
        l->addStretch();
    }

    ExtShapeDesignedPanel = AddPage(QStringLiteral("多边型"), new QWidget);
    {
        auto* l = new QVBoxLayout(ExtShapeDesignedPanel);
        Rg_Shape1 = new TXRadioGroup(ExtShapeDesignedPanel);
        Rg_Shape1->SetCaption(QStringLiteral("1 多边型的类型"));
        // As with the line directions, the index is the element's shape type, from 0 for the
        // circle to 5 for the square.
        Rg_Shape1->SetItems({QStringLiteral("圆形"), QStringLiteral("椭圆形"), QStringLiteral("长方形"),
                             QStringLiteral("圆角长方形"), QStringLiteral("圆角正方形"), QStringLiteral("正方形")});
        l->addWidget(Rg_Shape1);
        l->addWidget(new QLabel(QStringLiteral("2 边框的绘制风格"), ExtShapeDesignedPanel));
        auto* pens = new QHBoxLayout;
        ShapePenButtons = NewPenButtons(ExtShapeDesignedPanel, pens);
        l->addLayout(pens);
        l->addWidget(new QLabel(QStringLiteral("3 边框的宽度"), ExtShapeDesignedPanel));
        Ed_ShapeWidth = new QSpinBox(ExtShapeDesignedPanel);
        Ed_ShapeWidth->setRange(1, 10);
        l->addWidget(Ed_ShapeWidth);
        Rg_Shape2 = new TXRadioGroup(ExtShapeDesignedPanel);
        Rg_Shape2->SetCaption(QStringLiteral("4 填充方式"));
        Rg_Shape2->SetItems({QStringLiteral("边框"), QStringLiteral("实体")});
        Rg_Shape2->SetItemIndex(0);
        l->addWidget(Rg_Shape2);
        l->addWidget(new QLabel(QStringLiteral("5 颜色"), ExtShapeDesignedPanel));
        ShapeColor = NewColorPanel(ExtShapeDesignedPanel);
        l->addWidget(ShapeColor);
        l->addStretch();
    }

    ExtImageDesignedPanel = AddPage(QStringLiteral("图片库"), new QWidget);
    // Pages that no selection shows; they come with the tools that fill them.
    for (const char* caption : {"数据类型", "快递单数据保存选项", "条码数据保存选项", "商品选项", "物流单选项", "选项 ",
                                "票据选项", "出生医学证明"})
        AddPage(QString::fromUtf8(caption), new QWidget);
    // Adding the first page made that one current, so the line page has to be selected explicitly.
    ExtDesignedPage->setCurrentWidget(ExtDesignedLinePanel);
}

QWidget* TDesignOptionArea::AddPage(const QString& caption, QWidget* panel) {
    // The panels are created without a parent; addTab hands them to the tab widget, which then
    // owns and deletes them. The pointer returned stays valid as long as the page does.
    ExtDesignedPage->addTab(panel, caption);
    return panel;
}

// Hides the splitter, the panels, each page with its tab, and finally the widget itself. The store
// group gets no hide call of its own: it disappears with Extpanel but keeps its own state, so it
// comes back with the next page unless HideStoreGroup is called.
void TDesignOptionArea::HideOptionPages() {
    Splitter2->hide();
    CurrentSegment = -1;
    Extpanel->hide();
    for (int i = 0; i < ExtDesignedPage->count(); ++i) {
        ExtDesignedPage->widget(i)->hide();
        ExtDesignedPage->setTabVisible(i, false);
    }
    ExtDesignedPage->hide();
    hide();
}

// Makes panel the only visible page and shows the containers that HideOptionPages hid. Values are
// not touched here; the Fill methods set those.
void TDesignOptionArea::ShowOptionPage(QWidget* panel) {
    show();
    Extpanel->show();
    Splitter2->show();
    CurrentSegment = -1;
    // HideOptionPages hides each panel as well as its tab, so making the tab visible is not relied
    // on to bring the panel back.
    panel->show();
    const int index = ExtDesignedPage->indexOf(panel);
    // For a panel that is no page, indexOf gives -1: no i equals it, every tab is hidden and the
    // current page is not changed.
    for (int i = 0; i < ExtDesignedPage->count(); ++i) ExtDesignedPage->setTabVisible(i, i == index);
    if (index >= 0) ExtDesignedPage->setCurrentIndex(index);
    ExtDesignedPage->show();
}

void TDesignOptionArea::FillBarcodePage(IKivo1dBarCodeDesign& barcode) {
    // Each of these controls would otherwise call ApplyBarcodePage when set. The type alone would
    // then write the check box states of the previous element to the target before the lines below
    // have read the new ones.
    const QSignalBlocker b1(Rg_1DBarCode), b2(CB_1DBarCodeCheckSum), b3(CB_1DBarCodePrintText),
        b4(CB_1DBarCodePrintAllText), b5(CB_1DBarCodePrintSubText), b6(CB_1DBarCodePrintSubTextEditMin),
        b7(CB_1DBarCodePrintSubTextEditMax);
    Rg_1DBarCode->SetItemIndex(barcode.GetBarCode1DType());
    CB_1DBarCodeCheckSum->setChecked(barcode.GetBarCode1DCheckSum());
    // The caption is a negative, "do not print the text", so a tick stands for text type 1.
    CB_1DBarCodePrintText->setChecked(barcode.GetBarCodeTextType() == 1);
    // Type 0 ticks the all-data box and type 1 the partial one; another value leaves both
    // released.
    CB_1DBarCodePrintAllText->setChecked(barcode.GetBarCodeSubTextType() == 0);
    CB_1DBarCodePrintSubText->setChecked(barcode.GetBarCodeSubTextType() == 1);
    CB_1DBarCodePrintSubTextEditMin->setValue(barcode.GetBarCodeSubTextMin());
    CB_1DBarCodePrintSubTextEditMax->setValue(barcode.GetBarCodeSubTextMax());
}

// Writes the whole page whichever control changed, so all the controls must hold the target's
// values before a signal gets here.
void TDesignOptionArea::ApplyBarcodePage() {
    // With no target, or no barcode type selected, nothing at all is written, not even the check
    // boxes.
    if (!barcodeTarget_ || Rg_1DBarCode->ItemIndex() < 0) return;
    barcodeTarget_->SetBarCode1DType(Rg_1DBarCode->ItemIndex());
    barcodeTarget_->SetBarCode1DCheckSum(CB_1DBarCodeCheckSum->isChecked());
    barcodeTarget_->SetBarCodeTextType(CB_1DBarCodePrintText->isChecked() ? 1 : 0);
    // Only the all-data box decides: with both boxes off, type 1 is written.
    barcodeTarget_->SetBarCodeSubTextType(CB_1DBarCodePrintAllText->isChecked() ? 0 : 1);
    barcodeTarget_->SetBarCodeSubTextMin(CB_1DBarCodePrintSubTextEditMin->value());
    barcodeTarget_->SetBarCodeSubTextMax(CB_1DBarCodePrintSubTextEditMax->value());
}

void TDesignOptionArea::PressPenButton(std::array<QToolButton*, 5>& buttons, int style) {
    // The buttons are not exclusive among themselves, so all five are released before one is
    // pressed.
    for (QToolButton* b : buttons) b->setChecked(false);
    const TPenStyle pen = PenStyleOfInt(style);
    // The pen value is the array index: 2 presses the third button, 点线. A style beyond
    // psDashDotDot has no button, so the row stays released and the array is not read past its
    // end.
    if (pen <= psDashDotDot) buttons[pen]->setChecked(true);
}

void TDesignOptionArea::SetPanelColor(QFrame* panel, TColor color) {
    // The TColor is kept as a dynamic property because the palette gets only a converted colour.
    // PanelColor reads the number back from here and does not have to reverse the conversion.
    panel->setProperty(kPanelColorProperty, color);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColorOfColor(color, p));
    panel->setPalette(p);
}

TColor TDesignOptionArea::PanelColor(const QFrame* panel) {
    // A panel that never had a colour set gives 0, since an unset property is an invalid QVariant
    // and converts to 0.
    return static_cast<TColor>(panel->property(kPanelColorProperty).toInt());
}

void TDesignOptionArea::FillLinePage(IKivoLineDesign& line) {
    // The controls still emit their signals while they are set; the flag lets a handler recognise
    // that and return, as ApplySaveToField does.
    const TFlagOn filling(FillingPages);
    const int direction = line.GetlineType();
    // The group has four entries, so 0 to 3 select one, and a type of 4 or -2 clears the
    // selection.
    RG_Line1->SetItemIndex(direction >= 0 && direction < RG_Line1->Items().size() ? direction : -1);
    PressPenButton(LinePenButtons, line.GetPenStyle());
    // The spin box holds 1 to 10 and clamps the rest, so a width of 15 is shown as 10.
    Ed_LineWidth->setValue(line.GetPenWidth());
    SetPanelColor(LineColor, line.GetPenColor());
}

void TDesignOptionArea::FillShapePage(IKivoShapeDesign& shape) {
    const TFlagOn filling(FillingPages);
    const int kind = shape.GetShapeType();
    // Checked against the entries like the line direction: six shapes, so a type of 6 selects
    // none.
    Rg_Shape1->SetItemIndex(kind >= 0 && kind < Rg_Shape1->Items().size() ? kind : -1);
    PressPenButton(ShapePenButtons, shape.GetpenStyle());
    Ed_ShapeWidth->setValue(shape.GetpenWidth());
    SetPanelColor(ShapeColor, shape.GetpenColor());
    // Entry 0 is the outline and entry 1 the solid fill, so the flag maps straight to the index.
    Rg_Shape2->SetItemIndex(shape.GetFullFill() ? 1 : 0);
}

// Shows the store group and its containers but does not touch the option pages: after
// HideOptionPages the group appears alone, after ShowOptionPage it stands above the page.
void TDesignOptionArea::FillStorePage(IKIVODBStore& store) {
    show();
    Extpanel->show();
    // The fixed height keeps the group from growing when no page below takes up the space.
    Extpanel2->setFixedHeight(80);
    Extpanel2->show();
    Splitter2->show();
    // Must come before the list is changed: clearing the selection emits -1, which
    // ApplySaveToField would write to storeTarget_ as its new flag.
    const TFlagOn filling(FillingPages);
    SaveToCombobox->setCurrentIndex(-1);
    const int flag = store.GetDbStoreFlag();
    // A flag outside 0 to 59 leaves the list without a selection, and the element keeps its value.
    if (flag >= 0 && flag < SaveToCombobox->count()) SaveToCombobox->setCurrentIndex(flag);
}

// Hides only the group, so a page that is open below it stays.
void TDesignOptionArea::HideStoreGroup() { Extpanel2->hide(); }

void TDesignOptionArea::ApplySaveToField() {
    // Ignores the changes made by FillStorePage and those that arrive while no element is
    // attached; what remains goes to the target at once.
    if (FillingPages || !storeTarget_) return;
    storeTarget_->SetDbStoreFlag(SaveToCombobox->currentIndex());
}
