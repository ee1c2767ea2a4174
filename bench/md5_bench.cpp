// MD5 throughput over a 64 MiB buffer (compare with md5sum: bench/compare_md5_base64.sh).
#include "foundation/encoding/Md5.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// 64u << 20 is 67,108,864 bytes, exactly 1,024 pieces of 65,536. The piecewise benchmark relies on
// that: it passes a full 65,536 on every step, so the size must stay a multiple of it or the last
// piece would run past the buffer.
constexpr std::size_t kSize = 64u << 20;

// Filled once, on the first call, from a fixed seed, so both 64 MiB benchmarks hash the same bytes
// in every run. They call it ahead of their loops, which keeps the filling out of the measured
// time.
const std::vector<std::uint8_t>& Data() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> d(kSize);
        std::mt19937 rng(1);
        for (auto& b : d) b = static_cast<std::uint8_t>(rng());
        return d;
    }();
    return data;
}

void BM_Md5Buffer64MiB(benchmark::State& state) {
    const auto& data = Data();
    for (auto _ : state) {
        TMD5Digest d;
        MD5BufferDigest(data.data(), data.size(), d);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSize);
}
BENCHMARK(BM_Md5Buffer64MiB)->Unit(benchmark::kMillisecond);

// The incremental object fed in 64 KiB pieces, as a file reader would.
void BM_Md5ObjectPieces64MiB(benchmark::State& state) {
    const auto& data = Data();
    for (auto _ : state) {
        // A new object for each pass, so its creation is part of the time.
        auto md5 = NewMD5();
        for (std::size_t at = 0; at < data.size(); at += 65536) md5->Update(data.data() + at, 65536);
        benchmark::DoNotOptimize(md5->Final());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSize);
}
BENCHMARK(BM_Md5ObjectPieces64MiB)->Unit(benchmark::kMillisecond);

void BM_Md5TextRule(benchmark::State& state) {
    const QString text(static_cast<qsizetype>(state.range(0)), QLatin1Char('x'));
    for (auto _ : state) {
        TMD5Digest d;
        MD5TextDigest(text, d);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Md5TextRule)->Arg(32)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
