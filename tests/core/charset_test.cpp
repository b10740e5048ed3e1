/*
 * Checks KorvoCharSet_isCharMapped, which decides whether a UTF-16 code unit can be shown, and the
 * character lists that cover printable ASCII and the Katakana and Cyrillic blocks.
 */
#include <gtest/gtest.h>

#include "model/charset.h"
#include "model/records.h"

using namespace brisa;

TEST(CharSet, RangeBoundaries) {
    struct Case {
        char16_t c;
        bool accepted;
    };
    // Pairs on each side of every accepted range: 0x20..0x7E, 0x0400..0x04FF, 0x3040..0x30FF,
    // 0x3400..0x4DBF and 0x4E00..0x9FAF. Tab, line breaks, accented Latin letters, surrogates and
    // zero are refused.
    const Case cases[] = {
        {0x0020, true},  {0x007E, true},  {0x0009, false}, {0x000A, false}, {0x000D, false}, {0x007F, false},
        {0x00E9, false}, {0x00F1, false}, {0x00FC, false}, {0x03FF, false}, {0x0400, true},  {0x0416, true},
        {0x04FF, true},  {0x0500, false}, {0x3000, false}, {0x3001, false}, {0x3002, false}, {0x303F, false},
        {0x3040, true},  {0x309F, true},  {0x30A0, true},  {0x30A2, true},  {0x30FB, true},  {0x30FC, true},
        {0x30FF, true},  {0x3100, false}, {0x33FF, false}, {0x3400, true},  {0x4DBF, true},  {0x4DC0, false},
        {0x4DFF, false}, {0x4E00, true},  {0x9FAF, true},  {0x9FB0, false}, {0xD800, false}, {0xDFFF, false},
        {0xFFFD, false}, {0xFFFF, false}, {0x0000, false},
    };
    for (const auto& c : cases) {
        // The answer must not depend on the language argument, including 10 and 255.
        for (std::uint8_t language : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{7}, std::uint8_t{9},
                                      std::uint8_t{10}, std::uint8_t{255}}) {
            EXPECT_EQ(KorvoCharSet_isCharMapped(c.c, language), c.accepted)
                << "U+" << std::hex << static_cast<unsigned>(c.c) << " language " << std::dec << int(language);
        }
    }
}

TEST(CharSet, AcceptsExactlyTheControllersRepertoire) {
    int accepted = 0;
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        accepted += KorvoCharSet_isCharMapped(static_cast<char16_t>(c), 0) ? 1 : 0;
    }
    // 28047 is the sum of the widths of the five ranges probed above, 95 + 256 + 192 + 6592 +
    // 20912, so no code unit outside them is accepted.
    EXPECT_EQ(accepted, 28047);
}

TEST(CharSet, ListsCoverPrintableAsciiOnce) {
    // Together the three lists must hold each of 0x20..0x7E exactly once and nothing else below
    // 128.
    std::array<int, 128> seen{};
    for (char16_t c : symbolCharList) ++seen[c];
    for (char16_t c : numericCharList) ++seen[c];
    for (char16_t c : englishCharList) ++seen[c];
    for (unsigned c = 0; c < 128; ++c) {
        EXPECT_EQ(seen[c], (c >= 0x20 && c <= 0x7E) ? 1 : 0) << c;
    }
    EXPECT_EQ(katakanaCharList.front(), 0x30A0);
    EXPECT_EQ(katakanaCharList.back(), 0x30FF);
    EXPECT_EQ(cyrillicCharList.front(), 0x0400);
    EXPECT_EQ(cyrillicCharList.back(), 0x04FF);
}
