#include "foundation/settings/IniFile.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Files larger than this are not settings files; they read as empty rather than
// holding the program up.
constexpr qint64 kMaxIniSize = 16 * 1024 * 1024;

QString SectionNameOf(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith('[')) return {};
    const qsizetype close = t.indexOf(']');
    if (close < 0) return {};
    return t.mid(1, close - 1).trimmed();
}

bool IsSectionLine(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith('[') && t.indexOf(']') > 0;
}

bool IsCommentLine(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(';');
}

// Key of a "key=value" line, or an empty text for any other line.
QString KeyOf(const QString& line) {
    if (IsCommentLine(line) || IsSectionLine(line)) return {};
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0) return {};
    return line.left(eq).trimmed();
}

QString ValueOf(const QString& line) {
    const qsizetype eq = line.indexOf('=');
    QString v = line.mid(eq + 1).trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
    return v;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Delphi's StrToIntDef with TIniFile's "0x" prefix rule: the whole text must be a number.
bool ParseInteger(const QString& text, int& out) {
    QString s = text.trimmed();
    bool ok = false;
    qlonglong v;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        v = s.mid(2).toLongLong(&ok, 16);
    else if (s.startsWith('$'))
        v = s.mid(1).toLongLong(&ok, 16);
    else
        v = s.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

QString FormatFloat(double value) {
    // Shortest text that reads back as the same double, plain digits where they are no
    // longer than the exponent form ("180", "0.1"), always with "." as the point.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, r.ptr - buf);
}

}  // namespace

struct TIniFile::Content {
    std::vector<QString> lines;
    // Lines that did not decode cleanly, by their decoded text: written back byte for
    // byte while unchanged, so a write never alters lines it does not touch.
    QHash<QString, QByteArray> rawLines;
    bool loaded = false;
    QDateTime mtime;
    qint64 size = -1;

    // Index of the section header line, or -1.
    qsizetype FindSection(const QString& section) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (IsSectionLine(lines[i]) && SameName(SectionNameOf(lines[i]), section)) return static_cast<qsizetype>(i);
        return -1;
    }
    // One past the last line of the section that starts at header.
    qsizetype SectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < static_cast<qsizetype>(lines.size()) && !IsSectionLine(lines[i])) ++i;
        return i;
    }
    qsizetype FindKey(qsizetype header, const QString& key) const {
        const qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i)
            if (SameName(KeyOf(lines[i]), key)) return i;
        return -1;
    }
};

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)), content_(std::make_unique<Content>()) {}
TIniFile::~TIniFile() = default;

void TIniFile::Load() const {
    QFileInfo info(fileName_);
    const bool exists = info.exists() && info.isFile();
    const QDateTime mtime = exists ? info.lastModified() : QDateTime();
    const qint64 size = exists ? info.size() : -1;
    if (content_->loaded && content_->mtime == mtime && content_->size == size) return;

    content_->lines.clear();
    content_->rawLines.clear();
    content_->loaded = true;
    content_->mtime = mtime;
    content_->size = size;
    if (!exists || size > kMaxIniSize) return;
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Written by an editor as UTF-8: keep reading it as such.
        const QString text = QString::fromUtf8(bytes.mid(3));
        for (const QString& l : text.split('\n')) content_->lines.push_back(l.endsWith('\r') ? l.chopped(1) : l);
    } else {
        for (const QByteArray& l : bytes.split('\n')) {
            const QByteArray raw = l.endsWith('\r') ? l.chopped(1) : l;
            QString text = AnsiDecode(raw);
            if (text.contains(QChar(0xFFFD))) content_->rawLines.insert(text, raw);
            content_->lines.push_back(std::move(text));
        }
    }
    // split() leaves one empty piece after the final line break
    if (!content_->lines.empty() && content_->lines.back().isEmpty()) content_->lines.pop_back();
}

