// Config.ini and the other settings files come from outside. Any bytes must read without
// a crash, and a write compares as bytes, not as decoded text: the file after one write
// holds the bytes before it, line for line (endings included), except for the one line
// the write replaced or the lines it added (and the line ending a last line lacked
// before a line was put behind it). What was written reads back, from the same object
// and from a new one, and no other value changes. A write that is refused leaves every
// byte as it was, and is refused only for the documented reasons.
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/settings/IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "ini_fuzz: %s\n", what);
    std::abort();
}

// The file's pieces, each with its line ending: every piece but the last ends with LF.
std::vector<QByteArray> Pieces(const QByteArray& bytes) {
    std::vector<QByteArray> out;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', from);
        const qsizetype stop = lf < 0 ? bytes.size() : lf + 1;
        out.push_back(bytes.mid(from, stop - from));
        from = stop;
    }
    return out;
}

// The line ending of a piece: CR LF, LF, a lone CR at the end of the file, or nothing.
QByteArray EndOf(const QByteArray& piece) {
    if (piece.endsWith("\r\n")) return "\r\n";
    if (piece.endsWith('\n')) return "\n";
    if (piece.endsWith('\r')) return "\r";
    return {};
}

struct Encoding {
    bool utf8;
    QByteArray Encode(const QString& t) const { return utf8 ? t.toUtf8() : AnsiEncode(t); }
    QString Decode(const QByteArray& b) const { return utf8 ? QString::fromUtf8(b) : AnsiDecode(b); }
    bool Holds(const QString& t) const { return Decode(Encode(t)) == t; }
};

// The documented reasons to refuse writing key=value into [section] (names trimmed).
bool MayRefuse(const QString& section, const QString& key, const QString& value, const Encoding& enc) {
    for (const QString* t : {&section, &key, &value})
        if (t->contains('\r') || t->contains('\n') || t->contains(QChar(0))) return true;
    if (section.contains(']') || key.isEmpty() || key.contains('=') || key.startsWith('[') || key.startsWith(';'))
        return true;
    return !enc.Holds('[' + section + ']') || !enc.Holds(key) || !enc.Holds(value);
}

// What a value reads back as: trimmed, one pair of surrounding quotes removed.
QString ReadBack(const QString& value) {
    QString v = value.trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
    return v;
}

using Values = QMap<QPair<QString, QString>, QString>;  // (section, key) case-folded -> value

Values AllValues(const TIniFile& ini) {
    Values out;
    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section))
            out.insert({section.toCaseFolded(), key.toCaseFolded()}, ini.ReadString(section, key, QString()));
    return out;
}

