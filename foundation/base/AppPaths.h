#pragma once
// Where the program keeps its files. The program folder is the folder of the
// executable unless the environment variable KIVO_HOME names another one (installs
// whose binary folder is not writable, and tests).
#include <QString>

// The program folder, without a trailing separator.
QString ProgramFolder();

// A path below the program folder, written the way the program names it
// ("db\\KIVO_DATA3.FDB", "Cache\\Image\\"): backslashes become "/", and each folder
// takes the spelling the program uses on disk ("db", "log", "Cache/Image", ...) or,
// failing that, the spelling of an entry that already exists under another case.
// A trailing separator is kept. An absolute path is only normalised.
QString ProgramPath(const QString& relative);

// Backslashes to slashes and case resolution as above, for any path.
QString NormalizePath(const QString& path);

// The folder of the running executable, without a trailing separator.
QString ExecutableFolder();

// The program's folders, each with a trailing "/", computed at every read from the
// program folder, in the spelling the program uses on disk ("db", "res").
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
