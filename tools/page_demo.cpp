// Opens a template page with one element of each of the 24 kinds on the design surface,
// Chinese texts where a kind shows text. With --screenshot FILE it grabs the window to a
// PNG and exits; otherwise it stays open.
//
//   page_demo [--screenshot FILE]
#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignScrollBox.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/kinds/cells/PPassWordEdit.h"
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "elements/kinds/checkbox/KivoCheckBox.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/kinds/numbers/PLetterSN.h"
#include "elements/kinds/numbers/PPaperSN.h"
#include "elements/kinds/serial/goods/GoodsSN.h"
#include "elements/kinds/text/KivoAreaEdit.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/pictures/PictureBase64.h"
#include "elements/reflection/Reflection.h"
#include "foundation/controls/standard/XStandard.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// The cast goes sideways from the widget to the element interface, so it needs the run-time type.
// The result is null when the control is no element or has no design object.
TPersistent* DesignOf(QWidget* control) {
    auto* element = dynamic_cast<IKIVOElment*>(control);
    return element && element->GetDesign() ? element->GetDesign()->GetObject() : nullptr;
}

// The page's background: white with a thin frame, as a new template gets it.
QString BackgroundText(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(180, 180, 180));
    // Qt draws a one-pixel outline one pixel beyond the given width and height. With 1220 the
    // frame runs from column 0 to 1219, the last one; the full width would push its right edge off
    // the image.
    painter.drawRect(0, 0, width - 1, height - 1);
    return GraphicToBase64Text(image);
}

// A small picture for the image element: a coloured card with a Chinese word on it.
QString PictureText(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 236, 200));
    QPainter painter(&image);
    painter.setPen(QColor(160, 60, 20));
    painter.drawRect(0, 0, width - 1, height - 1);
    QFont font = painter.font();
    // A size in pixels keeps the word at the same scale in the picture whatever the screen's
    // resolution; a point size would vary with it.
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("图片"));
    return GraphicToBase64Text(image);
}

using TFill = std::function<void(QWidget*)>;

