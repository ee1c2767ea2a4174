#!/usr/bin/env bash
# Runs a Google Benchmark program several times, each run a process of its own one after
# the other, and prints for every benchmark the median, min and max over the runs of its
# time and of each rate and counter. For the benchmarks that compare with nothing: on a
# shared machine one run says little, and the spread says how much.
#
#   bash bench/runs.sh build-release/bench/barcode_bench --benchmark_filter=Encode
#
# The number of runs is BENCH_PAIRS (7, at least 5), as for the paired comparisons
# (bench/paired.sh). Arguments after the program go to every run.
set -euo pipefail
# shellcheck source=bench/paired.sh
. "$(dirname "${BASH_SOURCE[0]}")/paired.sh"

bin=${1:?usage: runs.sh path/to/some_bench [benchmark arguments]}
shift
[[ -x $bin ]] || { echo "missing $bin: build the benchmark first" >&2; exit 1; }
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}  # quiets Qt's warning on every run

out=$(mktemp)
trap 'rm -f "$out"' EXIT
for ((i = 0; i < BENCH_PAIRS; ++i)); do
  "$bin" --benchmark_format=csv "$@" 2>/dev/null | sed -n '/^name,/,$p' >>"$out" ||
    { echo "$bin failed" >&2; exit 1; }
done

python3 - "$out" "$BENCH_PAIRS" <<'PY'
import csv, statistics, sys

rows = {}
order = []
with open(sys.argv[1], newline="") as f:
    header = None
    for rec in csv.reader(f):
        if rec and rec[0] == "name":
            header = rec
            continue
        r = dict(zip(header, rec))
        if r.get("error_occurred") == "true":
            sys.exit("%s: %s" % (r["name"], r.get("error_message", "error")))
        if r["name"] not in rows:
            order.append(r["name"])
            rows[r["name"]] = []
        rows[r["name"]].append(r)

def num(text):
    if abs(text) >= 1e9:
        return "%.3gG" % (text / 1e9)
    if abs(text) >= 1e6:
        return "%.3gM" % (text / 1e6)
    return "%.4gk" % (text / 1e3) if abs(text) >= 1e4 else "%.4g" % text

skip = {"name", "iterations", "time_unit", "label", "error_occurred", "error_message"}
for name in order:
    runs = rows[name]
    print("%s   %d runs" % (name, len(runs)))
    unit = runs[0]["time_unit"]
    for col in runs[0]:
        if col in skip:
            continue
        try:
            values = [float(r[col]) for r in runs if r.get(col, "") != ""]
        except ValueError:
            continue
        if not values:
            continue
        timed = col in ("real_time", "cpu_time")
        show = (lambda v: "%.4g" % v) if timed else num
        suffix = " " + unit if timed else "/s" if col.endswith("per_second") else ""
        print("  %-18s median %s%s (%s - %s)" % (col, show(statistics.median(values)), suffix,
                                                 show(min(values)), show(max(values))))
    if len(runs) != int(sys.argv[2]):
        print("  (%d results for %s runs: repetitions or a benchmark that did not run each time)"
              % (len(runs), sys.argv[2]))
PY
