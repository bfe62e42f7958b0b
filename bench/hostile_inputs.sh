#!/usr/bin/env bash
# Peak memory and wall time of inputs a careless or hostile user may give, each of which must end
# (refused or done) within 1 GB: a 122 MB job file, a 99 MB settings file, label products whose
# entities expand quadratically, the largest preview resolution, the largest font, a huge paper.
# Figures of a Release build (the test build's sanitizers take several times the memory).
#
#   bench/hostile_inputs.sh
#
# Builds a Release ostrilo in build-bench (or takes OSTRILO=/path/to/ostrilo).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${OSTRILO:-}" ]; then
  BUILD=${OSTRILO_BENCH_BUILD:-build-bench}
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  nice cmake --build "$BUILD" --target ostrilo >/dev/null
  OSTRILO=$BUILD/ostrilo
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
measure "print --font \"DejaVu Sans,1000\"" "$OSTRILO" print --codes "$WORK/codes.txt" --font "DejaVu Sans,1000" "${pdf[@]}"
measure "print --paper 3276x3276 at 300 dpi" "$OSTRILO" print --codes "$WORK/codes.txt" --paper 3276x3276 \
  --resolution 300x300 "${pdf[@]}"
