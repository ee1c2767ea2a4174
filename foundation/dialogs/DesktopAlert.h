#pragma once
// The desktop alert: a small frameless note at the bottom right of the screen that
// fades in, stays a while, fades out and frees itself.
#include "foundation/base/NotifyEvent.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>

class QLabel;
class QTimer;
class QToolButton;

class TDesktopAlert : public QFrame {
    Q_OBJECT
public:
    // Fading in: 10 steps of 25 ms; fading out: 10 steps of 50 ms; staying at least
    // MinimumStayMs between them.
    static constexpr int FadeSteps = 10;
    static constexpr int FadeInStepMs = 25;
    static constexpr int FadeOutStepMs = 50;
    static constexpr int MinimumStayMs = 1000;

    TDesktopAlert(const QString& message, int durationMs, TNotifyEvent onClick);

    // Where it goes: the bottom right corner of the primary screen's available area.
    void PlaceAtBottomRight();
    // Starts fading in.
    void Start();

    int StayMs() const { return stayMs_; }

    QLabel* HeaderLabel;  // children of the alert
    QLabel* MessageLabel;
    QToolButton* CloseButton;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Phase { FadeIn, Stay, FadeOut };
    void Step();

    TNotifyEvent onClick_;
    QTimer* timer_;
    Phase phase_ = Phase::FadeIn;
    int step_ = 0;
    int stayMs_;
    QPoint pressGlobal_;
    QPoint pressWindow_;
    bool pressed_ = false;
    bool dragged_ = false;
};

// Shows a desktop alert with the header "消息提示:" and the message for
// max(durationMs, 1000) ms between its fades. The flag is accepted and ignored;
// onClick, when given, runs when the alert is clicked (with the alert as sender). The
// alert can be dragged and closed, and frees itself. Never throws: a failure is
// written to the error log and gives a null pointer.
QPointer<TDesktopAlert> ShowDesktopAlert(const QString& message, int durationMs, bool flag = false,
                                         TNotifyEvent onClick = {});
