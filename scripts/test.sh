#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test under CTest, then builds the libFuzzer
# targets with clang and runs each briefly over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# The tree keeps the checked-in format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVO_SANITIZE=ON >/dev/null
cmake --build build-test -j "$jobs"

if [ "${KIVO_SKIP_FUZZ:-0}" != 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVO_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_all
  # By default every target replays its seed corpus (a fixed regression check, so a
  # run never depends on what random mutation happens to find); FUZZ_SECONDS=N fuzzes
  # each target for N seconds instead.
  seconds=${FUZZ_SECONDS:-0}
  for f in build-fuzz/fuzz/*_fuzz; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    seeds="fuzz/corpus/${name%_fuzz}"
    [ -d "$seeds" ] || { seeds="build-fuzz/empty-corpus"; mkdir -p "$seeds"; }
    if [ "$seconds" -gt 0 ]; then
      corpus="build-fuzz/corpus/$name"
      mkdir -p "$corpus"
      echo "fuzzing $name for ${seconds}s"
      args=(-max_total_time="$seconds" "$corpus" "$seeds")
    else
      echo "replaying the seeds of $name"
      # A target without seeds runs a fixed series of generated inputs instead.
      if [ "$seeds" = build-fuzz/empty-corpus ]; then args=(-runs=20000 -seed=1 "$seeds"); else args=(-runs=0 "$seeds"); fi
    fi
    ASAN_OPTIONS="detect_leaks=0" "$f" "${args[@]}" -rss_limit_mb=2048 -print_final_stats=0 \
      >"build-fuzz/$name.log" 2>&1 || { tail -n 60 "build-fuzz/$name.log"; exit 1; }
  done
fi

cd build-test
ctest --output-on-failure -j "$jobs"
