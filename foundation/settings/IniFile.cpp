#include "foundation/settings/IniFile.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// Files larger than this are not settings files: they are refused (read as empty and
// never written) rather than holding the program up or being cut down by a write.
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

// The names of a write, as they go into the error log: line breaks shown, not obeyed.
QString Shown(const QString& name) {
    QString s = name;
    s.replace('\r', QLatin1String("\\r")).replace('\n', QLatin1String("\\n")).replace(QChar(0), QLatin1String("\\0"));
    return s;
}

// Why "[section]" and "key=value" would not read back as written (here or by Windows'
// own readers), empty when they would. section and key are trimmed.
QString Unwritable(const QString& section, const QString& key, const QString& value) {
    const std::pair<const QString*, QString> parts[] = {
        {&section, QStringLiteral("节名")}, {&key, QStringLiteral("键名")}, {&value, QStringLiteral("值")}};
    for (const auto& [text, what] : parts) {
        if (text->contains('\r') || text->contains('\n')) return what + QStringLiteral("含有换行符");
        if (text->contains(QChar(0))) return what + QStringLiteral("含有空字符");
    }
    if (section.contains(']')) return QStringLiteral("节名含有 \"]\"");
    if (key.isEmpty()) return QStringLiteral("键名为空");
    if (key.contains('=')) return QStringLiteral("键名含有 \"=\"");
    if (key.startsWith('[') || key.startsWith(';')) return QStringLiteral("键名以 \"[\" 或 \";\" 开头");
    return {};
}

// A file that starts with one of these is UTF-16, which this class does not write.
bool IsUtf16(const QByteArray& bytes) { return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"); }

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");

}  // namespace

struct TIniFile::Content {
    // One line of the file: its bytes without the line ending, the ending as it was
    // ("\r\n", "\n", "\r" or nothing on the last line) and the decoded text. A line is
    // written back as bytes + end, so a line no write touches keeps its exact bytes.
    struct Line {
        QByteArray bytes;
        QByteArray end;
        QString text;
    };
    std::vector<Line> lines;
    bool utf8 = false;  // the file starts with the UTF-8 byte-order mark
    // Why the file is not to be written (too large, unreadable, UTF-16); reads then give
    // their defaults. Empty for a file that can be written.
    QString refusal;
    bool exists = false;
    bool loaded = false;
    QDateTime mtime;
    qint64 size = -1;

    QString Decode(const QByteArray& bytes) const { return utf8 ? QString::fromUtf8(bytes) : AnsiDecode(bytes); }
    QByteArray Encode(const QString& text) const { return utf8 ? text.toUtf8() : AnsiEncode(text); }
    // The bytes of text in this file's encoding, or false when they would not decode to
    // text again (a lone surrogate, a character the encoding maps to another).
    bool EncodeExactly(const QString& text, QByteArray& bytes) const {
        bytes = Encode(text);
        return Decode(bytes) == text;
    }

    QByteArray Bytes() const {
        QByteArray out;
        if (utf8) out += kUtf8Bom;
        for (const Line& l : lines) {
            out += l.bytes;
            out += l.end;
        }
        return out;
    }

    // Puts a new line of these bytes before index at. The line in front of it gets a
    // CR LF when it had no line ending (the last line of a file without a final break).
    void Insert(qsizetype at, const QByteArray& bytes) {
        if (at > 0 && !lines[at - 1].end.endsWith('\n')) lines[at - 1].end = kCrLf;
        lines.insert(lines.begin() + at, Line{bytes, kCrLf, Decode(bytes)});
    }

    // Index of the section header line, or -1.
    qsizetype FindSection(const QString& section) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (IsSectionLine(lines[i].text) && SameName(SectionNameOf(lines[i].text), section))
                return static_cast<qsizetype>(i);
        return -1;
    }
    // One past the last line of the section that starts at header.
    qsizetype SectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < static_cast<qsizetype>(lines.size()) && !IsSectionLine(lines[i].text)) ++i;
        return i;
    }
    qsizetype FindKey(qsizetype header, const QString& key) const {
        const qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i)
            if (SameName(KeyOf(lines[i].text), key)) return i;
        return -1;
    }
};

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)), content_(std::make_unique<Content>()) {}
TIniFile::~TIniFile() = default;

