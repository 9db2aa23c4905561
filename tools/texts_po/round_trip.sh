#!/usr/bin/env bash
# Every language's texts out as a .po file and back in as a language file: the texts that
# come back are the language file's own, and msgfmt (when there) takes the .po file.
#   round_trip.sh TEXTS_PO_TOOL SRC_TEXTS_DIR
set -euo pipefail
tool="$1"
texts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# The t[TextName::name] = "text"; lines of a language file, one blank around "=", sorted.
entries() { grep -E '^ *t\[TextName::' "$1" | sed -E 's/^ *//; s/\] *= */] = /' | sort; }

languages="$("$tool" languages)"
[ -n "$languages" ] || { echo "FAIL: the tool names no language" >&2; exit 1; }
while read -r code name; do
  file="$texts/$(tr '[:upper:]' '[:lower:]' <<<"$name").cpp"
  "$tool" export "$code" >"$work/$code.po"
  if command -v msgfmt >/dev/null && ! msgfmt --check -o /dev/null "$work/$code.po" 2>"$work/msgfmt.err"; then
    echo "FAIL: msgfmt rejects the $code .po file: $(cat "$work/msgfmt.err")" >&2
    failures=$((failures + 1))
  fi
  "$tool" import "$name" "$work/$code.po" >"$work/$code.cpp"
  if ! diff <(entries "$file") <(entries "$work/$code.cpp") >"$work/diff"; then
    echo "FAIL: $code: the texts from the .po file differ from $file:" >&2
    cat "$work/diff" >&2
    failures=$((failures + 1))
  fi
done <<<"$languages"

# A text too long for its room, a missing one and an unknown one are refused.
sed 's/^msgstr "Zoom="$/msgstr "Vergrößerung="/' "$work/de.po" >"$work/long.po"
if "$tool" import Long "$work/long.po" >/dev/null 2>"$work/long.err"; then
  echo "FAIL: a text longer than its room was taken" >&2
  failures=$((failures + 1))
fi
grep -q "kLegendZoom takes 13 of its 5 characters" "$work/long.err" || {
  echo "FAIL: the refusal does not say which text: $(cat "$work/long.err")" >&2
  failures=$((failures + 1))
}
sed 's/^msgctxt "kLegendZoom"$/msgctxt "kLegendZoomX"/' "$work/de.po" >"$work/renamed.po"
if "$tool" import Renamed "$work/renamed.po" >/dev/null 2>"$work/renamed.err" ||
  ! grep -q "kLegendZoom has no text" "$work/renamed.err" ||
  ! grep -q "kLegendZoomX is no text" "$work/renamed.err"; then
  echo "FAIL: a renamed text was not refused: $(cat "$work/renamed.err")" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "round_trip: $failures failure(s)" >&2
  exit 1
fi
echo "round_trip: every language's texts come back from their .po file"
