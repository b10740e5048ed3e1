// Stateless conversions shared by the whole editor: the records' CRC-16,
// text fields, time values and the controller's 15-bit pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brisa {

// CRC-16/MODBUS, byte-wise table of the reflected polynomial 0x8005.
extern const std::array<std::uint16_t, 256> l_Crc16Table;

// CRC over `count` bytes starting at `data`; a count of 0 gives 0xFFFF. It
// runs at memory speed (see crc16.h for the paths it chooses from).
std::uint16_t Utility_getCRC16(const void* data, std::size_t count);

// UTF-16 text to UTF-8 bytes without a terminating zero; an unpaired
// surrogate becomes U+FFFD. The result has no length limit: storing it into a
// fixed-width field is Utility_storeTextField's job.
std::string Utility_convertUnicodeToUtf8(std::u16string_view text);

// Decodes the zero-terminated UTF-8 text of a field of `fieldBytes` bytes. It
// stops at the first zero byte or at the end of the field, whichever comes
// first, and turns every invalid sequence into U+FFFD.
std::u16string Utility_convertUtf8ToUnicode(const std::uint8_t* field, std::size_t fieldBytes);

// Clears all `fieldBytes` bytes of the field and copies in the UTF-8 form of
// `text`, keeping at least one zero byte at the end. Returns false when the
// text did not fit and was cut (never inside a UTF-8 sequence).
bool Utility_storeTextField(std::uint8_t* field, std::size_t fieldBytes, std::u16string_view text);

template <std::size_t N>
std::u16string Utility_convertUtf8ToUnicode(const std::uint8_t (&field)[N]) {
    return Utility_convertUtf8ToUnicode(field, N);
}
template <std::size_t N>
bool Utility_storeTextField(std::uint8_t (&field)[N], std::u16string_view text) {
    return Utility_storeTextField(field, N, text);
}

// A time of day as the time editors show it; the date carries no meaning.
struct TimeOfDay {
    int hours = 0;    // 0..23
    int minutes = 0;  // 0..59
    int seconds = 0;  // 0..59
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

TimeOfDay Utility_getTimeValue(std::uint16_t seconds);
TimeOfDay Utility_getTimeValue1(std::uint16_t seconds);
// The functions taking a TimeOfDay accept any field values: they work on its
// seconds, hours * 3600 + minutes * 60 + seconds, saturated to the day
// (0..86399), so 24:00:00 or a million hours count as 23:59:59 and a negative
// total as 0. Nothing overflows and no text shows a negative field.
// "mm:ss", or "hh:mm:ss" from one hour on.
std::string Utility_getTimeString(const TimeOfDay& time);
std::string Utility_getTimeString(std::uint16_t seconds);
// Total minutes and seconds, "mm:ss" with at least two minute digits.
std::string Utility_getTimeString1(const TimeOfDay& time);
std::string Utility_getTimeString1(std::uint16_t seconds);
// 0..86399; callers check their own upper limit before narrowing to 16 bits.
std::uint32_t Utility_getTimeSeconds(const TimeOfDay& time);

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Red in bits 0..4, green in 5..9, blue in 10..14, bit 15 zero; alpha ignored.
std::uint16_t Utility_convertToKorvoPixelFormat(const Rgba& colour);
// Each channel comes back with its low three bits zero; alpha is 255.
Rgba Utility_convertKorvoPixelToColor(std::uint16_t pixel);

// The same two conversions over `count` pixels at once, red-green-blue bytes
// (3 per pixel) on one side and pixel values on the other; the results are
// those of the single-pixel forms. Whole pictures go through these.
void Utility_convertToKorvoPixels(const std::uint8_t* rgb, std::uint16_t* pixels, std::size_t count);
void Utility_convertKorvoPixelsToRgb(const std::uint16_t* pixels, std::uint8_t* rgb, std::size_t count);

}  // namespace brisa
