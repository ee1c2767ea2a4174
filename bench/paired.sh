# shellcheck shell=bash
# Timing helpers shared by the comparison scripts in bench/. Source it:
#
#   . "$(dirname "${BASH_SOURCE[0]}")/paired.sh"
#
# The machine is shared with builds and other work, so a figure taken a minute apart from
# the figure it is compared with says little. These helpers run the two sides in turn,
# A B A B ..., and report the median of the pair ratios with its min and max.
#
# A side is a shell function (or command) that does one run and prints one figure, in
# seconds, on the last line of its standard output: lower is better.
#
#   paired LABEL NAME_A SIDE_A NAME_B SIDE_B
#       runs each side once to warm caches (not counted), then SIDE_A and SIDE_B one after
#       the other PAIRS times, and prints the median seconds of each side and the median,
#       min and max of the pair ratios A/B. With A the outside tool and B ours, a ratio
#       above 1 means ours is faster. Leaves the figures in PAIRED_A, PAIRED_B and
#       PAIRED_RATIO, each (median min max), for the caller's own lines.
#   repeated LABEL SIDE
#       one side alone: a warm-up, then PAIRS runs; prints the median, min and max and
#       leaves them in REPEATED (median min max).
#
# PAIRS is BENCH_PAIRS (default 7, at least 5). When the pair ratios spread by more than
# half (max/min > 1.5) the line says so: run again with more pairs.
#
# Ways to take a figure:
#   wall_seconds CMD...                  wall time of CMD, its output to /dev/null
#   gbench_field BIN BENCHMARK FIELD [ARG...]
#       runs the Google Benchmark program BIN once for BENCHMARK alone (one repetition;
#       the name as written in the source, or with its /suffixes) and prints FIELD of its
#       one result row: real_time or cpu_time in seconds (whatever the unit), or any
#       other column or counter as reported (bytes_per_second, items_per_second, rows/s).

BENCH_PAIRS=${BENCH_PAIRS:-7}
if ! [[ $BENCH_PAIRS =~ ^[0-9]+$ ]] || ((BENCH_PAIRS < 5)); then
  echo "BENCH_PAIRS must be a number of at least 5" >&2
  exit 2
fi

wall_seconds() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null || return
  t1=$(date +%s%N)
  awk -v ns="$((t1 - t0))" 'BEGIN { printf "%.6f\n", ns / 1e9 }'
}

gbench_field() {
  local bin=$1 name=$2 field=$3 out
  shift 3
  out=$("$bin" --benchmark_filter="^${name}(/|\$)" --benchmark_repetitions=1 --benchmark_format=csv "$@" 2>/dev/null) ||
    { echo "$bin failed" >&2; return 1; }
  awk -F, -v name="\"$name\"" -v field="$field" '
    /^name,/ {
      for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); col[h] = i }
      next
    }
    $1 == name || index($1, substr(name, 1, length(name) - 1) "/") == 1 {
      if (found) { print "more than one result for " name > "/dev/stderr"; bad = 1; exit }
      if (col["error_occurred"] && $col["error_occurred"] == "true") { print "error: " $0 > "/dev/stderr"; bad = 1; exit }
      if (!(field in col)) { print "no column " field > "/dev/stderr"; bad = 1; exit }
      v = $col[field]
      if (field == "real_time" || field == "cpu_time") {
        u = $col["time_unit"]
        v /= (u == "ns" ? 1e9 : u == "us" ? 1e6 : u == "ms" ? 1e3 : 1)
      }
      figure = v
      found = 1
    }
    END { if (bad || !found) exit 1; printf "%.9g\n", figure }' <<<"$out" || { echo "$bin: no figure $field for $name" >&2; return 1; }
}

# One run of a side: its last line of output, checked to be a number.
_paired_run() {
  local out
  out=$("$@") || { echo "side failed: $*" >&2; return 1; }
  out=${out##*$'\n'}
  [[ $out =~ ^[0-9]*\.?[0-9]+([eE][-+]?[0-9]+)?$ ]] || { echo "side printed \"$out\", not seconds: $*" >&2; return 1; }
  echo "$out"
}

# Median, min and max of numbers on standard input, one a line.
_paired_stats() {
  sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.6g %.6g %.6g\n", m, v[1], v[NR] }'
}

paired() {
  local label=$1 name_a=$2 side_a=$3 name_b=$4 side_b=$5 a b i
  local -a as=() bs=() rs=()
  _paired_run "$side_a" >/dev/null || return
  _paired_run "$side_b" >/dev/null || return
  for ((i = 0; i < BENCH_PAIRS; ++i)); do
    a=$(_paired_run "$side_a") || return
    b=$(_paired_run "$side_b") || return
    as+=("$a") bs+=("$b")
    rs+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6g", a / b }')")
  done
  local sa sb sr
  sa=$(printf '%s\n' "${as[@]}" | _paired_stats)
  sb=$(printf '%s\n' "${bs[@]}" | _paired_stats)
  sr=$(printf '%s\n' "${rs[@]}" | _paired_stats)
  # shellcheck disable=SC2034  # for the caller
  read -ra PAIRED_A <<<"$sa"
  # shellcheck disable=SC2034
  read -ra PAIRED_B <<<"$sb"
  # shellcheck disable=SC2034
  read -ra PAIRED_RATIO <<<"$sr"
  awk -v label="$label" -v na="$name_a" -v nb="$name_b" -v sa="$sa" -v sb="$sb" -v sr="$sr" \
      -v n="$BENCH_PAIRS" -v rs="${rs[*]}" 'BEGIN {
    split(sa, a, " "); split(sb, b, " "); split(sr, r, " ")
    printf "%s\n", label
    printf "  %-14s median %.4g s (%.4g - %.4g)\n", na, a[1], a[2], a[3]
    printf "  %-14s median %.4g s (%.4g - %.4g)\n", nb, b[1], b[2], b[3]
    printf "  %s/%s: median %.2f, min %.2f, max %.2f over %d pairs run in turn\n", na, nb, r[1], r[2], r[3], n
    printf "  pair ratios:"; n_rs = split(rs, each, " ")
    for (i = 1; i <= n_rs; ++i) printf " %.2f", each[i]
    printf "\n"
    if (r[3] > 1.5 * r[2]) printf "  the pairs spread widely: run again with more pairs (BENCH_PAIRS=%d)\n", 2 * n
  }'
}

repeated() {
  local label=$1 side=$2 v i
  local -a vs=()
  _paired_run "$side" >/dev/null || return
  for ((i = 0; i < BENCH_PAIRS; ++i)); do
    v=$(_paired_run "$side") || return
    vs+=("$v")
  done
  read -ra REPEATED <<<"$(printf '%s\n' "${vs[@]}" | _paired_stats)"
  awk -v label="$label" -v s="${REPEATED[*]}" -v n="$BENCH_PAIRS" 'BEGIN {
    split(s, v, " ")
    printf "%s\n  median %.4g s (%.4g - %.4g) over %d runs\n", label, v[1], v[2], v[3], n
  }'
}
