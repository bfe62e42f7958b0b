#!/usr/bin/env bash
# Print benchmark: the standard job, N Code 128B codes (default 10,000: ITEM000001 ... ITEM010000)
# on the default sheet (A4, 3 x 8 labels of 64 x 33.8 mm), text on, through the built-in
# "PDF file" printer at 600 and at 1200 dpi: wall time, CPU time (user + system), peak memory and
# the size of the PDF. With --big the same jobs run with 10 x N codes (time should grow tenfold,
# memory stay flat). The reference, in the same run: GNU barcode (table mode, then ps2pdf), and
# with --glabels also glabels-3-batch (slow: about 100 s for 10,000 codes). The machine may be
# shared: compare ratios within one run, not figures across runs.
#
#   bench/print_bench.sh [--big] [--glabels] [N]
#
# Builds a Release ostrilo in build-bench (or takes OSTRILO=/path/to/ostrilo; give another build
# as OSTRILO_BEFORE=/path/to/ostrilo to measure it beside). Installs the reference programs
# (barcode, ghostscript, time, and glabels with --glabels) when they are missing.
# Marks for the 600 dpi job: wall at most GNU barcode's, peak at most 100 MB, output at most
# 4 MB; at 1200 dpi: at most twice the 600 dpi wall, peak at most 150 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
BIG=0 GLABELS=0 N=10000
for a in "$@"; do
  case $a in
    --big) BIG=1 ;;
    --glabels) GLABELS=1 ;;
    *) N=$a ;;
  esac
done

need=(barcode ghostscript time)
[ $GLABELS -eq 1 ] && need+=(glabels)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  echo "print_bench: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=120 -y -qq --no-install-recommends \
    install "${missing[@]}" >/dev/null
fi

if [ -z "${OSTRILO:-}" ]; then
  BUILD=${OSTRILO_BENCH_BUILD:-build-bench}
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  nice cmake --build "$BUILD" --target ostrilo >/dev/null
  OSTRILO=$BUILD/ostrilo
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
codes() { for ((i = 1; i <= $1; i++)); do printf 'ITEM%06d\n' "$i"; done; }
codes "$N" >"$WORK/codes.txt"
[ $BIG -eq 1 ] && codes $((N * 10)) >"$WORK/codes-big.txt"

printf '%-40s %8s %8s %8s %10s %6s\n' "job" "wall s" "CPU s" "peak MB" "output MB" "pages"
# measure NAME OUTPUT_PDF COMMAND...: runs the command under /usr/bin/time -v and prints a line.
measure() {
  local name=$1 out=$2
  shift 2
  rm -f "$out"
  LAST_WALL=0 LAST_RSS=0
  if ! /usr/bin/time -v -o "$WORK/time.txt" "$@" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt"; then
    echo "$name: failed" >&2
    tail -5 "$WORK/stderr.txt" >&2
    return 0
  fi
  local wall cpu rss size pages
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$WORK/time.txt")
  cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {printf "%.2f", s}' "$WORK/time.txt")
  rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$WORK/time.txt")
  size=$(stat -c %s "$out" 2>/dev/null || echo 0)
  pages=$(qpdf --show-npages "$out" 2>/dev/null || echo "?")
  printf '%-40s %8.2f %8s %8s %10.2f %6s\n' "$name" "$wall" "$cpu" "$rss" "$(awk "BEGIN {print $size / 1048576}")" "$pages"
  LAST_WALL=$wall LAST_RSS=$rss
}
# growth NAME WALL1 PEAK1 WALL2 PEAK2: how the job grew from N to 10 x N codes (wall should grow tenfold, peak stay
# within 10 %), from the figures of the two runs just measured.
growth() {
  if [ "$2" = 0 ] || [ "$3" = 0 ] || [ "$4" = 0 ] || [ "$5" = 0 ]; then
    printf '%-40s not measured\n' "$1"
    return 0
  fi
  awk -v n="$1" -v w1="$2" -v r1="$3" -v w2="$4" -v r2="$5" 'BEGIN {
    printf "%-40s wall x%.2f per code x%.2f, peak %+.1f %%\n", n, w2 / w1, w2 / w1 / 10, (r2 / r1 - 1) * 100 }'
}

ostrilo_job() { # NAME BINARY CODES DPI
  measure "$1" "$WORK/ostrilo.pdf" env QT_QPA_PLATFORM=offscreen "$2" print \
    --printer "PDF file" --output "$WORK/ostrilo.pdf" --codes "$3" --paper A4 --orientation portrait \
    --resolution "$4x$4" --type "Code 128B" --label-width 64 --label-height 33.8 --columns 3 --rows 8 \
    --sep-h 2 --sep-v 2
}
binaries=("ostrilo:$OSTRILO")
[ -n "${OSTRILO_BEFORE:-}" ] && binaries+=("before:$OSTRILO_BEFORE")
for b in "${binaries[@]}"; do
  label=${b%%:*} bin=${b#*:}
  for dpi in 600 1200; do
    ostrilo_job "$label, $N codes, $dpi dpi" "$bin" "$WORK/codes.txt" $dpi
    if [ $BIG -eq 1 ]; then
      wall=${LAST_WALL:-0} rss=${LAST_RSS:-0}
      ostrilo_job "$label, $((N * 10)) codes, $dpi dpi" "$bin" "$WORK/codes-big.txt" $dpi
      growth "$label, $dpi dpi, $N -> $((N * 10)) codes" "$wall" "$rss" "${LAST_WALL:-0}" "${LAST_RSS:-0}"
    fi
  done
done
measure "GNU barcode + ps2pdf, $N codes" "$WORK/barcode.pdf" bash -c \
  "barcode -e 128b -u mm -p 210x297mm -t 3x8+7+6.3-7-6.3 -i '$WORK/codes.txt' -o '$WORK/barcode.ps' && ps2pdf -sPAPERSIZE=a4 '$WORK/barcode.ps' '$WORK/barcode.pdf'"
if [ $BIG -eq 1 ]; then
  measure "GNU barcode + ps2pdf, $((N * 10)) codes" "$WORK/barcode.pdf" bash -c \
    "barcode -e 128b -u mm -p 210x297mm -t 3x8+7+6.3-7-6.3 -i '$WORK/codes-big.txt' -o '$WORK/barcode.ps' && ps2pdf -sPAPERSIZE=a4 '$WORK/barcode.ps' '$WORK/barcode.pdf'"
fi
if [ $GLABELS -eq 1 ]; then
  # The sheet of the ostrilo job: 3 x 8 labels of 64 x 33.8 mm, 2 mm apart, centred on A4.
  cat >"$WORK/sheet.glabels" <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Bench" part="3x8" size="A4" description="3 x 8 labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="64mm" height="33.8mm" round="0mm" x_waste="0mm" y_waste="0mm">
      <Markup-margin size="0mm"/>
      <Layout nx="3" ny="8" x0="7mm" y0="6.3mm" dx="66mm" dy="35.8mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-barcode a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="4mm" y="4mm" w="56mm" h="25mm"
      backend="gnu-barcode" style="Code128" field="1" text="True" checksum="True" color="0x000000ff"/>
  </Objects>
  <Merge type="Text/Comma" src="$WORK/codes.txt"/>
</Glabels-document>
XML
  measure "glabels-3-batch, $N codes" "$WORK/glabels.pdf" glabels-3-batch -o "$WORK/glabels.pdf" "$WORK/sheet.glabels"
fi
