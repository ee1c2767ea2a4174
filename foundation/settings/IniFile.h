#pragma once
// Windows INI files (Config.ini, update.ini, the per-user settings that stand in for the
// registry). Section and key names ignore case; values are trimmed, and one pair of
// surrounding quotes is removed on reading; Booleans are written 1/0 and read as
// integer != 0. Every write reaches the file at once, keeping every line it does not
// change (comments, unknown sections, garbage). The file is GB18030 with CR LF.
//
// A file that is missing or unreadable reads as empty, so every read gives its default.
// A write that fails (read-only file, missing folder) returns false, leaves the file as
// it was and is said once per file and failure in the daily error log.
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class TIniFile {
public:
    explicit TIniFile(QString fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;

    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value);
    bool WriteFloat(const QString& section, const QString& key, double value);

    bool DeleteKey(const QString& section, const QString& key);
    bool EraseSection(const QString& section);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const;        // key names, in file order
    QStringList ReadSections() const;                             // section names, in file order
    QStringList ReadSectionValues(const QString& section) const;  // "key=value" lines

    // The text of the last failed write, empty when the last write succeeded.
    QString LastError() const;

private:
    struct Content;
    void Load() const;                // re-reads the file when it changed on disk
    bool Store(const Content& next);  // writes the whole file, then adopts next

    QString fileName_;
    mutable std::mutex mutex_;
    mutable std::unique_ptr<Content> content_;
    QString lastError_;
};
