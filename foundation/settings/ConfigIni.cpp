/*
 * Keeps one shared settings object on Config.ini and installs the debug log switch that consults
 * it.
 */
#include "foundation/settings/ConfigIni.h"

#include "foundation/base/AppPaths.h"
#include "foundation/log/FileLog.h"

TIniFile& GetConfigIni() {
    static TIniFile ini(ProgramPath(QStringLiteral("Config.ini")));
    return ini;
}

void InstallConfigDebugLogSwitch() {
    SetDebugLogSwitch([] {
        TIniFile& ini = GetConfigIni();
        if (ini.ReadBool(QStringLiteral("Log"), QStringLiteral("BoLog"), false)) return true;
        // A key that is present but off is left alone; only a missing one gets the default.
        if (!ini.ValueExists(QStringLiteral("Log"), QStringLiteral("BoLog")))
            ini.WriteBool(QStringLiteral("Log"), QStringLiteral("BoLog"), false);
        return false;
    });
}