bool TIniFile::Store(const Content& next) {
    QByteArray bytes;
    for (const QString& l : next.lines) {
        const auto raw = next.rawLines.constFind(l);
        bytes += raw != next.rawLines.constEnd() ? raw.value() : AnsiEncode(l);
        bytes += "\r\n";
    }
    QString error;
    {
        // Write in place, as the platform's INI routines do: the file keeps its owner,
        // mode and links, and a read-only file stays untouched.
        QFile f(fileName_);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error = f.errorString();
        } else if (f.write(bytes) != bytes.size() || !f.flush()) {
            error = f.errorString();
        }
    }
    if (!error.isEmpty()) {
        const QString message = QStringLiteral("无法写入配置文件 %1: %2").arg(fileName_, error);
        if (message != lastError_) WriteErrorLog(message);
        lastError_ = message;
        content_->loaded = false;  // re-read whatever is on disk next time
        return false;
    }
    lastError_.clear();
    *content_ = next;
    QFileInfo info(fileName_);
    content_->loaded = true;
    content_->mtime = info.lastModified();
    content_->size = info.size();
    return true;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    std::lock_guard lock(mutex_);
    Load();
    const qsizetype h = content_->FindSection(section);
    if (h < 0) return def;
    const qsizetype k = content_->FindKey(h, key);
    if (k < 0) return def;
    return ValueOf(content_->lines[k]);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    int v;
    return ParseInteger(ReadString(section, key, QString()), v) ? v : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    QString s = ReadString(section, key, QString()).trimmed();
    if (s.isEmpty()) return def;
    s.replace(',', '.');
    bool ok = false;
    const double v = s.toDouble(&ok);  // QString::toDouble uses the C locale
    return ok && std::isfinite(v) ? v : def;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    std::lock_guard lock(mutex_);
    Load();
    Content next = *content_;
    const QString line = key + '=' + value;
    qsizetype h = next.FindSection(section);
    if (h < 0) {
        next.lines.push_back('[' + section + ']');
        next.lines.push_back(line);
    } else {
        const qsizetype k = next.FindKey(h, key);
        if (k >= 0) {
            next.lines[k] = KeyOf(next.lines[k]) + '=' + value;  // keeps the key's spelling
        } else {
            // After the last non-blank line of the section.
            qsizetype at = next.SectionEnd(h);
            while (at > h + 1 && next.lines[at - 1].trimmed().isEmpty()) --at;
            next.lines.insert(next.lines.begin() + at, line);
        }
    }
    return Store(next);
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::WriteFloat(const QString& section, const QString& key, double value) {
    return WriteString(section, key, FormatFloat(value));
}

bool TIniFile::DeleteKey(const QString& section, const QString& key) {
    std::lock_guard lock(mutex_);
    Load();
    const qsizetype h = content_->FindSection(section);
    if (h < 0) return true;
    const qsizetype k = content_->FindKey(h, key);
    if (k < 0) return true;
    Content next = *content_;
    next.lines.erase(next.lines.begin() + k);
    return Store(next);
}

bool TIniFile::EraseSection(const QString& section) {
    std::lock_guard lock(mutex_);
    Load();
    Content next = *content_;
    bool changed = false;
    for (qsizetype h = next.FindSection(section); h >= 0; h = next.FindSection(section)) {
        next.lines.erase(next.lines.begin() + h, next.lines.begin() + next.SectionEnd(h));
        changed = true;
    }
    return changed ? Store(next) : true;
}

bool TIniFile::SectionExists(const QString& section) const {
    std::lock_guard lock(mutex_);
    Load();
    return content_->FindSection(section) >= 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    std::lock_guard lock(mutex_);
    Load();
    const qsizetype h = content_->FindSection(section);
    return h >= 0 && content_->FindKey(h, key) >= 0;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    std::lock_guard lock(mutex_);
    Load();
    QStringList keys;
    const qsizetype h = content_->FindSection(section);
    if (h < 0) return keys;
    const qsizetype end = content_->SectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        const QString k = KeyOf(content_->lines[i]);
        if (!k.isEmpty() && !keys.contains(k, Qt::CaseInsensitive)) keys << k;
    }
    return keys;
}

QStringList TIniFile::ReadSections() const {
    std::lock_guard lock(mutex_);
    Load();
    QStringList names;
    for (const QString& l : content_->lines)
        if (IsSectionLine(l)) {
            const QString n = SectionNameOf(l);
            if (!names.contains(n, Qt::CaseInsensitive)) names << n;
        }
    return names;
}

QStringList TIniFile::ReadSectionValues(const QString& section) const {
    QStringList out;
    for (const QString& k : ReadSection(section)) out << k + '=' + ReadString(section, k, QString());
    return out;
}

QString TIniFile::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}
