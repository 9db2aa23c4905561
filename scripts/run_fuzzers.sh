#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer + UndefinedBehaviorSanitizer,
# assertions on) in build-fuzz/ and runs each for a bounded time, FUZZ_SECONDS (default
# 20) each. A target's corpus grows in build-fuzz/corpus/TARGET/ from run to run (seeds in
# fuzz/corpus/TARGET/ are read too); a crashing input lands in build-fuzz/findings/TARGET/.
# Prints the executions of each target; fails when any target finds something.
#   scripts/run_fuzzers.sh [TARGET...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_BUILD_PACKAGES[@]}" "${UMLAUFWERK_FUZZ_PACKAGES[@]}"

build="$here/build-fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DUMLAUFWERK_FUZZ=ON -DUMLAUFWERK_TESTS=OFF >/dev/null
cmake --build "$build" --target umlaufwerk_fuzzers

seconds="${FUZZ_SECONDS:-20}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$here"/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/findings/$target.log"
  mkdir -p "$corpus" "$findings"
  dirs=("$corpus")
  [ -d "$here/fuzz/corpus/$target" ] && dirs+=("$here/fuzz/corpus/$target")
  status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${dirs[@]}" >"$log" 2>&1 || status=$?
  runs="$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -n 1)"
  inputs="$(find "$corpus" -type f | wc -l)"
  if [ "$status" -ne 0 ]; then
    echo "$target: FINDING after ${runs:-?} executions (exit $status); log $log" >&2
    grep -aE '^(==[0-9]+==ERROR|SUMMARY|FormatReal|Convert|ParseStartOptions|StartUp|AskPlanetCount|  got|  want)|runtime error|artifact_prefix|Test unit written' "$log" | head -n 20 >&2 || true
    failed=1
  else
    echo "$target: ${runs:-?} executions in $seconds s, corpus $inputs inputs, no findings"
  fi
done
exit "$failed"
