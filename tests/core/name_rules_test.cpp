#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/korvo_menus.h"
#include "model/name_rules.h"
#include "model/utility.h"

using namespace brisa;

namespace {

constexpr int kEnglish = static_cast<int>(Language::English);
constexpr int kRussian = static_cast<int>(Language::Russian);
constexpr int kKatakana = static_cast<int>(Language::Katakana);

NameField fieldOf(const std::string& bytes) {
    NameField field{};
    std::memcpy(field.data(), bytes.data(), std::min(bytes.size(), field.size()));
    return field;
}

std::string textBytes(const NameField& field) {
    return std::string(reinterpret_cast<const char*>(field.data()),
                       std::find(field.begin(), field.end(), 0) - field.begin());
}

}  // namespace

TEST(NameRules, LineLimitPerLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(NameRules_lineLimit(language), language == kKatakana ? 6 : 9) << language;
    }
}

TEST(NameRules, ChangedTextChecksInOrder) {
    struct Case {
        std::u16string text;
        int language;
        NameTextFault fault;
    };
    const Case cases[] = {
        {u"", kEnglish, NameTextFault::None},
        {u"ABCDEFGHI", kEnglish, NameTextFault::None},
        {u"ABCDEFGHIJ", kEnglish, NameTextFault::FirstLineTooLong},
        {u"ABCDEFGHI\r\nABCDEFGH", kEnglish, NameTextFault::None},
        {u"ABCDEFGHI\nABCDEFGHI", kEnglish, NameTextFault::None},
        {u"ABC\r\nABCDEFGHIJ", kEnglish, NameTextFault::SecondLineTooLong},
        {u"ABC\r\n", kEnglish, NameTextFault::None},
        {u"\r\n", kEnglish, NameTextFault::None},
        // A first line too long is reported before a third line.
        {u"ABCDEFGHIJ\r\nA\r\nB", kEnglish, NameTextFault::FirstLineTooLong},
        {u"A\r\nB\r\nC", kEnglish, NameTextFault::TooManyLines},
        {u"A\r\n\r\n", kEnglish, NameTextFault::TooManyLines},
        // Line lengths before the character set.
        {u"ÉÉÉÉÉÉÉÉÉÉ", kEnglish, NameTextFault::FirstLineTooLong},
        {u"Café", kEnglish, NameTextFault::UnmappedCharacter},
        {u"A\tB", kEnglish, NameTextFault::UnmappedCharacter},
        {u"A\rB", kEnglish, NameTextFault::UnmappedCharacter},  // a CR on its own is no line break
        {u"Борщ", kEnglish, NameTextFault::None},               // the set is the same for every language
        {u"Борщ", kRussian, NameTextFault::None},
        {u"アイウエオカ", kKatakana, NameTextFault::None},
        {u"アイウエオカキ", kKatakana, NameTextFault::FirstLineTooLong},
        {u"アイウ\r\nエオカキクケ", kKatakana, NameTextFault::None},
        {u"アイウ\r\nエオカキクケコ", kKatakana, NameTextFault::SecondLineTooLong},
        {u"FRIES", kKatakana, NameTextFault::None},
        {u"CHICKEN", kKatakana, NameTextFault::FirstLineTooLong},
        {u"アイ、", kKatakana, NameTextFault::UnmappedCharacter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameRules_checkText(c.text, c.language), c.fault)
            << std::string(Utility_convertUnicodeToUtf8(c.text)) << " language " << c.language;
    }
}

