#pragma once
// Windows INI files (Config.ini, update.ini, the per-user settings that stand in for the
// registry). Section and key names ignore case and surrounding blanks; values are
// trimmed, and one pair of surrounding quotes is removed on reading; Booleans are written
// 1/0 and read as integer != 0. Every write reaches the file at once. The file is
// GB18030 with CR LF; a file that starts with the UTF-8 byte-order mark stays UTF-8 with
// its mark.
//
// No write loses or damages a file:
// - A write re-reads the file, changes, inserts or removes only the lines it must, and
//   keeps every other line byte for byte, its line ending included (an undecodable line
//   too). New lines end in CR LF; a last line without a line ending gets one when a line
//   is put behind it. A write that changes nothing leaves the file alone and succeeds.
// - The new content goes to a temporary file in the same folder, which then replaces
//   the file by a rename (QSaveFile: mode kept, symbolic links followed). A failed write
//   (full disk, read-only file or folder, missing folder) returns false and leaves the
//   old file whole.
// - A file that is too large to be a settings file (over 16 MiB), that cannot be read,
//   or that is UTF-16 is refused: it is said in the daily error log, every read gives its
//   default and every write returns false without touching it.
// - A write whose section, key or value could not be read back as written is refused
//   (returns false, nothing written): a line break (CR or LF) or NUL anywhere, "]" in a
//   section name, "=" in a key, a key that is empty or starts with "[" or ";", or a
//   character the file's encoding cannot hold. Nothing is escaped: Windows' own readers
//   could not read it back.
// Each failure is said once in the daily error log (the section and key names, never
// the value) and kept as LastError().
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
    void Load(bool force = false) const;  // re-reads the file when it changed on disk (or always)
    bool Store(const Content& next);      // replaces the file by next's bytes, then adopts next
    bool Fail(const QString& message, bool logged = false);

    QString fileName_;
    mutable std::mutex mutex_;
    mutable std::unique_ptr<Content> content_;
    QString lastError_;
};
