// libFuzzer target for the menu file reader, on bytes in memory. Whatever the
// bytes hold, the reader must fail cleanly or succeed; a menu it accepts must
// survive what the editor does next: show its names and save it again, and
// the saved file must read back to the same menu (reader_fuzz_support.h).
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/reader_fuzz_support.h"

using namespace brisa;

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return fuzz::resealingMutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadResult result = readMenuBytes(std::span<const std::uint8_t>(data, size), fuzz::startupMenu());
    fuzz::checkRead(result);
    return 0;
}
