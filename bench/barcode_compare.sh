#!/usr/bin/env bash
# Encodes and draws the same Code 128 symbols to 300-dpi PNG files with our engine and
# with `zint --batch`, one after the other in one run, and prints both times.
#
#   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
#   cmake --build build-bench --target barcode_bench
#   bash bench/barcode_compare.sh build-bench/bench/barcode_bench [COUNT] [ROUNDS]
#
# Both write 1-bit PNG files of 4 pixels per module (zint --scale=2), one per line of the
# same input of COUNT (10000) random 12-character texts. The two run in turn ROUNDS (3)
# times into fresh folders; the best time of each counts, which keeps the noise of a
# shared machine out. A sample of our files is read back with zbarimg.
set -euo pipefail

bench=${1:?usage: barcode_compare.sh path/to/barcode_bench [count] [rounds]}
count=${2:-10000}
rounds=${3:-3}
command -v zint >/dev/null || { echo "zint is not installed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kivo-barcode-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$count" > "$work/input.txt" <<'PY'
import random, string, sys
random.seed(2024)
alphabet = string.ascii_uppercase + string.digits
for _ in range(int(sys.argv[1])):
    print(''.join(random.choice(alphabet) for _ in range(12)))
PY

seconds() { local s e; s=$(date +%s.%N); "$@" >/dev/null; e=$(date +%s.%N); awk -v s="$s" -v e="$e" 'BEGIN { printf "%.3f", e - s }'; }

t_zint= t_ours=
for _ in $(seq "$rounds"); do
  rm -rf "$work/ours" "$work/zint" && mkdir -p "$work/ours" "$work/zint"
  t=$(seconds zint --batch --barcode=CODE128 --scale=2 --input="$work/input.txt" --output="$work/zint/~~~~~.png")
  t_zint=$(awk -v a="$t" -v b="${t_zint:-$t}" 'BEGIN { print (a < b ? a : b) }')
  t=$(seconds "$bench" --png-batch="$work/input.txt" --out="$work/ours")
  t_ours=$(awk -v a="$t" -v b="${t_ours:-$t}" 'BEGIN { print (a < b ? a : b) }')
done

n_zint=$(find "$work/zint" -name '*.png' | wc -l)
n_ours=$(find "$work/ours" -name '*.png' | wc -l)
[ "$n_ours" -eq "$count" ] && [ "$n_zint" -eq "$count" ] || { echo "files: ours $n_ours, zint $n_zint" >&2; exit 1; }

if command -v zbarimg >/dev/null; then
  for i in 1 $((count / 2)) "$count"; do
    want=$(sed -n "${i}p" "$work/input.txt")
    got=$(zbarimg -q --raw "$work/ours/$(printf %05d "$i").png" 2>/dev/null || true)
    [ "$got" = "$want" ] || { echo "symbol $i reads \"$got\", not \"$want\"" >&2; exit 1; }
  done
fi

awk -v n="$count" -v r="$rounds" -v z="$t_zint" -v o="$t_ours" 'BEGIN {
  printf "symbols: %d Code 128, 12 characters, 300-dpi PNG; best of %d rounds\n", n, r
  printf "zint --batch:  %.2f s (%.0f symbols/s)\n", z, n / z
  printf "barcode_bench: %.2f s (%.0f symbols/s)\n", o, n / o
  printf "zint time / our time: %.2f\n", z / o
}'
