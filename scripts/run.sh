#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without a display the
# window opens on a virtual X server (Xvfb); QT_QPA_PLATFORM=offscreen runs it headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVO_TESTS=OFF -DKIVO_BENCH=OFF >/dev/null
cmake --build build --target kivo
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bin/kivo "$@"
fi
exec ./build/bin/kivo "$@"
