#include "printing/dialogs/FrmAutoPrint.h"

#include "foundation/messages/MessageBoxBackend.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

int AutoPrintWaitMs = 0;

namespace {

TFrmAutoPrints::TTickClock& TickClock() {
    static TFrmAutoPrints::TTickClock clock;
    return clock;
}

uint32_t SystemTick() {
    static QElapsedTimer since;
    if (!since.isValid()) since.start();
    // Truncated to 32 bits like the system's tick count; the countdown is wrap-safe.
    return static_cast<uint32_t>(since.elapsed());
}

QLabel* NewLabel(QWidget* parent, int height, bool bold, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFixedHeight(height);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

}  // namespace

TFrmAutoPrints::TTickClock TFrmAutoPrints::SetTickClock(TTickClock clock) {
    return std::exchange(TickClock(), std::move(clock));
}

uint32_t TFrmAutoPrints::CurrentTick() { return TickClock() ? TickClock()() : SystemTick(); }

TFrmAutoPrints::TFrmAutoPrints(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmAutoPrints");
    setWindowTitle("自动打印等待窗口");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(275, 202);

    auto* root = new QVBoxLayout(this);
    Label1 = NewLabel(this, 61, true, QColor());
    QFont big = Label1->font();
    big.setPixelSize(16);
    Label1->setFont(big);
    Label3 = NewLabel(this, 28, true, Qt::red);
    Label2 = NewLabel(this, 48, false, Qt::blue);
    cyBitBtn1 = new QPushButton("终止打印(按Esc键)", this);
    root->addWidget(Label1);
    root->addWidget(Label3);
    root->addWidget(Label2);
    root->addWidget(cyBitBtn1);

    StartTick = CurrentTick();
    WaitMs = AutoPrintWaitMs;

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(cyBitBtn1, &QPushButton::clicked, this, [this] { cyBitBtn1Click(); });
    Timer1->start();
}

void TFrmAutoPrints::cyBitBtn1Click() { Stop(); }

void TFrmAutoPrints::Stop() {
    Aborted = true;
    Timer1->stop();
    reject();
}

void TFrmAutoPrints::keyPressEvent(QKeyEvent* event) {
    // Esc on the button reaches the form too, since the button leaves it unhandled.
    if (event->key() == Qt::Key_Escape) {
        Stop();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmAutoPrints::closeEvent(QCloseEvent* event) {
    // Closed by the system rather than by the countdown: the user wants it to stop.
    if (!timedOut_) {
        Aborted = true;
        Timer1->stop();
    }
    QDialog::closeEvent(event);
}

void TFrmAutoPrints::Timer1Timer() {
    const uint32_t now = CurrentTick();
    const uint32_t elapsed = now - StartTick;
    // The time left never shows below zero on the last step.
    const qint64 left = std::max<qint64>(0, qint64(WaitMs) - qint64(elapsed));
    if (WaitMs <= 5000) {
        Label1->setText(QString::number(left) + "毫秒");
    } else if (!secondsShown_ || uint32_t(now - LastShownTick) > 1000) {
        // The first step always shows, even on a clock that started near 0 or wrapped.
        secondsShown_ = true;
        LastShownTick = now;
        Label1->setText(QString::number(left / 1000) + "秒");
    }
    if (qint64(elapsed) >= qint64(WaitMs)) {
        timedOut_ = true;
        Timer1->stop();
        accept();
    }
}

void SetupTearOffWait(TFrmAutoPrints& form) {
    form.WaitMs = 30000;
    form.Label3->setText("为了安全，请勿将手放入打印机");
    form.Label2->setText("请撕下打印好的单据(30秒后打印机将往回走纸)\n请勿关闭打印机");
    form.cyBitBtn1->setText("终止等待(按Esc键)");
}

bool WaitBeforeNextRecord(QWidget* parent) {
    TFrmAutoPrints form(parent);
    form.Label2->setText("更改打印时间间隔:设置中心->B设置项");
    // Only a wait that ran out goes on; any other end of the window is a stop.
    return ExecModalDialog(form) == QDialog::Accepted && !form.Aborted;
}

void RunTearOffWait(QWidget* parent) {
    TFrmAutoPrints form(parent);
    SetupTearOffWait(form);
    ExecModalDialog(form);
}
