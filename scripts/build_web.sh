#!/usr/bin/env bash
# Installs what is missing, builds the browser edition with Emscripten into build-web/ and
# leaves the whole site (page, loader, module, icons, manifest, service worker) in
# build-web/site/, with the single file that runs from disk, build-web/site/umlaufwerk.html.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_WEB_PACKAGES[@]}"
# emcc's JavaScript optimiser finds Debian's acorn here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
build="$here/build-web"
werror="${UMLAUFWERK_WERROR:-OFF}"
emcmake cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DUMLAUFWERK_WERROR="$werror" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build "$build"
echo "The site: $build/site/ (scripts/serve_web.sh serves it)"
echo "The single file: $build/site/umlaufwerk.html (opens from disk)"
