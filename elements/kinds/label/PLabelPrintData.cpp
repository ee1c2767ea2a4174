#include "elements/kinds/label/PLabelPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/label/KivoLabel.h"

#include <QRandomGenerator>

#include <utility>

namespace {

TLabelClock& InstalledClock() {
    static TLabelClock clock;
    return clock;
}

TLabelRandom& InstalledRandom() {
    static TLabelRandom random;
    return random;
}

QDateTime Now() { return InstalledClock() ? InstalledClock()() : QDateTime::currentDateTime(); }

int RandomBelow(int bound) {
    if (bound <= 0) return 0;
    const int n = InstalledRandom() ? InstalledRandom()(bound) : QRandomGenerator::global()->bounded(bound);
    return n >= 0 && n < bound ? n : 0;
}

}  // namespace

TLabelClock SetLabelPrintClock(TLabelClock clock) { return std::exchange(InstalledClock(), std::move(clock)); }

TLabelRandom SetLabelPrintRandom(TLabelRandom random) { return std::exchange(InstalledRandom(), std::move(random)); }

int TPLabelPrintData::GetCount() { return control_->PrintFlag() ? 1 : 0; }

QString TPLabelPrintData::PrintText() const {
    QString text = control_->Caption();
    if (!control_->BoAppendDate() && !control_->BoAppendTime()) return text;
    // 64-bit sum: the two shifts together may pass the range of an int.
    const qint64 shift = qint64{control_->AppendTimeSec()} + RandomBelow(control_->RandAppendTimeSec());
    const QDateTime moment = Now().addSecs(shift);
    if (control_->BoAppendDate()) text += QLatin1Char(' ') + moment.toString(QStringLiteral("yyyy-MM-dd"));
    if (control_->BoAppendTime()) text += QLatin1Char(' ') + moment.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

std::unique_ptr<TPrintItem> TPLabelPrintData::GetPrintItem(int) {
    if (!control_->PrintFlag()) return nullptr;
    const QString text = PrintText();
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikText);
    if (!item) return nullptr;
    SetPrintItemText(*item, text);
    return item;
}