// A change from a text beyond the limits (as a stored name may be) is kept
// when it breaks nothing new and makes no line longer.
TEST(NameRules, ChangeOfANameBeyondTheLimitsMayShortenIt) {
    struct Case {
        const char* what;
        std::u16string before;
        std::u16string after;
        int language;
        NameTextFault fault;
    };
    const Case cases[] = {
        // From a name within the limits, the plain check of the new text.
        {"typing within the limit", u"FRIES", u"FRIESX", kEnglish, NameTextFault::None},
        {"tenth character", u"ABCDEFGHI", u"ABCDEFGHIJ", kEnglish, NameTextFault::FirstLineTooLong},
        {"third line", u"A\r\nB", u"A\r\nB\r\nC", kEnglish, NameTextFault::TooManyLines},
        {"character outside the set", u"CAF", u"CAFÉ", kEnglish, NameTextFault::UnmappedCharacter},

        // A Latin name seen in Katakana (6 a line): Backspace shortens it.
        {"Backspace, still too long", u"CHICKEN\r\nSTRIPS", u"CHICKE\r\nSTRIPS", kKatakana, NameTextFault::None},
        {"Backspace from the end", u"CHICKENS", u"CHICKEN", kKatakana, NameTextFault::None},
        {"selection replaced by one letter", u"CHICKENWING", u"CHICKENX", kKatakana, NameTextFault::None},
        {"a letter added to the long line", u"CHICKEN", u"CHICKENS", kKatakana, NameTextFault::FirstLineTooLong},
        {"same length, another letter", u"CHICKEN", u"CHICKEX", kKatakana, NameTextFault::None},
        // A line may not grow, not even one within the limit, while the
        // name is still beyond them.
        {"short line 2 grows while line 1 is too long", u"CHICKEN\r\nXY", u"CHICKEN\r\nXYZ", kKatakana,
         NameTextFault::FirstLineTooLong},
        {"Enter leaves line 1 too long and adds a line", u"CHICKENWINGS", u"CHICKENW\r\nINGS", kKatakana,
         NameTextFault::FirstLineTooLong},
        {"Enter that brings both lines within the limit", u"CHICKENWINGS", u"CHICKE\r\nNWINGS", kKatakana,
         NameTextFault::None},
        {"a letter moved down brings both lines within", u"CHICKEN\r\nXY", u"CHICKE\r\nNXY", kKatakana,
         NameTextFault::None},
        {"joining the lines makes line 1 longer", u"CHICKEN\r\nWINGS", u"CHICKENWINGS", kKatakana,
         NameTextFault::FirstLineTooLong},
        {"a new fault: line 2 too long", u"CHICKENS\r\nXY", u"CHICKEN\r\nSXY4567", kKatakana,
         NameTextFault::FirstLineTooLong},

        // Ten-character default lines in English.
        {"Backspace on a ten-character line 2", u"CHICKEN\r\nDRUMSTICKS", u"CHICKEN\r\nDRUMSTICK", kEnglish,
         NameTextFault::None},
        {"Backspace on line 1, line 2 still too long", u"ABCDEFGHIJ\r\nABCDEFGHIJ", u"ABCDEFGHJ\r\nABCDEFGHIJ",
         kEnglish, NameTextFault::None},

        // Three lines from a file: shortening is kept, a longer line is not.
        {"three lines, one shortened", u"A\r\nBC\r\nD", u"A\r\nB\r\nD", kEnglish, NameTextFault::None},
        {"three lines, line 3 grows", u"A\r\nBC\r\nD", u"A\r\nBC\r\nDE", kEnglish, NameTextFault::TooManyLines},
        {"three lines joined into two", u"A\r\nBC\r\nD", u"A\r\nBCD", kEnglish, NameTextFault::None},

        // A character outside the set from a file stays while the rest is
        // edited, but no other may come in.
        {"file character kept, name shortened", u"CAFÉS", u"CAFÉ", kEnglish, NameTextFault::None},
        {"file character kept, name grows", u"CAFÉ", u"CAFÉS", kEnglish, NameTextFault::UnmappedCharacter},
        {"a too long name gains a character outside the set", u"ABCDEFGHIJK", u"ABCDEFGHIÉ", kEnglish,
         NameTextFault::FirstLineTooLong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameRules_checkChange(c.before, c.after, c.language), c.fault) << c.what;
    }
}

// Every stored default name can be taken down to nothing with Backspace in
// every language: no step is undone.
TEST(NameRules, EveryDefaultNameCanBeBackspacedAway) {
    for (int product = 0; product < kProductCount; ++product) {
        for (int language = 0; language < kLanguageCount; ++language) {
            std::u16string text = defaultProductNames[product][language];
            for (char16_t& c : text) {
                if (c == u'\n') {
                    text.replace(static_cast<std::size_t>(&c - text.data()), 1, u"\r\n");
                    break;
                }
            }
            while (!text.empty()) {
                std::u16string shorter = text;
                // Backspace after the last character; a CR LF goes as one.
                shorter.erase(shorter.size() - (shorter.ends_with(u"\r\n") ? 2 : 1));
                ASSERT_EQ(NameRules_checkChange(text, shorter, language), NameTextFault::None)
                    << product << "/" << language << " at " << shorter.size();
                text = shorter;
            }
        }
    }
}

