#include "foundation/dialogs/WaitFrm.h"

#include "foundation/controls/look/KivoImages.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"

#include <QGuiApplication>
#include <QScreen>

TFrmWait::TFrmWait(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      XPanel1(new TXPanel(this)),
      XImage1(new TXImage(XPanel1)),
      XLabel1(new TXLabel(XPanel1)) {
    setObjectName(QStringLiteral("FrmWait"));
    setFixedSize(399, 112);
    XPanel1->setObjectName(QStringLiteral("XPanel1"));
    XPanel1->SetBevelOuter(TBevelCut::bvLowered);
    XPanel1->setGeometry(rect());
    XImage1->setObjectName(QStringLiteral("XImage1"));
    XImage1->setGeometry(8, 3, 105, 105);
    XImage1->SetStretch(true);
    XImage1->SetPicture(KivoImage(QStringLiteral("wait")));
    XLabel1->setObjectName(QStringLiteral("XLabel1"));
    XLabel1->setGeometry(136, 40, 241, 41);
    XLabel1->setWordWrap(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString TFrmWait::Message() const { return XLabel1->Caption(); }

void TFrmWait::SetMessage(const QString& message) { XLabel1->SetCaption(message); }

void TFrmWait::mousePressEvent(QMouseEvent* event) {
    setWindowState(Qt::WindowNoState);
    QWidget::mousePressEvent(event);
}
