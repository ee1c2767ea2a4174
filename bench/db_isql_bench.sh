#!/usr/bin/env bash
# Compares the QIBASE fetch of db_bench with isql-fb fetching the same 100,000 rows of
# 10 columns from the same embedded database file to /dev/null, the two in turn.
#
#   bash bench/db_isql_bench.sh [path to db_bench]
#
# An isql-fb run is the wall time of
#   isql-fb -user SYSDBA -q -i fetch.sql <db> > /dev/null
# with fetch.sql = "set heading off; select * from BENCH_ROWS;" (process start and attach
# included); a db_bench run is one run of BM_OpenSelect100k (its wall time per open of
# the select, repeated opens, the database attached). isql-fb and db_bench run in turn,
# BENCH_PAIRS (7) times (bench/paired.sh); the ratio of each pair is isql-fb's time over
# ours (our rows/s over isql-fb's), reported as the median with min and max (within 2x:
# >= 0.5).
#
# When db_dataset_bench stands beside db_bench it runs afterwards on the same file:
# the open into an in-memory dataset, with its own pairs of isql-fb runs and opens.
set -euo pipefail
# shellcheck source=bench/paired.sh
. "$(dirname "${BASH_SOURCE[0]}")/paired.sh"

bench=${1:-build-bench/bench/db_bench}
[[ -x $bench ]] || { echo "missing $bench: build the benchmark first" >&2; exit 1; }
command -v isql-fb >/dev/null || { echo "isql-fb is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db="$work/bench.fdb"
rows=100000

# Makes and fills the database (a filter that matches no benchmark runs none).
KIVO_BENCH_DB="$db" "$bench" --benchmark_filter='^$' >/dev/null 2>&1
printf 'set heading off;\nselect * from BENCH_ROWS;\n' > "$work/fetch.sql"

isql_side() { wall_seconds isql-fb -user SYSDBA -q -i "$work/fetch.sql" "$db"; }
# The benchmark's wall time per select, as isql-fb's is a wall time (its rows/s counts
# processor time of the benchmark's thread).
ours_side() { KIVO_BENCH_DB="$db" gbench_field "$bench" BM_OpenSelect100k real_time; }

paired "select of $rows rows x 10 columns, fetched" isql-fb isql_side db_bench ours_side
awk -v n="$rows" -v t="${PAIRED_A[0]}" -v o="${PAIRED_B[0]}" 'BEGIN {
  printf "  median rates: isql-fb %.0f rows/s, db_bench %.0f rows/s\n", n / t, n / o }'

dataset_bench="$(dirname "$bench")/db_dataset_bench"
if [ -x "$dataset_bench" ]; then
  KIVO_BENCH_DB="$db" "$dataset_bench" --pairs="$BENCH_PAIRS" --benchmark_counters_tabular=true
fi
