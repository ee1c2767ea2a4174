#include "foundation/dialogs/DialogUi.h"

#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dialogs/UrlOpener.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace {

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

}  // namespace

TDialogUiFrm::TDialogUiFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Panel1(new TXPanel(this)),
      Image1(new TXImage(Panel1)),
      XLabel10(new TXLabel(Panel1)),
      XLabel11(new TXLabel(Panel1)),
      Bevel1(new QFrame(this)),
      WebLink_1(new TMylinkEx(this)),
      cySpeedButton9(new TXSpeedButton(this)) {
    setObjectName(QStringLiteral("DialogUiFrm"));
    setFixedSize(485, 259);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 485, 196);
    Panel1->SetBevelOuter(TBevelCut::bvRaised);
    Panel1->SetColor(QColor(255, 255, 236));  // the stored colour 15532031 (BGR 0xECFFFF)

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 64, 64);
    Image1->SetStretch(true);
    Image1->SetPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64).toImage());

    XLabel10->setObjectName(QStringLiteral("XLabel10"));
    XLabel10->setGeometry(96, 16, 373, 24);
    QFont bold = XLabel10->font();
    bold.setBold(true);
    XLabel10->setFont(bold);
    XLabel10->SetCaption(QStringLiteral("提示："));

    XLabel11->setObjectName(QStringLiteral("XLabel11"));
    XLabel11->setGeometry(96, 48, 373, 136);
    XLabel11->setWordWrap(true);

    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 200, 469, 4);

    WebLink_1->setObjectName(QStringLiteral("WebLink_1"));
    WebLink_1->setGeometry(16, 220, 340, 24);
    WebLink_1->SetKeepUnderline(true);

    cySpeedButton9->setObjectName(QStringLiteral("cySpeedButton9"));
    cySpeedButton9->SetCaption(QStringLiteral("确定"));
    cySpeedButton9->setGeometry(380, 214, 88, 32);

    connect(WebLink_1, &TMylinkEx::clicked, this, &TDialogUiFrm::WebLink_1Click);
    connect(cySpeedButton9, &QToolButton::clicked, this, &TDialogUiFrm::cySpeedButton9Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TDialogUiFrm::Setup(const QString& caption, const QString& message, const QString& linkText,
                         const QColor& linkColor, const QColor& messageColor, const QString& address) {
    setWindowTitle(caption);
    XLabel10->SetCaption(QStringLiteral("提示：") + caption);
    QString shown = message;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    XLabel11->SetCaption(shown);
    SetTextColor(XLabel11, messageColor);
    WebLink_1->SetCaption(linkText);
    WebLink_1->SetEntercolor(linkColor);
    WebLink_1->SetLeavecolor(linkColor);
    WebLink_1->SetFontColor(linkColor);
    address_ = address;
}

void TDialogUiFrm::WebLink_1Click() {
    OpenLinkAddress(address_);
    accept();
}

void TDialogUiFrm::cySpeedButton9Click() { accept(); }

void ShowLinkDialog(const QString& caption, const QString& message, const QString& linkText, const QColor& linkColor,
                    const QColor& messageColor, const QString& address) {
    TDialogUiFrm form;
    form.Setup(caption, message, linkText, linkColor, messageColor, address);
    ExecModalDialog(form);
}
