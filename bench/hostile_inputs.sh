#!/usr/bin/env bash
# Peak memory and wall time of inputs a careless or hostile user may give, each of which must end
# (refused or done) within 1 GB: a 122 MB job file, a 99 MB settings file, label products whose
# entities expand quadratically, the largest preview resolution, the largest font, a huge paper,
# and online notices whose server sends a 1 GB body (the download must stop at the file's limit).
# Figures of a Release build (the test build's sanitizers take several times the memory).
#
#   bench/hostile_inputs.sh
#
# Builds a Release ostrilo and bench_notices_limit in build-bench (or takes OSTRILO=/path/to/ostrilo
# and NOTICES_BENCH=/path/to/bench_notices_limit; without the latter the notices line is left out).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${OSTRILO:-}" ]; then
  BUILD=${OSTRILO_BENCH_BUILD:-build-bench}
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTRILO_BENCH=ON >/dev/null
  nice cmake --build "$BUILD" --target ostrilo bench_notices_limit >/dev/null
  OSTRILO=$BUILD/ostrilo
  NOTICES_BENCH=${NOTICES_BENCH:-$BUILD/bench/bench_notices_limit}
fi
OSTRILO=$(realpath "$OSTRILO")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME/ostrilo/templates" "$XDG_CONFIG_HOME/Ostrilo"
printf 'A-1\nA-2\nA-3\n' >"$WORK/codes.txt"

# A 122 MB job file: one long list of codes.
{
  printf '{"format": "ostrilo job", "version": 1, "codes": ['
  head -c 120000000 /dev/zero | tr '\0' 'A' | fold -w 60 | sed 's/.*/"&",/' | tr -d '\n'
  printf '"END"]}\n'
} >"$WORK/big.ostrilo"
# A 99 MB settings file.
{ printf '[window]\nsettings="'; head -c 99000000 /dev/zero | tr '\0' 'x'; printf '"\n'; } >"$XDG_CONFIG_HOME/ostrilo/settings.ini.big"
# Quadratic entity expansion in one 64 KB label product file.
{
  printf '<?xml version="1.0"?><!DOCTYPE t [<!ENTITY a "%s">]><Glabels-templates><Template brand="' "$(head -c 30000 /dev/zero | tr '\0' 'a')"
  for _ in $(seq 1 3000); do printf '&a;'; done
  printf '" part="1" size="A4"/></Glabels-templates>\n'
} >"$XDG_CONFIG_HOME/ostrilo/templates/quadratic.xml"

printf '%-52s %8s %8s %6s\n' "input" "wall s" "peak MB" "exit"
measure() {
  local name=$1
  shift
  local status=0
  /usr/bin/time -v -o "$WORK/time.txt" "$@" >/dev/null 2>"$WORK/stderr.txt" || status=$?
  local wall rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$WORK/time.txt")
  rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$WORK/time.txt")
  printf '%-52s %8.2f %8s %6s\n' "$name" "$wall" "$rss" "$status"
}
pdf=(--printer "PDF file" --output "$WORK/out.pdf")
measure "print --job (122 MB job file)" "$OSTRILO" print --job "$WORK/big.ostrilo" "${pdf[@]}"
mv "$XDG_CONFIG_HOME/ostrilo/settings.ini.big" "$XDG_CONFIG_HOME/ostrilo/settings.ini"
measure "--reset-settings (99 MB settings file)" "$OSTRILO" --reset-settings
rm -f "$XDG_CONFIG_HOME/ostrilo/settings.ini"
measure "templates (64 KB of quadratic entities)" "$OSTRILO" templates
measure "print --template \"Avery L7160\" (same folder)" "$OSTRILO" print --template "Avery L7160" --codes "$WORK/codes.txt" "${pdf[@]}"
measure "preview --dpi 2400 (A4 at 1200 dpi)" "$OSTRILO" preview --codes "$WORK/codes.txt" --printer "PDF file" \
  --resolution 1200x1200 --dpi 2400 --out "$WORK/p.png"
measure "print --font \"DejaVu Sans,1000\" (refused)" "$OSTRILO" print --codes "$WORK/codes.txt" --font "DejaVu Sans,1000" "${pdf[@]}"
measure "the same font drawn (190 x 270 mm label, 1200 dpi)" "$OSTRILO" print --codes "$WORK/codes.txt" \
  --font "DejaVu Sans,1000" --label-width 190 --label-height 270 --columns 1 --rows 1 --bar-height 100 --module 1 \
  --resolution 1200x1200 "${pdf[@]}"
if [ -n "${NOTICES_BENCH:-}" ]; then
  # A notices server on the loopback address that sends 1 GB without saying its length; it
  # writes how many bytes it sent before the program hung up.
  python3 - "$WORK/notices.port" "$WORK/notices.sent" <<'PY' &
import http.server, sys
class Body(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.end_headers()
        sent, chunk = 0, b" " * 65536
        try:
            while sent < 1 << 30:
                self.wfile.write(chunk)
                sent += len(chunk)
        except OSError:
            pass
        open(sys.argv[2], "w").write(str(sent))
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Body)
open(sys.argv[1], "w").write(str(server.server_address[1]))
server.handle_request()
PY
  server=$!
  for _ in $(seq 1 50); do [ -s "$WORK/notices.port" ] && break; sleep 0.1; done
  OSTRILO_BENCH_NOTICES_URL="http://127.0.0.1:$(cat "$WORK/notices.port")/notices.json" \
    measure "notices, a 1 GB body" "$(realpath "$NOTICES_BENCH")"
  wait "$server" || true
  echo "  the server sent $(cat "$WORK/notices.sent" 2>/dev/null || echo '?') bytes before the program hung up"
fi
measure "print --paper 3276x3276 at 300 dpi" "$OSTRILO" print --codes "$WORK/codes.txt" --paper 3276x3276 \
  --resolution 300x300 "${pdf[@]}"
