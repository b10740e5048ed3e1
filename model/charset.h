// The characters the controller can display in product and group names.
#pragma once

#include <array>
#include <cstdint>

namespace brisa {

extern const std::array<char16_t, 33> symbolCharList;    // space and ASCII punctuation
extern const std::array<char16_t, 10> numericCharList;   // 0..9
extern const std::array<char16_t, 52> englishCharList;   // A..Z, a..z
extern const std::array<char16_t, 96> katakanaCharList;  // U+30A0..U+30FF
extern const std::array<char16_t, 256> cyrillicCharList; // U+0400..U+04FF

// True when `c` may appear in a name. The answer is the same for every
// language; the index is taken because the name editors ask per language.
bool KorvoCharSet_isCharMapped(char16_t c, std::uint8_t language);

}  // namespace brisa