void TIniFile::Load(bool force) const {
    QFileInfo info(fileName_);
    const bool exists = info.exists();
    const QDateTime mtime = exists ? info.lastModified() : QDateTime();
    const qint64 size = exists ? info.size() : -1;
    if (!force && content_->loaded && content_->exists == exists && content_->mtime == mtime && content_->size == size)
        return;

    const QString previousRefusal = content_->refusal;
    *content_ = Content();
    content_->loaded = true;
    content_->exists = exists;
    content_->mtime = mtime;
    content_->size = size;
    auto refuse = [&](const QString& why) {
        content_->refusal = QStringLiteral("配置文件 %1 %2，不读取也不写入").arg(fileName_, why);
        if (content_->refusal != previousRefusal) WriteErrorLog(content_->refusal);
    };
    if (!exists) return;
    if (!info.isFile()) return refuse(QStringLiteral("不是文件"));
    if (size > kMaxIniSize) return refuse(QStringLiteral("过大（%1 字节，上限 %2 字节）").arg(size).arg(kMaxIniSize));
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly)) return refuse(QStringLiteral("无法读取：%1").arg(f.errorString()));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return refuse(QStringLiteral("无法读取：%1").arg(f.errorString()));
    if (bytes.size() > kMaxIniSize) return refuse(QStringLiteral("过大（超过 %1 字节）").arg(kMaxIniSize));
    if (IsUtf16(bytes)) return refuse(QStringLiteral("是 UTF-16 编码"));
    if (bytes.startsWith(kUtf8Bom)) {
        // Written by an editor as UTF-8: read it as such, and write it so.
        content_->utf8 = true;
        bytes.remove(0, kUtf8Bom.size());
    }
    // Lines end at LF; a CR right before it belongs to the line ending. The ending is
    // kept as it was, so an untouched line is written back byte for byte.
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', from);
        const qsizetype stop = lf < 0 ? bytes.size() : lf + 1;
        qsizetype textEnd = lf < 0 ? stop : lf;
        if (textEnd > from && bytes[textEnd - 1] == '\r') --textEnd;
        Content::Line line;
        line.bytes = bytes.mid(from, textEnd - from);
        line.end = bytes.mid(textEnd, stop - textEnd);
        line.text = content_->Decode(line.bytes);
        content_->lines.push_back(std::move(line));
        from = stop;
    }
}

bool TIniFile::Fail(const QString& message, bool logged) {
    if (!logged && message != lastError_) WriteErrorLog(message);
    lastError_ = message;
    return false;
}

bool TIniFile::Store(const Content& next) {
    const QByteArray bytes = next.Bytes();
    if (content_->exists && bytes == content_->Bytes()) {
        lastError_.clear();  // nothing changes: the file stays as it is
        return true;
    }
    QString error;
    const QFileInfo info(fileName_);
    if (info.exists() &&
        !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther))) {
        // A read-only file stays as it is, even for a user whom the mode does not stop.
        error = QStringLiteral("文件只读");
    } else {
        // The new content goes to a temporary file in the same folder, which then
        // replaces the file: a write that fails half-way leaves the old file whole.
        // Unbuffered and flushed before the commit: QSaveFile (Qt 6.4) renames the
        // temporary file over the old one even when the write-buffer flush inside
        // commit() failed, which would put a cut-off file in place on a full disk.
        QSaveFile f(fileName_);
        bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size() && f.flush() &&
                  f.error() == QFileDevice::NoError;
        if (!ok) {
            error = f.errorString();
            f.cancelWriting();
        } else if (!f.commit()) {
            ok = false;
            error = f.errorString();
        }
        if (!ok && error.isEmpty()) error = QStringLiteral("未知错误");
    }
    if (!error.isEmpty()) {
        content_->loaded = false;  // re-read whatever is on disk next time
        return Fail(QStringLiteral("无法写入配置文件 %1: %2").arg(fileName_, error));
    }
    lastError_.clear();
    *content_ = next;
    QFileInfo written(fileName_);
    content_->loaded = true;
    content_->exists = written.exists();
    content_->mtime = written.lastModified();
    content_->size = written.size();
    return true;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    std::lock_guard lock(mutex_);
    Load();
    const qsizetype h = content_->FindSection(section.trimmed());
    if (h < 0) return def;
    const qsizetype k = content_->FindKey(h, key.trimmed());
    if (k < 0) return def;
    return ValueOf(content_->lines[k].text);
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

