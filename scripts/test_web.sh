#!/usr/bin/env bash
# Builds the browser edition (scripts/build_web.sh) and runs its browser tests in Debian's
# chromium through CTest in build-web/; the suite's npm packages come from the committed
# lockfile. Then the native program against the module in node on the same runs
# (tools/edition_trace/compare.sh: its figures, and the same picture after a long run).
# Fails when the build or any browser test fails, or when the pictures differ.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_BROWSER_TEST_PACKAGES[@]}"
command -v npm >/dev/null || ensure_packages npm

bash "$here/scripts/build_web.sh"
(cd "$here/tests/web" && npm ci --no-audit --no-fund)
cd "$here/build-web"
ctest --output-on-failure --verbose
cd "$here"
bash tools/edition_trace/compare.sh
