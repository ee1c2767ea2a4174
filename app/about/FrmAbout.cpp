/*
 * Builds a fixed-size modal dialog entirely in its constructor: a banner on top, four tabs in the
 * middle, and a hint, a link and an OK button below. The texts come from the functions in
 * AboutText and the global version values, and are filled in once, before the dialog is shown.
 * After that only the link, the button and the scrolling text do anything. ShowAboutBox is the
 * entry point and keeps the dialog on its stack until it closes.
 */
#include "app/about/FrmAbout.h"

#include "app/about/AboutText.h"
#include "app/about/ScrollText.h"
#include "foundation/base/AppPaths.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/dialogs/UrlOpener.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Also the width of the whole dialog, so the banner reaches both side edges.
constexpr int kBannerWidth = 663;
constexpr int kBannerHeight = 121;

}  // namespace

// Needs a running QGuiApplication, because text is drawn on the image.
QImage TAbout::DesignedBanner() {
    QImage image(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient band(0, 0, kBannerWidth, kBannerHeight);
    band.setColorAt(0, QColor(0x1F, 0x4E, 0x8C));
    band.setColorAt(1, QColor(0x4A, 0x90, 0xD9));
    // A new QImage holds undefined pixels; this fill covers all of them.
    p.fillRect(image.rect(), band);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    // The title keeps 24 pixels free on both sides: 663 - 48 leaves a text area 615 wide.
    p.drawText(QRect(24, 0, kBannerWidth - 48, kBannerHeight), Qt::AlignLeft | Qt::AlignVCenter, AppTitle);
    return image;
}

TAbout::TAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("关于..."));
    // This replaces the default dialog flags as a whole, so a button not named here is not asked
    // for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowState(Qt::WindowNoState);

    XImage1 = new TXImage(this);
    XImage1->setObjectName(QStringLiteral("XImage1"));
    XImage1->setFixedSize(kBannerWidth, kBannerHeight);
    XImage1->SetStretch(true);
    // The drawn banner is set first and stays if logo.jpg is absent or cannot be decoded. Only the
    // second case is logged, as having no logo is normal.
    XImage1->SetPicture(DesignedBanner());
    const QString logo = ProgramPath(QStringLiteral("logo.jpg"));
    if (QFileInfo::exists(logo)) {
        QImageReader reader(logo);
        const QImage picture = reader.read();
        if (picture.isNull())
            WriteErrorLog(QStringLiteral("logo.jpg 无法读取:") + reader.errorString());
        else
            XImage1->SetPicture(picture);
    }

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab pages are created without a parent. addTab hands each one to the tab widget, which
    // then owns and frees it.
    auto* programPage = new QWidget;
    Lbl_App_info = new TXLabel(programPage);
    Lbl_App_info->setObjectName(QStringLiteral("Lbl_App_info"));
    // font() gives a copy, so the larger bold font has to be set back on the label.
    QFont titleFont = Lbl_App_info->font();
    titleFont.setPointSize(titleFont.pointSize() + 2);
    titleFont.setBold(true);
    Lbl_App_info->setFont(titleFont);
    Lbl_App_Ver = new TXLabel(programPage);
    Lbl_App_Ver->setObjectName(QStringLiteral("Lbl_App_Ver"));
    auto* programLayout = new QVBoxLayout(programPage);
    programLayout->addWidget(Lbl_App_info);
    programLayout->addWidget(Lbl_App_Ver);
    programLayout->addStretch(1);
    PageControl1->addTab(programPage, QStringLiteral("程序信息"));

    XMemo1 = new TXMemo;
    XMemo1->setObjectName(QStringLiteral("XMemo1"));
    XMemo1->setReadOnly(true);
    PageControl1->addTab(XMemo1, QStringLiteral("数据库信息"));

    // The text moves only while its tab is showing, because the widget runs its timer between its
    // show and hide events.
    ScrollText = new TScrollText;
    ScrollText->setObjectName(QStringLiteral("ScrollText"));
    ScrollText->SetLines({AppTitle, QString(), QStringLiteral("版权所有，保留一切权利。"),
                          QStringLiteral("本软件受著作权法保护。"), QString(),
                          QStringLiteral("本程序使用 Qt、Firebird、zlib、libjpeg 与 libargon2，"),
                          QStringLiteral("各自依其许可证使用。")});
    PageControl1->addTab(ScrollText, QStringLiteral("版权信息"));

    MemoInfo = new TXMemo;
    MemoInfo->setObjectName(QStringLiteral("MemoInfo"));
    MemoInfo->setReadOnly(true);
    PageControl1->addTab(MemoInfo, QStringLiteral("特别提示"));

    ResolutionLabel = new TXLabel(this);
    ResolutionLabel->SetCaption(QStringLiteral("建议采用1680*1050及以上分辨率"));
    WebLink_1 = new TMylinkEx(this);
    WebLink_1->setObjectName(QStringLiteral("WebLink_1"));
    WebLink_1->SetCaption(QStringLiteral("访问产品信息页"));
    WebLink_1->SetEntercolor(Qt::red);
    WebLink_1->SetLeavecolor(Qt::blue);
    WebLink_1->SetFontColor(Qt::blue);
    WebLink_1->setCursor(Qt::PointingHandCursor);
    cyBitBtn1 = new TXBitBtn(this);
    cyBitBtn1->setObjectName(QStringLiteral("cyBitBtn1"));
    cyBitBtn1->SetCaption(QStringLiteral("确定"));
    cyBitBtn1->setMinimumSize(96, 30);

    auto* root = new QVBoxLayout(this);
    // No margin at the top and sides lets the banner touch the window frame; the inner layout
    // below adds its own margins for the rest.
    root->setContentsMargins(0, 0, 0, 10);
    root->addWidget(XImage1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 0);
    // The tabs have the stretch, so they take whatever height the bottom row leaves.
    body->addWidget(PageControl1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ResolutionLabel);
    bottom->addSpacing(16);
    bottom->addWidget(WebLink_1);
    bottom->addStretch(1);
    bottom->addWidget(cyBitBtn1);
    body->addLayout(bottom);
    root->addLayout(body, 1);
    // Under the 121-pixel banner, 420 - 121 = 299 pixels remain for the tabs, the bottom row and
    // the margins.
    setFixedSize(kBannerWidth, 420);

    connect(WebLink_1, &TMylinkEx::clicked, this, [this] { WebLink_1Click(); });
    connect(cyBitBtn1, &QPushButton::clicked, this, [this] { XOk1Click(); });

    Lbl_App_info->SetCaption(AppTitle + AppEditionWord);
    Lbl_App_Ver->SetCaption(
        AboutVersionLine(AppMajorVersion, AppMinorVersion, AppBuildNumber, AppEditionText, AppBuildDate));
    // Without an open database the list is empty and the memo stays blank. The facts are read here
    // once, so the dialog does not follow later changes.
    for (const QString& line : DatabaseFactLines(FBDatabaseInfo.get())) XMemo1->appendPlainText(line);
    PageControl1->setCurrentIndex(0);
}

void TAbout::WebLink_1Click() {
    // The address is put together at the click, not when the dialog is built.
    OpenLinkAddress(InfoPageAddress(InfoPageSetting(), AppId, AppMajorVersion, AppMinorVersion));
}

// ShowAboutBox ignores the dialog result, so this button and the window's close button have the
// same effect.
void TAbout::XOk1Click() { accept(); }

void ShowAboutBox(QWidget* parent) {
    // The box lives on the stack, so it must not be given WA_DeleteOnClose: Qt would then try to
    // delete an object it did not allocate.
    TAbout box(parent);
    ExecModalDialog(box);
}
