#!/usr/bin/env bash
# One command from a fresh Debian 12 machine to a full test run: install, build, run every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default
