// How a stored value reads wherever a menu is shown: the editor's labels and
// lists, the printed menu sheet and brisa-cbr; and the editor's name and
// version, which the sheet prints too. One place for the entries of
// the choice boxes, the captions next to the values and the conversions of
// names, times and temperatures, so that paper and screen never disagree.
// Plain C++ (UTF-8 or UTF-16 text); the editor wraps the results in QString.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/records.h"

namespace brisa {

// ------------------------------------------------------------------ program

// The editor's name and version: its window title, About box and version
// item, and the header and PDF creator of the menu sheet it prints.
inline constexpr const char* kProgramName = "Brisa Plattor";
inline constexpr const char* kVersionText = "16.00.003";
// The version item, the About box and the sheet show this before kVersionText.
inline constexpr const char* kVersionPrefix = "Version ";

// ---------------------------------------------------------------- languages

// In language index order, so that a language box's index is the language.
inline constexpr std::array<const char*, kLanguageCount> kLanguageNames{
    "English", "French", "FrenchCanadian", "Spanish", "Portuguese",
    "German",  "Swedish", "Russian",       "Italian", "Katakana"};

// Whether two names are equal when ASCII letter case is ignored ("A4", "a4").
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The language index of a language name, in any letter case ("katakana"),
// or -1 for a name that is none of them.
int languageIndexNamed(std::string_view name);

// ---------------------------------------------------- entries of the choices

// Each list is indexed by the stored value.
inline constexpr std::array<const char*, 2> kAfterCookingEntries{"Set Point", "Energy Save"};
inline constexpr std::array<const char*, 3> kBasketOptionEntries{"NONE", "OPTION", "FULL"};
inline constexpr std::array<const char*, 2> kAlarmNameEntries{"SHAKE", "STIR"};
inline constexpr std::array<const char*, 2> kAlarmModeEntries{"Auto", "Manual"};
inline constexpr std::array<const char*, 5> kAlarmToneEntries{"None", "Short", "Medium", "Long", "Double"};

// The entry a choice box shows for `value`, or "" for a value beyond its
// entries (possible only in a file from elsewhere): the box then shows none.
template <std::size_t N>
constexpr std::string_view choiceText(const std::array<const char*, N>& entries, std::uint8_t value) {
    return value < N ? std::string_view(entries[value]) : std::string_view();
}

// The two buttons of each on/off pair; a stored non-zero value checks the first.
struct PairTexts {
    const char* on;
    const char* off;
    constexpr const char* of(std::uint8_t stored) const { return stored != 0 ? on : off; }
};
inline constexpr PairTexts kProductEnabledTexts{"Product Enabled", "Product Disabled"};
inline constexpr PairTexts kOstraTexts{"Ostra Enabled", "Ostra Disabled"};
inline constexpr PairTexts kMultiSetPointTexts{"Enabled", "Disabled"};
inline constexpr PairTexts kGroupOnTexts{"Group ON", "Group OFF"};

// ----------------------------------------------------------------- captions

inline constexpr const char* kMenuProductsCaption = "MENU PRODUCTS";
inline constexpr const char* kMenuGroupsCaption = "MENU GROUPS";
inline constexpr const char* kLaneProductsCaption = "Lane Products";
// The lanes of all recipes: the lanes view's last group entry, the sheet's
// first lane block. Always English.
inline constexpr const char* kAllRecipeEntry = "ALL RECIPE";
inline constexpr const char* kProductNameCaption = "Product Name";
inline constexpr const char* kCookTimeCaption = "Cook Time";
inline constexpr const char* kCookTempCaption = "Cook Temp";
inline constexpr const char* kSensitivityCaption = "Sensitivity";
inline constexpr const char* kMultiSetPointCaption = "Multi Set Point";
inline constexpr const char* kBasketOptionCaption = "Basket Option";
inline constexpr const char* kFilterCountCaption = "Filter Count";
inline constexpr const char* kHoldTimeCaption = "Hold Time";
inline constexpr const char* kInstantOnCaption = "Instant On";
inline constexpr const char* kAfterCookingCaption = "After Cooking";
inline constexpr const char* kTotalCookTimeCaption = "Total Cook Time";
// The alarm rows of the multi set point view.
inline constexpr const char* kAlarmTimeCaption = "Time";
inline constexpr const char* kAlarmNameCaption = "Name";
inline constexpr const char* kAlarmModeCaption = "Mode";
inline constexpr const char* kAlarmToneCaption = "Tone";

// "Alarm 1" .. "Alarm 3" for alarm index 0..2.
std::string alarmCaption(int alarm);
// "Cook Mode 1" .. "Cook Mode 12" for step index 0..11.
std::string cookModeCaption(int step);

// ------------------------------------------------------------------- values

// A temperature as stored, in the library's unit: never converted ("340°F").
std::string temperatureTextUtf8(std::uint32_t degrees, std::uint8_t temperatureUnit);

// The product's name in `language`, its line break kept.
std::u16string productNameText(const Product& product, int language);
// A user group's name (slot 1..7) in `language`.
std::u16string groupNameText(const ProductGroups_Tag& groups, int slot, int language);
// A name for a one-line place (a list, a title, a lane): each line break as one space.
std::u16string oneLine(std::u16string name);

}  // namespace brisa
