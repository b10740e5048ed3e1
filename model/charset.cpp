/*
 * Builds the character tables the name editors offer and answers whether one UTF-16 code unit may
 * appear in a name. The ASCII tables are filled by constexpr helpers. KorvoCharSet_isCharMapped
 * searches those tables one by one, then tests a few Unicode blocks by range, and it never reads
 * the language.
 */
#include "model/charset.h"

#include <algorithm>

namespace brisa {

namespace {

template <std::size_t N>
constexpr std::array<char16_t, N> consecutive(char16_t first) {
    std::array<char16_t, N> list{};
    for (std::size_t i = 0; i < N; ++i) {
        list[i] = static_cast<char16_t>(first + i);
    }
    return list;
}

// Walks printable ASCII 0x20..0x7E, which is 95 codes, and keeps those that are neither digit nor
// letter: 95 - 10 - 52 = 33, exactly the array size, so n ends at 33.
constexpr std::array<char16_t, 33> makeSymbols() {
    std::array<char16_t, 33> list{};
    std::size_t n = 0;
    for (char16_t c = 0x20; c <= 0x7E; ++c) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!digit && !letter) {
            list[n++] = c;
        }
    }
    return list;
}

constexpr std::array<char16_t, 52> makeLetters() {
    std::array<char16_t, 52> list{};
    // Capitals fill indexes 0..25 and small letters fill 26..51, so the list is not in code order.
    for (int i = 0; i < 26; ++i) {
        list[static_cast<std::size_t>(i)] = static_cast<char16_t>(u'A' + i);
        list[static_cast<std::size_t>(26 + i)] = static_cast<char16_t>(u'a' + i);
    }
    return list;
}

template <std::size_t N>
bool contains(const std::array<char16_t, N>& list, char16_t c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Unsigned 16-bit range test: c - first <= span, wrapping below `first`.
constexpr bool inRange(char16_t c, char16_t first, char16_t last) {
    // For example, with c = 0x3000 and first = 0x3040, the difference wraps to 0xFFC0, which is
    // above the span 0x5F, so one comparison rejects codes on both sides.
    return static_cast<std::uint16_t>(c - first) <= static_cast<std::uint16_t>(last - first);
}

}  // namespace

const std::array<char16_t, 33> symbolCharList = makeSymbols();
const std::array<char16_t, 10> numericCharList = consecutive<10>(u'0');
const std::array<char16_t, 52> englishCharList = makeLetters();
const std::array<char16_t, 96> katakanaCharList = consecutive<96>(0x30A0);
const std::array<char16_t, 256> cyrillicCharList = consecutive<256>(0x0400);

bool KorvoCharSet_isCharMapped(char16_t c, std::uint8_t /*language*/) {
    // The three ASCII tables together cover all 95 printable codes by linear search. Anything else
    // passes only if it falls in one of the listed blocks.
    return contains(symbolCharList, c) || contains(numericCharList, c) || contains(englishCharList, c) ||
           inRange(c, 0x3040, 0x309F)     // Hiragana
           || inRange(c, 0x30A0, 0x30FF)  // Katakana
           || inRange(c, 0x3400, 0x4DBF)  // CJK Extension A
           || inRange(c, 0x4E00, 0x9FAF)  // CJK Unified Ideographs, as far as the controller's font goes
           || inRange(c, 0x0400, 0x04FF); // Cyrillic
}

}  // namespace brisa
