#!/usr/bin/env bash
# The folders of src/ form a stack: a file includes only headers of its own folder or of
# folders below it. texts/, the program's words, stands on base/ alone, so that every
# folder may use it. platform/ stands beside the stack on base/, texts/ and screen/, and
# only main.cpp may include it. Inside platform/ each backend has its folder (native/,
# web/, headless/): a backend includes its own headers and the shared ones directly in
# platform/, never another backend's; the shared pieces include no backend's.
# Prints every include that breaks the rule; fails if any does.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

stack=(base texts screen sim view sky panels kepler planetarium graphs export driver)
level() {
  local i
  for i in "${!stack[@]}"; do [ "${stack[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}

# The backend a file of platform/ belongs to: its folder, or "shared" directly in platform/.
backend() {
  local rest="${1#platform/}"
  [[ "$rest" = */* ]] && echo "${rest%%/*}" || echo shared
}

bad=0
while IFS= read -r file; do
  from="${file%%/*}"
  [ "$from" = "$file" ] && from=main
  while IFS=: read -r line target; do
    to="${target%%/*}"
    ok=0
    case "$from" in
      main) ok=1 ;;
      platform)
        if [ "$to" = platform ]; then
          tb=$(backend "$target")
          [[ "$tb" = shared || "$tb" = "$(backend "$file")" ]] && ok=1
        else
          [[ "$to" = base || "$to" = texts || "$to" = screen ]] && ok=1
        fi
        ;;
      *)
        if [ "$to" != platform ]; then
          lf=$(level "$from"); lt=$(level "$to")
          [ "$lt" -ge 0 ] && [ "$lt" -le "$lf" ] && ok=1
        fi
        ;;
    esac
    if [ "$ok" = 0 ]; then
      echo "src/$file:$line: includes \"$target\"" >&2
      bad=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

if [ "$bad" = 1 ]; then
  echo "check_layers: includes that run up the stack (${stack[*]}; platform beside it)
or from one backend into another" >&2
  exit 1
fi
echo "check_layers: every include runs down the stack"
