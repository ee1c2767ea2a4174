#!/usr/bin/env bash
# Reading a 100,000-row, 10-column .xlsx: ours against python3-openpyxl in read-only
# mode, on the same file made by openpyxl, in one run. Also the BIFF export of 65,000 rows.
# Builds nothing: build the benchmark first, e.g.
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
#   cmake --build build-release --target sheets_bench
#   bash bench/compare_sheets_openpyxl.sh build-release
# Both sides are timed best of 3 on a file in the page cache. Targets: ours < 3 s and at
# most twice openpyxl's time (speed-up >= 0.5); export < 1 s.
set -euo pipefail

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

openpyxl_secs=$("$python" - "$xlsx" <<'PY'
import sys, time
from openpyxl import load_workbook
best = None
for _ in range(3):
    t0 = time.perf_counter()
    wb = load_workbook(sys.argv[1], read_only=True)
    rows = 0
    for row in wb["Sheet1"].iter_rows(values_only=True):
        rows += 1
    wb.close()
    dt = time.perf_counter() - t0
    best = dt if best is None or dt < best else best
assert rows == 100001, rows
print("%.3f" % best)
PY
)

# Best real time of the three iterations, in seconds.
ours_ms=$(KIVO_SHEETS_BENCH_XLSX=$xlsx "$bench" --benchmark_filter='^BM_ReadXlsx100kRows' \
  --benchmark_repetitions=3 --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /BM_ReadXlsx100kRows/ && $1 !~ /_(mean|median|stddev|cv)"?$/ {
    if (best == "" || $3 < best) best = $3 } END { print best }')
export_ms=$("$bench" --benchmark_filter='^BM_ExportBiff65kRows' --benchmark_repetitions=3 \
  --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /BM_ExportBiff65kRows/ && $1 !~ /_(mean|median|stddev|cv)"?$/ {
    if (best == "" || $3 < best) best = $3 } END { print best }')

awk -v ours="$ours_ms" -v tool="$openpyxl_secs" -v expms="$export_ms" 'BEGIN {
  secs = ours / 1000
  printf "read 100,000 x 10 .xlsx   openpyxl %6.2f s   ours %6.2f s   speed-up %.2f   (target: < 3 s, >= 0.5)\n",
         tool, secs, tool / secs
  printf "export 65,000 rows BIFF   ours %6.3f s   (target: < 1 s)\n", expms / 1000
  exit !(secs < 3 && tool / secs >= 0.5 && expms < 1000)
}'
