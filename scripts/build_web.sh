#!/usr/bin/env bash
# Installs what is missing, builds the browser edition with Emscripten into build-web/ and
# leaves the whole site (page, loader, module, icon) in build-web/site/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_WEB_PACKAGES[@]}"
# emcc's JavaScript optimiser finds Debian's acorn here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
build="$here/build-web"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
emcmake cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DUMLAUFWERK_WERROR="$werror" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build "$build"
echo "The site: $build/site/ (scripts/serve_web.sh serves it)"
