#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan, UBSan with float-cast-overflow) and runs each from its
# committed corpus for a bounded time. New inputs go to a scratch folder, so the committed corpus only
# changes by hand. A crash, leak, timeout or sanitizer report fails the run and leaves its input in
# build/fuzz/findings/.
#   scripts/run-fuzz.sh [SECONDS_PER_TARGET] [EXTRA LIBFUZZER FLAGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPB_FUZZ=ON \
  -DPB_BENCH=OFF > /dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_all

findings=build/fuzz/findings
mkdir -p "$findings"
status=0
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  scratch=$(mktemp -d)
  echo "fuzz $name: ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "build/fuzz/tests/fuzz/fuzz_$name" "$scratch" "$corpus" -dict="tests/fuzz/dict/$name.dict" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$findings/$name-" -print_final_stats=1 "$@" 2> "build/fuzz/$name.log"; then
    tail -n 40 "build/fuzz/$name.log"
    status=1
  else
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "build/fuzz/$name.log" | tr '\n' ' '
    echo
  fi
  rm -rf "$scratch"
done
exit $status
