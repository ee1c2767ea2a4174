/*
 * Saves the last printed block with its position and paper, and reads them back. Saving has to
 * change two places, a data file and a section of the ini file, so it prepares the file first,
 * then writes the keys, and commits the file last; a failure on the way puts the old keys back.
 * Loading trusts neither place: it checks the size in the block's head before reading the rest,
 * and lets TPrintBlock check the whole.
 */
#include "printing/block/LastPrintInfo.h"

#include "foundation/base/AppPaths.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/block/StoredPageCodec.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <optional>

namespace {

constexpr qsizetype kTrailerSize = 36;
const std::array<QString, 4> kKeys = {QStringLiteral("nLeft"), QStringLiteral("nTop"), QStringLiteral("LastPaperWidth"),
                                      QStringLiteral("LastPaperHeigth")};

// Returns false so that callers can report and leave in one statement. Saving logs its failures
// except for a missing block; loading passes false and leaves the report to its caller.
bool Fail(QString* error, const QString& text, bool log) {
    if (log) WriteErrorLog(QStringLiteral("SaveLastPrintInfo: ") + text);
    if (error) *error = text;
    return false;
}

QString Section() { return QString::fromLatin1(LastPrintSection); }

// The keys as they stand, to put back when the file cannot follow them.
std::array<std::optional<QString>, 4> ReadKeys(const TIniFile& ini) {
    // An empty optional means the key was absent, which differs from a key with an empty value:
    // RestoreKeys deletes the first and rewrites the second.
    std::array<std::optional<QString>, 4> values;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (ini.ValueExists(Section(), kKeys[i])) values[i] = ini.ReadString(Section(), kKeys[i], QString());
    return values;
}

void RestoreKeys(TIniFile& ini, const std::array<std::optional<QString>, 4>& values) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (values[i])
            ini.WriteString(Section(), kKeys[i], *values[i]);
        else
            ini.DeleteKey(Section(), kKeys[i]);
    }
}

}  // namespace

bool SaveLastPrintInfo(const TPrintBlock* block, int nLeft, int nTop, double paperWidth, double paperHeight,
                       QString* error) {
    if (!block) return Fail(error, QStringLiteral("no block"), false);
    QString reason;
    // The file keeps the block for later: secret texts go in masked.
    const QByteArray bytes = block->StoredBytes(&reason);
    if (bytes.isEmpty()) return Fail(error, reason, true);

    const QString path = ProgramPath(QString::fromLatin1(LastPrintFileName));
    // QSaveFile writes to a temporary file, so the earlier file stays in place until commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()), true);
    const QByteArray trailer(kTrailerSize, '\0');
    if (file.write(bytes) != bytes.size() || file.write(trailer) != trailer.size()) {
        file.cancelWriting();
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()), true);
    }

    TIniFile& ini = GetConfigIni();
    const auto before = ReadKeys(ini);
    // The chain stops at the first failed write, so some keys may already be new when it yields
    // false; RestoreKeys therefore handles all four.
    const bool keysWritten =
        ini.WriteInteger(Section(), kKeys[0], nLeft) && ini.WriteInteger(Section(), kKeys[1], nTop) &&
        ini.WriteFloat(Section(), kKeys[2], paperWidth) && ini.WriteFloat(Section(), kKeys[3], paperHeight);
    if (!keysWritten) {
        // Fetched before RestoreKeys, whose own writes could replace the error text.
        const QString iniError = ini.LastError();
        RestoreKeys(ini, before);
        file.cancelWriting();
        return Fail(error, QStringLiteral("%1: %2").arg(ini.FileName(), iniError), true);
    }
    // Last step, since a commit cannot be taken back while the keys can.
    if (!file.commit()) {
        RestoreKeys(ini, before);
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()), true);
    }
    return true;
}

bool LoadLastPrintInfo(TLastPrintInfo& info, QString* error) {
    // Clears what the caller passed in, so a failed load leaves no values of an earlier one.
    info = TLastPrintInfo();
    const QString path = ProgramPath(QString::fromLatin1(LastPrintFileName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()), false);
    const QByteArray head = file.read(TPrintBlockHead::Size);
    if (head.size() < TPrintBlockHead::Size)
        return Fail(error, QStringLiteral("%1: no last print (%2 bytes)").arg(path).arg(head.size()), false);
    // The total size is taken from the first four bytes, lowest byte first. Bytes 2C 01 00 00 give
    // 0, 0, 1 and then 1 * 256 + 44 = 300. A set top bit gives a negative number, which the check
    // against the head size refuses.
    qint32 total32 = 0;
    for (int i = 3; i >= 0; --i)
        total32 = static_cast<qint32>((static_cast<quint32>(total32) << 8) | static_cast<std::uint8_t>(head[i]));
    const qint64 total = total32;
    // Read no more than the head claims, and only when the file holds that much.
    if (total < TPrintBlockHead::Size || total > file.size() || total > MaxStoredPageSize)
        return Fail(error,
                    QStringLiteral("%1: a block of %2 bytes in a file of %3").arg(path).arg(total).arg(file.size()),
                    false);
    // If this read comes up short, FromBytes refuses the block because its length differs from the
    // total size.
    QByteArray bytes = head + file.read(total - TPrintBlockHead::Size);
    QString reason;
    info.Block = TPrintBlock::FromBytes(bytes, &reason);
    if (!info.Block) return Fail(error, QStringLiteral("%1: %2").arg(path, reason), false);

    const TIniFile& ini = GetConfigIni();
    // A missing key reads as 0 (false for AutoSpaceLine) and does not fail the load.
    info.Left = ini.ReadInteger(Section(), kKeys[0], 0);
    info.Top = ini.ReadInteger(Section(), kKeys[1], 0);
    info.PaperWidth = ini.ReadFloat(Section(), kKeys[2], 0);
    info.PaperHeight = ini.ReadFloat(Section(), kKeys[3], 0);
    info.AutoSpaceLine = ini.ReadBool(Section(), QStringLiteral("AutoSpaceLine"), false);
    return true;
}
