#!/usr/bin/env bash
# Writes src/sim/sky_table.cpp anew from DE405 and the minor planets' elements
# (tools/sky_table/README.md).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_SKY_TABLE_PACKAGES[@]}"
/usr/bin/python3 "$here/tools/sky_table/make_sky_table.py" "$here/src/sim/sky_table.cpp"
