#!/usr/bin/env bash
# fuzz.sh DIR SECONDS: runs every fuzzer in DIR for SECONDS, each on a scratch copy of its seed
# corpus (tests/fuzz/corpus/<name>), and fails when one of them finds a crash or reports
# undefined behaviour.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(cd "$1" 2>/dev/null && pwd) || { echo "no fuzz targets"; exit 0; }
seconds=$2
[[ -d "$dir" ]] || { echo "no fuzz targets"; exit 0; }
# An undefined-behaviour report ends the run as a crash would, here as in CI: the last
# halt_on_error wins over whatever the caller's options say.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"
for fuzzer in "$dir"/*; do
    [[ -x "$fuzzer" && -f "$fuzzer" ]] || continue
    name=$(basename "$fuzzer")
    work=$(mktemp -d)
    seeds="$root/tests/fuzz/corpus/$name"
    [[ -d "$seeds" ]] && cp -r "$seeds/." "$work/"
    echo "--- $name (${seconds}s)"
    status=0
    (cd "$work" && "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" >"$work.log" 2>&1) || status=$?
    # A report the sanitizer did not halt on (a suppressed or recovered check) fails all the same.
    if [[ $status -eq 0 ]] && grep -q 'runtime error:' "$work.log"; then status=1; fi
    if [[ $status -eq 0 ]]; then
        grep -E '^Done|stat::average_exec_per_sec' "$work.log" || true
    else
        grep -m1 -B2 -A20 'runtime error:' "$work.log" || tail -n 60 "$work.log"
    fi
    rm -rf "$work" "$work.log"
    [[ $status -eq 0 ]] || { echo "$name failed"; exit 1; }
done
