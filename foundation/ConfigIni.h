#pragma once
// The one shared settings file object on Config.ini in the program folder.
#include "foundation/IniFile.h"

// Made on the first call, kept for the life of the process.
TIniFile& GetConfigIni();
