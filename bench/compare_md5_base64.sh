#!/usr/bin/env bash
# MD5 and Base64 throughput against md5sum and coreutils base64, in one run.
# Builds nothing: build the benchmarks first, e.g.
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
#   cmake --build build-release --target md5_bench base64_bench
#   bash bench/compare_md5_base64.sh build-release
# Tools are timed best of 3 on a 64 MiB file in the page cache; the benchmarks report
# the best of 3 repetitions. A ratio >= 1 means ours is at least as fast.
set -euo pipefail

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

# Best wall time of three runs of a command, in seconds.
best_of_3() {
  local best="" t0 t1 dt
  for _ in 1 2 3; do
    t0=$(date +%s%N)
    "$@" >/dev/null
    t1=$(date +%s%N)
    dt=$((t1 - t0))
    if [[ -z $best || $dt -lt $best ]]; then best=$dt; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.6f", ns / 1e9 }'
}

# Best bytes per second of a benchmark over three repetitions.
bench_rate() {
  "$1" --benchmark_filter="^$2\$" --benchmark_repetitions=3 --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$2\"" '$1 == name && $6 > best { best = $6 } END { printf "%.0f", best }'
}

report() {  # label, tool seconds, our bytes per second
  awk -v label="$1" -v secs="$2" -v ours="$3" -v size="$size" 'BEGIN {
    tool = size / secs
    printf "%-22s tool %8.1f MiB/s   ours %8.1f MiB/s   ratio %.2f\n",
           label, tool / 1048576, ours / 1048576, ours / tool }'
}

md5_tool=$(best_of_3 md5sum "$work/data.bin")
enc_tool=$(best_of_3 base64 "$work/data.bin")
dec_tool=$(best_of_3 base64 -d "$work/data.b64")

report "MD5 (md5sum)" "$md5_tool" "$(bench_rate "$md5_bench" BM_Md5Buffer64MiB)"
report "Base64 encode (base64)" "$enc_tool" "$(bench_rate "$base64_bench" BM_Base64Encode64MiB)"
report "Base64 decode (-d)" "$dec_tool" "$(bench_rate "$base64_bench" BM_Base64Decode64MiB)"
report "  encode, stream form" "$enc_tool" "$(bench_rate "$base64_bench" BM_Base64EncodeStream64MiB)"
report "  decode, stream form" "$dec_tool" "$(bench_rate "$base64_bench" BM_Base64DecodeStream64MiB)"
