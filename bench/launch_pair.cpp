// brisa-launch-pair: times two commands against each other, whole processes,
// alternately, and prints the medians and the median of their ratios.
//
//   brisa-launch-pair [--rounds N] [--warmup N] [--show-output] [--rounds-table]
//                     LABEL_A COMMAND_A [ARG...] ::: LABEL_B COMMAND_B [ARG...]
//
// A is the reference, B the command measured against it. Each round runs A,
// then B, each started with posix_spawn (no shell: the command is executed
// directly, found on PATH) and reaped with wait4, which gives its peak
// resident memory; the wall time runs from just before the spawn to just
// after the reaping. Standard output goes to /dev/null unless --show-output
// (and standard error too: the commands must succeed, a non-zero exit stops
// the run). The warm-up rounds (1 by default) are not counted; they bring
// programs and files into the caches.
//
// The launcher is linked statically and stays small, so its own cost stays
// far below a millisecond and its memory out of the child's peak: a spawned
// child's peak counts the launcher's memory until the child's exec (see
// README.md). `brisa-launch-pair ... true ::: ... true` shows that floor.
//
// Output, one "key value" line each, then a summary line:
//   a_ms_median, b_ms_median, a_kb_median, b_kb_median, time_ratio_median,
//   memory_ratio_median
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
    std::string label;
    std::vector<char*> argv;  // null-terminated
};

struct Sample {
    double ms = 0;
    long kb = 0;
};

[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr,
                 "brisa-launch-pair: %s\n"
                 "usage: brisa-launch-pair [--rounds N] [--warmup N] [--show-output] [--rounds-table]\n"
                 "                         LABEL_A COMMAND_A [ARG...] ::: LABEL_B COMMAND_B [ARG...]\n",
                 problem);
    std::exit(2);
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Sample run(const Command& command, bool showOutput) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!showOutput) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    const double start = now();
    const int spawned = posix_spawnp(&child, command.argv[0], &actions, nullptr, command.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "brisa-launch-pair: cannot run %s: %s\n", command.argv[0], std::strerror(spawned));
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
    }
    const double end = now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "brisa-launch-pair: %s (%s) failed with status %d\n", command.label.c_str(),
                     command.argv[0], WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        std::exit(1);
    }
    return Sample{end - start, usage.ru_maxrss};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000) {
        usage("a count must be a whole number");
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char* argv[]) {
    int rounds = 21;
    int warmup = 1;
    bool showOutput = false;
    bool table = false;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string option = argv[i];
        if (option == "--rounds" && i + 1 < argc) {
            rounds = number(argv[++i]);
        } else if (option == "--warmup" && i + 1 < argc) {
            warmup = number(argv[++i]);
        } else if (option == "--show-output") {
            showOutput = true;
        } else if (option == "--rounds-table") {
            table = true;
        } else {
            usage(("unknown option " + option).c_str());
        }
    }
    if (rounds < 1) {
        usage("at least one round");
    }
    Command commands[2];
    for (int c = 0; c < 2; ++c) {
        if (i + 1 >= argc) {
            usage("each side needs a label and a command");
        }
        commands[c].label = argv[i++];
        for (; i < argc && std::strcmp(argv[i], ":::") != 0; ++i) {
            commands[c].argv.push_back(argv[i]);
        }
        if (commands[c].argv.empty()) {
            usage("each side needs a label and a command");
        }
        commands[c].argv.push_back(nullptr);
        if (c == 0) {
            if (i == argc) {
                usage("':::' must separate the two commands");
            }
            ++i;
        }
    }

    for (int w = 0; w < warmup; ++w) {
        run(commands[0], showOutput);
        run(commands[1], showOutput);
    }
    std::vector<double> ms[2];
    std::vector<double> kb[2];
    std::vector<double> timeRatio;
    std::vector<double> memoryRatio;
    if (table) {
        std::printf("%-6s %12s %12s %10s %10s %8s %8s\n", "round", (commands[0].label + " ms").c_str(),
                    (commands[1].label + " ms").c_str(), "a KB", "b KB", "time", "memory");
    }
    for (int r = 0; r < rounds; ++r) {
        const Sample a = run(commands[0], showOutput);
        const Sample b = run(commands[1], showOutput);
        ms[0].push_back(a.ms);
        ms[1].push_back(b.ms);
        kb[0].push_back(static_cast<double>(a.kb));
        kb[1].push_back(static_cast<double>(b.kb));
        timeRatio.push_back(b.ms / a.ms);
        memoryRatio.push_back(static_cast<double>(b.kb) / static_cast<double>(a.kb));
        if (table) {
            std::printf("%-6d %12.2f %12.2f %10ld %10ld %8.2f %8.2f\n", r + 1, a.ms, b.ms, a.kb, b.kb, b.ms / a.ms,
                        static_cast<double>(b.kb) / static_cast<double>(a.kb));
        }
    }
    std::printf("a_label %s\nb_label %s\nrounds %d\n", commands[0].label.c_str(), commands[1].label.c_str(), rounds);
    std::printf("a_ms_median %.3f\nb_ms_median %.3f\n", median(ms[0]), median(ms[1]));
    std::printf("a_kb_median %.0f\nb_kb_median %.0f\n", median(kb[0]), median(kb[1]));
    std::printf("time_ratio_median %.3f\nmemory_ratio_median %.3f\n", median(timeRatio), median(memoryRatio));
    std::printf("%s %.2f ms, %s %.2f ms: time %.2fx, memory %.2fx (%d rounds, medians)\n", commands[0].label.c_str(),
                median(ms[0]), commands[1].label.c_str(), median(ms[1]), median(timeRatio), median(memoryRatio),
                rounds);
    return 0;
}