bool TIniFile::WriteString(const QString& sectionName, const QString& keyName, const QString& value) {
    std::lock_guard lock(mutex_);
    const QString section = sectionName.trimmed();
    const QString key = keyName.trimmed();
    const auto refuse = [&](const QString& why) {
        return Fail(QStringLiteral("拒绝写入配置文件 %1 [%2] %3: %4").arg(fileName_, Shown(section), Shown(key), why));
    };
    if (const QString why = Unwritable(section, key, value); !why.isEmpty()) return refuse(why);
    Load(true);  // a write starts from what is on disk now
    if (!content_->refusal.isEmpty()) return Fail(content_->refusal, true);

    Content next = *content_;
    const QString encodingLost =
        next.utf8 ? QStringLiteral("含有 UTF-8 无法保存的字符") : QStringLiteral("含有 GB18030 无法保存的字符");
    QByteArray valueBytes;
    if (!next.EncodeExactly(value, valueBytes)) return refuse(encodingLost);
    const qsizetype h = next.FindSection(section);
    if (h < 0) {
        QByteArray header, keyBytes;
        if (!next.EncodeExactly('[' + section + ']', header) || !next.EncodeExactly(key, keyBytes))
            return refuse(encodingLost);
        next.Insert(static_cast<qsizetype>(next.lines.size()), header);
        next.Insert(static_cast<qsizetype>(next.lines.size()), keyBytes + '=' + valueBytes);
    } else if (const qsizetype k = next.FindKey(h, key); k >= 0) {
        // The key's own bytes up to its "=" stay (its spelling, its blanks), as does the
        // line's ending; only the value is new. "=" is never part of a GB18030 or UTF-8
        // multi-byte character, so the first "=" byte is the first "=" of the text.
        Content::Line& line = next.lines[k];
        line.bytes = line.bytes.left(line.bytes.indexOf('=') + 1) + valueBytes;
        line.text = next.Decode(line.bytes);
    } else {
        QByteArray keyBytes;
        if (!next.EncodeExactly(key, keyBytes)) return refuse(encodingLost);
        // After the last non-blank line of the section.
        qsizetype at = next.SectionEnd(h);
        while (at > h + 1 && next.lines[at - 1].text.trimmed().isEmpty()) --at;
        next.Insert(at, keyBytes + '=' + valueBytes);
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
    Load(true);
    if (!content_->refusal.isEmpty()) return Fail(content_->refusal, true);
    const qsizetype h = content_->FindSection(section.trimmed());
    const qsizetype k = h < 0 ? -1 : content_->FindKey(h, key.trimmed());
    if (k < 0) {
        lastError_.clear();
        return true;
    }
    Content next = *content_;
    next.lines.erase(next.lines.begin() + k);
    return Store(next);
}

bool TIniFile::EraseSection(const QString& sectionName) {
    std::lock_guard lock(mutex_);
    Load(true);
    if (!content_->refusal.isEmpty()) return Fail(content_->refusal, true);
    const QString section = sectionName.trimmed();
    Content next = *content_;
    bool changed = false;
    for (qsizetype h = next.FindSection(section); h >= 0; h = next.FindSection(section)) {
        next.lines.erase(next.lines.begin() + h, next.lines.begin() + next.SectionEnd(h));
        changed = true;
    }
    if (!changed) {
        lastError_.clear();
        return true;
    }
    return Store(next);
}

bool TIniFile::SectionExists(const QString& section) const {
    std::lock_guard lock(mutex_);
    Load();
    return content_->FindSection(section.trimmed()) >= 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    std::lock_guard lock(mutex_);
    Load();
    const qsizetype h = content_->FindSection(section.trimmed());
    return h >= 0 && content_->FindKey(h, key.trimmed()) >= 0;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    std::lock_guard lock(mutex_);
    Load();
    QStringList keys;
    const qsizetype h = content_->FindSection(section.trimmed());
    if (h < 0) return keys;
    const qsizetype end = content_->SectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        const QString k = KeyOf(content_->lines[i].text);
        if (!k.isEmpty() && !keys.contains(k, Qt::CaseInsensitive)) keys << k;
    }
    return keys;
}

QStringList TIniFile::ReadSections() const {
    std::lock_guard lock(mutex_);
    Load();
    QStringList names;
    for (const Content::Line& l : content_->lines)
        if (IsSectionLine(l.text)) {
            const QString n = SectionNameOf(l.text);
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
