#!/usr/bin/env bash
# Compares the QIBASE fetch of db_bench with isql-fb fetching the same 100,000 rows of
# 10 columns from the same embedded database file to /dev/null.
#
#   bash bench/db_isql_bench.sh [path to db_bench]
#
# The isql-fb figure is the best of three runs of
#   isql-fb -user SYSDBA -q -i fetch.sql <db> > /dev/null
# with fetch.sql = "set heading off; select * from BENCH_ROWS;".
#
# When db_dataset_bench stands beside db_bench it runs afterwards on the same file:
# the open into an in-memory dataset, with its own isql-fb timing and ratio.
set -euo pipefail
bench=${1:-build-bench/bench/db_bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db="$work/bench.fdb"

KIVO_BENCH_DB="$db" "$bench" --benchmark_counters_tabular=true

printf 'set heading off;\nselect * from BENCH_ROWS;\n' > "$work/fetch.sql"
best=
for _ in 1 2 3; do
  start=$(date +%s%N)
  isql-fb -user SYSDBA -q -i "$work/fetch.sql" "$db" > /dev/null
  t=$(( $(date +%s%N) - start ))
  if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
done
printf 'isql-fb to /dev/null: %d ms for 100000 rows = %d rows/s (best of 3, attach included)\n' \
  $(( best / 1000000 )) $(( 100000 * 1000000000 / best ))

dataset_bench="$(dirname "$bench")/db_dataset_bench"
if [ -x "$dataset_bench" ]; then
  KIVO_BENCH_DB="$db" "$dataset_bench" --benchmark_counters_tabular=true
fi
