// Placeholder until the writer thread lands.
#include "foundation/FileLog.h"
void WriteLog(const QString&) {}
void WriteErrorLog(const QString&) {}
void WriteDebugLog(const QString&) {}
void LogException(const std::exception*, const QString&) {}
void LogByKind(const QString&, int) {}
void TraceStep(const QString&) {}
void TraceText(const QString&) {}
void TraceMark() {}
void StartLogThread() {}
void StopLogThread() {}
