#!/usr/bin/env bash
# Serves the browser edition's site (build-web/site/) on this machine only:
#   scripts/serve_web.sh [port]    then open http://127.0.0.1:8000/
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="$here/build-web/site"
port="${1:-8000}"
if [ ! -f "$site/index.html" ]; then
  echo "serve_web: no site in $site; build it with scripts/build_web.sh" >&2
  exit 1
fi
echo "Umlaufwerk: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
