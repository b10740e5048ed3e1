/*
 * Converts between the editor's UTF-16 text and the zero-terminated UTF-8 of fixed-width record
 * fields, splits and formats second counts as times, and packs colours into 15-bit pixels and
 * back. Text reaches a field through Utility_storeTextField, which encodes with
 * Utility_convertUnicodeToUtf8 and cuts only at a character boundary. Utility_convertUtf8ToUnicode
 * reads the text back and turns every broken sequence into U+FFFD. The time texts first reduce any
 * TimeOfDay to its clamped seconds of the day, so the output depends only on that total. The pixel
 * conversions come in single and bulk forms that produce the same bits, and no function keeps
 * state between calls.
 */
#include "model/utility.h"

#include <algorithm>
#include <cstring>

namespace brisa {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Picks the shortest UTF-8 form for the code point's size; for example, U+00E9 gives 0xC3 (0xC0 |
// 0xE9 >> 6) and then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // U+1F600 becomes 0xF600 here, then 0xD800 + 0x3D and 0xDC00 + 0x200, which is the pair
        // D83D DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Continuation bytes are 10xxxxxx; lead and ASCII bytes fail this test.
bool isContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string Utility_convertUnicodeToUtf8(std::u16string_view text) {
    std::string out;
    // Each single unit needs at most 3 bytes, and a surrogate pair (2 units) needs 4, so this
    // capacity is never exceeded.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // A high surrogate followed by a low one joins into one code point; for example, D83D
            // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The low unit is then skipped.
            const char32_t cp = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            appendUtf8(out, cp);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utility_convertUtf8ToUnicode(const std::uint8_t* field, std::size_t fieldBytes) {
    std::size_t end = 0;
    // Only bytes before the first zero are text; with no zero, the whole field is.
    while (end < fieldBytes && field[end] != 0) {
        ++end;
    }
    std::u16string out;
    // Each byte gives at most one UTF-16 unit (a 4-byte sequence gives 2), so this capacity is
    // enough.
    out.reserve(end);
    std::size_t i = 0;
    while (i < end) {
        const std::uint8_t lead = field[i];
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, cp = lead & 0x1F, minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, cp = lead & 0x0F, minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, cp = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Consume the longest valid prefix; a broken sequence yields one
        // replacement character and decoding resumes at the offending byte.
        int taken = 1;
        // The end of the text also stops the sequence, so one cut off by the terminator or by the
        // field's end is refused below.
        while (taken < length && i + taken < end && isContinuation(field[i + taken])) {
            cp = (cp << 6) | (field[i + taken] & 0x3F);
            ++taken;
        }
        // The minimum refuses overlong forms (E0 80 80 would give 0 < 0x800), and encoded
        // surrogates such as ED A0 80 (0xD800) are refused too.
        if (taken < length || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            // E2 82 41 breaks after two bytes, so one U+FFFD is emitted and 'A' is decoded next. A
            // complete but invalid sequence such as F4 90 80 80 (0x110000) is skipped whole.
            i += (taken < length) ? static_cast<std::size_t>(taken) : static_cast<std::size_t>(length);
            continue;
        }
        appendUtf16(out, cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool Utility_storeTextField(std::uint8_t* field, std::size_t fieldBytes, std::u16string_view text) {
    // Clearing the whole field removes any earlier longer text and supplies the terminator and
    // padding.
    std::memset(field, 0, fieldBytes);
    if (fieldBytes == 0) {
        // A field of no bytes can hold only the empty text.
        return text.empty();
    }
    const std::string utf8 = Utility_convertUnicodeToUtf8(text);
    std::size_t count = utf8.size();
    // One byte is always kept free for the terminating zero.
    const bool fits = count <= fieldBytes - 1;
    if (!fits) {
        count = fieldBytes - 1;
        // Never leave half a character behind.
        while (count > 0 && isContinuation(static_cast<std::uint8_t>(utf8[count]))) {
            --count;
        }
    }
    std::memcpy(field, utf8.data(), count);
    return fits;
}

TimeOfDay Utility_getTimeValue(std::uint16_t seconds) {
    // 3725 seconds gives 1 hour, 2 minutes and 5 seconds; a 16-bit count reaches at most 18 hours.
    return TimeOfDay{seconds / 3600, (seconds % 3600) / 60, seconds % 60};
}

TimeOfDay Utility_getTimeValue1(std::uint16_t seconds) { return Utility_getTimeValue(seconds); }

namespace {

// Pads only values below 10; longer values keep all their digits, for example "1439".
std::string twoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

// A time of day's fields may come from anywhere, so they are added up in 64
// bits, where no int can overflow, and the sum is held to the day. A time
// beyond the day saturates at its last second and stays beyond every
// caller's limit instead of wrapping to a small value; one before it is 0.
// The texts show these same seconds, so no field is ever printed negative.
constexpr std::int64_t kLastSecondOfDay = 86399;

// Hours of -1 and minutes of 90 give -3600 + 5400 = 1800, which is a valid half hour.
std::int64_t secondsOfDay(const TimeOfDay& time) {
    const std::int64_t total =
        std::int64_t{time.hours} * 3600 + std::int64_t{time.minutes} * 60 + std::int64_t{time.seconds};
    return std::clamp<std::int64_t>(total, 0, kLastSecondOfDay);
}

}  // namespace

std::string Utility_getTimeString(const TimeOfDay& time) {
    const std::int64_t total = secondsOfDay(time);
    const std::int64_t hours = total / 3600;
    std::string text;
    // The hour part appears only from 3600 seconds on: 3725 gives "01:02:05" and 125 gives
    // "02:05".
    if (hours > 0) {
        text = twoDigits(hours) + ":";
    }
    return text + twoDigits(total % 3600 / 60) + ":" + twoDigits(total % 60);
}

std::string Utility_getTimeString(std::uint16_t seconds) {
    return Utility_getTimeString(Utility_getTimeValue(seconds));
}

std::string Utility_getTimeString1(const TimeOfDay& time) {
    const std::int64_t total = secondsOfDay(time);
    // Minutes are not wrapped into hours: 3725 gives "62:05" and the last second of the day gives
    // "1439:59".
    return twoDigits(total / 60) + ":" + twoDigits(total % 60);
}

std::string Utility_getTimeString1(std::uint16_t seconds) {
    return Utility_getTimeString1(Utility_getTimeValue1(seconds));
}

std::uint32_t Utility_getTimeSeconds(const TimeOfDay& time) { return static_cast<std::uint32_t>(secondsOfDay(time)); }

std::uint16_t Utility_convertToKorvoPixelFormat(const Rgba& colour) {
    // Each channel keeps its top five bits; for example, red 255, green 128, blue 0 gives 31 | 16
    // << 5 = 0x021F.
    return static_cast<std::uint16_t>(((colour.blue >> 3) << 10) | ((colour.green >> 3) << 5) | (colour.red >> 3));
}

Rgba Utility_convertKorvoPixelToColor(std::uint16_t pixel) {
    // The dropped low bits come back as zero, so 0x021F returns red 248, green 128, blue 0.
    return Rgba{static_cast<std::uint8_t>((pixel & 0x1F) << 3), static_cast<std::uint8_t>(((pixel >> 5) & 0x1F) << 3),
                static_cast<std::uint8_t>(((pixel >> 10) & 0x1F) << 3), 255};
}

// Plain loops for the compiler to vectorise. With GCC on Linux each is also
// built for the wider vector units of newer processors and the best one is
// chosen when the program starts, so the build keeps needing no
// processor-specific options.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define BRISA_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define BRISA_VECTOR_CLONES
#endif

// `rgb` must hold 3 * count bytes and `pixels` must hold count values. __restrict promises that
// the two arrays do not overlap, which lets the loop be vectorised.
BRISA_VECTOR_CLONES
void Utility_convertToKorvoPixels(const std::uint8_t* __restrict rgb, std::uint16_t* __restrict pixels,
                                  std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned red = rgb[3 * i];
        const unsigned green = rgb[3 * i + 1];
        const unsigned blue = rgb[3 * i + 2];
        pixels[i] = static_cast<std::uint16_t>(((blue >> 3) << 10) | ((green >> 3) << 5) | (red >> 3));
    }
}

// Same buffer sizes and no-overlap rule as the forward conversion, with the roles of the arrays
// swapped.
BRISA_VECTOR_CLONES
void Utility_convertKorvoPixelsToRgb(const std::uint16_t* __restrict pixels, std::uint8_t* __restrict rgb,
                                     std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned pixel = pixels[i];
        rgb[3 * i] = static_cast<std::uint8_t>((pixel & 0x1F) << 3);
        rgb[3 * i + 1] = static_cast<std::uint8_t>(((pixel >> 5) & 0x1F) << 3);
        rgb[3 * i + 2] = static_cast<std::uint8_t>(((pixel >> 10) & 0x1F) << 3);
    }
}

}  // namespace brisa
