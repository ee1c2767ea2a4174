#pragma once
// The program's folders, each with a trailing "/", computed at every read from the
// program folder. Folder names take the spelling the program uses on disk ("db",
// "res"), as every other path of the program does.
#include <QString>

class TAppPath {
public:
    QString Path() const;     // the program folder
    QString DBPath() const;   // DB
    QString Add_ins() const;  // Add-ins
    QString Config() const;   // Config
    QString Core() const;     // Core
    QString Report() const;   // Report
    QString Res() const;      // Res
};
