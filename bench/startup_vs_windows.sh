#!/usr/bin/env bash
# The editor's start-up next to two Qt 6 main windows of its size (588 x
# 700): an empty one and one holding a label (which, as any window with text,
# loads the system's fonts and draws a line). Each program runs from process
# start to its first idle moment after the first paint (bench/first_idle.h);
# the editor once with no file and once opening a menu of 40 pictures given
# on its command line. brisa-launch-pair starts each pair alternately,
# ROUNDS times, and times them from exec to exit with their peak memory; the
# medians of the ratios are the figures.
#   bench/startup_vs_windows.sh [BUILD_DIR] [ROUNDS] [PLATFORM]
# BUILD_DIR defaults to build/release, ROUNDS to 21. PLATFORM is offscreen
# (the default: no display at all) or x11: real windows on a private X server.
set -euo pipefail
rounds=${2:-21}
. "$(dirname "$0")/platform.sh"
start_up_bench "${1:-build/release}" "${3:-offscreen}"
bench=$build/bench
pair() { "$bench/brisa-launch-pair" --rounds "$rounds" "$@" | tail -n 1; }

echo "platform $QT_QPA_PLATFORM, $rounds rounds each, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
pair "launcher alone (true)" true ::: "true" true
pair "empty window" "$bench/empty_window" ::: "one-label window" "$bench/one_label_window"
pair "one-label window" "$bench/one_label_window" ::: "editor" "$bench/editor_startup"
pair "one-label window" "$bench/one_label_window" ::: "editor, 40-picture file" "$bench/editor_startup" "$work/full.cbr"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -rf "$work"
