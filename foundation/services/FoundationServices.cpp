#include "foundation/services/FoundationServices.h"

#include "foundation/base/OrvoCriticalSection.h"
#include "foundation/compression/EncodeThreads.h"
#include "foundation/compression/OrvoSqlZlib.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/ConfigIni.h"
#include "foundation/settings/ServerConfig.h"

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

    // Debug lines follow Config.ini [Log] BoLog.
    InstallConfigDebugLogSwitch();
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
