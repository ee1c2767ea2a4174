#pragma once
// Daily text logs below the program folder: log/yyyy/mm/yyyy_mm_dd_<kind>.log, GB18030
// with CR LF. Producers on any thread queue a line and return; one writer thread
// appends the queued lines to the files.
#include "foundation/log/LogKind.h"

#include <QString>

#include <exception>
#include <functional>

// A general line "[date time] [ThreadId:n]text". Starts the writer thread on first use.
void WriteLog(const QString& text);
// An error line "[date time]   text". Starts the writer thread on first use.
void WriteErrorLog(const QString& text);
// A general line of two blanks + text when Config.ini [Log] BoLog is on; otherwise
// nothing is logged (and BoLog=0 is written when the key is absent).
void WriteDebugLog(const QString& text);
// Whether debug lines are on. The log cannot read the settings itself (the settings
// write their failures to this log), so start-up installs the question; it is asked
// for every debug line, and without one debug lines are dropped.
void SetDebugLogSwitch(std::function<bool()> isOn);
// An error line of the exception's message, " | ", CR LF and the context; the context
// alone when no exception is given. Never throws.
void LogException(const std::exception* error, const QString& context);
// Routes a line by its numeric kind: 1000 a general line; 23 "Threadid: n  text" on
// stderr, the debugger output here; 1, 22, 888, 999 and any other kind nothing.
void LogByKind(const QString& text, int kind);

// Step markers of the typed log: they do nothing.
void TraceStep(const QString& text);
void TraceText(const QString& text);
void TraceMark();

// Starts the writer thread when it is not running.
void StartLogThread();
// The shutdown step: every queued line reaches its file, then the thread is joined.
// Lines written afterwards start the thread again. Without it the thread is stopped
// the same way when the process ends.
void StopLogThread();
