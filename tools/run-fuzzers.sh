#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (<build>/fuzz/fuzzers.txt lists each program and its seed
# folders) for SECONDS each, one after the other. A target's corpus grows in <build>/corpus/<name>/
# from run to run; a crash, a sanitizer's report, a leak or an input slower than the time-out is
# kept in <build>/findings/<name>/ with the log beside it, and makes the run fail naming the target.
#   tools/run-fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
build="${1:?usage: tools/run-fuzzers.sh BUILD_DIR [SECONDS]}"
seconds="${2:-60}"

failed=()
while read -r program seeds; do
  [ -n "$program" ] || continue
  name=$(basename "$program")
  name=${name#fuzz_}
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  log="$findings.log"
  echo "fuzz $name: $seconds s" >&2
  # The seed folders are separate words.
  # shellcheck disable=SC2086
  if "$program" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" $seeds >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$log" | sed "s/^/  /" >&2 || true
  else
    failed+=("$name")
    tail -n 30 "$log" >&2
  fi
done <"$build/fuzz/fuzzers.txt"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "fuzzing found nothing" >&2
