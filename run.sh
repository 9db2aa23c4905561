#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it with the given words.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_BUILD_PACKAGES[@]}"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DUMLAUFWERK_TESTS=OFF >/dev/null
cmake --build "$here/build" --target umlaufwerk
exec "$here/build/umlaufwerk" "$@"
