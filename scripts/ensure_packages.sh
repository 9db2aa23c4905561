# Installs the Debian packages named in the arguments that are not installed yet.
# Sourced by run.sh, test.sh and the scripts that build.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

UMLAUFWERK_BUILD_PACKAGES=(cmake g++ ninja-build pkg-config libsdl2-dev libpng-dev)
UMLAUFWERK_TEST_PACKAGES=(libx11-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool
  dpkg-dev desktop-file-utils man-db libnova-dev libgif-dev libreoffice-calc-nogui nodejs
  libxml2-utils w3c-sgml-lib)
UMLAUFWERK_FUZZ_PACKAGES=(clang libclang-rt-dev)
UMLAUFWERK_BROWSER_TEST_PACKAGES=(chromium nodejs)
UMLAUFWERK_FORMAT_PACKAGES=(clang-format)
UMLAUFWERK_WEB_PACKAGES=(cmake ninja-build emscripten nodejs python3)
# What tools/sky_table's tests read (DE405 and its reader), and what the tool reads besides to
# write the real sky's table (the minor planets' elements); the program needs none of them.
UMLAUFWERK_SKY_TABLE_TEST_PACKAGES=(casacore-data-jpl-de405 python3-casacore python3-numpy)
UMLAUFWERK_SKY_TABLE_PACKAGES=("${UMLAUFWERK_SKY_TABLE_TEST_PACKAGES[@]}" kstars-data clang-format)
# What tools/constellation_table reads, and its test with it: KStars' constellation data.
UMLAUFWERK_CONSTELLATION_TABLE_PACKAGES=(kstars-data)
