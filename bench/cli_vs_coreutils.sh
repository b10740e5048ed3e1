#!/usr/bin/env bash
# brisa-cbr next to the simple tools it should keep pace with, whole
# processes timed by bench/launch_pair.cpp (brisa-launch-pair), from the page
# cache, each pair alternating in the same run:
#   1. `brisa-cbr check` over 1000 menu files (500 start-up menus of 197384
#      bytes, 500 full menus of 423198 bytes: 310 MB) against `cksum` of the
#      same files;
#   2. a one-file `check` and a one-file `dump` of the full menu against `cp`
#      of that file;
#   3. `brisa-cbr --help` against `cp --help`;
#   4. the launcher's own floor: `true` against `true`.
# Prints the load average before and after, and each pair's medians and the
# median of its per-round ratios (time and peak memory).
#   bench/cli_vs_coreutils.sh [BUILD_DIR] [ROUNDS]     (default build/release, 21)
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
rounds=${2:-21}
cbr="$build/cli/brisa-cbr"
launch="$build/bench/brisa-launch-pair"
folder=$(mktemp -d "${TMPDIR:-/tmp}/brisa-cli-bench.XXXXXX")
trap 'rm -rf "$folder"' EXIT

"$cbr" new "$folder/start.cbr"
"$build/bench/make_full_menu" "$folder/full.cbr"
for i in $(seq -w 1 500); do
    cp "$folder/start.cbr" "$folder/s$i.cbr"
    cp "$folder/full.cbr" "$folder/f$i.cbr"
done
files=("$folder"/[sf][0-9]*.cbr)
cat "${files[@]}" >/dev/null  # into the page cache

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== check of ${#files[@]} files ($(cat "${files[@]}" | wc -c) bytes) against cksum"
"$launch" --rounds "$rounds" cksum cksum "${files[@]}" ::: check "$cbr" check "${files[@]}" | tail -n 1
echo "== one full menu (423198 bytes) against cp of it"
"$launch" --rounds "$rounds" cp cp "$folder/full.cbr" "$folder/copy.cbr" ::: check "$cbr" check "$folder/full.cbr" |
    tail -n 1
"$launch" --rounds "$rounds" cp cp "$folder/full.cbr" "$folder/copy.cbr" ::: dump "$cbr" dump "$folder/full.cbr" |
    tail -n 1
echo "== --help against cp --help"
"$launch" --rounds "$rounds" "cp --help" cp --help ::: "--help" "$cbr" --help | tail -n 1
echo "== the launcher's floor"
"$launch" --rounds "$rounds" true true ::: true true | tail -n 1
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
