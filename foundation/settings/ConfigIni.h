#pragma once
// The one shared settings file object on Config.ini in the program folder.
#include "foundation/settings/IniFile.h"

// Made on the first call, kept for the life of the process.
TIniFile& GetConfigIni();

// Lets the log ask Config.ini [Log] BoLog, read anew for every debug line, whether
// debug lines are on. The default (off) is written into the file once, so that it can
// be switched on there; a dropped line does not rewrite the file.
void InstallConfigDebugLogSwitch();
