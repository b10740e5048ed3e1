// Writing and reading a menu file with all 40 images, in memory and on disk,
// measured against memcpy of the same number of bytes. Every benchmark
// reports bytes processed, so the ratio to the memory limit can be read off.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "bench/full_menu.h"
#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "model/crc16.h"
#include "model/menu.h"
#include "model/product_image.h"
#include "model/utility.h"

namespace {

using namespace brisa;

constexpr std::size_t kFileBytes = menuFileSize(kMaxImages);

using bench::fullMenu;

// A folder of its own under the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() / ("brisa-bench-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFileBytes));
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<std::uint8_t> source(kFileBytes, 0x5A);
    std::vector<std::uint8_t> destination(kFileBytes);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), kFileBytes);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_Memcpy);

// The CRC over as many bytes as the largest file holds, through each path
// this processor can run; BM_Crc16 is the one Utility_getCRC16 uses.
template <std::uint16_t (*Update)(std::uint16_t, const void*, std::size_t)>
void crcBenchmark(benchmark::State& state, bool available = true) {
    if (!available) {
        state.SkipWithError("this processor lacks the instructions");
        return;
    }
    std::vector<std::uint8_t> bytes(kFileBytes);
    std::mt19937 random(1);
    for (std::uint8_t& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Update(0xFFFF, bytes.data(), bytes.size()));
    }
    setBytes(state);
}

void BM_Crc16(benchmark::State& state) { crcBenchmark<crc16::update>(state); }
BENCHMARK(BM_Crc16);
void BM_Crc16Sliced(benchmark::State& state) { crcBenchmark<crc16::updateSliced>(state); }
BENCHMARK(BM_Crc16Sliced);
void BM_Crc16Folded(benchmark::State& state) {
    crcBenchmark<crc16::updateFolded>(state, crc16::hasCarrylessMultiply());
}
BENCHMARK(BM_Crc16Folded);
void BM_Crc16FoldedWide(benchmark::State& state) {
    crcBenchmark<crc16::updateFoldedWide>(state, crc16::hasWideCarrylessMultiply());
}
BENCHMARK(BM_Crc16FoldedWide);
void BM_Crc16Bytewise(benchmark::State& state) { crcBenchmark<crc16::updateBytewise>(state); }
BENCHMARK(BM_Crc16Bytewise);

// The 40 pictures of a full menu to icon pixels and back (196000 pixels).
void BM_PixelsToIcons(benchmark::State& state) {
    Menu menu = fullMenu();
    std::vector<Icon> icons(kMaxImages);
    for (auto _ : state) {
        for (int k = 0; k < kMaxImages; ++k) {
            iconFromImage(menu.images.at(k), icons[static_cast<std::size_t>(k)]);
        }
        benchmark::DoNotOptimize(icons.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_PixelsToIcons);

void BM_IconsToPixels(benchmark::State& state) {
    Menu menu = fullMenu();
    std::vector<Icon> icons(kMaxImages);
    for (int k = 0; k < kMaxImages; ++k) {
        iconFromImage(menu.images.at(k), icons[static_cast<std::size_t>(k)]);
    }
    std::vector<ProductImage> pictures(kMaxImages);
    for (auto _ : state) {
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            Utility_convertKorvoPixelsToRgb(&icons[k].pixels[0][0], pictures[k].rgb(),
                                            static_cast<std::size_t>(kImageSide) * kImageSide);
        }
        benchmark::DoNotOptimize(pictures.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_IconsToPixels);

void BM_BuildMenuFile(benchmark::State& state) {
    Menu menu = fullMenu();
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = buildMenuFile(*menu.library, *menu.groups, menu.images);
        benchmark::DoNotOptimize(bytes.data());
    }
    setBytes(state);
}
BENCHMARK(BM_BuildMenuFile);

void BM_ReadMenuBytes(benchmark::State& state) {
    Menu menu = fullMenu();
    const std::vector<std::uint8_t> bytes = buildMenuFile(*menu.library, *menu.groups, menu.images);
    for (auto _ : state) {
        const ReadResult result = readMenuBytes(bytes, menu);
        if (!result.ok) {
            state.SkipWithError(result.detail.c_str());
            break;
        }
    }
    setBytes(state);
}
BENCHMARK(BM_ReadMenuBytes);

// Includes creating the temporary file, fsync and the rename over the target;
// timed by the wall clock, since most of it is waiting for the disk.
void BM_WriteMenuFile(benchmark::State& state) {
    Menu menu = fullMenu();
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "menu.cbr";
    for (auto _ : state) {
        const FileResult result = writeMenuFile(file, *menu.library, *menu.groups, menu.images);
        if (!result.ok) {
            state.SkipWithError(result.message.c_str());
            break;
        }
    }
    setBytes(state);
}
BENCHMARK(BM_WriteMenuFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadMenuFile(benchmark::State& state) {
    Menu menu = fullMenu();
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "menu.cbr";
    if (const FileResult written = writeMenuFile(file, *menu.library, *menu.groups, menu.images); !written.ok) {
        state.SkipWithError(written.message.c_str());
        return;
    }
    for (auto _ : state) {
        const ReadResult result = readMenuFile(file, menu);
        if (!result.ok) {
            state.SkipWithError(result.detail.c_str());
            break;
        }
    }
    setBytes(state);
}
BENCHMARK(BM_ReadMenuFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
