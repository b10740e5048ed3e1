// What a product name may be: the limits the name editor keeps while the user
// types or pastes, the bytes a committed name stores, and the duplicate check
// among the products of a language. Plain functions of the text and the
// records, so the editor and the command-line tool share them.
//
// Texts are UTF-16 as the editor holds them. A line break is LF; the editor's
// box holds it as CR LF, and a CR directly before an LF is taken as part of
// that line break everywhere below. Any other CR is an ordinary character
// (which the character set refuses).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/records.h"

namespace brisa {

// The name editor's box takes at most this many characters from the user,
// a line break counting two (CR LF).
inline constexpr int kNameBoxMaxLength = 19;
// The controller shows a name on at most two lines.
inline constexpr int kNameMaxLines = 2;

// Characters per line the controller shows for `language`: 6 for Katakana,
// whose characters are wider on its display, 9 for every other language.
int NameRules_lineLimit(int language);

// Why a changed text may not stay in the name editor, in the order the editor
// checks: the first that holds is reported.
enum class NameTextFault {
    None,
    FirstLineTooLong,   // line 1 longer than the language's line limit
    SecondLineTooLong,  // line 2 longer than the language's line limit
    TooManyLines,       // more than two lines
    UnmappedCharacter,  // a character (other than a line break) outside the character set
};

// The first limit `text` breaks, in the order above.
NameTextFault NameRules_checkText(std::u16string_view text, int language);

// The check the name editor runs after every change of its text, from
// `before` (the last text it accepted, or the stored name it opened with) to
// `after`. A text within every limit is accepted. So is a change that breaks
// no limit `before` did not already break and makes no line longer than the
// line in its place was (a line that was not there counts as empty): a name
// beyond the limits, as a file or the default menu may bring, can always be
// shortened, never made worse. Otherwise the first limit `after` breaks, as
// NameRules_checkText reports it.
NameTextFault NameRules_checkChange(std::u16string_view before, std::u16string_view after, int language);

// Number of lines: the line breaks plus one (an empty text is one empty line).
int NameRules_lineCount(std::u16string_view text);

// Position of the first character, line breaks aside, that the controller
// cannot show; none when every character is in the character set.
std::optional<std::size_t> NameRules_firstUnmappedCharacter(std::u16string_view text, int language);

// A key typed into the name editor: Backspace and Enter always pass, any other
// character only when the character set has it.
bool NameRules_isTypedCharacterAllowed(char16_t c, int language);

// A text pasted into the name editor goes in whole or not at all: only when
// each of its characters is Backspace, CR, LF or in the character set.
bool NameRules_isPasteAllowed(std::u16string_view text, int language);

// The box length of a text as the editor's limit counts it: a line break
// (LF or CR LF) counts two, every other character one.
int NameRules_boxLength(std::u16string_view text);

// A product name field: zero-terminated UTF-8, a line break as 0x0A.
using NameField = std::array<std::uint8_t, kProductNameBytes>;

// The bytes a committed name stores: at most 57 bytes of text, zero-filled to
// the field's end, never cut inside a UTF-8 sequence. `stored` is the field
// the name editor was filled from.
//
// A text equal to what `stored` reads as is the stored name committed
// unchanged: its own bytes are kept as they are (bytes that are no valid
// UTF-8, which read as U+FFFD, included), up to the first zero. Only a field
// without any zero byte (a damaged or foreign file) loses something: its last
// byte, and with it the character that byte belongs to, so that the field ends
// with a zero again. Any other text is stored in its UTF-8 form; a text longer
// than 57 bytes loses its last characters.
NameField NameRules_commitBytes(std::u16string_view text, std::span<const std::uint8_t, kProductNameBytes> stored);

// The first product other than `product` whose name in `language` equals
// `name` byte for byte, up to and including the terminating zero. An empty
// name (first byte zero) is never a duplicate.
std::optional<int> NameRules_findDuplicate(const ProductLibrary& library, int product, int language,
                                           std::span<const std::uint8_t, kProductNameBytes> name);

}  // namespace brisa
