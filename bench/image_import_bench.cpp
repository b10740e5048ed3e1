// Importing a 12-megapixel photograph (JPEG, 4000 x 3000) and a 12-megapixel
// PNG with alpha into one product image, in-process, and as a whole process
// next to `vipsthumbnail PICTURE --size 70x70! -o out.png` in the same run;
// also a 100-megapixel PNG with alpha (10000 x 10000), for the peak memory
// of a picture far beyond Qt's readers' allocation limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include <QImage>
#include <QPainter>
#include <QLinearGradient>
#include <QRadialGradient>

#include "imaging/image_import.h"
#include "tests/imaging/png_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A photograph-like picture: smooth gradients, shapes and fine noise, so the
// JPEG is as large as a camera's (several megabytes) and the PNG does not
// compress to nothing.
QImage drawPicture(bool alpha) {
    QImage picture(kWidth, kHeight, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(alpha ? QColor(0, 0, 0, 0) : QColor(90, 120, 160));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, kHeight);
        sky.setColorAt(0, QColor(40, 90, 200, alpha ? 255 : 255));
        sky.setColorAt(1, QColor(250, 200, 120, 255));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sky);
        painter.drawEllipse(QRectF(200, 150, kWidth - 400, kHeight - 300));
        QRadialGradient sun(2600, 1200, 900);
        sun.setColorAt(0, QColor(255, 240, 180, 230));
        sun.setColorAt(1, QColor(255, 120, 0, 0));
        painter.setBrush(sun);
        painter.drawRect(0, 0, kWidth, kHeight);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = line[x];
            const auto channel = [&](int value) { return std::clamp(value + noise(random), 0, 255); };
            line[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), qAlpha(p));
        }
    }
    return picture;
}

struct Pictures {
    fs::path folder;
    std::string jpeg;
    std::string png;
    Pictures() {
        folder = fs::temp_directory_path() / ("brisa-import-bench-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        jpeg = (folder / "photo.jpg").string();
        png = (folder / "cutout.png").string();
        drawPicture(false).save(QString::fromStdString(jpeg), "jpg", 92);
        drawPicture(true).save(QString::fromStdString(png), "png");
    }
    ~Pictures() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

const Pictures& pictures() {
    static const Pictures made;
    return made;
}

// 10000 x 10000 with alpha, written row by row (it is never whole in memory
// here either): an opaque ellipse of gradients with a pattern of fine
// lines, transparent around it. Made only when a benchmark asks for it.
const std::string& hundredMegapixels() {
    static const std::string file = [] {
        constexpr int kSide = 10000;
        const std::string path = (pictures().folder / "large.png").string();
        brisa::test::PngLayout layout{kSide, kSide, PNG_COLOR_TYPE_RGB_ALPHA};
        brisa::test::writePng(path, layout, [](int y, std::uint8_t* row) {
            const double dy = (y - kSide / 2.0) / (kSide * 0.45);
            for (int x = 0; x < kSide; ++x, row += 4) {
                const double dx = (x - kSide / 2.0) / (kSide * 0.48);
                const bool inside = dx * dx + dy * dy <= 1.0;
                const bool line = (x + 3 * y) % 97 < 2;
                row[0] = static_cast<std::uint8_t>(line ? 20 : 40 + x * 200 / kSide);
                row[1] = static_cast<std::uint8_t>(line ? 20 : 90 + y * 150 / kSide);
                row[2] = static_cast<std::uint8_t>(line ? 20 : 210 - (x + y) * 100 / (2 * kSide));
                row[3] = inside ? 255 : 0;
            }
        });
        return path;
    }();
    return file;
}

const std::string& pictureFor(int which) {
    return which == 0 ? pictures().jpeg : which == 1 ? pictures().png : hundredMegapixels();
}

const char* labelFor(int which) {
    return which == 0 ? "jpeg 4000x3000" : which == 1 ? "png+alpha 4000x3000" : "png+alpha 10000x10000";
}

void BM_Import(benchmark::State& state) {
    const std::string& file = pictureFor(static_cast<int>(state.range(0)));
    state.SetLabel(labelFor(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        brisa::imaging::ImportResult result = brisa::imaging::importImageFile(file);
        if (!result.image) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

// Runs `args` as a process; wall time from spawn to exit, and the program's
// peak resident set as GNU time reports it. A child spawned from this large
// process would inherit its peak in ru_maxrss, so the small `time` process
// starts the program and measures it.
ProcessRun runProcess(const std::vector<std::string>& program) {
    const std::string peakFile = (pictures().folder / "peak.txt").string();
    std::vector<std::string> args = {"/usr/bin/time", "-f", "%M", "-o", peakFile};
    args.insert(args.end(), program.begin(), program.end());
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return run;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double kilobytes = 0;
    if (FILE* peak = std::fopen(peakFile.c_str(), "r")) {
        run.ok = std::fscanf(peak, "%lf", &kilobytes) == 1;
        std::fclose(peak);
    }
    run.peakMegabytes = kilobytes / 1024.0;
    run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration runs both programs on the same picture, alternating; the
// counters are medians and their ratios (ours / vipsthumbnail).
void BM_WholeProcessVersusVipsthumbnail(benchmark::State& state) {
    const std::string& file = pictureFor(static_cast<int>(state.range(0)));
    state.SetLabel(labelFor(static_cast<int>(state.range(0))));
    const std::string vips = BRISA_VIPSTHUMBNAIL;
    if (vips.empty()) {
        state.SkipWithError("vipsthumbnail not found (Debian: libvips-tools)");
        return;
    }
    const std::string ours = (pictures().folder / "ours.png").string();
    const std::string theirs = (pictures().folder / "vips.png").string();
    std::vector<double> ourTimes, vipsTimes, ourPeaks, vipsPeaks;
    for (auto _ : state) {
        const ProcessRun a = runProcess({BRISA_IMPORT_ONE, file, ours});
        const ProcessRun b = runProcess({vips, file, "--size", "70x70!", "-o", theirs});
        if (!a.ok || !b.ok) {
            state.SkipWithError(a.ok ? "vipsthumbnail failed" : "brisa-import-one failed");
            return;
        }
        state.SetIterationTime(a.seconds);
        ourTimes.push_back(a.seconds);
        vipsTimes.push_back(b.seconds);
        ourPeaks.push_back(a.peakMegabytes);
        vipsPeaks.push_back(b.peakMegabytes);
    }
    state.counters["ours_ms"] = median(ourTimes) * 1000;
    state.counters["vips_ms"] = median(vipsTimes) * 1000;
    state.counters["time_ratio"] = median(ourTimes) / median(vipsTimes);
    state.counters["ours_peak_MB"] = median(ourPeaks);
    state.counters["vips_peak_MB"] = median(vipsPeaks);
    state.counters["memory_ratio"] = median(ourPeaks) / median(vipsPeaks);
}
BENCHMARK(BM_WholeProcessVersusVipsthumbnail)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeProcessVersusVipsthumbnail)->Arg(2)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
