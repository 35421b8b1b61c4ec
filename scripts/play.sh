#!/usr/bin/env bash
# One command from a fresh Debian 12 machine to the start menu: install, build (data included), start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/game/quorvanel "$@"
