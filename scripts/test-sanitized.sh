#!/usr/bin/env bash
# Builds everything the tests need into build-asan/ with the address and undefined-behaviour
# sanitizers, which halt on their first report, and runs every test there. The data generators run
# under them too while they build the game's data. The test preset shortens the long soak
# (QUORVANEL_SOAK_SEASONS), which the normal run plays whole.
# The presets turn off the sanitizers' tracking of dynamic thread-local storage
# (intercept_tls_get_addr=0): with this compiler and C library the leak check at exit can read a
# bogus block of a library loaded at run time (Qt's plugins and what they bring) and crash after
# a passing test ("Tracer caught signal 11"), depending on nothing but memory layout.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset asan
