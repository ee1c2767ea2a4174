/*
 * Builds the printed text from the control's caption and, when asked, one shifted moment. The
 * clock and the random source are replaceable hooks held in function-local statics, shared by all
 * adapters; an empty hook means the system's own source.
 */
#include "elements/kinds/numbers/PPaperSNPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/numbers/PPaperSN.h"

#include <QRandomGenerator>

#include <utility>

namespace {

TPaperSNClock& InstalledClock() {
    static TPaperSNClock clock;
    return clock;
}

TPaperSNRandom& InstalledRandom() {
    static TPaperSNRandom random;
    return random;
}

QDateTime Now() { return InstalledClock() ? InstalledClock()() : QDateTime::currentDateTime(); }

// A bound of 0 or less means no random shift and never reaches the generator. An installed source
// that answers outside 0 .. bound - 1 counts as 0.
int RandomBelow(int bound) {
    if (bound <= 0) return 0;
    const int n = InstalledRandom() ? InstalledRandom()(bound) : QRandomGenerator::global()->bounded(bound);
    return n >= 0 && n < bound ? n : 0;
}

}  // namespace

TPaperSNClock SetPaperSNPrintClock(TPaperSNClock clock) { return std::exchange(InstalledClock(), std::move(clock)); }

TPaperSNRandom SetPaperSNPrintRandom(TPaperSNRandom random) {
    return std::exchange(InstalledRandom(), std::move(random));
}

int TPPaperSNPrintData::GetCount() { return control_->PrintFlag() ? 1 : 0; }

QString TPPaperSNPrintData::PrintText() const {
    QString text = control_->Caption();
    if (!control_->BoAppendDate() && !control_->BoAppendTime()) return text;
    // 64-bit sum: the two shifts together may pass the range of an int.
    const qint64 shift = qint64{control_->AppendTimeSec()} + RandomBelow(control_->RandAppendTimeSec());
    // Read once for both parts, so they agree across midnight: 23:59:50 shifted by 15 seconds
    // prints the next day's date with 00:00:05.
    const QDateTime moment = Now().addSecs(shift);
    if (control_->BoAppendDate()) text += QLatin1Char(' ') + moment.toString(QStringLiteral("yyyy-MM-dd"));
    if (control_->BoAppendTime()) text += QLatin1Char(' ') + moment.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

std::unique_ptr<TPrintItem> TPPaperSNPrintData::GetPrintItem(int) {
    // Checked again here, so a caller that skips GetCount gets no item either.
    if (!control_->PrintFlag()) return nullptr;
    const QString text = PrintText();
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikText);
    if (!item) return nullptr;
    SetPrintItemText(*item, text);
    return item;
}
