// brisa-cbr sheet: what it refuses before drawing anything, and the PDF it
// writes, read back with poppler-utils.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/product_rules.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/large_menu.h"
#include "tests/support/pdf_text.h"

using namespace brisa;
using namespace brisa::test;

namespace {

using SheetCommandTest = CliTest;

// Nothing is written for arguments the command cannot use, a menu it cannot
// read or an output it may not replace; the first line of standard error
// says which.
TEST_F(SheetCommandTest, RefusesWhatItCannotUseAndWritesNothing) {
    std::filesystem::create_directory(path("folder.pdf"));
    const std::string menu = path("menu.cbr");
    const std::string pdf = path("out.pdf");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string firstLine;
    };
    const std::vector<Case> cases = {
        {{"sheet", menu}, cli::kExitUsage, "brisa-cbr: sheet takes one MENU.cbr and -o FILE"},
        {{"sheet", menu, menu, "-o", pdf}, cli::kExitUsage, "brisa-cbr: sheet takes one MENU.cbr and -o FILE"},
        {{"sheet", menu, "-o", pdf, "--language", "Klingon"},
         cli::kExitUsage,
         "brisa-cbr: unknown language 'Klingon' (English, French, FrenchCanadian, Spanish, Portuguese, German, "
         "Swedish, Russian, Italian, Katakana)"},
        {{"sheet", menu, "-o", pdf, "--paper", "b5"}, cli::kExitUsage, "brisa-cbr: unknown paper 'b5' (a4 or letter)"},
        {{"sheet", menu, "-o", pdf, "--landscape"}, cli::kExitUsage, "brisa-cbr: unknown option '--landscape' for sheet"},
        {{"sheet", path("absent.cbr"), "-o", pdf}, cli::kExitFailed,
         path("absent.cbr") + ": failed: Could not open \"" + path("absent.cbr") + "\": No such file or directory"},
        {{"sheet", menu, "-o", path("folder.pdf")}, cli::kExitFailed,
         "brisa-cbr: Could not write \"" + path("folder.pdf") + "\": it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runTool(c.args);
        EXPECT_EQ(outcome.status, c.status) << c.firstLine;
        EXPECT_EQ(lines(outcome.err).at(0), c.firstLine);
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(std::filesystem::is_empty(path("folder.pdf")));
}

// The options reach the sheet: the names in the language asked for, the
// paper, and the products switched off only with --all-products. Every page
// names the menu file without its folder.
TEST_F(SheetCommandTest, WritesTheSheetInTheLanguageAndOnThePaperAsked) {
    BRISA_NEEDS_PICTURES();
    Menu menu = largeMenu();
    // Switched off as the editor does it, which also takes it out of its groups.
    ASSERT_TRUE(storeChoice(menu.library->products[39], ChoiceTarget{}, 0));
    const std::string file = withMenu("spring menu.cbr", std::move(menu));
    const auto nameOf = [](int product, int language) {
        std::u16string name = largeMenuName(product, language);
        name[name.find(u'\n')] = u' ';
        return " " + std::to_string(product + 1) + " " + Utility_convertUnicodeToUtf8(name) + " ";
    };

    const Outcome english = runTool({"sheet", file, "-o", path("english.pdf")});
    ASSERT_EQ(english.status, cli::kExitOk) << english.err;
    EXPECT_EQ(english.err, "");
    const PdfText a4 = readPdfText(path("english.pdf"));
    ASSERT_EQ(a4.failed, "");
    EXPECT_NE(a4.info.find("595 x 842 pts (A4)"), std::string::npos) << a4.info;
    ASSERT_GE(a4.pageCount(), 2);
    EXPECT_EQ(a4.pages[0].rfind(" spring menu.cbr Page 1 of ", 0), 0U) << a4.pages[0].substr(0, 120);
    EXPECT_NE(a4.all().find(nameOf(0, 0) + "Product Enabled Cook Time 02:00 Cook Temp 300°F"), std::string::npos);
    EXPECT_EQ(a4.all().find(nameOf(39, 0)), std::string::npos);

    const Outcome katakana = runTool({"sheet", "--all-products", file, "--paper", "LETTER", "--language", "katakana",
                                      "-o", path("katakana.pdf")});
    ASSERT_EQ(katakana.status, cli::kExitOk) << katakana.err;
    const PdfText letter = readPdfText(path("katakana.pdf"));
    ASSERT_EQ(letter.failed, "");
    EXPECT_NE(letter.info.find("612 x 792 pts (letter)"), std::string::npos) << letter.info;
    EXPECT_NE(letter.pages[0].find(" Names: Katakana "), std::string::npos);
    EXPECT_NE(letter.all().find(nameOf(0, 9) + "Product Enabled"), std::string::npos);
    EXPECT_NE(letter.all().find(nameOf(39, 9) + "Product Disabled"), std::string::npos);
}

}  // namespace
