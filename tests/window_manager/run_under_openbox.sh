#!/usr/bin/env bash
# Runs a test program on the X platform under openbox, inside the X server that xvfb-run started:
#   xvfb-run -a run_under_openbox.sh PROGRAM [ARGS...]
# Openbox runs its start-up command once it manages the screen; the program starts only then.
set -euo pipefail
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do
  [ -e "$ready" ] && break
  kill -0 "$openbox_pid" 2>/dev/null || { echo "openbox ended before it was ready" >&2; exit 1; }
  sleep 0.05
done
[ -e "$ready" ] || { echo "openbox was not ready within 5 s" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
