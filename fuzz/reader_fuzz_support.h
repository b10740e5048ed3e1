// What both reader fuzzers share: the menu every input starts from, the
// checks on what a read leaves behind, and the mutator that reseals CRCs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "model/menu.h"
#include "model/product_image.h"
#include "model/utility.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace brisa::fuzz {

// The start-up menu without the default pictures (they need Qt to decode);
// every input starts from the same state, so a crash reproduces.
inline const Menu& startupMenu() {
    static const Menu menu = Menu::startup({});
    return menu;
}

inline void decodeNames(const Menu& menu) {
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

// `result` is what reading over startupMenu() gave. A failed read gives no
// menu. A menu the reader accepts has 1..40 images and at most 7 user
// groups, decodes all its names, and saves to a file that reads back to a
// menu that saves to exactly the same bytes, with the same pictures.
inline void checkRead(const ReadResult& result) {
    if (result.ok != result.menu.has_value()) {
        __builtin_trap();
    }
    if (!result.ok) {
        return;
    }
    const Menu& menu = *result.menu;
    if (menu.images.count() < 1 || menu.images.count() > kMaxImages || menu.groups->groupCount > kMaxUserGroups) {
        __builtin_trap();
    }
    decodeNames(menu);

    const std::vector<std::uint8_t> file = buildMenuFile(menu);
    const ReadResult again = readMenuBytes(file, startupMenu());
    if (!again.ok || !again.hasLaneRecord || !again.menu || buildMenuFile(*again.menu) != file ||
        !(again.menu->images == menu.images)) {
        __builtin_trap();
    }
}

// Recomputes the CRC leading the record of `size` bytes at `offset`, if the
// record lies inside the data.
inline void reseal(std::uint8_t* data, std::size_t dataSize, std::int64_t offset, std::size_t size) {
    if (offset <= 0 || static_cast<std::uint64_t>(offset) > dataSize ||
        dataSize - static_cast<std::size_t>(offset) < size) {
        return;
    }
    std::uint8_t* record = data + offset;
    const std::uint16_t crc = Utility_getCRC16(record + 2, size - 2);
    std::memcpy(record, &crc, sizeof crc);
}

inline void resealAll(std::uint8_t* data, std::size_t size, bool earlier) {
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

// Every record carries a CRC, so random mutations almost never get past the
// first check. This mutates as libFuzzer does and then, seven times in
// eight, reseals every record the header points at and the header itself,
// in the current or (one in eight) the earlier layout. The remaining eighth
// keeps its broken CRCs, so the checks themselves stay covered too.
inline std::size_t resealingMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    switch (seed % 8) {
    case 0: break;
    case 1: resealAll(data, size, true); break;
    default: resealAll(data, size, false); break;
    }
    return size;
}

}  // namespace brisa::fuzz
