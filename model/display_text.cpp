/*
 * Turns stored values into text: language names matched in any ASCII case, captions numbered from
 * one, a temperature with its unit sign, and stored UTF-8 names converted to UTF-16.
 */
#include "model/display_text.h"

#include <algorithm>

#include "model/utility.h"
#include "model/value_rules.h"

namespace brisa {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    // Only A..Z are lowered, so bytes of multi-byte UTF-8 sequences compare as they are. The
    // four-iterator std::equal returns false when the lengths differ.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&lower](char x, char y) { return lower(x) == lower(y); });
}

int languageIndexNamed(std::string_view name) {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (sameNameIgnoringCase(name, kLanguageNames[static_cast<std::size_t>(language)])) {
            return language;
        }
    }
    return -1;
}

// Indexes count from 0 and captions from 1: alarm 0 gives "Alarm 1".
std::string alarmCaption(int alarm) { return "Alarm " + std::to_string(alarm + 1); }

std::string cookModeCaption(int step) { return "Cook Mode " + std::to_string(step + 1); }

std::string temperatureTextUtf8(std::uint32_t degrees, std::uint8_t temperatureUnit) {
    return std::to_string(degrees) + (isCelsius(temperatureUnit) ? "°C" : "°F");
}

std::u16string productNameText(const Product& product, int language) {
    return Utility_convertUtf8ToUnicode(product.names[language]);
}

std::u16string groupNameText(const ProductGroups_Tag& groups, int slot, int language) {
    return Utility_convertUtf8ToUnicode(groups.groupNames[language][slot]);
}

// Takes the name by value and returns the changed copy. Only '\n' becomes a space; other control
// characters stay.
std::u16string oneLine(std::u16string name) {
    for (char16_t& c : name) {
        if (c == u'\n') {
            c = u' ';
        }
    }
    return name;
}

}  // namespace brisa
