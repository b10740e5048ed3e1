/*
 * Decides what a product name may be: per-language line lengths, the line count, and which
 * characters KorvoCharSet_isCharMapped accepts for the language. It also turns an edited text into
 * the stored byte field. A line break is either LF or CR LF, and a CR LF counts as one break
 * throughout. Faults are gathered as a bit set so NameRules_checkChange can compare a text with
 * the one before it, and the reported fault is the first in a fixed order. Duplicate search
 * compares stored fields byte by byte up to the zero.
 */
#include "model/name_rules.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/charset.h"
#include "model/utility.h"

namespace brisa {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kLf = u'\n';
constexpr char16_t kCr = u'\r';
constexpr int kKatakana = static_cast<int>(Language::Katakana);
constexpr std::size_t kNameTextBytes = kProductNameBytes - 1;  // one byte stays for the zero

bool isCrOfLineBreak(std::u16string_view text, std::size_t i) {
    return text[i] == kCr && i + 1 < text.size() && text[i + 1] == kLf;
}

bool isMapped(char16_t c, int language) {
    return KorvoCharSet_isCharMapped(c, static_cast<std::uint8_t>(language));
}

// Line lengths in characters, the CR of a CR LF not counted.
std::vector<std::size_t> lineLengths(std::u16string_view text) {
    // Starts with one empty line, so an empty text gives {0} and a text ending in LF gets a
    // trailing 0. A lone CR counts as a character.
    std::vector<std::size_t> lengths{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kLf) {
            lengths.push_back(0);
        } else if (!isCrOfLineBreak(text, i)) {
            ++lengths.back();
        }
    }
    return lengths;
}

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the sequence a lead byte starts; 0 for a byte that starts none.
std::size_t sequenceLength(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The largest count n <= limit such that bytes [0, n) do not end inside a
// sequence whose lead byte lies among them. Stray bytes are kept as they are.
std::size_t wholeCharacterCut(std::span<const std::uint8_t> bytes, std::size_t limit) {
    // Steps back over at most three continuation bytes before limit to find the byte that could
    // lead the last sequence. Example with limit 27: a three-byte lead at byte 26 would need bytes
    // 27 and 28, so the cut is 26. A lead at 24 with continuations at 25 and 26 ends exactly at
    // 27, so the cut stays 27.
    std::size_t start = limit;
    while (start > 0 && limit - start < 3 && isContinuation(bytes[start - 1])) {
        --start;
    }
    if (start == 0) {
        return limit;
    }
    const std::size_t lead = start - 1;
    const std::size_t length = sequenceLength(bytes[lead]);
    return length > limit - lead ? lead : limit;
}

}  // namespace

int NameRules_lineLimit(int language) {
    // Characters per line: 6 for Katakana, 9 for every other language.
    return language == kKatakana ? 6 : 9;
}

namespace {

// Every limit a text breaks, as bits of the NameTextFault values, so that
// a change can be compared with the text before it.
unsigned faultBit(NameTextFault fault) { return 1u << static_cast<unsigned>(fault); }

// Only the first two lines are measured for length; any further lines show up only through the
// line-count fault.
unsigned textFaults(std::u16string_view text, const std::vector<std::size_t>& lengths, int language) {
    const auto limit = static_cast<std::size_t>(NameRules_lineLimit(language));
    unsigned faults = 0;
    if (lengths[0] > limit) {
        faults |= faultBit(NameTextFault::FirstLineTooLong);
    }
    if (lengths.size() > 1 && lengths[1] > limit) {
        faults |= faultBit(NameTextFault::SecondLineTooLong);
    }
    if (lengths.size() > static_cast<std::size_t>(kNameMaxLines)) {
        faults |= faultBit(NameTextFault::TooManyLines);
    }
    if (NameRules_firstUnmappedCharacter(text, language)) {
        faults |= faultBit(NameTextFault::UnmappedCharacter);
    }
    return faults;
}

// Reports a single fault, taken in this fixed order, whatever else the bits hold.
NameTextFault firstFault(unsigned faults) {
    for (NameTextFault fault : {NameTextFault::FirstLineTooLong, NameTextFault::SecondLineTooLong,
                                NameTextFault::TooManyLines, NameTextFault::UnmappedCharacter}) {
        if ((faults & faultBit(fault)) != 0) {
            return fault;
        }
    }
    return NameTextFault::None;
}

}  // namespace

