#!/usr/bin/env bash
# Builds everything the tests need into build-asan/ with the address and undefined-behaviour
# sanitizers, which halt on their first report, and runs every test there. The data generators run
# under them too while they build the game's data. The test preset shortens the long soak
# (QUORVANEL_SOAK_SEASONS), which the normal run plays whole.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset asan
