// libFuzzer target for the menu file reader as the editor's Open and the
// command-line tool use it: through a file on disk (readMenuFile), whose
// stream seeks and short reads differ from reading memory. Each input is
// written to a file of its own, read from there, and must give exactly what
// reading the same bytes from memory gives (result, message, layout and
// menu), besides passing the checks of reader_fuzz_support.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "fuzz/reader_fuzz_support.h"

#include <unistd.h>

using namespace brisa;

namespace {

// One file per fuzzing process, removed again after each input: libFuzzer
// may end the process without running exit handlers, so nothing may wait
// for them. Only a crashing input stays behind, beside its artifact.
std::filesystem::path inputFile() {
    return std::filesystem::temp_directory_path() / ("brisa-file-fuzz-" + std::to_string(::getpid()) + ".cbr");
}

void writeInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    file.close();
    if (!file) {
        __builtin_trap();  // the fuzzer's own disk trouble, not a finding; stop loudly
    }
}

bool sameResult(const ReadResult& a, const ReadResult& b) {
    return a.ok == b.ok && a.message == b.message && a.detail == b.detail && a.layout == b.layout &&
           a.hasLaneRecord == b.hasLaneRecord && a.menu.has_value() == b.menu.has_value() &&
           (!a.menu || *a.menu == *b.menu);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return fuzz::resealingMutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = inputFile();
    writeInput(path, data, size);

    const ReadResult file = readMenuFile(path, fuzz::startupMenu());
    std::error_code ec;
    std::filesystem::remove(path, ec);
    const ReadResult memory = readMenuBytes(std::span<const std::uint8_t>(data, size), fuzz::startupMenu());
    if (!sameResult(file, memory)) {
        __builtin_trap();
    }
    fuzz::checkRead(file);
    return 0;
}