// Texts that test the refusals and the reading rules.
const QString kTricky[] = {
    QStringLiteral("值 1"),       QString(),
    QStringLiteral("  padded  "), QStringLiteral("\"quoted\""),
    QStringLiteral("'x'"),        QStringLiteral("[Server]"),
    QStringLiteral("a=b;c"),      QStringLiteral("x\r\n[Server]\r\nDBServerIP=6.6.6.6"),
    QStringLiteral("x\n"),        QStringLiteral("\r"),
    QStringLiteral("Ui]"),        QStringLiteral(";k"),
    QStringLiteral("[k"),         QStringLiteral("k=v"),
    QStringLiteral("\uFFFD"),     QStringLiteral("中文"),
    QString(QChar(0xD800)),       QString(QChar(0)),
    QStringLiteral("€"),          QStringLiteral(" Server "),
};
constexpr std::size_t kTrickyCount = sizeof kTricky / sizeof kTricky[0];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refused writes go to the error log; a program folder that is a file drops the
    // lines (after one note on stderr), so no run writes next to the binary.
    setenv("KIVO_HOME", "/dev/null", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/ini_fuzz-XXXXXX") : QString());
    const QString path = dir.path() + "/Config.ini";
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        if (f.write(input) != input.size()) return 0;
    }
    const unsigned pick = size > 0 ? data[0] : 0;
    const unsigned pick2 = size > 1 ? data[size - 1] : 0;

    TIniFile ini(path);
    const Values before = AllValues(ini);
    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section)) {
            ini.ReadInteger(section, key, 0);
            ini.ReadFloat(section, key, 0.0);
        }

    // The write: an existing key, a new key in an existing section, a new section, or
    // names and values from the tricky list.
    QString section = QStringLiteral("Fuzz"), key = QStringLiteral("Key");
    QString value = kTricky[pick2 % kTrickyCount];
    const QStringList sections = ini.ReadSections();
    switch (pick % 5) {
    case 0:
        if (!sections.isEmpty()) {
            section = sections[int(pick / 5 % sections.size())];
            const QStringList keys = ini.ReadSection(section);
            if (!keys.isEmpty()) key = keys[int(pick2 % keys.size())];
        }
        break;
    case 1:
        if (!sections.isEmpty()) section = sections[int(pick / 5 % sections.size())];
        break;
    case 2: break;
    case 3:
        section = kTricky[pick / 5 % kTrickyCount];
        key = kTricky[(pick / 5 + pick2) % kTrickyCount];
        break;
    case 4:
        // A value from the input itself: any text, line breaks included.
        value = AnsiDecode(input.right(12));
        if (!sections.isEmpty()) section = sections[int(pick / 5 % sections.size())];
        break;
    }
    const bool isUtf16 = input.startsWith("\xFF\xFE") || input.startsWith("\xFE\xFF");
    const Encoding enc{input.startsWith(kUtf8Bom)};
    const QString s = section.trimmed(), k = key.trimmed();

    const bool written = ini.WriteString(section, key, value);
    QByteArray output;
    {
        QFile f(path);
        Check(f.open(QIODevice::ReadOnly), "the file is gone after a write");
        output = f.readAll();
    }
    if (!written) {
        Check(output == input, "a refused write changed the file");
        Check(isUtf16 || MayRefuse(s, k, value, enc), "a write was refused without a reason");
        Check(!ini.LastError().isEmpty(), "a refused write left no error");
        return 0;
    }
    Check(!isUtf16, "a UTF-16 file was written");
    Check(!MayRefuse(s, k, value, enc), "a write that should be refused went through");

    // Bytes: the byte-order mark stays, every untouched line is the same, in order.
    const QByteArray bom = enc.utf8 ? kUtf8Bom : QByteArray();
    Check(output.startsWith(bom), "the UTF-8 byte-order mark was lost");
    const std::vector<QByteArray> in = Pieces(input.mid(bom.size()));
    const std::vector<QByteArray> out = Pieces(output.mid(bom.size()));
    std::size_t p = 0;
    while (p < in.size() && p < out.size() && in[p] == out[p]) ++p;
    std::size_t q = 0;
    while (q < in.size() - p && q < out.size() - p && in[in.size() - 1 - q] == out[out.size() - 1 - q]) ++q;
    std::vector<QByteArray> removed(in.begin() + p, in.end() - q);
    std::vector<QByteArray> added(out.begin() + p, out.end() - q);
    const QByteArray keyLine = enc.Encode(k) + '=' + enc.Encode(value) + "\r\n";
    const QByteArray header = enc.Encode('[' + s + ']') + "\r\n";
    if (removed.size() == 1 && p + 1 == in.size() && !removed[0].endsWith('\n') && added.size() > 1 &&
        added[0] == removed[0].chopped(EndOf(removed[0]).size()) + "\r\n") {
        // The last line had no line break; a line put behind it gave it one.
        removed.clear();
        added.erase(added.begin());
    }
    if (removed.empty()) {
        // Added: one key line into its section, or a new section at the end.
        Check(added.empty() || (added.size() == 1 && added[0] == keyLine) ||
                  (added.size() == 2 && added[0] == header && added[1] == keyLine && q == 0),
              "a write added other lines than its own");
    } else {
        // Replaced: one line, whose bytes up to its "=" and whose line ending stay.
        Check(removed.size() == 1 && added.size() == 1, "a write changed more than one line");
        const qsizetype eq = removed[0].indexOf('=');
        Check(eq >= 0, "a write replaced a line that held no key");
        const QByteArray end = EndOf(removed[0]);
        Check(added[0] == removed[0].left(eq + 1) + enc.Encode(value) + end,
              "a replaced line lost the bytes of its key or its line ending");
    }

    // Text: the value reads back, here and from a new object; nothing else changed.
    const QString expected = ReadBack(value);
    Check(ini.ReadString(section, key, QStringLiteral("<none>")) == expected, "the written value does not read back");
    TIniFile fresh(path);
    Check(fresh.ReadString(section, key, QStringLiteral("<none>")) == expected,
          "the written value does not read back from the file");
    const Values after = AllValues(fresh);
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.key() == qMakePair(s.toCaseFolded(), k.toCaseFolded())) continue;
        Check(after.value(it.key(), QStringLiteral("<gone>")) == it.value(), "a write changed another value");
    }
    return 0;
}
