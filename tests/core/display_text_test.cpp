// How stored values read on screen, on paper and in brisa-cbr.
#include <gtest/gtest.h>

#include <string>

#include "model/display_text.h"

namespace brisa {
namespace {

// The number is printed as stored, with no conversion between units; only the symbol depends on
// the unit byte.
TEST(DisplayText, TemperaturesKeepTheirNumberAndTakeTheLibrarysUnit) {
    EXPECT_EQ(temperatureTextUtf8(340, 1), "340°F");
    EXPECT_EQ(temperatureTextUtf8(190, 0), "190°C");
    EXPECT_EQ(temperatureTextUtf8(0, 255), "0°F");  // any unit but 0 is Fahrenheit
    EXPECT_EQ(temperatureTextUtf8(65535, 0), "65535°C");
}

// An index past a table's last entry gives an empty string, not an error: 3 follows FULL.
TEST(DisplayText, AValueBeyondItsChoicesHasNoEntry) {
    EXPECT_EQ(choiceText(kBasketOptionEntries, 2), "FULL");
    EXPECT_EQ(choiceText(kBasketOptionEntries, 3), "");
    EXPECT_EQ(choiceText(kAlarmToneEntries, 4), "Double");
    EXPECT_EQ(choiceText(kAlarmToneEntries, 255), "");
    EXPECT_STREQ(kOstraTexts.of(0), "Ostra Disabled");
    EXPECT_STREQ(kOstraTexts.of(7), "Ostra Enabled");
}

// Letter case is ignored, but the whole name must match. A prefix, an extra letter, the empty
// string or an unlisted language gives -1.
TEST(DisplayText, LanguagesAreFoundByNameInAnyLetterCase) {
    struct Case {
        const char* name;
        int language;
    };
    for (const Case& c : {Case{"English", 0}, Case{"frenchcanadian", 2}, Case{"KATAKANA", 9}, Case{"French", 1},
                          Case{"Frenc", -1}, Case{"Frenchh", -1}, Case{"", -1}, Case{"Japanese", -1}}) {
        EXPECT_EQ(languageIndexNamed(c.name), c.language) << c.name;
    }
}

TEST(DisplayText, NamesOnOneLineTakeABlankForTheirLineBreak) {
    EXPECT_EQ(oneLine(u"CHICKEN\n1-5 DROP"), u"CHICKEN 1-5 DROP");
    EXPECT_EQ(oneLine(u"\nA\n"), u" A ");
    // Captions count from one, so index 2 reads "Alarm 3".
    EXPECT_EQ(alarmCaption(2), "Alarm 3");
    EXPECT_EQ(cookModeCaption(11), "Cook Mode 12");
}

}  // namespace
}  // namespace brisa
