#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour sanitizers on the whole
# core) and runs every fuzz target on its seed corpus for SECONDS each (default 60), a few targets
# at a time. Per target, build-fuzz/fuzz/runs/<target>/ keeps the corpus it grew, its log and any
# finding (crash-*, leak-*, timeout-*, oom-*: the input that caused it). Prints executions, edges
# (cov) and findings per target; fails when anything was found.
#   scripts/fuzz.sh [SECONDS]      FUZZ_JOBS=n runs n targets at once (default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-7}
if ! command -v clang++ >/dev/null; then
  echo "the fuzz build needs clang (Debian package clang)" >&2
  exit 1
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 6

fuzz_dir=build-fuzz/fuzz
# Targets whose reader takes a file write each input to a private data root under TMPDIR; in memory
# they run several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# The largest input each target is given: a save of the seed corpus, a language file and the
# settings fit theirs; a team file has one size, the room above it is for wrong sizes.
declare -A max_len=(
  [save_file_fuzz]=131072 [save_preview_fuzz]=131072 [language_file_fuzz]=65536
  [settings_file_fuzz]=16384 [settings_values_fuzz]=16384
  [club_file_fuzz]=4096 [national_team_file_fuzz]=4096)

targets=()
for program in "$fuzz_dir"/*_fuzz; do
  [ -x "$program" ] && targets+=("$(basename "$program")")
done

run_target() {
  local target=$1 run=$fuzz_dir/runs/$1
  mkdir -p "$run/corpus" "$run/findings"
  "$fuzz_dir/$target" -max_len="${max_len[$target]:-131072}" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$run/findings/" "$run/corpus" "$fuzz_dir/corpus/$target" \
    >"$run/log.txt" 2>&1 || true
}

# Findings of earlier runs stay where they are; only this run's count.
started=$(mktemp)
trap 'rm -f "$started"' EXIT
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

found=0
printf '%-26s %14s %8s %9s\n' target executions edges findings
for target in "${targets[@]}"; do
  run=$fuzz_dir/runs/$target
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log.txt" | tail -1)
  edges=$(grep -o 'cov: [0-9]*' "$run/log.txt" | tail -1 | cut -d' ' -f2)
  findings=$(find "$run/findings" -type f -newer "$started" | wc -l)
  found=$((found + findings))
  printf '%-26s %14s %8s %9s\n' "$target" "${executions:-?}" "${edges:-?}" "$findings"
done
if [ "$found" -gt 0 ]; then
  echo "findings under $fuzz_dir/runs/*/findings/ (each run's log.txt has the report)" >&2
  exit 1
fi