TEST(NameRules, TypedCharactersAndPastes) {
    EXPECT_TRUE(NameRules_isTypedCharacterAllowed(u'\b', kEnglish));
    EXPECT_TRUE(NameRules_isTypedCharacterAllowed(u'\r', kEnglish));
    EXPECT_TRUE(NameRules_isTypedCharacterAllowed(u'~', kEnglish));
    EXPECT_TRUE(NameRules_isTypedCharacterAllowed(u'ア', kEnglish));
    EXPECT_FALSE(NameRules_isTypedCharacterAllowed(u'\n', kEnglish));
    EXPECT_FALSE(NameRules_isTypedCharacterAllowed(u'é', kKatakana));
    EXPECT_FALSE(NameRules_isTypedCharacterAllowed(u'\t', kEnglish));

    struct Case {
        std::u16string text;
        bool allowed;
    };
    const Case pastes[] = {
        {u"", true},
        {u"FISH", true},
        {u"FISH\r\nCHIPS", true},
        {u"FISH\nCHIPS\n", true},
        {u"A\bB", true},
        {u"FISH & CHIPS", true},
        {u"Crème", false},  // one character outside the set refuses the whole paste
        {u"FISH\tCHIPS", false},
        {u"アイ\u3000ウ", false},
        {u"\U0001F600", false},  // a surrogate pair
    };
    for (const Case& c : pastes) {
        EXPECT_EQ(NameRules_isPasteAllowed(c.text, kEnglish), c.allowed)
            << std::string(Utility_convertUnicodeToUtf8(c.text));
    }
}

TEST(NameRules, BoxLengthAndLinesForWholeNames) {
    EXPECT_EQ(NameRules_boxLength(u""), 0);
    EXPECT_EQ(NameRules_boxLength(u"AB\nCD"), 6);
    EXPECT_EQ(NameRules_boxLength(u"AB\r\nCD"), 6);
    EXPECT_EQ(NameRules_boxLength(u"ABCDEFGHI\nABCDEFGH"), kNameBoxMaxLength);
    EXPECT_EQ(NameRules_lineCount(u""), 1);
    EXPECT_EQ(NameRules_lineCount(u"A\nB"), 2);
    EXPECT_EQ(NameRules_lineCount(u"A\r\nB\r\n"), 3);
    EXPECT_EQ(NameRules_firstUnmappedCharacter(u"FISH\r\nCHIPS", kEnglish), std::nullopt);
    EXPECT_EQ(NameRules_firstUnmappedCharacter(u"AB\r\nCé", kEnglish), 5U);
    EXPECT_EQ(NameRules_firstUnmappedCharacter(u"\uFFFD", kEnglish), 0U);
}

TEST(NameRules, DefaultNamesBreakOnlyTheTypingLimits) {
    // Start-up names may be longer than a line allows; they never hold a
    // character outside the set nor a third line.
    auto defaults = std::make_unique<ProductLibrary>();
    auto groups = std::make_unique<ProductGroups_Tag>();
    KorvoMenus_loadDefaultLibrary(*defaults, *groups);
    for (int product = 0; product < kProductCount; ++product) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::u16string name = Utility_convertUtf8ToUnicode(defaults->products[product].names[language]);
            EXPECT_EQ(NameRules_firstUnmappedCharacter(name, language), std::nullopt) << product << "/" << language;
            EXPECT_LE(NameRules_lineCount(name), kNameMaxLines) << product << "/" << language;
            EXPECT_EQ(NameRules_findDuplicate(*defaults, product, language, defaults->products[product].names[language]),
                      std::nullopt)
                << product << "/" << language;
        }
    }
}

TEST(NameRules, CommitStoresTheUtf8Form) {
    const NameField empty{};
    EXPECT_EQ(NameRules_commitBytes(u"", fieldOf("FRIES")), empty);
    EXPECT_EQ(textBytes(NameRules_commitBytes(u"FISH\nCHIPS", fieldOf("FRIES"))), "FISH\nCHIPS");
    EXPECT_EQ(textBytes(NameRules_commitBytes(u"ポテト", empty)), "\xE3\x83\x9D\xE3\x83\x86\xE3\x83\x88");

    // The most a user can type: 17 three-byte characters and a line break.
    const std::u16string longest = std::u16string(9, u'ア') + u"\n" + std::u16string(8, u'イ');
    const NameField stored = NameRules_commitBytes(longest, empty);
    EXPECT_EQ(textBytes(stored).size(), 52U);
    EXPECT_EQ(Utility_convertUtf8ToUnicode(stored.data(), stored.size()), longest);

    // Beyond 57 bytes a text loses whole characters only: 19 characters of
    // three bytes need 57, 20 need 60 and keep 19.
    EXPECT_EQ(textBytes(NameRules_commitBytes(std::u16string(19, u'ア'), empty)).size(), 57U);
    const NameField cut = NameRules_commitBytes(std::u16string(20, u'ア'), empty);
    EXPECT_EQ(Utility_convertUtf8ToUnicode(cut.data(), cut.size()), std::u16string(19, u'ア'));
    EXPECT_EQ(cut[57], 0);
}

