#!/usr/bin/env bash
# Throughput of `brisa-cbr check` over 1000 menu files (500 start-up menus of
# 197384 bytes, 500 full menus of 423198 bytes: 310 MB) next to `cat` of the
# same files, both from the page cache, in the same run. Each round times
# cat, then check, then cat again; the ratio of a round compares check with
# the mean of its two cat runs. Prints every round and the medians.
#   bench/check_vs_cat.sh [BUILD_DIR] [ROUNDS]     (default build/release, 7)
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
rounds=${2:-7}
cbr="$build/cli/brisa-cbr"
folder=$(mktemp -d "${TMPDIR:-/tmp}/brisa-check-bench.XXXXXX")
trap 'rm -rf "$folder"' EXIT

"$cbr" new "$folder/start.cbr"
"$build/bench/make_full_menu" "$folder/full.cbr"
for i in $(seq -w 1 500); do
    cp "$folder/start.cbr" "$folder/s$i.cbr"
    cp "$folder/full.cbr" "$folder/f$i.cbr"
done
rm "$folder/start.cbr" "$folder/full.cbr"
files=("$folder"/[sf]*.cbr)
bytes=$(cat "${files[@]}" | wc -c)  # also brings every file into the page cache
"$cbr" check "${files[@]}" >/dev/null

now() { date +%s%N; }
elapsed() {  # nanoseconds taken by the command
    local start end
    start=$(now)
    "$@" >/dev/null
    end=$(now)
    echo $((end - start))
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "${#files[@]} files, $bytes bytes"
printf '%-6s %12s %12s %10s\n' round "cat MB/s" "check MB/s" "check/cat"
results=()
for round in $(seq 1 "$rounds"); do
    cat1=$(elapsed cat "${files[@]}")
    check=$(elapsed "$cbr" check "${files[@]}")
    cat2=$(elapsed cat "${files[@]}")
    line=$(awk -v b="$bytes" -v c1="$cat1" -v c2="$cat2" -v k="$check" -v r="$round" 'BEGIN {
        cat = (c1 + c2) / 2
        printf "%-6s %12.0f %12.0f %10.2f", r, b / cat * 1000, b / k * 1000, cat / k }')
    echo "$line"
    results+=("$line")
done
printf '%s\n' "${results[@]}" | awk '{ print $2 }' | median | xargs printf 'median cat %.0f MB/s, '
printf '%s\n' "${results[@]}" | awk '{ print $3 }' | median | xargs printf 'check %.0f MB/s, '
printf '%s\n' "${results[@]}" | awk '{ print $4 }' | median | xargs printf 'check/cat %.2f\n'
