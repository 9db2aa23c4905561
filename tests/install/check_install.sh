#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs: the binary, the
# man page (it renders without a warning), the desktop entry (it validates and starts the
# program without a terminal), the icons (square PNGs of their folder's size); then makes
# the Debian package and checks its dependencies and files.
#   check_install.sh BUILD_DIR VERSION LANGUAGES
# LANGUAGES: the codes of the program's languages, separated by ';' (German first).
set -euo pipefail
build="$1"
version="$2"
IFS=';' read -r -a languages <<<"$3"
usage_pages="$build/tools/usage_pages/umlaufwerk_usage_pages"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

# The binary.
[ -x "$prefix/bin/umlaufwerk" ] || fail "bin/umlaufwerk missing or not executable"

# The man pages, German (the program's own, in man1) and every other language's (in
# CODE/man1): plain or compressed; man renders each without a warning, and each names the
# version, the environment's words, every start word and every key as --help writes them in
# its language (tools/usage_pages names them).
man_folder() { if [ "$1" = de ]; then echo man1; else echo "$1/man1"; fi; }
check_man_page() {
  local code="$1" folder man_page source_text rendered column
  folder="$(man_folder "$code")"
  man_page="$prefix/share/man/$folder/umlaufwerk.1.gz"
  [ -f "$man_page" ] || man_page="$prefix/share/man/$folder/umlaufwerk.1"
  if [ ! -f "$man_page" ]; then
    fail "share/man/$folder/umlaufwerk.1(.gz) missing"
    return
  fi
  if [[ "$man_page" = *.gz ]]; then source_text="$(gzip -dc "$man_page")"; else source_text="$(cat "$man_page")"; fi
  grep -q "^\.TH UMLAUFWERK 1 .*\"Umlaufwerk $version\"" <<<"$source_text" ||
    fail "$folder man page: .TH does not name version $version"
  if command -v man >/dev/null; then
    rendered="$work/man-${folder//\//-}.txt"
    if ! MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$man_page" >"$rendered" 2>"$work/man.err"; then
      fail "man -l $folder failed: $(cat "$work/man.err")"
    elif [ -s "$work/man.err" ]; then
      fail "man -l $folder warns: $(cat "$work/man.err")"
    fi
    for word in LANGUAGE LC_MESSAGES umlaufwerk-NNNN.png; do
      grep -qF -- "$word" "$rendered" || fail "$folder man page does not show \"$word\""
    done
    while IFS= read -r column; do
      grep -qF -- "$column" "$rendered" || fail "$folder man page does not show \"$column\""
    done < <("$usage_pages" columns "$code")
    if command -v lexgrog >/dev/null; then
      lexgrog "$man_page" >/dev/null || fail "$folder man page: whatis cannot read its name line"
    fi
  fi
}
for code in "${languages[@]}"; do check_man_page "$code"; done
# man finds each language's page for a user whose languages begin with it, the German one
# for every other (a locale the system has, so that man takes LANGUAGE into account).
if command -v man >/dev/null; then
  cases=("- /man/man1/" "xx /man/man1/")
  for code in "${languages[@]}"; do
    if [ "$code" = de ]; then continue; fi
    cases+=("$code /$code/man1/" "xx:$code:de /$code/man1/")
  done
  for case in "${cases[@]}"; do
    wanted="${case%% *}"
    want="${case#* }"
    [ "$wanted" = - ] && wanted=
    found="$(env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$wanted" \
      MANPATH="$prefix/share/man" man -w umlaufwerk 2>/dev/null || true)"
    [[ "$found" = *"$want"* ]] ||
      fail "man -w with LANGUAGE=$wanted finds \"$found\", not the page in *$want*"
  done
fi

# The desktop entry.
entry="$prefix/share/applications/umlaufwerk.desktop"
if [ ! -f "$entry" ]; then
  fail "share/applications/umlaufwerk.desktop missing"
else
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
  fi
  [ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] || fail "desktop entry: first line is no [Desktop Entry]"
  for line in 'Type=Application' 'Exec=umlaufwerk planet=9' 'Terminal=false' 'Icon=umlaufwerk' \
    'Name=Umlaufwerk'; do
    grep -qx -- "$line" "$entry" || fail "desktop entry lacks $line"
  done
  for key in Name Comment GenericName; do
    grep -q "^$key=." "$entry" || fail "desktop entry lacks $key="
    for code in "${languages[@]}"; do
      grep -q "^$key\[$code\]=." "$entry" || fail "desktop entry lacks $key[$code]="
    done
  done
fi

# The icons: PNG signature, then the IHDR chunk's width and height, big-endian.
png_size() {
  od -An -v -tu1 -N24 "$1" | tr -s ' \n' ' ' | awk '{
    if ($1 != 137 || $2 != 80 || $3 != 78 || $4 != 71) { print "none"; exit }
    printf "%dx%d\n", (($17 * 256 + $18) * 256 + $19) * 256 + $20, (($21 * 256 + $22) * 256 + $23) * 256 + $24
  }'
}
for size in 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/umlaufwerk.png"
  if [ ! -f "$icon" ]; then
    fail "icon ${size}x${size} missing"
  else
    got="$(png_size "$icon")"
    [ "$got" = "${size}x${size}" ] || fail "icon in ${size}x${size}/ is $got"
  fi
done

# The Debian package: made from the same build, it names its runtime libraries, holds
# the installed tree under /usr, and apt would install it.
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1; then
    fail "cpack -G DEB failed: $(tail -n 20 "$work/cpack.log")"
  else
    deb="$(find "$work/deb" -maxdepth 1 -name "umlaufwerk_${version}_*.deb" | head -n 1)"
    if [ -z "$deb" ]; then
      fail "cpack made no umlaufwerk_${version}_*.deb"
    else
      depends="$(dpkg-deb -f "$deb" Depends)"
      for library in libsdl2-2.0-0 libpng16-16 libc6; do
        grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "package Depends lacks $library: $depends"
      done
      dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/deb.files"
      for file in ./usr/bin/umlaufwerk ./usr/share/applications/umlaufwerk.desktop \
        ./usr/share/icons/hicolor/64x64/apps/umlaufwerk.png \
        ./usr/share/icons/hicolor/256x256/apps/umlaufwerk.png; do
        grep -qx -- "$file" "$work/deb.files" || fail "package lacks $file"
      done
      for code in "${languages[@]}"; do
        grep -qE "^\./usr/share/man/$(man_folder "$code")/umlaufwerk\.1(\.gz)?\$" "$work/deb.files" ||
          fail "package lacks the man page of $code"
      done
      if command -v apt-get >/dev/null; then
        apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
          fail "apt-get would not install the package: $(tail -n 5 "$work/apt.log")"
      fi
    fi
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "check_install: $failures failure(s)" >&2
  exit 1
fi
echo "check_install: installed tree and Debian package complete"
