#!/usr/bin/env bash
# The editor's start-up next to an empty Qt 6 main window of 588 x 700:
# each program runs from process start to its first idle moment after the
# first paint (bench/first_idle.h), timed from the outside, and reports its
# peak resident memory. The two alternate, ROUNDS times each; prints every
# round and the medians of the time and memory ratios.
#   bench/startup_vs_empty.sh [BUILD_DIR] [ROUNDS] [PLATFORM]
# BUILD_DIR defaults to build/release, ROUNDS to 15. PLATFORM is offscreen
# (the default: no display at all) or x11: both programs then show real
# windows on a private X server (Debian's xvfb, started and stopped here).
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
rounds=${2:-15}
platform=${3:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
case "$platform" in
offscreen)
    export QT_QPA_PLATFORM=offscreen
    ;;
x11)
    export QT_QPA_PLATFORM=xcb
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    export DISPLAY=$display
    for _ in $(seq 1 50); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    ;;
*)
    echo "unknown platform $platform (offscreen or x11)" >&2
    exit 2
    ;;
esac

now() { date +%s%N; }
run() {  # prints "milliseconds peak_kb"
    local start end rss
    start=$(now)
    rss=$("$1" 2>/dev/null | awk '/^peak_rss_kb/ { print $2 }')
    end=$(now)
    echo "$(((end - start) / 1000)) $rss" | awk '{ printf "%.1f %d\n", $1 / 1000, $2 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured run each brings the libraries and fonts into the caches.
run "$build/bench/empty_window" >/dev/null
run "$build/bench/editor_startup" >/dev/null

printf '%-6s %10s %10s %10s %10s %8s %8s\n' round "empty ms" "editor ms" "empty KB" "editor KB" "time" "memory"
lines=()
for round in $(seq 1 "$rounds"); do
    read -r emptyMs emptyKb < <(run "$build/bench/empty_window")
    read -r editorMs editorKb < <(run "$build/bench/editor_startup")
    line=$(awk -v r="$round" -v em="$emptyMs" -v ek="$emptyKb" -v dm="$editorMs" -v dk="$editorKb" 'BEGIN {
        printf "%-6s %10.1f %10.1f %10d %10d %8.2f %8.2f", r, em, dm, ek, dk, dm / em, dk / ek }')
    echo "$line"
    lines+=("$line")
done
printf '%s\n' "${lines[@]}" | awk '{ print $2 }' | median | xargs printf 'median empty %.1f ms, '
printf '%s\n' "${lines[@]}" | awk '{ print $3 }' | median | xargs printf 'editor %.1f ms; '
printf '%s\n' "${lines[@]}" | awk '{ print $4 }' | median | xargs printf 'empty %.0f KB, '
printf '%s\n' "${lines[@]}" | awk '{ print $5 }' | median | xargs printf 'editor %.0f KB\n'
printf '%s\n' "${lines[@]}" | awk '{ print $6 }' | median | xargs printf 'median ratios: time %.2f, '
printf '%s\n' "${lines[@]}" | awk '{ print $7 }' | median | xargs printf 'memory %.2f\n'
