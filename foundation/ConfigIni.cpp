#include "foundation/ConfigIni.h"

#include "foundation/AppPaths.h"

TIniFile& GetConfigIni() {
    static TIniFile ini(ProgramPath(QStringLiteral("Config.ini")));
    return ini;
}
