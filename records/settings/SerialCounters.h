#pragma once
// The ten application counters that serial-number elements draw their numbers from
// (database sequences GEN_PP_APP_ID_1 to GEN_PP_APP_ID_10): reading a counter and
// restarting it at a chosen value, with a line in the operation log.
#include "elements/kinds/serial/store/SerialStore.h"

#include <QString>
#include <QtGlobal>

// The operation-log group of counter restarts.
inline constexpr int SerialCounterLogGroup = 10;

// The counter's sequence (SerialCounterName of the serial store) for index 0 to 9,
// else empty.
QString SerialCounterSequence(int index);

// The counter's current value (the last number drawn). False, with the message in
// error, for an index out of range or a failed query.
bool ReadSerialCounter(int index, qint64& value, QString* error = nullptr);

// Restarts the counter so that the next number drawn is newValue + 1, and then, only
// when the restart succeeded, writes the operation-log line with oldValue. False, with
// the message in error, when the restart failed; nothing is logged then.
bool RestartSerialCounter(int index, qint64 oldValue, qint64 newValue, QString* error = nullptr);

// "重置流水号:  第<index + 1>个流水号， 原值= <old>, 新值=<new>".
QString SerialCounterLogText(int index, qint64 oldValue, qint64 newValue);
