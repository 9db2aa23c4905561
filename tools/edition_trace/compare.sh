#!/usr/bin/env bash
# The native program against the WebAssembly module run by node, on the same runs: builds
# the trace tool in build-test/ (native) and build-web/ (scripts/build_web.sh), runs both,
# and prints where their stored values first differ, how far apart they are after 10000
# steps, whether the long drawn picture is the same, the heap before and after each loop,
# and the cost of a pass and of a step in each build. The files land in build-trace/.
# Fails when the pictures differ: the same program must draw the same picture.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$here/build-trace"
mkdir -p "$out"
cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build-test" --target umlaufwerk_edition_trace >/dev/null
bash "$here/scripts/build_web.sh" >/dev/null
native=("$here/build-test/tools/edition_trace/umlaufwerk_edition_trace")
wasm=(node "$here/build-web/tools/edition_trace/umlaufwerk_edition_trace.js")
compare=(node "$here/tools/edition_trace/compare.mjs")

for run in planets demo; do
  "${native[@]}" "$run" "$out/$run.native" >"$out/$run.native.log"
  "${wasm[@]}" "$run" "$out/$run.wasm" >"$out/$run.wasm.log"
  # From the native build's first state: only the steps themselves can differ.
  "${wasm[@]}" "$run" "$out/$run.wasm-from-native" "$out/$run.native" \
    >"$out/$run.wasm-from-native.log"
  echo "== $run: native against WebAssembly"
  "${compare[@]}" trace "$out/$run.native" "$out/$run.wasm"
  echo "== $run: native against WebAssembly started from the native first state"
  "${compare[@]}" trace "$out/$run.native" "$out/$run.wasm-from-native"
done
"${native[@]}" picture "$out/picture.native" >"$out/picture.native.log"
"${wasm[@]}" picture "$out/picture.wasm" >"$out/picture.wasm.log"
echo "== planet=14 with vectors, light horizons and orbit lines after 3000 passes"
same_picture=0
"${compare[@]}" picture "$out/picture.native" "$out/picture.wasm" || same_picture=1
echo "== the heap before and after each loop (WebAssembly: memory is the module's size)"
grep -H heap "$out"/*.wasm.log
echo "== a demo pass and the physics step alone, sixteen bodies; a pass of the real sky"
echo "native:"
"${native[@]}" time | grep pass
echo "WebAssembly:"
"${wasm[@]}" time | grep pass
exit "$same_picture"
