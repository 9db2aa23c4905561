#!/usr/bin/env bash
# Lists every tracked C++ file that clang-format (with .clang-format) would change, and
# fails if there is any.
#   scripts/check_format.sh          list the files that differ
#   scripts/check_format.sh --diff   show the changes as well
#   scripts/check_format.sh --fix    reformat those files in place
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/ensure_packages.sh"
ensure_packages "${UMLAUFWERK_FORMAT_PACKAGES[@]}"
cd "$here"
mode="${1:-}"

differ=()
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    differ+=("$file")
    case "$mode" in
      --diff) clang-format --style=file "$file" | diff -u "$file" - || true ;;
      --fix) clang-format --style=file -i "$file" ;;
    esac
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ ${#differ[@]} -eq 0 ]; then
  echo "check_format: every file follows .clang-format"
  exit 0
fi
printf '%s\n' "${differ[@]}"
if [ "$mode" = --fix ]; then
  echo "check_format: reformatted ${#differ[@]} file(s)"
  exit 0
fi
echo "check_format: ${#differ[@]} file(s) differ from .clang-format ($(clang-format --version | head -n 1))" >&2
exit 1
