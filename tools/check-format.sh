#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ source is not in the project's clang-format style
# (.clang-format). `tools/check-format.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--fix" ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 16 clang-format -i
  exit 0
fi

if ! report=$(git ls-files -z '*.cpp' '*.h' |
              xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run --Werror 2>&1); then
  echo "not in the project's clang-format style (tools/check-format.sh --fix):" >&2
  grep -oE '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: ' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  exit 1
fi
