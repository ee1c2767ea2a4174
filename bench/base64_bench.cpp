// Base64 throughput over 64 MiB of bytes (compare with coreutils base64:
// bench/compare_md5_base64.sh). Figures are bytes of binary data per second.
#include "foundation/encoding/Base64.h"
#include "foundation/encoding/PointerStream.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <random>

namespace {

// 64 × 1,048,576 = 67,108,864 bytes, which leaves 1 over when divided by 3, so the input ends in
// an incomplete three-byte group.
constexpr qsizetype kSize = qsizetype(64) << 20;

// Built on the first call and then shared; callers fetch it before their timed loop, so generation
// isn't measured. The fixed seed gives the same bytes every run.
const QByteArray& Data() {
    static const QByteArray data = [] {
        QByteArray d(kSize, Qt::Uninitialized);
        std::mt19937 rng(1);
        // The array starts uninitialized, so every byte must be written; the cast keeps the low 8
        // bits of each 32-bit draw.
        for (auto& b : d) b = static_cast<char>(rng());
        return d;
    }();
    return data;
}

// The decode input is this library's own encoder output, made once outside the timed loops.
const QByteArray& Text() {
    static const QByteArray text = Base64EncodeBytes(Data());
    return text;
}

void BM_Base64Encode64MiB(benchmark::State& state) {
    const QByteArray& data = Data();
    for (auto _ : state) benchmark::DoNotOptimize(Base64EncodeBytes(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSize);
}
BENCHMARK(BM_Base64Encode64MiB)->Unit(benchmark::kMillisecond);

void BM_Base64Decode64MiB(benchmark::State& state) {
    const QByteArray& text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(Base64DecodeBytes(text));
    // Counts the decoded size, not the longer text, so the rate compares directly with encoding.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSize);
}
BENCHMARK(BM_Base64Decode64MiB)->Unit(benchmark::kMillisecond);

void BM_Base64EncodeStream64MiB(benchmark::State& state) {
    const QByteArray& data = Data();
    QByteArray out;
    // Room for the whole result up front keeps buffer growth out of the timing.
    out.reserve(Text().size());
    for (auto _ : state) {
        TPointerStream in(data.constData(), data.size());
        // Empties the array but keeps its reserved capacity, which clear() would release.
        out.resize(0);
        QBuffer sink(&out);
        sink.open(QIODevice::WriteOnly);
        Base64EncodeStream(in, sink);
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSize);
}
BENCHMARK(BM_Base64EncodeStream64MiB)->Unit(benchmark::kMillisecond);

void BM_Base64DecodeStream64MiB(benchmark::State& state) {
    const QByteArray& text = Text();
    QByteArray out;
    out.reserve(kSize);
    for (auto _ : state) {
        TPointerStream in(text.constData(), text.size());
        out.resize(0);
        QBuffer sink(&out);
        sink.open(QIODevice::WriteOnly);
        Base64DecodeStream(in, sink);
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSize);
}
BENCHMARK(BM_Base64DecodeStream64MiB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
