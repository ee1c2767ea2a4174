#!/usr/bin/env bash
# Reading a 100,000-row, 10-column .xlsx: ours against python3-openpyxl in read-only
# mode, on the same file made by openpyxl, the two in turn. Also the BIFF export of 65,000
# rows, on its own.
# Builds nothing: build the benchmark first, e.g.
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
#   cmake --build build-release --target sheets_bench
#   bash bench/compare_sheets_openpyxl.sh build-release
# On a file in the page cache, openpyxl reads it once and then our benchmark runs once
# (three reads, the mean counts), BENCH_PAIRS (7) times in turn (bench/paired.sh); the
# figure is the median of the pair ratios openpyxl time / our time, with min and max.
# The export runs BENCH_PAIRS times afterwards: median, min and max.
# Targets: ours < 3 s and at most twice openpyxl's time (ratio >= 0.5); export < 1 s,
# both on the medians; the exit status says whether they are met.
set -euo pipefail
# shellcheck source=bench/paired.sh
. "$(dirname "${BASH_SOURCE[0]}")/paired.sh"

build=${1:-build-release}
bench=$build/bench/sheets_bench
[[ -x $bench ]] || { echo "missing $bench: build the benchmark first" >&2; exit 1; }
python=/usr/bin/python3
[[ -x $python ]] || python=python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xlsx=$work/rows.xlsx

"$python" - "$xlsx" <<'PY'
import datetime, sys
from openpyxl import Workbook
# openpyxl writes every text as an inline string (Excel would share them): the larger
# sheet part of the two.
wb = Workbook(write_only=True)
ws = wb.create_sheet("Sheet1")
ws.append(["编号", "名称", "单位", "数量", "单价", "日期", "时间", "有效", "代码", "备注"])
units = ["个", "箱", "千克", "米"]
base = datetime.date(2010, 1, 1)
for r in range(100000):
    ws.append([r + 1, "货品名称%d" % r, units[r % 4], r % 1000, round(r * 0.37, 2),
               base + datetime.timedelta(days=r % 3000),
               datetime.datetime(2015, 1, 1) + datetime.timedelta(minutes=r),
               r % 2 == 0, "C%06d" % r, "备注 %d" % r])
wb.save(sys.argv[1])
PY

# One read of the file by openpyxl, in seconds (the interpreter's start and the import
# are outside the time).
openpyxl_side() {
  "$python" - "$xlsx" <<'PY'
import sys, time
from openpyxl import load_workbook
t0 = time.perf_counter()
wb = load_workbook(sys.argv[1], read_only=True)
rows = 0
for row in wb["Sheet1"].iter_rows(values_only=True):
    rows += 1
wb.close()
dt = time.perf_counter() - t0
assert rows == 100001, rows
print("%.3f" % dt)
PY
}
# One run of our benchmark: its real time per read (the mean of its three reads).
ours_side() { KIVO_SHEETS_BENCH_XLSX=$xlsx gbench_field "$bench" BM_ReadXlsx100kRows real_time; }
export_side() { gbench_field "$bench" BM_ExportBiff65kRows real_time; }

paired "read 100,000 x 10 .xlsx (target: ours < 3 s, openpyxl/ours >= 0.5)" openpyxl openpyxl_side ours ours_side
read_ok=$(awk -v o="${PAIRED_B[0]}" -v r="${PAIRED_RATIO[0]}" 'BEGIN { print (o < 3 && r >= 0.5) }')
repeated "export 65,000 rows to BIFF (target: < 1 s)" export_side
export_ok=$(awk -v e="${REPEATED[0]}" 'BEGIN { print (e < 1) }')
[[ $read_ok == 1 && $export_ok == 1 ]]
