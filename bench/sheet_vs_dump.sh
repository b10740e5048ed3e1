#!/usr/bin/env bash
# The printed sheet of a full menu (40 products switched on, 40 pictures,
# seven groups and their lanes) next to `brisa-cbr dump` of the same file:
# each round runs the dump (JSON to /dev/null), then the sheet (an A4 PDF),
# each as a whole process: wall time from the outside, processor time (user
# and system) and peak resident memory from GNU time. Prints every round and
# the medians of the ratios. On a busy machine the processor time is the
# figure to compare: wall time then mostly measures waiting for a core.
#   bench/sheet_vs_dump.sh [BUILD_DIR] [ROUNDS]     (default build/release, 15)
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
rounds=${2:-15}
cbr="$build/cli/brisa-cbr"
sheet="$build/bench/brisa-sheet-one"
folder=$(mktemp -d "${TMPDIR:-/tmp}/brisa-sheet-bench.XXXXXX")
trap 'rm -rf "$folder"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$folder}

"$build/bench/make_full_menu" --all-products "$folder/full.cbr"

now() { date +%s%N; }
run() {  # prints "wall_ms cpu_ms peak_kb" of the command, its output discarded
    local start end
    start=$(now)
    /usr/bin/time -f "%U %S %M" -o "$folder/usage" "$@" >/dev/null
    end=$(now)
    read -r user system peak <"$folder/usage"
    awk -v w="$(((end - start) / 1000))" -v u="$user" -v s="$system" -v p="$peak" \
        'BEGIN { printf "%.1f %.0f %d\n", w / 1000, (u + s) * 1000, p }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured run each brings the programs, libraries and fonts into the caches.
run "$cbr" dump "$folder/full.cbr" >/dev/null
run "$sheet" "$folder/full.cbr" "$folder/sheet.pdf" >/dev/null
pages=$(pdfinfo "$folder/sheet.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }' || true)
echo "sheet: ${pages:-?} pages, $(wc -c <"$folder/sheet.pdf") bytes"

printf '%-6s %9s %9s %9s %9s %9s %9s %7s %7s %7s\n' round "dump ms" "sheet ms" "dump cpu" "sheet cpu" \
    "dump KB" "sheet KB" wall cpu memory
lines=()
for round in $(seq 1 "$rounds"); do
    read -r dumpMs dumpCpu dumpKb < <(run "$cbr" dump "$folder/full.cbr")
    read -r sheetMs sheetCpu sheetKb < <(run "$sheet" "$folder/full.cbr" "$folder/sheet.pdf")
    line=$(awk -v r="$round" -v dm="$dumpMs" -v dc="$dumpCpu" -v dk="$dumpKb" \
        -v sm="$sheetMs" -v sc="$sheetCpu" -v sk="$sheetKb" 'BEGIN {
        printf "%-6s %9.1f %9.1f %9d %9d %9d %9d %7.2f %7.2f %7.2f", r, dm, sm, dc, sc, dk, sk,
            sm / dm, (dc > 0 ? sc / dc : 0), sk / dk }')
    echo "$line"
    lines+=("$line")
done
column() { printf '%s\n' "${lines[@]}" | awk -v c="$1" '{ print $c }' | median; }
printf 'medians: dump %.1f ms wall, %d ms processor, %d KB; ' "$(column 2)" "$(column 4)" "$(column 6)"
printf 'sheet %.1f ms wall, %d ms processor, %d KB\n' "$(column 3)" "$(column 5)" "$(column 7)"
printf 'ratios (sheet / dump, median of the rounds): wall %.2f, processor %.2f, memory %.2f\n' \
    "$(column 8)" "$(column 9)" "$(column 10)"
