#!/usr/bin/env bash
# Table benchmark: N rows (default 10,000) of a CSV with a barcode and two text lines
# ("{sku}", "{name}", "{price} EUR") through the built-in "PDF file" printer at 600 dpi, beside
# the code-list standard job of print_bench.sh (N Code 128B codes on the same sheet) and GNU
# barcode + ps2pdf on that list, in one run; then 10 x N rows for the memory. Wall time, CPU time,
# peak memory (/usr/bin/time -v), size and pages of the PDF.
#
#   [ROUNDS=5] bench/table_bench.sh [N]
#
# Last, bench_table_read: the first 100 rows of a 10 MB CSV, as the table window shows them.
#
# Builds a Release ostrilo and bench_table_read in build-bench (or takes OSTRILO=/path/to/ostrilo
# and TABLE_READ=/path/to/bench_table_read; TABLE_READ=none leaves the read out).
# Marks: the table job at most 1.5 x the code-list job's wall, ahead of GNU barcode + ps2pdf;
# 10 x N rows within 10 % of N rows' peak and under 100 MB; the first rows in under a second.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-10000}
for p in barcode ghostscript time; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || {
    SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get -y -qq --no-install-recommends install "$p" >/dev/null
  }
done
BUILD=${OSTRILO_BENCH_BUILD:-build-bench}
if [ -z "${OSTRILO:-}" ] || [ -z "${TABLE_READ:-}" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTRILO_BENCH=ON >/dev/null
fi
if [ -z "${OSTRILO:-}" ]; then
  nice cmake --build "$BUILD" --target ostrilo >/dev/null
  OSTRILO=$BUILD/ostrilo
fi
if [ -z "${TABLE_READ:-}" ]; then
  nice cmake --build "$BUILD" --target bench_table_read >/dev/null
  TABLE_READ=$BUILD/bench/bench_table_read
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
codes() { for ((i = 1; i <= $1; i++)); do printf 'ITEM%06d\n' "$i"; done; }
table() {
  echo "sku,name,price"
  for ((i = 1; i <= $1; i++)); do printf 'ITEM%06d,Product %d of the shelf,%d.%02d\n' "$i" "$i" $((i % 50)) $((i % 100)); done
}
codes "$N" >"$WORK/codes.txt"
table "$N" >"$WORK/table.csv"
table $((N * 10)) >"$WORK/table-big.csv"

printf '%-44s %8s %8s %8s %10s %6s\n' "job" "wall s" "CPU s" "peak MB" "output MB" "pages"
measure() {
  local name=$1 out=$2
  shift 2
  rm -f "$out"
  LAST_WALL=0 LAST_CPU=0 LAST_RSS=0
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
  printf '%-44s %8.2f %8s %8s %10.2f %6s\n' "$name" "$wall" "$cpu" "$rss" "$(awk "BEGIN {print $size / 1048576}")" "$pages"
  LAST_WALL=$wall LAST_CPU=$cpu LAST_RSS=$rss
}
sheet=(--printer "PDF file" --paper A4 --orientation portrait --resolution 600x600 --type "Code 128B"
       --label-width 64 --label-height 33.8 --columns 3 --rows 8 --sep-h 2 --sep-v 2)
table_job() { # NAME CSV
  measure "$1" "$WORK/table.pdf" env QT_QPA_PLATFORM=offscreen "$OSTRILO" print "${sheet[@]}" --bar-height 12 \
    --output "$WORK/table.pdf" --data "$2" --barcode "{sku}" --text-line "{name}" --text-line "{price} EUR" \
    --text-style 9,bold --text-style 9
}
# The two N-row jobs take turns, ROUNDS times (default 5), and their medians are compared: a
# single pair of runs wanders by a third on a shared machine.
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }
lw=() lc=() tw=() tc=() tr=()
for ((k = 1; k <= ${ROUNDS:-5}; k++)); do
  measure "code list, $N codes" "$WORK/list.pdf" env QT_QPA_PLATFORM=offscreen "$OSTRILO" print "${sheet[@]}" \
    --output "$WORK/list.pdf" --codes "$WORK/codes.txt"
  lw+=("$LAST_WALL") lc+=("$LAST_CPU")
  table_job "table, $N rows, barcode + 2 text lines" "$WORK/table.csv"
  tw+=("$LAST_WALL") tc+=("$LAST_CPU") tr+=("$LAST_RSS")
done
list_wall=$(median "${lw[@]}") list_cpu=$(median "${lc[@]}")
t_wall=$(median "${tw[@]}") t_cpu=$(median "${tc[@]}") t_rss=$(median "${tr[@]}")
table_job "table, $((N * 10)) rows, barcode + 2 text lines" "$WORK/table-big.csv"
big_rss=$LAST_RSS
measure "GNU barcode + ps2pdf, $N codes" "$WORK/barcode.pdf" bash -c \
  "barcode -e 128b -u mm -p 210x297mm -t 3x8+7+6.3-7-6.3 -i '$WORK/codes.txt' -o '$WORK/barcode.ps' && ps2pdf -sPAPERSIZE=a4 '$WORK/barcode.ps' '$WORK/barcode.pdf'"
gnu_wall=$LAST_WALL
awk -v l="$list_wall" -v lc="$list_cpu" -v t="$t_wall" -v tc="$t_cpu" -v g="$gnu_wall" -v r1="$t_rss" -v r2="$big_rss" 'BEGIN {
  if (l > 0) printf "table / code list, medians of '"${ROUNDS:-5}"' runs each: wall x%.2f, CPU x%.2f (mark: wall <= x1.50)\n", t / l, (lc > 0 ? tc / lc : 0)
  if (g > 0) printf "table (median) / GNU barcode + ps2pdf wall: x%.2f (mark: < x1.00)\n", t / g
  if (r1 > 0) printf "peak, %d -> %d rows: %+.1f %% (mark: within 10 %%), %.1f MB (mark: < 100)\n", '"$N"', '"$((N * 10))"', (r2 / r1 - 1) * 100, r2 }'
if [ "$TABLE_READ" != none ]; then
  QT_QPA_PLATFORM=offscreen "$TABLE_READ" --benchmark_filter='tableRead/100$' 2>/dev/null |
    awk '/^tableRead/ {printf "first 100 rows of a 10 MB CSV: %s %s (mark: < 1000 ms)\n", $2, $3}'
fi
