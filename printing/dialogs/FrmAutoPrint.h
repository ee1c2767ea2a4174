#pragma once
// The countdown window of timed continuous printing and of the tear-off wait after a
// continuous print: it shows the time left, closes by itself when the wait is over and
// is stopped by its button or Esc.
#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// The timed-printing interval in milliseconds; the settings loader and the settings
// centre write it, the countdown window reads it when it is created.
extern int AutoPrintWaitMs;

class TFrmAutoPrints : public QDialog {
    Q_OBJECT
public:
    // A millisecond tick count; it may wrap around.
    using TTickClock = std::function<uint32_t()>;
    // Replaces the clock of the windows created afterwards (an empty one puts the
    // monotonic system clock back) and returns the one it replaces.
    static TTickClock SetTickClock(TTickClock clock);
    static uint32_t CurrentTick();

    explicit TFrmAutoPrints(QWidget* parent = nullptr);

    void cyBitBtn1Click();
    // One step of the countdown: shows the time left and closes the window when the
    // wait is over.
    void Timer1Timer();

    bool Aborted = false;    // stopped by the user
    uint32_t StartTick = 0;  // at creation
    uint32_t LastShownTick = 0;
    int WaitMs = 0;  // AutoPrintWaitMs at creation; the caller may change it

    QLabel* Label1;  // the time left
    QLabel* Label3;  // the red warning line
    QLabel* Label2;  // the blue note
    QPushButton* cyBitBtn1;
    QTimer* Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Stop();

    bool secondsShown_ = false;
    bool timedOut_ = false;
};

// The set-up of the wait after a continuous print, for the user to tear the printed
// forms off: 30 seconds whatever AutoPrintWaitMs is, with its own texts.
void SetupTearOffWait(TFrmAutoPrints& form);

// The caller protocols. The wait between two records of a timed run: true when the
// run goes on (the wait ran out), false when the user stopped it.
bool WaitBeforeNextRecord(QWidget* parent = nullptr);
// The tear-off wait; the caller feeds the paper back afterwards however it ended.
void RunTearOffWait(QWidget* parent = nullptr);
