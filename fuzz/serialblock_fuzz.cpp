// Serial segment blocks come from templates (files, packages, database rows): any bytes
// must read without a crash. A block that is taken has the size its head says and
// gives back the bytes it was read from; any bytes made into segments (under a sound
// head) compose, check and advance against an in-memory store without a crash, and
// their numbers never hold more than the fields allow.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target serialblock_fuzz
//   build-fuzz/fuzz/serialblock_fuzz fuzz/corpus/serialblock -max_total_time=60
#include "elements/kinds/serial/segments/SerialEngine.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "elements/kinds/serial/segments/SerialSettingBlock.h"
#include "elements/kinds/serial/store/SerialStore.h"
#include "elements/values/ByteRecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Counters, days, integers and books in memory; the dictionary has entries 1 and 2.
class MemoryStore : public ISerialStore {
public:
    qint64 ReadCounter(int index) override { return counters[Name(index)]; }
    qint64 AdvanceCounter(int index, int step) override { return counters[Name(index)] += step; }
    void RestartCounter(int index, qint64 value) override { counters[Name(index)] = value; }
    std::optional<QDate> ReadLastDate(const QString& id, int no) override {
        const auto it = days.find({id, no});
        if (it == days.end()) return std::nullopt;
        return it->second;
    }
    void StoreLastDate(const QString& id, int no, const QDate& day) override { days[{id, no}] = day; }
    std::optional<qint64> ReadLastInteger(const TSerialValueKey&) override { return std::nullopt; }
    void StoreLastInteger(const TSerialValueKey&, qint64) override {}
    std::optional<TSerialTicketBook> ReadTicketBook(const QString&, int segment) override {
        if (segment % 2) return std::nullopt;
        return TSerialTicketBook{segment, segment * 1000};
    }
    void StoreTicketBook(const QString&, int, const TSerialTicketBook&) override {}
    std::optional<QString> ReadDictionaryData(const QString&, qint64 id) override {
        if (id == 1 || id == 2) return QStringLiteral("字%1").arg(id);
        return std::nullopt;
    }
    QList<TSerialDictEntry> ReadDictionaryEntries(const QString&) override { return {}; }
    QString ReadDictionaryTitle(const QString&) override { return {}; }

private:
    static QString Name(int index) { return SerialCounterName(index); }  // raises like the database
    std::map<QString, qint64> counters;
    std::map<std::pair<QString, int>, QDate> days;
};

// The longest part a segment can add: a padded counter or integer, a date, a dictionary
// entry of the memory store.
constexpr qsizetype kLongestPart = MaxSerialDisplayLength + 21;

void Exercise(const TSerialSettingBlock& block) {
    for (int i = 0; i < block.Count(); ++i) {
        const TSerialSegment s = block.Segment(i);
        if (s.SegmentName().size() > TSerialSegment::SegmentNameCapacity) std::abort();
        if (s.DictDirId().size() > TSerialSegment::DictDirIdCapacity) std::abort();
    }
    TSerialEngine engine(block, [] { return QStringLiteral("FUZZ"); });
    const QDateTime now(QDate(2015, 9, 3), QTime(10, 0));
    for (const bool designing : {true, false}) {
        const TSerialComposition c = engine.Compose(now, now.addDays(-400), designing);
        if (c.Text.size() > block.Count() * kLongestPart) std::abort();
    }
    QString lines;
    std::vector<int> failed;
    engine.CheckRanges(lines, failed);
    (void)engine.Advance();
    (void)engine.RetryPending();
    (void)engine.Compose(now.addDays(1), now, false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QTemporaryDir home;  // the error log lands here
    setenv("KIVO_HOME", home.path().toLocal8Bit().constData(), 1);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SetSerialStore(std::make_unique<MemoryStore>());  // every input starts from the same counters

    // As stored: taken whole or not at all.
    QString why;
    if (const std::optional<TSerialSettingBlock> block = TSerialSettingBlock::FromBytes(bytes, &why)) {
        if (block->Bytes() != bytes) std::abort();
        if (block->Count() < 1 || block->Count() > TSerialSettingBlock::MaxCount) std::abort();
        if (bytes.size() != TSerialSettingBlock::HeadSize + qsizetype{block->Count()} * TSerialSegment::Size)
            std::abort();
        TSerialSettingBlock copy = *block;
        for (int i = 0; i < copy.Count(); ++i) copy.SetSegment(i, copy.Segment(i));
        if (copy.Bytes() != bytes) std::abort();
        Exercise(*block);
    } else if (why.isEmpty()) {
        std::abort();  // a refusal says why
    }
    (void)TSerialSettingBlock::FromSafeBase64(QString::fromLatin1(bytes));

    // The same bytes as segments under a sound head, so that composing sees them all.
    const int count = static_cast<int>(std::min<qsizetype>(bytes.size() / TSerialSegment::Size + 1, 8));
    TSerialSettingBlock made;
    made.Resize(count);
    for (int i = 0; i < count; ++i) {
        QByteArray raw = bytes.mid(qsizetype{i} * TSerialSegment::Size, TSerialSegment::Size);
        raw.append(QByteArray(TSerialSegment::Size - raw.size(), '\0'));
        made.SetSegment(i, *TSerialSegment::FromBytes(raw));
    }
    Exercise(made);
    return 0;
}
