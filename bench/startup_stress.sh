#!/usr/bin/env bash
# The editor started many times over with every core kept busy: each start
# must reach its window (first paint, then idle: bench/first_idle.h), close
# as a user closes it ("Save menu file?" answered No) and exit with status 0
# within 10 seconds. Every other start opens a menu of 40 pictures given on
# the command line. Prints each failure as it happens (its standard error is
# kept in a folder named at the end), then the count of each outcome, the
# median, 90th percentile and longest time of a start, and the load.
#   bench/startup_stress.sh [BUILD_DIR] [STARTS] [PLATFORM]
# BUILD_DIR defaults to build/release, STARTS to 1000, PLATFORM to offscreen
# (or x11: a private X server). Exit status 1 when any start failed.
set -euo pipefail
starts=${2:-1000}
. "$(dirname "$0")/platform.sh"
start_up_bench "${1:-build/release}" "${3:-offscreen}"
# A copy of its own, so that a rebuild during the run changes nothing.
cp "$build/bench/editor_startup" "$work/editor_startup"
failures=$work/failures
mkdir "$failures"

# One busy loop per core, for the whole run.
busy=()
for _ in $(seq 1 "$(nproc)"); do
    (while :; do :; done) &
    busy+=($!)
done
stop_busy() { kill "${busy[@]}" 2>/dev/null || true; }
trap 'stop_busy; kill "${x_server:-}" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM

echo "platform $QT_QPA_PLATFORM, $(nproc) busy loops, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A outcomes=()
times=$work/times
: >"$times"
for n in $(seq 1 "$starts"); do
    file=()
    if ((n % 2 == 0)); then file=("$work/full.cbr"); fi
    start=$(date +%s%N)
    status=0
    timeout -k 2 10 "$work/editor_startup" --close "${file[@]}" >"$work/out" 2>"$work/err" || status=$?
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$times"
    reached=$(grep -c '^peak_rss_kb' "$work/out" || true)
    if ((status == 0 && reached == 1)); then
        outcome=ok
    elif ((status == 124 || status == 137)); then
        if ((reached == 1)); then outcome="idle reached, not closed within 10 s"; else outcome="no window and idle within 10 s"; fi
    elif ((status > 128)); then
        outcome="killed by signal $((status - 128))"
    else
        outcome="exit status $status"
    fi
    outcomes[$outcome]=$((${outcomes[$outcome]:-0} + 1))
    if [ "$outcome" != ok ]; then
        cp "$work/err" "$failures/start-$n.err"
        echo "start $n (${file[*]:-no file}): $outcome"
    fi
    if ((n % 100 == 0)); then echo "$n starts, load average $(cut -d' ' -f1 /proc/loadavg)"; fi
done
stop_busy

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
for outcome in "${!outcomes[@]}"; do printf '%6d  %s\n' "${outcomes[$outcome]}" "$outcome"; done
sort -n "$times" | awk '{ v[NR] = $1 / 1000 } END {
    printf "time of a start: median %.0f ms, 90th percentile %.0f ms, longest %.0f ms\n",
        v[int((NR + 1) / 2)], v[int(NR * 0.9 + 0.999)], v[NR] }'
if [ "${outcomes[ok]:-0}" != "$starts" ]; then
    echo "failed starts' standard error: $failures"
    exit 1
fi
rm -rf "$work"
