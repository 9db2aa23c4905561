#!/usr/bin/env bash
# The inner planets on 2027-01-03 twice: the program's own start (F12 under Xvfb, with
# speed=0 so that the day stays, the Earth selected) as program.png, and libnova's positions drawn the same way
# (libnova_sky.c) as libnova.png. Needs a build in build-test/, libnova-dev, xvfb, xdotool
# and ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
binary="$here/../../build-test/umlaufwerk"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/libnova_sky" "$here/libnova_sky.c" -lnova -lm
"$work/libnova_sky" 2027 1 3 >"$work/draw.mvg"
convert -size 640x480 xc:black -draw "$(cat "$work/draw.mvg")" "$here/libnova.png"

cat >"$work/shoot.sh" <<'SHOOT'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
"$2" date=2027-01-03 planet=4 speed=0 >/dev/null &
pid=$!
window=$(xdotool search --sync --onlyvisible --name Umlaufwerk | head -1)
for _ in $(seq 1 20); do sleep 0.1; done  # the first steps drawn
xdotool key --window "$window" Tab Tab Tab  # the Earth's longitude and latitude
for _ in $(seq 1 5); do sleep 0.1; done
xdotool key --window "$window" F12
for _ in $(seq 1 100); do [ -f umlaufwerk-0001.png ] && break; sleep 0.1; done
xdotool key --window "$window" Escape
wait "$pid"
SHOOT
xvfb-run -a bash "$work/shoot.sh" "$work" "$binary"
cp "$work/umlaufwerk-0001.png" "$here/program.png"
