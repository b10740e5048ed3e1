#!/usr/bin/env bash
# Runs menu_file_bench with REPETITIONS repetitions of every benchmark, in
# random interleaving so a busy moment of the machine hits all of them alike,
# and prints each benchmark's median CPU time and its ratio to the median of
# BM_Memcpy (the same 423198 bytes) of the same run.
#   bench/ratios.sh [BUILD_DIR] [REPETITIONS] [FILTER]   (default build/release, 9, all)
set -euo pipefail
build=${1:-build/release}
repetitions=${2:-9}
filter=${3:-.}
"$build/bench/menu_file_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
    awk -F, '
        $1 ~ /_median"?$/ {
            name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
            cpu = $4; unit = $5; gsub(/"/, "", unit)
            scale = unit == "ns" ? 1 : unit == "us" ? 1e3 : unit == "ms" ? 1e6 : 1e9
            order[++n] = name; ns[name] = cpu * scale
        }
        END {
            printf "%-22s %14s %10s\n", "benchmark", "median CPU", "x memcpy"
            for (i = 1; i <= n; ++i) {
                printf "%-22s %11.1f us %10.1f\n", order[i], ns[order[i]] / 1e3, ns[order[i]] / ns["BM_Memcpy"]
            }
        }'