// What each kind shows; kinds not named keep what their constructor gives.
const std::map<QString, TFill>& Fills() {
    // Built once, on the first call. The keys are the class names main looks up, and each function
    // casts without a check to the type that belongs to its key. A key and its cast must be
    // changed together, since a mismatch is undefined behaviour.
    static const std::map<QString, TFill> fills = {
        {"TKIVOLabel", [](QWidget* w) { static_cast<TKIVOLabel*>(w)->SetCaptionText(QStringLiteral("收件人：张三")); }},
        {"TKIVOEdit", [](QWidget* w) { static_cast<TPCostomEdit*>(w)->setText(QStringLiteral("北京市海淀区")); }},
        {"TKIVOMemo", [](QWidget* w) { static_cast<TXMemo*>(w)->setPlainText(QStringLiteral("多行备注\n易碎物品")); }},
        {"TKIVOCheckBox",
         [](QWidget* w) {
             auto* box = static_cast<TKIVOCheckBox*>(w);
             box->SetCaptionText(QStringLiteral("保价"));
         }},
        {"TKIVORadioButton", [](QWidget* w) { static_cast<TXRadioButton*>(w)->setText(QStringLiteral("到付")); }},
        {"TKIVOComboBox",
         [](QWidget* w) {
             auto* combo = static_cast<QComboBox*>(w);
             combo->addItems({QStringLiteral("顺丰速运"), QStringLiteral("中通快递")});
             combo->setCurrentIndex(0);
         }},
        {"TKIVOCurrencyEdit", [](QWidget* w) { static_cast<TPCustomZipCodeEdit*>(w)->SetCellsText("12345"); }},
        {"TKIVOZipCodeEdit", [](QWidget* w) { static_cast<TPCustomZipCodeEdit*>(w)->SetCellsText("100080"); }},
        {"TPersonCardCodeEdit",
         [](QWidget* w) { static_cast<TPCustomZipCodeEdit*>(w)->SetCellsText("11010519491231002X"); }},
        {"TProductSerial", [](QWidget* w) { static_cast<TPCostomEdit*>(w)->setText(QStringLiteral("产品0001")); }},
        {"TOpSerial", [](QWidget* w) { static_cast<TPCostomEdit*>(w)->setText(QStringLiteral("操作员01")); }},
        {"TKivo1dCode",
         [](QWidget* w) { SetStrProp(*DesignOf(w), QStringLiteral("BarCodeText"), QStringLiteral("6901234567892")); }},
        {"TKivoLetterSN",
         [](QWidget* w) { static_cast<TKivoLetterSN*>(w)->setText(QStringLiteral("运单号SF100001")); }},
        {"TKivoGoodsSN", [](QWidget* w) { static_cast<TKivoGoodsSN*>(w)->setText(QStringLiteral("货号A-0001")); }},
        {"TKivoPaperSN", [](QWidget* w) { static_cast<TKivoPaperSN*>(w)->SetCaptionText(QStringLiteral("第1页")); }},
        {"TKivoAreaEdit",
         [](QWidget* w) { static_cast<TKivoAreaEdit*>(w)->setText(QStringLiteral("广东省深圳市南山区科技园")); }},
        {"TKivoCnMoneyEdit", [](QWidget* w) { static_cast<TPCustomZipCodeEdit*>(w)->SetCellsText("12345"); }},
        {"TPassWordEdit",
         [](QWidget* w) {
             // The length of six matches the six characters of the text set next.
             static_cast<TCustomPassWordEdit*>(w)->SetEditLen(6);
             static_cast<TPCustomZipCodeEdit*>(w)->SetCellsText("123456");
         }},
        {"TKIVOImage", [](QWidget* w) { SetStrProp(*DesignOf(w), QStringLiteral("ImageData"), PictureText(120, 70)); }},
        {"TKIVOGrid",
         [](QWidget* w) {
             // The four sides are switched through their property names, and the value is passed
             // as the name of the enumeration member, not as a number.
             for (const char* side : {"BoLeft", "BoTop", "BoRight", "BoBottom"})
                 SetEnumProp(*DesignOf(w), QString::fromLatin1(side), QStringLiteral("True"));
         }},
    };
    return fills;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString screenshot;
    const QStringList args = app.arguments();
    // Element 0 is the program's name. For "--screenshot a.png" the test holds at i = 1, and ++i
    // then steps over the file name so that it is not read as an option. An option with no name
    // after it is ignored and the window stays open.
    for (int i = 1; i < args.size(); ++i)
        if (args[i] == QLatin1String("--screenshot") && i + 1 < args.size()) screenshot = args[++i];

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("模板页面演示"));
    // The window owns the scroll box and deletes it. The page declared further down is destroyed
    // before the window, so the box still exists at that moment.
    auto* host = new TJvDesignScrollBox(&window);
    window.setCentralWidget(host);
    window.resize(1260, 890);

    // Set before the page and its elements are created, so that their constructors already see
    // design mode.
    DesignerModeFlag = true;
    TEditPanels page(host);
    page.SetTitle(QStringLiteral("二十四种元素"));
    page.SetImageData(BackgroundText(1220, 860));

    // Three columns of eight, each element in the size its kind reads best in.
    int index = 0;
    for (const TElementClass& c : ElementClasses()) {
        QWidget* control = CreateElementByClassName(c.Name(), page.DesignPanel());
        // A class that yields no control takes no place in the grid, because index rises only at
        // the end of the loop.
        if (!control) continue;
        const auto fill = Fills().find(c.Name());
        if (fill != Fills().end()) fill->second(control);
        // Columns fill from top to bottom. Index 9 gives column 1, row 1, which the placement
        // below turns into x = 410 and y = 120. The 24th element has index 23 and lands at 800,
        // 744, within the 1220 by 860 background; a 25th would start a fourth column at x = 1190,
        // mostly outside it.
        const int column = index / 8, row = index % 8;
        // The default for kinds the tests below do not name. Heights must stay under the row step
        // of 104; the tallest, 90, leaves a gap of 14.
        QSize size(300, 34);
        if (c.Name() == QLatin1String("TKIVOMemo") || c.Name() == QLatin1String("TKivoAreaEdit")) size = {300, 60};
        if (c.Name() == QLatin1String("TKIVOImage") || c.Name() == QLatin1String("TKivoShape")) size = {120, 70};
        if (c.Name() == QLatin1String("TKIVOGrid")) size = {300, 70};
        if (c.Name() == QLatin1String("TKivo1dCode")) size = {300, 90};
        if (c.Name() == QLatin1String("TKIVOCheckBox") || c.Name() == QLatin1String("TKIVORadioButton"))
            size = {120, 28};
        // Placed after the fill has run, so a size the control took on from its content is
        // replaced by the one chosen here.
        control->setGeometry(20 + column * 390, 16 + row * 104, size.width(), size.height());
        control->show();
        ++index;
    }
    page.DesignPanel()->SetDrawRules(false);
    page.DesignPanel()->SetActive(true);
    page.SetLoaded(true);
    window.show();

    if (screenshot.isEmpty()) return app.exec();
    // Stays 1 until the picture is saved, so closing the window before the timer fires ends the
    // program with a failure code.
    int result = 1;
    // The delay of half a second lets the event loop lay out and paint the window before it is
    // grabbed. The lambda refers to locals of main, which remain alive because app.exec() below
    // returns before they go.
    QTimer::singleShot(500, &window, [&] {
        // Naming the format makes the file a PNG whatever its extension.
        result = window.grab().save(screenshot, "PNG") ? 0 : 1;
        if (result != 0) std::fprintf(stderr, "page_demo: cannot write %s\n", qPrintable(screenshot));
        app.quit();
    });
    // Runs until the timer's quit call or the closing of the window; result is final only after it
    // returns.
    app.exec();
    return result;
}
