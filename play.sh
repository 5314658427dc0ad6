#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game. Arguments go to the program
# (try --help).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPB_BENCH=OFF > /dev/null
cmake --build build/release --target puzzlebox
exec ./build/release/app/puzzlebox "$@"
