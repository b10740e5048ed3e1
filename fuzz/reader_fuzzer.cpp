// libFuzzer target for the menu file reader. Whatever the bytes hold, the
// reader must fail cleanly or succeed; a menu it accepts must survive what the
// editor does next: show its names and save it again, and the saved file must
// read back to the same menu.
//
// Every record carries a CRC, so random mutations almost never get past the
// first check. The custom mutator below therefore reseals, most of the time,
// every record the mutated header points at and then the header itself, in
// the current or the earlier layout, so the fuzzer reaches the code behind
// the checks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "model/menu.h"
#include "model/product_image.h"
#include "model/utility.h"

namespace {

using namespace brisa;

// The start-up menu without the default pictures (they need Qt to decode);
// every input starts from the same state, so a crash reproduces.
const Menu& startupMenu() {
    static const Menu menu = Menu::startup({});
    return menu;
}

void decodeNames(const Menu& menu) {
    std::size_t total = 0;
    for (const Product& product : menu.library->products) {
        for (const auto& name : product.names) {
            total += Utility_convertUnicodeToUtf8(Utility_convertUtf8ToUnicode(name)).size();
        }
    }
    for (const auto& language : menu.groups->groupNames) {
        for (const auto& name : language) {
            total += Utility_convertUnicodeToUtf8(Utility_convertUtf8ToUnicode(name)).size();
        }
    }
    if (total > static_cast<std::size_t>(kProductCount * kLanguageCount * kProductNameBytes * 3 +
                                         kLanguageCount * kGroupSlots * kGroupNameBytes * 3)) {
        __builtin_trap();  // more text than the fields can hold
    }
}

// Recomputes the CRC leading the record of `size` bytes at `offset`, if the
// record lies inside the data.
void reseal(std::uint8_t* data, std::size_t dataSize, std::int64_t offset, std::size_t size) {
    if (offset <= 0 || static_cast<std::uint64_t>(offset) > dataSize || dataSize - static_cast<std::size_t>(offset) < size) {
        return;
    }
    std::uint8_t* record = data + offset;
    const std::uint16_t crc = Utility_getCRC16(record + 2, size - 2);
    std::memcpy(record, &crc, sizeof crc);
}

void resealAll(std::uint8_t* data, std::size_t size, bool earlier) {
    const std::size_t headerBytes = earlier ? kEarlierHeaderBytes : kHeaderBytes;
    if (size < headerBytes) {
        return;
    }
    const auto field = [&](std::size_t at) {
        std::int32_t value = 0;
        std::memcpy(&value, data + at, sizeof value);
        return static_cast<std::int64_t>(value);
    };
    reseal(data, size, field(offsetof(ProductLibrary, configOffset)), kMenuConfigBytes);
    for (std::size_t i = 0; i < kProductCount; ++i) {
        reseal(data, size, field(offsetof(ProductLibrary, productOffsets) + 4 * i), kProductBytes);
    }
    for (std::size_t k = 0; k < kMaxImages; ++k) {
        reseal(data, size, field(offsetof(ProductLibrary, iconOffsets) + 4 * k), kIconBytes);
    }
    if (!earlier) {
        reseal(data, size, field(offsetof(ProductLibrary, laneProductsOffset)), kLaneProductsBytes);
    }
    reseal(data, size, field(offsetof(ProductLibrary, groupsOffset)), kGroupsBytes);
    const std::uint16_t crc = Utility_getCRC16(data + 2, headerBytes - 2);
    std::memcpy(data, &crc, sizeof crc);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    // One mutation in eight keeps its broken CRCs, so the checks themselves
    // stay covered too.
    switch (seed % 8) {
    case 0: break;
    case 1: resealAll(data, size, true); break;
    default: resealAll(data, size, false); break;
    }
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Menu menu;
    menu = startupMenu();
    const ReadResult result = readMenuBytes(std::span<const std::uint8_t>(data, size), *menu.library, *menu.groups,
                                            menu.images);
    if (!result.ok) {
        // A failed read leaves the menu as it was.
        if (!(menu == startupMenu())) {
            __builtin_trap();
        }
        return 0;
    }
    if (menu.images.count() < 1 || menu.images.count() > kMaxImages || menu.groups->groupCount > kMaxUserGroups) {
        __builtin_trap();
    }
    decodeNames(menu);

    const std::vector<std::uint8_t> saved = buildMenuFile(*menu.library, *menu.groups, menu.images);
    static Menu reread;
    reread = startupMenu();
    const ReadResult again = readMenuBytes(saved, *reread.library, *reread.groups, reread.images);
    if (!again.ok || !again.hasLaneRecord || !(reread == menu)) {
        __builtin_trap();
    }
    return 0;
}