NameTextFault NameRules_checkText(std::u16string_view text, int language) {
    return firstFault(textFaults(text, lineLengths(text), language));
}

NameTextFault NameRules_checkChange(std::u16string_view before, std::u16string_view after, int language) {
    const std::vector<std::size_t> afterLengths = lineLengths(after);
    const unsigned afterFaults = textFaults(after, afterLengths, language);
    // A text within every limit is accepted at once, whatever came before it.
    if (afterFaults == 0) {
        return NameTextFault::None;
    }
    const std::vector<std::size_t> beforeLengths = lineLengths(before);
    // Otherwise, a change is accepted only if it adds no kind of fault the old text lacked and
    // makes no line longer. A line the old text did not have counts as 0 long before. Example with
    // limit 9: deleting one character from a 12-character first line leaves 11 and passes, while
    // adding one fails.
    const bool noNewFault = (afterFaults & ~textFaults(before, beforeLengths, language)) == 0;
    bool noLineLonger = true;
    for (std::size_t line = 0; line < afterLengths.size(); ++line) {
        const std::size_t was = line < beforeLengths.size() ? beforeLengths[line] : 0;
        noLineLonger = noLineLonger && afterLengths[line] <= was;
    }
    return noNewFault && noLineLonger ? NameTextFault::None : firstFault(afterFaults);
}

// Counts LFs only, so a CR LF counts once and a lone CR not at all.
int NameRules_lineCount(std::u16string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), kLf)) + 1;
}

std::optional<std::size_t> NameRules_firstUnmappedCharacter(std::u16string_view text, int language) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Line breaks are skipped, but a lone CR must itself be mapped.
        if (text[i] == kLf || isCrOfLineBreak(text, i)) {
            continue;
        }
        if (!isMapped(text[i], language)) {
            return i;
        }
    }
    return std::nullopt;
}

bool NameRules_isTypedCharacterAllowed(char16_t c, int language) {
    // CR passes as a typed Enter and backspace passes as a deletion, whatever the language maps.
    return c == kBackspace || c == kCr || isMapped(c, language);
}

bool NameRules_isPasteAllowed(std::u16string_view text, int language) {
    return std::all_of(text.begin(), text.end(), [language](char16_t c) {
        return c == kBackspace || c == kCr || c == kLf || isMapped(c, language);
    });
}

// Counts characters as the edit box does: a line break, LF or CR LF, counts 2 and every other
// character 1. For example, A, B, CR LF, C gives 5.
int NameRules_boxLength(std::u16string_view text) {
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isCrOfLineBreak(text, i)) {
            continue;  // counted with its LF
        }
        length += text[i] == kLf ? 2 : 1;
    }
    return length;
}

NameField NameRules_commitBytes(std::u16string_view text, std::span<const std::uint8_t, kProductNameBytes> stored) {
    NameField field{};
    // An unchanged text keeps its stored bytes up to the first zero instead of being re-encoded.
    // Only when those bytes run past the text bytes are they cut, and then at a whole character.
    if (text == Utility_convertUtf8ToUnicode(stored.data(), stored.size())) {
        const auto zero = std::find(stored.begin(), stored.end(), std::uint8_t{0});
        std::size_t count = static_cast<std::size_t>(zero - stored.begin());
        if (count > kNameTextBytes) {
            count = wholeCharacterCut(stored, kNameTextBytes);
        }
        std::copy_n(stored.begin(), count, field.begin());
        return field;
    }
    // A changed text is encoded anew into the zeroed field.
    Utility_storeTextField(field.data(), field.size(), text);
    return field;
}

std::optional<int> NameRules_findDuplicate(const ProductLibrary& library, int product, int language,
                                           std::span<const std::uint8_t, kProductNameBytes> name) {
    // An empty name never counts as a duplicate.
    if (name[0] == 0) {
        return std::nullopt;
    }
    // Two fields are equal when they agree up to and including the first zero; bytes after it are
    // not compared.
    const auto equal = [&name](const std::uint8_t (&other)[kProductNameBytes]) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name[i] != other[i]) {
                return false;
            }
            if (name[i] == 0) {
                return true;
            }
        }
        return true;  // two fields without a zero, equal in every byte
    };
    // Returns the lowest index of another product with the same name in that language.
    for (int other = 0; other < kProductCount; ++other) {
        if (other != product && equal(library.products[other].names[language])) {
            return other;
        }
    }
    return std::nullopt;
}

}  // namespace brisa
