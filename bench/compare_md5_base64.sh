#!/usr/bin/env bash
# MD5 and Base64 throughput against md5sum and coreutils base64.
# Builds nothing: build the benchmarks first, e.g.
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
#   cmake --build build-release --target md5_bench base64_bench
#   bash bench/compare_md5_base64.sh build-release
# For each comparison the tool and our benchmark run in turn, tool then ours, BENCH_PAIRS
# (7) times (bench/paired.sh). A tool run is the wall time of one command on a 64 MiB
# file in the page cache; our run is one run of the benchmark (its wall time per pass over
# a 64 MiB buffer). The ratio of each pair is the tool's time over ours: >= 1 means ours
# is at least as fast. Reported: the median of the pair ratios, with min and max.
set -euo pipefail
# shellcheck source=bench/paired.sh
. "$(dirname "${BASH_SOURCE[0]}")/paired.sh"

build=${1:-build-release}
md5_bench=$build/bench/md5_bench
base64_bench=$build/bench/base64_bench
for b in "$md5_bench" "$base64_bench"; do
  [[ -x $b ]] || { echo "missing $b: build the benchmarks first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=$((64 * 1024 * 1024))
head -c "$size" /dev/urandom >"$work/data.bin"
base64 "$work/data.bin" >"$work/data.b64"

# Seconds for 64 MiB: the benchmark's wall time per iteration, as the tool's is a wall
# time (its bytes_per_second counts processor time, which a busy machine leaves alone).
ours() { gbench_field "$1" "$2" real_time; }

md5_tool() { wall_seconds md5sum "$work/data.bin"; }
enc_tool() { wall_seconds base64 "$work/data.bin"; }
dec_tool() { wall_seconds base64 -d "$work/data.b64"; }
md5_ours() { ours "$md5_bench" BM_Md5Buffer64MiB; }
enc_ours() { ours "$base64_bench" BM_Base64Encode64MiB; }
dec_ours() { ours "$base64_bench" BM_Base64Decode64MiB; }
enc_stream_ours() { ours "$base64_bench" BM_Base64EncodeStream64MiB; }
dec_stream_ours() { ours "$base64_bench" BM_Base64DecodeStream64MiB; }

rates() {
  awk -v size="$size" -v t="${PAIRED_A[0]}" -v o="${PAIRED_B[0]}" 'BEGIN {
    printf "  median rates: tool %.1f MiB/s, ours %.1f MiB/s\n", size / t / 1048576, size / o / 1048576 }'
}

paired "MD5 of 64 MiB" md5sum md5_tool ours md5_ours && rates
paired "Base64 encode of 64 MiB, one call" base64 enc_tool ours enc_ours && rates
paired "Base64 decode of 64 MiB, one call" "base64 -d" dec_tool ours dec_ours && rates
paired "Base64 encode of 64 MiB, stream form" base64 enc_tool ours enc_stream_ours && rates
paired "Base64 decode of 64 MiB, stream form" "base64 -d" dec_tool ours dec_stream_ours && rates
