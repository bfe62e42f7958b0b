#!/usr/bin/env bash
# Print benchmark: N Code 128 codes (default 10,000) on 3 x 8 labels of 64 x 33.8 mm on A4 at
# 600 dpi, text on, through the built-in "PDF file" printer: wall time, peak memory and the size
# of the PDF. The same job at N/5 codes shows whether memory stays flat in the number of sheets.
# The same job made by glabels-3-batch and by GNU barcode (table mode, then ps2pdf) is measured
# in the same run as the reference (the machine is shared: compare ratios within one run).
#
#   bench/print_bench.sh [N]
#
# Builds a Release ostrilo in build-bench (or takes OSTRILO=/path/to/ostrilo). Installs the
# reference programs (glabels, barcode, ghostscript, time) when they are missing.
# Marks: at most 10 s wall and 300 MB peak, output under 30 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-10000}

missing=()
for p in glabels barcode ghostscript time; do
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
for ((i = 1; i <= N; i++)); do printf 'OST%07d\n' "$i"; done >"$WORK/codes.txt"
head -n $((N / 5)) "$WORK/codes.txt" >"$WORK/codes-fifth.txt"

# The sheet of the ostrilo job: 3 x 8 labels of 64 x 33.8 mm, 2 mm apart, centred on A4.
cat >"$WORK/sheet.glabels" <<EOF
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
EOF

printf '%-34s %9s %9s %10s %6s\n' "job ($N codes)" "wall s" "peak MB" "output MB" "pages"
# measure NAME OUTPUT_PDF COMMAND...: runs the command under /usr/bin/time -v and prints a line.
measure() {
  local name=$1 out=$2
  shift 2
  rm -f "$out"
  if ! /usr/bin/time -v -o "$WORK/time.txt" "$@" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt"; then
    echo "$name: failed" >&2
    tail -5 "$WORK/stderr.txt" >&2
    return 0
  fi
  local wall rss size pages
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$WORK/time.txt")
  rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$WORK/time.txt")
  size=$(stat -c %s "$out" 2>/dev/null || echo 0)
  pages=$(qpdf --show-npages "$out" 2>/dev/null || echo "?")
  printf '%-34s %9.2f %9s %10.2f %6s\n' "$name" "$wall" "$rss" "$(awk "BEGIN {print $size / 1048576}")" "$pages"
}

SHEET=(--paper A4 --orientation portrait --resolution 600x600 --type "Code 128B"
  --label-width 64 --label-height 33.8 --columns 3 --rows 8 --sep-h 2 --sep-v 2)
measure "ostrilo print" "$WORK/ostrilo.pdf" env QT_QPA_PLATFORM=offscreen "$OSTRILO" print \
  --printer "PDF file" --output "$WORK/ostrilo.pdf" --codes "$WORK/codes.txt" "${SHEET[@]}"
measure "ostrilo print, N/5 codes" "$WORK/ostrilo-fifth.pdf" env QT_QPA_PLATFORM=offscreen "$OSTRILO" print \
  --printer "PDF file" --output "$WORK/ostrilo-fifth.pdf" --codes "$WORK/codes-fifth.txt" "${SHEET[@]}"
measure "glabels-3-batch" "$WORK/glabels.pdf" glabels-3-batch -o "$WORK/glabels.pdf" "$WORK/sheet.glabels"
measure "GNU barcode + ps2pdf" "$WORK/barcode.pdf" bash -c \
  "barcode -e 128 -u mm -p 210x297mm -t 3x8+7+6.3-7-6.3 -i '$WORK/codes.txt' -o '$WORK/barcode.ps' && ps2pdf -sPAPERSIZE=a4 '$WORK/barcode.ps' '$WORK/barcode.pdf'"
