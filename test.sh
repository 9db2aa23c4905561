#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
#   ./test.sh             Release build in build-test/
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_BUILD_PACKAGES[@]}" "${UMLAUFWERK_TEST_PACKAGES[@]}" \
  "${UMLAUFWERK_SKY_TABLE_TEST_PACKAGES[@]}" "${UMLAUFWERK_CONSTELLATION_TABLE_PACKAGES[@]}"

build="$here/build-test"
flags=(-DCMAKE_BUILD_TYPE=Release)
# UMLAUFWERK_WERROR=ON (as .ci/run sets it) treats every compiler warning as an error;
# otherwise they stay warnings.
werror="${UMLAUFWERK_WERROR:-OFF}"
if [ "${1:-}" = "--sanitize" ]; then
  build="$here/build-sanitize"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DUMLAUFWERK_SANITIZE=ON)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cmake -S "$here" -B "$build" -G Ninja "${flags[@]}" -DUMLAUFWERK_WERROR="$werror" >/dev/null
cmake --build "$build"
jobs="$(nproc)"
cd "$build"
# The soaks (label "soak") run for minutes: CI runs them, and so does `ctest -L soak` here.
ctest --output-on-failure -j "$jobs" -LE soak
