#!/usr/bin/env bash
# Encodes and draws the same Code 128 symbols to 300-dpi PNG files with our engine and
# with `zint --batch`, the two in turn, and prints both times and their ratio.
#
#   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
#   cmake --build build-bench --target barcode_bench
#   bash bench/barcode_compare.sh build-bench/bench/barcode_bench [COUNT]
#
# Both write 1-bit PNG files of 4 pixels per module (zint --scale=2), one per line of the
# same input of COUNT (10000) random 12-character texts, into fresh folders. The two run
# in turn, zint then ours, BENCH_PAIRS (7) times (bench/paired.sh); the figure is the
# median of the pair ratios zint time / our time, with min and max. A sample of our
# files from the last run is read back with zbarimg.
set -euo pipefail
# shellcheck source=bench/paired.sh
. "$(dirname "${BASH_SOURCE[0]}")/paired.sh"

bench=${1:?usage: barcode_compare.sh path/to/barcode_bench [count]}
count=${2:-10000}
command -v zint >/dev/null || { echo "zint is not installed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kivo-barcode-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}  # quiets Qt's warning on every run

python3 - "$count" > "$work/input.txt" <<'PY'
import random, string, sys
random.seed(2024)
alphabet = string.ascii_uppercase + string.digits
for _ in range(int(sys.argv[1])):
    print(''.join(random.choice(alphabet) for _ in range(12)))
PY

# A run writes into a fresh folder; the folder is made and emptied outside the time.
fresh() { rm -rf "${work:?}/$1" && mkdir -p "$work/$1"; }
zint_side() {
  fresh zint
  wall_seconds zint --batch --barcode=CODE128 --scale=2 --input="$work/input.txt" --output="$work/zint/~~~~~.png"
}
ours_side() {
  fresh ours
  wall_seconds "$bench" --png-batch="$work/input.txt" --out="$work/ours"
}

paired "$count Code 128 symbols, 12 characters, to 300-dpi PNG" "zint --batch" zint_side ours ours_side
awk -v n="$count" -v z="${PAIRED_A[0]}" -v o="${PAIRED_B[0]}" 'BEGIN {
  printf "  median rates: zint %.0f symbols/s, ours %.0f symbols/s\n", n / z, n / o }'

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
