/*
 * Makes the single text item that prints the goods number, reading the number and the append
 * settings from the control at each call.
 */
#include "elements/kinds/serial/goods/GoodsSNPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/serial/goods/GoodsSN.h"
#include "elements/kinds/serial/store/SerialClock.h"

QString TPGoodsSNPrintData::PrintText() const {
    QString text = control_->text();
    if (!control_->BoAppendDate() && !control_->BoAppendTime()) return text;
    // 64-bit sum: the two shifts together may pass the range of an int.
    const qint64 shift = qint64{control_->AppendTimeSec()} + SerialRandomBelow(control_->RandAppendTimeSec());
    // One moment serves both parts, so date and time agree across midnight: at 23:59:00 a shift of
    // 90 seconds gives the next day and 00:00:30.
    const QDateTime moment = SerialNow().addSecs(shift);
    if (control_->BoAppendDate()) text += QLatin1Char(' ') + moment.toString(QStringLiteral("yyyy-MM-dd"));
    if (control_->BoAppendTime()) text += QLatin1Char(' ') + moment.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

// The index is ignored because GetCount is 1. When no item can be made, the result is null.
std::unique_ptr<TPrintItem> TPGoodsSNPrintData::GetPrintItem(int) {
    const QString text = PrintText();
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikText);
    if (!item) return nullptr;
    SetPrintItemText(*item, text);
    return item;
}
