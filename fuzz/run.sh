#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the "fuzz" preset) and runs each for a while.
#   fuzz/run.sh [SECONDS] [BUILD_DIR]     default: 30 seconds each, build/fuzz
# Each target first replays its kept crash inputs (fuzz/<folder>/regressions/<target>/), then
# fuzzes from its seeds (fuzz/<folder>/corpus/<target>/). A crash fails the script and leaves
# the input in BUILD_DIR/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build="${2:-build/fuzz}"

# Every fuzz folder names its targets fuzz_*, with add_executable or in a foreach(target ...) list.
targets=$( (grep -ho 'add_executable(fuzz_[A-Za-z0-9_]*' fuzz/*/CMakeLists.txt | sed 's/add_executable(//';
            grep -ho 'foreach(target [A-Za-z0-9_ ]*)' fuzz/*/CMakeLists.txt |
                sed 's/foreach(target //; s/)//' | tr ' ' '\n') | grep '^fuzz_' | sort -u)
cmake --preset fuzz -B "$build" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $targets

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
status=0
for target in $targets; do
    binary=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
    folder=$(dirname "$(grep -l "$target" fuzz/*/CMakeLists.txt | head -n 1)")
    seeds="$folder/corpus/$target"
    regressions="$folder/regressions/$target"
    work="$build/fuzz-corpus/$target"
    mkdir -p "$work"
    if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
        echo "== $target: replaying kept inputs"
        "$binary" "$regressions"/* || status=1
    fi
    echo "== $target: fuzzing for $seconds s"
    extra=()
    [ -d "$seeds" ] && extra+=("$seeds")
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$target-" "$work" "${extra[@]}" 2>"$build/$target.log" \
        || { status=1; tail -n 40 "$build/$target.log"; }
    grep -E '^stat::number_of_executed_units' "$build/$target.log" || true
done
exit $status
