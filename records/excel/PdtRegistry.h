#pragma once
// The per-user registry key "PDT" of the *.PDT file type, made at start-up when it is
// missing. Nothing reads or writes values under it.
#include "foundation/settings/IniFile.h"

// The per-user settings file (UserRegistryPath()) with its section "PDT" made when
// missing; opened on the first call and kept for the life of the process.
TIniFile& PdtRegistry();

// The section name of the key.
inline constexpr char PdtRegistryKey[] = "PDT";
