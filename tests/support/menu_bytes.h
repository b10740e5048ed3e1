// Menu files as bytes, reshaped for tests and fuzzing seeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/records.h"
#include "model/utility.h"

namespace brisa::test {

using Bytes = std::vector<std::uint8_t>;

template <typename T>
T peekAt(const Bytes& bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

template <typename T>
void pokeAt(Bytes& bytes, std::size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The same menu in the earlier layout: a 332-byte header without the lane
// record's offset (its CRC over bytes 2..331), the records right behind it
// in the order the writer uses, and no lane record. `current` must be a
// well-formed file of the current layout.
inline Bytes earlierLayoutOf(const Bytes& current) {
    const auto header = [&](std::size_t field) {
        return static_cast<std::size_t>(peekAt<std::int32_t>(current, field));
    };
    const int imageCount = current[header(offsetof(ProductLibrary, configOffset)) + offsetof(MenuConfig, imageCount)];
    Bytes out(current.begin(), current.begin() + kEarlierHeaderBytes);
    // Copies the record at the position the header field `field` gives to the
    // end of `out` and points the field there.
    const auto move = [&](std::size_t field, std::size_t size) {
        const std::size_t from = header(field);
        const std::size_t to = out.size();
        pokeAt(out, field, static_cast<std::int32_t>(to));
        out.resize(to + size);
        std::memcpy(out.data() + to, current.data() + from, size);
    };
    move(offsetof(ProductLibrary, configOffset), kMenuConfigBytes);
    for (std::size_t i = 0; i < kProductCount; ++i) {
        move(offsetof(ProductLibrary, productOffsets) + 4 * i, kProductBytes);
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(imageCount); ++k) {
        move(offsetof(ProductLibrary, iconOffsets) + 4 * k, kIconBytes);
    }
    move(offsetof(ProductLibrary, groupsOffset), kGroupsBytes);
    pokeAt(out, 0, Utility_getCRC16(out.data() + 2, kEarlierHeaderBytes - 2));
    return out;
}

}  // namespace brisa::test
