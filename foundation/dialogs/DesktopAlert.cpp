#include "foundation/dialogs/DesktopAlert.h"

#include "foundation/log/FileLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

constexpr int AlertWidth = 320;
constexpr int MessageTop = 32;
constexpr int Margin = 10;

}  // namespace

TDesktopAlert::TDesktopAlert(const QString& message, int durationMs, TNotifyEvent onClick)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      HeaderLabel(new QLabel(this)),
      MessageLabel(new QLabel(this)),
      CloseButton(new QToolButton(this)),
      onClick_(std::move(onClick)),
      timer_(new QTimer(this)),
      stayMs_(std::max(durationMs, MinimumStayMs)) {
    setObjectName(QStringLiteral("DesktopAlert"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 236));
    setPalette(p);

    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    HeaderLabel->setTextFormat(Qt::PlainText);
    HeaderLabel->setText(QStringLiteral("消息提示:"));
    QFont bold = HeaderLabel->font();
    bold.setBold(true);
    HeaderLabel->setFont(bold);
    HeaderLabel->setGeometry(Margin, 6, AlertWidth - 2 * Margin - 24, 22);

    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setText(QStringLiteral("×"));
    CloseButton->setAutoRaise(true);
    CloseButton->setGeometry(AlertWidth - 28, 4, 24, 24);
    connect(CloseButton, &QToolButton::clicked, this, &QWidget::close);

    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setWordWrap(true);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QString shown = message;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    MessageLabel->setText(shown);
    const int textWidth = AlertWidth - 2 * Margin;
    const int textHeight = std::clamp(MessageLabel->heightForWidth(textWidth), 40, 300);
    MessageLabel->setGeometry(Margin, MessageTop, textWidth, textHeight);
    setFixedSize(AlertWidth, MessageTop + textHeight + Margin);

    setWindowOpacity(0.0);
    connect(timer_, &QTimer::timeout, this, &TDesktopAlert::Step);
    // An alert still up when the program ends is freed with the other deferred deletes.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

void TDesktopAlert::PlaceAtBottomRight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.right() - width() + 1, area.bottom() - height() + 1);
}

void TDesktopAlert::Start() {
    phase_ = Phase::FadeIn;
    step_ = 0;
    timer_->start(FadeInStepMs);
}

void TDesktopAlert::Step() {
    switch (phase_) {
    case Phase::FadeIn:
        ++step_;
        setWindowOpacity(static_cast<double>(step_) / FadeSteps);
        if (step_ >= FadeSteps) {
            phase_ = Phase::Stay;
            timer_->start(stayMs_);
        }
        return;
    case Phase::Stay:
        phase_ = Phase::FadeOut;
        step_ = 0;
        timer_->start(FadeOutStepMs);
        return;
    case Phase::FadeOut:
        ++step_;
        setWindowOpacity(1.0 - static_cast<double>(step_) / FadeSteps);
        if (step_ >= FadeSteps) {
            timer_->stop();
            close();  // frees the alert
        }
        return;
    }
}

void TDesktopAlert::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    pressed_ = true;
    dragged_ = false;
    pressGlobal_ = event->globalPosition().toPoint();
    pressWindow_ = pos();
}

void TDesktopAlert::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return QFrame::mouseMoveEvent(event);
    const QPoint delta = event->globalPosition().toPoint() - pressGlobal_;
    if (!dragged_ && delta.manhattanLength() < 4) return;
    dragged_ = true;
    move(pressWindow_ + delta);
}

void TDesktopAlert::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QFrame::mouseReleaseEvent(event);
    pressed_ = false;
    if (dragged_ || !onClick_ || !rect().contains(event->position().toPoint())) return;
    try {
        onClick_(this);
    } catch (const std::exception& error) {
        LogException(&error, QStringLiteral("ShowDesktopAlert click"));
    } catch (...) {
        LogException(nullptr, QStringLiteral("ShowDesktopAlert click"));
    }
}

QPointer<TDesktopAlert> ShowDesktopAlert(const QString& message, int durationMs, bool /*flag*/, TNotifyEvent onClick) {
    try {
        auto* alert = new TDesktopAlert(message, durationMs, std::move(onClick));  // frees itself
        alert->PlaceAtBottomRight();
        alert->show();
        alert->Start();
        return alert;
    } catch (const std::exception& error) {
        LogException(&error, QStringLiteral("ShowDesktopAlert"));
    } catch (...) {
        LogException(nullptr, QStringLiteral("ShowDesktopAlert"));
    }
    return nullptr;
}
