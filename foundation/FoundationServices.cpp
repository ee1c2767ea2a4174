#include "foundation/FoundationServices.h"

#include "foundation/EncodeThreads.h"
#include "foundation/FileLog.h"
#include "foundation/OrvoCriticalSection.h"
#include "foundation/OrvoSqlZlib.h"
#include "foundation/ServerConfig.h"

#include <QString>

#include <exception>
#include <mutex>

namespace {

std::mutex g_mutex;
bool g_started = false;

}  // namespace

void StartFoundationServices() {
    std::lock_guard lock(g_mutex);
    if (g_started) return;
    g_started = true;

    // 1. The zlib binding.
    if (!IsZlibDllLoaded()) LoadZlibDll();
    // 2. Config.ini [Server] and [Client], with three keys written back.
    ReadServerConfig();
    // 3. The encode workers and their unit's lock; a failure here does not stop the
    //    program, it is only logged.
    try {
        StartEncodeThreads();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("StartEncodeThreads"));
    }
    // 4. OrvoLock exists from program load on; nothing to make here.
    (void)OrvoLock;
}

void StopFoundationServices() {
    std::lock_guard lock(g_mutex);
    StopEncodeThreads();
    FreeZlibDll();
    StopLogThread();
    g_started = false;
}
