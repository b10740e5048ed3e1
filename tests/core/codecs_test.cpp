/*
 * Checks the byte-level conversions the menu file relies on. These are the 16-bit CRC in each of
 * its implementations, and UTF-16 to UTF-8 and back within fixed-size name fields. They also cover
 * second counts to clock texts and back, and 24-bit colours to the 15-bit pixel format in single
 * and whole-picture forms. The CRC tests take crc16::updateBytewise as the reference and compare
 * every other path the processor offers against it. Pixel and time tests sweep whole value ranges,
 * so one wrong value anywhere fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menufile/menu_writer.h"
#include "model/crc16.h"
#include "model/records.h"
#include "model/utility.h"

using namespace brisa;

namespace {

std::uint16_t crcOf(const std::string& text) { return Utility_getCRC16(text.data(), text.size()); }

}  // namespace

TEST(Crc16, PublishedCheckValues) {
    // "123456789" is the usual check input for a CRC; 0x4B37 is the expected result when the CRC
    // starts from 0xFFFF.
    EXPECT_EQ(crcOf("123456789"), 0x4B37);
    EXPECT_EQ(crcOf("abc"), 0x5749);
    // An empty input returns the start value unchanged, so no final inversion is applied.
    EXPECT_EQ(crcOf(""), 0xFFFF);
    EXPECT_EQ(l_Crc16Table[1], 0xC0C1);
    EXPECT_EQ(l_Crc16Table[0], 0x0000);
}

TEST(Crc16, ASingleChangedBitChangesTheCrc) {
    // 9816 bytes, the length an icon record's CRC covers (bytes 2..9817).
    std::string bytes(9816, '\x5A');
    const std::uint16_t before = crcOf(bytes);
    // Flipping only the low bit of one byte in the middle must still change the result.
    bytes[4000] = static_cast<char>(bytes[4000] ^ 0x01);
    EXPECT_NE(crcOf(bytes), before);
}

// Every way of computing the CRC this processor can run, by name.
struct CrcPath {
    const char* name;
    // Takes the running CRC, the data and its length and returns the new CRC, so calls can
    // continue where an earlier one stopped.
    std::uint16_t (*update)(std::uint16_t, const void*, std::size_t);
};

std::vector<CrcPath> crcPaths() {
    // The sliced path and crc16::update are always listed; the folded paths are added only when
    // the processor reports the matching carry-less multiply support.
    std::vector<CrcPath> paths = {{"sliced", crc16::updateSliced}, {"chosen", crc16::update}};
    if (crc16::hasCarrylessMultiply()) {
        paths.push_back({"folded", crc16::updateFolded});
    }
    if (crc16::hasWideCarrylessMultiply()) {
        paths.push_back({"folded wide", crc16::updateFoldedWide});
    }
    return paths;
}

TEST(Crc16, EveryPathGivesTheCheckValue) {
    for (const CrcPath& path : crcPaths()) {
        // An empty input must return the incoming CRC on every path.
        EXPECT_EQ(path.update(0xFFFF, "123456789", 9), 0x4B37) << path.name;
        EXPECT_EQ(path.update(0xFFFF, "", 0), 0xFFFF) << path.name;
    }
    // The byte-at-a-time form is held to the same check value, since the later tests use it as the
    // reference.
    EXPECT_EQ(crc16::updateBytewise(0xFFFF, "123456789", 9), 0x4B37);
}

// Lengths around every block size of the fast paths (8, 16, 64, 128, 256
// bytes), every start alignment, and a CRC carried over from earlier bytes.
TEST(Crc16, EveryPathMatchesTheByteAtATimeDefinition) {
    // Fixed seed, so a failure repeats with the same bytes.
    std::mt19937 random(7);
    // The 16 extra bytes let every offset from 0 to 15 still read up to 700 bytes.
    std::vector<std::uint8_t> bytes(16 + 700);
    for (std::uint8_t& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    for (const CrcPath& path : crcPaths()) {
        for (std::size_t offset = 0; offset < 16; ++offset) {
            for (std::size_t count = 0; count <= 700; ++count) {
                const std::uint8_t* data = bytes.data() + offset;
                // ASSERT stops at the first mismatch instead of reporting up to 4 paths x 16
                // offsets x 701 lengths x 2 starts failures.
                ASSERT_EQ(path.update(0xFFFF, data, count), crc16::updateBytewise(0xFFFF, data, count))
                    << path.name << ", " << count << " bytes at offset " << offset;
                // A start other than 0xFFFF checks that a path continues from the incoming CRC
                // rather than resetting it.
                ASSERT_EQ(path.update(0x1D0F, data, count), crc16::updateBytewise(0x1D0F, data, count))
                    << path.name << ", " << count << " bytes at offset " << offset << ", carried CRC";
            }
        }
    }
}

TEST(Crc16, EveryPathMatchesOnWholeFilesAndTheirRecords) {
    // A full menu file as the writer builds it gives a length far beyond every block size of the
    // fast paths.
    Menu menu = test::defaultMenu(39);
    const std::vector<std::uint8_t> file = buildMenuFile(*menu.library, *menu.groups, menu.images);
    const std::uint16_t whole = crc16::updateBytewise(0xFFFF, file.data(), file.size());
    // One icon record as the reader checks it: bytes 2..9817, an odd start.
    const std::uint8_t* icon = file.data() + 28032 + 2;
    const std::uint16_t iconCrc = crc16::updateBytewise(0xFFFF, icon, kIconBytes - 2);
    // The record's first two bytes hold its CRC low byte first, and it must equal the reference
    // CRC over the rest of the record.
    EXPECT_EQ(iconCrc, file[28032] | file[28033] << 8);
    for (const CrcPath& path : crcPaths()) {
        EXPECT_EQ(path.update(0xFFFF, file.data(), file.size()), whole) << path.name;
        // Starting one byte in moves the data off whatever alignment the buffer had.
        EXPECT_EQ(path.update(0xFFFF, file.data() + 1, file.size() - 1),
                  crc16::updateBytewise(0xFFFF, file.data() + 1, file.size() - 1))
            << path.name;
        EXPECT_EQ(path.update(0xFFFF, icon, kIconBytes - 2), iconCrc) << path.name;
    }
}

TEST(TextCodec, EncodesUtf16AsUtf8) {
    EXPECT_EQ(Utility_convertUnicodeToUtf8(u"ALL RECIPE"), "ALL RECIPE");
    const std::string katakana = Utility_convertUnicodeToUtf8(u"すべてのレシピ");
    // Seven Katakana characters at three UTF-8 bytes each give 21.
    EXPECT_EQ(katakana.size(), 21U);
    // Ten Cyrillic letters at two bytes each plus one space give 21.
    EXPECT_EQ(Utility_convertUnicodeToUtf8(u"ВСЕ РЕЦЕПТЫ").size(), 21U);
    EXPECT_EQ(Utility_convertUnicodeToUtf8(u"A\nB"), "A\nB");
    // A surrogate pair is one four-byte character; a lone surrogate is U+FFFD.
    EXPECT_EQ(Utility_convertUnicodeToUtf8(u"\U0001F35F"), "\xF0\x9F\x8D\x9F");
    // A high surrogate followed by an ordinary character becomes U+FFFD, which is EF BF BD in
    // UTF-8, and the following character is kept.
    EXPECT_EQ(Utility_convertUnicodeToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utility_convertUnicodeToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(TextCodec, LongTextsAreReturnedWhole) {
    const std::u16string text(500, u'Ж');
    // Each Ж takes two bytes, so 500 give 1000 with no cap on the output length.
    EXPECT_EQ(Utility_convertUnicodeToUtf8(text).size(), 1000U);
}

TEST(TextCodec, DecodesUpToTheZeroByteOrTheFieldEnd) {
    std::uint8_t field[8] = {'F', 'R', '\n', 'Y', 0, 'X', 'X', 'X'};
    // The field size comes from the array, 8 here; the zero byte at index 4 ends the text, and the
    // X bytes after it are ignored.
    EXPECT_EQ(Utility_convertUtf8ToUnicode(field), u"FR\nY");
    // No zero byte at all: the text stops at the end of the field.
    std::uint8_t full[4] = {'A', 'B', 'C', 'D'};
    EXPECT_EQ(Utility_convertUtf8ToUnicode(full), u"ABCD");
}

struct InvalidUtf8Case {
    const char* name;
    std::string bytes;
    std::u16string expected;
};

TEST(TextCodec, InvalidSequencesBecomeReplacementCharacters) {
    const std::u16string r(1, char16_t(0xFFFD));
    // Each broken piece yields replacement characters and decoding resumes at the next byte. The
    // overlong C0 AF gives two, while an encoded surrogate or a value above U+10FFFF gives just
    // one.
    const InvalidUtf8Case cases[] = {
        {"lone continuation", "A\x80" "B", u"A" + r + u"B"},
        {"overlong slash", "\xC0\xAF", r + r},
        {"truncated three-byte", "\xE3\x81", r},
        {"truncated then ascii", "\xE3\x81Z", r + u"Z"},
        {"encoded surrogate", "\xED\xA0\x80", r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r},
        {"invalid lead", "\xFF" "A", r + u"A"},
        {"valid four-byte", "\xF0\x9F\x8D\x9F", u"\U0001F35F"},
    };
    for (const auto& c : cases) {
        // A zero-filled, name-sized field, so each case ends at its own zero byte.
        std::uint8_t field[kProductNameBytes] = {};
        std::memcpy(field, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(Utility_convertUtf8ToUnicode(field), c.expected) << c.name;
    }
}

TEST(TextCodec, ATruncatedSequenceAtTheFieldEndStaysInsideTheField) {
    // The last byte of the field starts a three-byte character; the decoder
    // must not look past the field for its continuation bytes.
    std::uint8_t buffer[6] = {'A', 'B', 'C', 0xE3, 0x81, 0x82};
    // The length 4 limits the field to "ABC" and the lead byte E3; the 81 82 after it would
    // complete a valid character if they were read.
    EXPECT_EQ(Utility_convertUtf8ToUnicode(buffer, 4), u"ABC" + std::u16string(1, char16_t(0xFFFD)));
}

TEST(TextCodec, StoringAFieldClearsItAndKeepsAZeroByte) {
    std::uint8_t field[kGroupNameBytes];
    std::memset(field, 0xAB, sizeof field);
    // Returns true when the whole text fit.
    EXPECT_TRUE(Utility_storeTextField(field, u"LUNCH"));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field)), "LUNCH");
    // Every byte after the text is zeroed, not just one terminator, overwriting the 0xAB fill.
    for (std::size_t i = 5; i < sizeof field; ++i) {
        EXPECT_EQ(field[i], 0) << i;
    }

    // 27 bytes of text fit a 28-byte field, 28 do not.
    EXPECT_TRUE(Utility_storeTextField(field, std::u16string(27, u'A')));
    // Returns false when the text had to be cut, yet the field still ends in a zero byte.
    EXPECT_FALSE(Utility_storeTextField(field, std::u16string(28, u'A')));
    EXPECT_EQ(field[27], 0);
    EXPECT_EQ(field[26], 'A');

    // Ten three-byte characters need 30 bytes: the cut keeps nine whole ones.
    EXPECT_FALSE(Utility_storeTextField(field, std::u16string(10, u'ア')));
    // The 27 usable bytes hold exactly nine three-byte characters, and the cut leaves no partial
    // character behind.
    EXPECT_EQ(Utility_convertUtf8ToUnicode(field), std::u16string(9, u'ア'));
}

struct TimeCase {
    std::uint16_t seconds;
    const char* text;
    const char* minutesText;
};

TEST(TimeCodec, SecondsToTexts) {
    // Utility_getTimeString switches to hours:minutes:seconds from 3600 s on, while
    // Utility_getTimeString1 keeps counting minutes. For example, 65535 s is 18 h 12 min 15 s, or
    // 1092 min 15 s.
    const TimeCase cases[] = {
        {0, "00:00", "00:00"},       {75, "01:15", "01:15"},       {3599, "59:59", "59:59"},
        {3600, "01:00:00", "60:00"}, {3900, "01:05:00", "65:00"}, {5940, "01:39:00", "99:00"},
        {36000, "10:00:00", "600:00"}, {65535, "18:12:15", "1092:15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utility_getTimeString(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(Utility_getTimeString1(c.seconds), c.minutesText) << c.seconds;
    }
}

TEST(TimeCodec, TimeOfDayRoundTrip) {
    EXPECT_EQ(Utility_getTimeValue(65535), (TimeOfDay{18, 12, 15}));
    EXPECT_EQ(Utility_getTimeValue1(3661), (TimeOfDay{1, 1, 1}));
    // 23:59:59 is 86399 s, the largest value a day allows.
    EXPECT_EQ(Utility_getTimeSeconds(TimeOfDay{23, 59, 59}), 86399U);
    // Every seventh second count up to 65535 must come back unchanged after splitting and adding
    // up again.
    for (std::uint32_t s = 0; s <= 65535; s += 7) {
        ASSERT_EQ(Utility_getTimeSeconds(Utility_getTimeValue(static_cast<std::uint16_t>(s))), s);
    }
}

// Any field values: the sum is taken without overflow and held to the day,
// and both texts show those seconds, never a negative field.
TEST(TimeCodec, TimesOfDayBeyondTheirRangesSaturateToTheDay) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        TimeOfDay time;
        std::uint32_t seconds;
        const char* text;
        const char* minutesText;
    };
    // Totals above 86399 clamp to 86399 and totals below zero clamp to 0. A negative field is
    // accepted when the total stays in range: 1 h minus 1 min gives 3540 s.
    const Case cases[] = {
        {{0, 0, 0}, 0, "00:00", "00:00"},
        {{23, 59, 59}, 86399, "23:59:59", "1439:59"},
        {{24, 0, 0}, 86399, "23:59:59", "1439:59"},
        {{1000000, 0, 0}, 86399, "23:59:59", "1439:59"},
        {{kMax, kMax, kMax}, 86399, "23:59:59", "1439:59"},
        {{0, 1000, 0}, 60000, "16:40:00", "1000:00"},  // beyond a 5940 s limit, as it should be
        {{0, 0, 75}, 75, "01:15", "01:15"},
        {{1, -1, 0}, 3540, "59:00", "59:00"},
        {{0, 0, -1}, 0, "00:00", "00:00"},
        {{-1000000, 59, 59}, 0, "00:00", "00:00"},
        {{kMin, kMin, kMin}, 0, "00:00", "00:00"},
        {{kMax, kMin, 0}, 86399, "23:59:59", "1439:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time.hours << " h " << c.time.minutes << " min " << c.time.seconds << " s");
        EXPECT_EQ(Utility_getTimeSeconds(c.time), c.seconds);
        EXPECT_EQ(Utility_getTimeString(c.time), c.text);
        EXPECT_EQ(Utility_getTimeString1(c.time), c.minutesText);
    }
}

TEST(PixelCodec, ColoursToFifteenBitPixels) {
    // The top five bits of each 8-bit channel are packed with red in bits 0..4, green in 5..9 and
    // blue in 10..14, so 255 red gives 0x001F. A channel of 7 is below one step of 8 and becomes
    // 0.
    EXPECT_EQ(Utility_convertToKorvoPixelFormat({255, 255, 255, 255}), 0x7FFF);
    EXPECT_EQ(Utility_convertToKorvoPixelFormat({255, 0, 0, 255}), 0x001F);
    EXPECT_EQ(Utility_convertToKorvoPixelFormat({0, 255, 0, 255}), 0x03E0);
    EXPECT_EQ(Utility_convertToKorvoPixelFormat({0, 0, 255, 0}), 0x7C00);  // alpha ignored
    EXPECT_EQ(Utility_convertToKorvoPixelFormat({7, 7, 7, 255}), 0x0000);
    // Going back shifts each 5-bit channel left by three with the low bits zero, so 31 becomes
    // 248, and alpha comes back as 255.
    EXPECT_EQ(Utility_convertKorvoPixelToColor(0x7FFF), (Rgba{248, 248, 248, 255}));
    EXPECT_EQ(Utility_convertKorvoPixelToColor(0x8000), (Rgba{0, 0, 0, 255}));  // bit 15 ignored
    EXPECT_EQ(Utility_convertKorvoPixelToColor(0x001F), (Rgba{248, 0, 0, 255}));
    // Every pixel value without bit 15 survives a trip through a colour.
    for (unsigned v = 0; v < 0x8000; ++v) {
        // Because the low three bits are dropped on the way in and are zero on the way out, every
        // 15-bit value makes the round trip exactly.
        ASSERT_EQ(Utility_convertToKorvoPixelFormat(Utility_convertKorvoPixelToColor(static_cast<std::uint16_t>(v))), v);
    }
}

// The whole-picture loops give what the single-pixel forms give: every one
// of the 65536 pixel values (bit 15 included) to colours, and every one of
// the 2^24 colours to pixel values. Odd counts and starts catch a loop
// whose vector body or tail goes wrong.
TEST(PixelCodec, WholePictureLoopsMatchTheSinglePixelForms) {
    // values[0] is left at 0 and the 65536 values follow it, so the two starts below convert
    // different counts from different positions.
    std::vector<std::uint16_t> values(65536 + 1);
    for (unsigned v = 0; v < 65536; ++v) {
        values[v + 1] = static_cast<std::uint16_t>(v);
    }
    // Output begins at rgb[1], leaving rgb[0] as a 0xEE sentinel that must not be overwritten.
    std::vector<std::uint8_t> rgb(3 * values.size() + 1, 0xEE);
    for (const std::size_t start : {std::size_t{1}, std::size_t{0}}) {
        // Start 1 converts the 65536 values and start 0 converts 65537, so both an even and an odd
        // count run.
        const std::size_t count = values.size() - start;
        Utility_convertKorvoPixelsToRgb(values.data() + start, rgb.data() + 1, count);
        for (std::size_t i = 0; i < count; ++i) {
            const Rgba expected = Utility_convertKorvoPixelToColor(values[start + i]);
            ASSERT_EQ(rgb[1 + 3 * i], expected.red) << i;
            ASSERT_EQ(rgb[1 + 3 * i + 1], expected.green) << i;
            ASSERT_EQ(rgb[1 + 3 * i + 2], expected.blue) << i;
        }
        EXPECT_EQ(rgb[0], 0xEE);  // nothing written before the start
    }

    // 65536 colours per call: every green and blue under one red, then the
    // 256 reds.
    std::vector<std::uint8_t> colours(3 * 65536 + 1);
    std::vector<std::uint16_t> pixels(65536 + 1, 0xEEEE);
    for (unsigned red = 0; red < 256; ++red) {
        for (unsigned gb = 0; gb < 65536; ++gb) {
            colours[1 + 3 * gb] = static_cast<std::uint8_t>(red);
            colours[1 + 3 * gb + 1] = static_cast<std::uint8_t>(gb & 0xFF);
            // The low byte of gb is green and the high byte blue, so one call covers every green
            // and blue pair for this red.
            colours[1 + 3 * gb + 2] = static_cast<std::uint8_t>(gb >> 8);
        }
        // Odd reds convert one colour fewer, giving the loop an odd count every other call.
        const std::size_t count = red % 2 == 0 ? 65536 : 65535;
        Utility_convertToKorvoPixels(colours.data() + 1, pixels.data() + 1, count);
        for (unsigned gb = 0; gb < count; ++gb) {
            const Rgba colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(gb & 0xFF),
                              static_cast<std::uint8_t>(gb >> 8), 255};
            ASSERT_EQ(pixels[1 + gb], Utility_convertToKorvoPixelFormat(colour)) << red << " " << gb;
        }
        // pixels[0] must keep its fill, since output begins one element in.
        ASSERT_EQ(pixels[0], 0xEEEE);
    }
}
