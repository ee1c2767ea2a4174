// What a serial number costs per print on the embedded database: advancing its counter
// and composing a five-segment number (date, dictionary entry, entered integer and two
// counters) after the page (NextValue), and the whole round of a print: the check
// before it (which composes the number afresh) and the advance after it.
// Target: under 1 ms per print.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target serial_bench
//   QT_QPA_PLATFORM=offscreen build-release/bench/serial_bench
#include "bench/BenchHome.h"
#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "foundation/db/FireBirdDb.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

TSerialSettingBlock FiveSegments(qint64 entryId) {
    TSerialSettingBlock block;
    block.Resize(5);
    TSerialSegment date;
    date.SetKind(sskLongDate);
    date.SetLastDateStoreNo(1);
    date.SetChangeCounter(7);  // no counter segment of that number: the day changes nothing
    block.SetSegment(0, date);
    TSerialSegment dict;
    dict.SetKind(sskDictionary);
    dict.SetDictDirId(QStringLiteral("BENCH-DIR"));
    dict.SetRunValue(static_cast<int>(entryId));
    block.SetSegment(1, dict);
    TSerialSegment integer;
    integer.SetKind(sskInteger);
    integer.SetMaxValue(999);
    integer.SetRunValue(7);
    block.SetSegment(2, integer);
    TSerialSegment counter;
    counter.SetKind(sskCounter);
    counter.SetCounterIndex(0);
    counter.SetDisplayLength(6);
    counter.SetAutoIncrement(true);
    counter.SetHasRange(true);
    counter.SetMinValue(0);
    counter.SetMaxValue(2000000000);
    block.SetSegment(3, counter);
    TSerialSegment shown = counter;
    shown.SetCounterIndex(1);
    shown.SetAutoIncrement(false);
    shown.SetHasRange(false);
    block.SetSegment(4, shown);
    return block;
}

struct Serial {
    Serial() : serial(std::make_unique<TProductSerial>()) {
        auto q = NewFireBirdQuery();
        if (!ExecSqlText(q.get(),
                         "insert into PP_DictDetail (ID, INNERID, TITLE, DICTDATA, DIRID) values "
                         "(gen_id(GEN_PP_DICTDETAIL_ID, 1), uuid_to_char(gen_uuid()), '北京', 'BJ', 'BENCH-DIR')",
                         true) ||
            !OpenSqlText(q.get(), "select max(ID) from PP_DictDetail"))
            throw EFireBirdError(DbLastError);
        const qint64 id = q->Field(0).AsInt64();
        FreeFireBirdQuery(q);
        serial->SerialDesign()->SetProductSerialSetting(FiveSegments(id).ToSafeBase64());
        serial->SerialDesign()->BuildValue();
    }
    std::unique_ptr<TProductSerial> serial;
};

void BM_NextValue(benchmark::State& state) {
    Serial s;
    TProductSerialDesigned* design = s.serial->SerialDesign();
    for (auto _ : state) {
        design->NextValue();
        benchmark::DoNotOptimize(s.serial->text());
    }
    if (s.serial->text().size() != 8 + 2 + 3 + 6 + 6) state.SkipWithError("unexpected number");
}
BENCHMARK(BM_NextValue)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CheckAndNextValue(benchmark::State& state) {
    Serial s;
    TProductSerialDesigned* design = s.serial->SerialDesign();
    QString message;
    for (auto _ : state) {
        if (!design->CheckPrintRange(message)) {
            state.SkipWithError(message.toStdString().c_str());
            break;
        }
        design->NextValue();
    }
}
BENCHMARK(BM_CheckAndNextValue)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    if (!home.isValid()) return 2;
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        OpenFireBirdDb(home.path() + "/db/KIVO_DATA3.FDB");
    } catch (const EFireBirdError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