TEST(NameRules, UnchangedCommitKeepsTheStoredBytes) {
    // Bytes after the terminating zero are not part of the name.
    EXPECT_EQ(NameRules_commitBytes(u"AB", fieldOf(std::string("AB\0XYZ", 6))), fieldOf("AB"));

    // Bytes that are no UTF-8 (a Latin-1 é) read as U+FFFD; committed
    // unchanged they stay as they were instead of turning into EF BF BD.
    const NameField latin1 = fieldOf("Caf\xE9");
    ASSERT_EQ(Utility_convertUtf8ToUnicode(latin1.data(), latin1.size()), u"Caf\uFFFD");
    EXPECT_EQ(NameRules_commitBytes(u"Caf\uFFFD", latin1), latin1);
    // Changed, the text is stored in its UTF-8 form.
    EXPECT_EQ(textBytes(NameRules_commitBytes(u"Caf", latin1)), "Caf");
}

TEST(NameRules, FieldWithoutZeroLosesItsLastWholeCharacter) {
    struct Case {
        const char* what;
        std::string bytes;  // all 58 bytes of the field, none zero
        std::size_t kept;
    };
    const std::string a56(56, 'A');
    const std::string a55(55, 'A');
    const std::string a54(54, 'A');
    const Case cases[] = {
        {"ASCII", std::string(58, 'A'), 57},
        {"two-byte character in bytes 56..57", a56 + "\xD0\x96", 56},
        {"three-byte character in bytes 55..57", a55 + "\xE3\x82\xA2", 55},
        {"three-byte character ending at byte 56", a54 + "\xE3\x82\xA2" + "A", 57},
        {"four-byte character in bytes 54..57", a54 + "\xF0\x9F\x98\x80", 54},
        {"stray continuation bytes", a54 + "\x80\x80\x80\x80", 57},
        {"lead byte at the end", std::string(57, 'A') + "\xE3", 57},
        {"lead byte in byte 56", a56 + "\xE3\x82", 56},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.bytes.size(), 58U) << c.what;
        const NameField stored = fieldOf(c.bytes);
        const std::u16string shown = Utility_convertUtf8ToUnicode(stored.data(), stored.size());
        const NameField committed = NameRules_commitBytes(shown, stored);
        EXPECT_EQ(textBytes(committed), c.bytes.substr(0, c.kept)) << c.what;
        EXPECT_EQ(committed[57], 0) << c.what;
        // What is kept reads as what was shown, less its end.
        const std::u16string kept = Utility_convertUtf8ToUnicode(committed.data(), committed.size());
        EXPECT_EQ(shown.substr(0, kept.size()), kept) << c.what;
    }
}

TEST(NameRules, DuplicatesWithinOneLanguage) {
    auto library = std::make_unique<ProductLibrary>();
    std::memset(library.get(), 0, sizeof(ProductLibrary));
    const auto setName = [&library](int product, int language, const std::string& bytes) {
        std::memset(library->products[product].names[language], 0, kProductNameBytes);
        std::memcpy(library->products[product].names[language], bytes.data(), bytes.size());
    };
    setName(0, kEnglish, "FRIES");
    setName(1, kEnglish, "FISH\nCHIPS");
    setName(2, kKatakana, "FRIES");
    setName(3, kEnglish, "FRIES");

    struct Case {
        const char* what;
        int product;
        int language;
        std::string name;
        std::optional<int> duplicateOf;
    };
    const Case cases[] = {
        {"same name, other product", 5, kEnglish, "FRIES", 0},
        {"the first equal one is reported", 3, kEnglish, "FRIES", 0},
        {"its own unchanged name", 1, kEnglish, "FISH\nCHIPS", std::nullopt},
        {"same name in another language", 5, kKatakana, "FISH\nCHIPS", std::nullopt},
        {"only in another language", 5, kKatakana, "FRIES", 2},
        {"letter case differs", 5, kEnglish, "Fries", std::nullopt},
        {"line break elsewhere", 5, kEnglish, "FISH C\nHIPS", std::nullopt},
        {"a space for the line break", 5, kEnglish, "FISH CHIPS", std::nullopt},
        {"a prefix of another name", 5, kEnglish, "FRIE", std::nullopt},
        {"empty names are never duplicates", 10, kEnglish, "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameRules_findDuplicate(*library, c.product, c.language, fieldOf(c.name)), c.duplicateOf) << c.what;
    }
    // Stored fields are compared as they stand, so the tool can check whole menus.
    EXPECT_EQ(NameRules_findDuplicate(*library, 3, kEnglish, library->products[3].names[kEnglish]), 0);
    EXPECT_EQ(NameRules_findDuplicate(*library, 1, kEnglish, library->products[1].names[kEnglish]), std::nullopt);
}
