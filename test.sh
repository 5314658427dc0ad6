#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in Release (then regenerates all content and
# fails when resources/ changes), once under
# AddressSanitizer (leak detection on) and UBSan, then every fuzz target for a few seconds from its corpus.
# Benchmarks are built (not run) so they keep compiling.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
jobs=$(nproc)
# A compiler cache, where the machine has one, makes a rebuild of unchanged sources cheap.
if command -v ccache > /dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DPB_BENCH=ON > /dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 300

# Every generator run again must leave the committed content exactly as it is.
bash tools/regenerate_content.sh build/test
if ! git diff --quiet -- resources/ tools/ || [ -n "$(git status --porcelain -- resources/)" ]; then
  git status --short -- resources/ tools/ | head -20
  echo "regenerated content differs from resources/: run tools/regenerate_content.sh and commit its output"
  exit 1
fi

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPB_SANITIZE=ON -DPB_BENCH=OFF > /dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize -j "$jobs" --output-on-failure --timeout 600

bash scripts/run-fuzz.sh 5
