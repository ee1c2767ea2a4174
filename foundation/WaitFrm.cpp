/*
 * Builds a fixed-size frameless window: a sunken panel fills it and holds a drawn ring of dots
 * beside a word-wrapped message. The constructor creates, places and fills the child widgets and
 * centres the window once. The label itself stores the message, so setting and reading it go
 * straight to that widget.
 */
#include "foundation/WaitFrm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace {

// The picture at the left: a ring of dots, drawn so the window needs no image file.
QPixmap WaitPicture() {
    QPixmap pixmap(105, 105);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    constexpr int dots = 12;
    for (int i = 0; i < dots; ++i) {
        const double angle = 2.0 * M_PI * i / dots;
        // Screen y grows downwards, so subtracting the sine runs the dots counter-clockwise from
        // three o'clock.
        const QPointF centre(52.5 + 34.0 * std::cos(angle), 52.5 - 34.0 * std::sin(angle));
        // Opacity rises round the ring from 60 to 255; dot 6 gets 60 + 1170 / 11 = 166.
        // Multiplying before the integer division keeps the steps.
        p.setBrush(QColor(30, 110, 200, 60 + 195 * i / (dots - 1)));
        p.drawEllipse(centre, 7.0, 7.0);
    }
    return pixmap;
}

}  // namespace

TFrmWait::TFrmWait(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      XPanel1(new QFrame(this)),
      XImage1(new QLabel(XPanel1)),
      XLabel1(new QLabel(XPanel1)) {
    setFixedSize(399, 112);
    XPanel1->setGeometry(0, 0, 399, 112);
    XPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    XPanel1->setAutoFillBackground(true);

    XImage1->setGeometry(8, 3, 105, 105);
    XImage1->setScaledContents(true);
    XImage1->setPixmap(WaitPicture());

    XLabel1->setGeometry(136, 40, 241, 41);
    XLabel1->setWordWrap(true);
    // Markup characters in a message are shown as they are.
    XLabel1->setTextFormat(Qt::PlainText);
    XLabel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFrmWait::SetMessage(const QString& message) { XLabel1->setText(message); }

QString TFrmWait::Message() const { return XLabel1->text(); }

void TFrmWait::mousePressEvent(QMouseEvent* event) {
    // A click brings a minimised or maximised box back to its normal state.
    setWindowState(Qt::WindowNoState);
    QWidget::mousePressEvent(event);
}
