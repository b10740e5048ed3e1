// The printed menu sheet, checked the way a reader of the PDF sees it: the
// text poppler extracts (pdftotext), the pages and their size (pdfinfo), the
// fonts (pdffonts) and the pictures (pdfimages). Nothing here asks Qt what it
// drew.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "model/menu.h"
#include "model/utility.h"
#include "sheet/menu_sheet.h"
#include "tests/core/menu_fixture.h"
#include "tests/support/large_menu.h"
#include "tests/support/pdf_text.h"
#include "tests/support/temp_folder.h"

namespace brisa::sheet {
namespace {

using test::shellQuoted;
using test::TempDir;

// Standard output of a shell command; the test fails when it does not exit with 0.
std::string commandOutput(const std::string& command) {
    // EXPECT rather than ASSERT, so the caller still gets whatever output came back and its own
    // checks can report more.
    const test::CommandRun run = test::runCommand(command);
    EXPECT_TRUE(run.ok) << command;
    return run.out;
}

// Keeps the extracted text together with the PDF's path, so a test can run further poppler tools
// on the same file.
struct PrintedSheet : test::PdfText {
    std::filesystem::path file;
};

// Always writes `sheet.pdf` in `dir`, so a second print into the same folder replaces the first.
PrintedSheet print(const TempDir& dir, const Menu& menu, const SheetOptions& options, Paper paper = Paper::A4) {
    PrintedSheet sheet;
    sheet.file = dir / "sheet.pdf";
    const FileResult written = writeSheetPdf(sheet.file, menu, options, paper);
    EXPECT_TRUE(written.ok) << written.detail;
    // Assigns only the base part, which keeps `file` set above while taking the pages and info
    // readPdfText extracted.
    static_cast<test::PdfText&>(sheet) = test::readPdfText(sheet.file);
    EXPECT_EQ(sheet.failed, "");
    return sheet;
}

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    // The search resumes one past each hit, so overlapping hits count: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// What one product's block must show, in drawing order: `start` is its
// number, name and state (lanes and groups show number and name too),
// `pieces` its captioned values.
struct ProductBlock {
    std::string start;
    std::vector<std::string> pieces;
};

// Each block starts exactly once in the whole sheet, and all its pieces follow
// on the same page, in order, before the next block starts: a block that ran
// over a page break would lose its last pieces to the next page.
void expectBlocks(const PrintedSheet& sheet, const std::vector<ProductBlock>& blocks) {
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const ProductBlock& block = blocks[b];
        std::size_t total = 0;
        for (const std::string& page : sheet.pages) {
            total += occurrences(page, block.start);
        }
        // ASSERT leaves the whole check at the first block that is missing or repeated, since
        // finding its pieces would mean nothing then.
        ASSERT_EQ(total, 1u) << "block \"" << block.start << "\"";
        for (const std::string& page : sheet.pages) {
            std::size_t at = page.find(block.start);
            if (at == std::string::npos) {
                continue;
            }
            // The block's text ends where the next block starts on the same page, else at the
            // groups heading, else at the page end; the last block has no successor and uses only
            // the latter two.
            std::size_t end = b + 1 < blocks.size() ? page.find(blocks[b + 1].start, at) : std::string::npos;
            if (end == std::string::npos) {
                end = page.find(" MENU GROUPS ", at);
            }
            const std::string inside = page.substr(at, end == std::string::npos ? std::string::npos : end - at);
            std::size_t from = 0;
            for (const std::string& piece : block.pieces) {
                const std::size_t found = inside.find(piece, from);
                EXPECT_NE(found, std::string::npos)
                    << "\"" << piece << "\" missing or out of order in block \"" << block.start << "\": " << inside;
                if (found != std::string::npos) {
                    // Pieces share their blanks: " Cook Time 12:00 " ends with the blank that "
                    // Cook Temp" begins with, so the search resumes on that blank; a piece of 15
                    // characters found at 40 resumes at 54.
                    from = found + piece.size() - (piece.back() == ' ' ? 1 : 0);  // the blank may start the next piece
                }
            }
        }
    }
}

// ------------------------------------------------------------------ menus

std::string u8(const std::u16string& text) { return Utility_convertUnicodeToUtf8(text); }

// Minutes are not folded into hours: 3599 gives "59:59", 5940 gives "99:00", and past 99 minutes
// %02d simply widens.
std::string mmss(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Wrapped as a plain function so it fits the cases' std::function<Menu()>.
Menu startupMenu() { return Menu::startup({}); }

// The start-up menu in Celsius, product 1 at the limits of every value, product 2
// with choices no box has an entry for (a file from elsewhere), the rest off.
Menu edgeMenu() {
    Menu menu = Menu::startup({});
    ProductLibrary& library = *menu.library;
    // Unit 0 is the Celsius the header comment names; kEdgeBlocks expects °C and the case forbids
    // "°F".
    library.config.temperatureUnit = 0;
    Product& one = library.products[0];
    one.cookTime = 3600;
    one.cookTemp = 190;
    one.cookFlex = 9;
    one.holdTime = 5940;
    one.instantOn = 3599;
    one.filterCount = 30;
    one.afterCooking = 1;
    one.basketOption = 2;
    one.ostraEnabled = 0;
    one.segmentEnabled = 0;
    // An alarm with time 0 is not printed, which is why the case lists " Alarm 1 00:00" as absent
    // while alarms 2 and 3 show.
    one.shakes[0] = ShakeAlarm{0, 0, 0, 0, 0};
    one.shakes[1] = ShakeAlarm{75, 1, 1, 4, 0};
    one.shakes[2] = ShakeAlarm{3599, 0, 0, 0, 0};
    Product& two = library.products[1];
    // Values outside the editor's lists: kEdgeBlocks expects each printed as its number in
    // parentheses, such as "(9)" and "(3)".
    two.cookTemp = 999;
    two.afterCooking = 9;
    two.basketOption = 3;
    two.segmentEnabled = 0;
    two.shakes[0] = ShakeAlarm{30, 2, 7, 5, 0};
    two.shakes[1].time = 0;
    two.shakes[2].time = 0;
    // Disabling every product from index 2 leaves two blocks when disabled products are not
    // printed; "STRIPS", product 4's name, must then be absent.
    for (int i = 2; i < kProductCount; ++i) {
        library.products[i].productEnabled = 0;
    }
    return menu;
}

// Product 1's 3600 seconds of cook time are expected as 01:00:00, and the alarm table's caption
// row precedes alarms 2 and 3 only.
const std::vector<ProductBlock> kEdgeBlocks{
    {" 1 CHICKEN 1-5 DROP Product Enabled ",
     {" Cook Time 01:00:00 ", " Cook Temp 190°C ", " Sensitivity 9 ", " Hold Time 99:00 ",
      " Instant On 59:59 ", " Filter Count 30 ", " After Cooking Energy Save ", " Basket Option FULL ",
      " Multi Set Point Disabled ", " Ostra Disabled ", " Time Name Mode Tone ", " Alarm 2 01:15 STIR Manual Double ",
      " Alarm 3 59:59 SHAKE Auto None"}},
    {" 2 CHICKEN 6-10 DROP Product Enabled ",
     {" Cook Temp 999°C ", " After Cooking (9) ", " Basket Option (3) ", " Alarm 1 00:30 (7) (2) (5)"}},
};

// The large menu's block of product i in `language`, its values written out
// here the way the editor shows them.
ProductBlock largeBlock(const Menu& menu, int i, int language) {
    // Each table maps a stored value, used as index, to the word the sheet prints, so only
    // in-range values of the large menu can pass through here.
    static const std::array<const char*, 2> afterCooking{"Set Point", "Energy Save"};
    static const std::array<const char*, 3> basket{"NONE", "OPTION", "FULL"};
    static const std::array<const char*, 2> names{"SHAKE", "STIR"};
    static const std::array<const char*, 2> modes{"Auto", "Manual"};
    static const std::array<const char*, 5> tones{"None", "Short", "Medium", "Long", "Double"};
    const Product& p = menu.library->products[i];
    std::u16string name = test::largeMenuName(i, language);
    // The name's line break becomes a blank, the way its two lines follow each other in the
    // extracted text.
    name[name.find(u'\n')] = u' ';
    ProductBlock block{" " + std::to_string(i + 1) + " " + u8(name) + " Product Enabled ", {}};
    auto& pieces = block.pieces;
    pieces.push_back(" Cook Time " + mmss(p.cookTime) + " ");
    // The large menu's blocks are expected in Fahrenheit.
    pieces.push_back(" Cook Temp " + std::to_string(p.cookTemp) + "°F ");
    pieces.push_back(" Sensitivity " + std::to_string(p.cookFlex) + " ");
    pieces.push_back(" Hold Time " + mmss(p.holdTime) + " ");
    pieces.push_back(" Instant On " + mmss(p.instantOn) + " ");
    pieces.push_back(" Filter Count " + std::to_string(p.filterCount) + " ");
    pieces.push_back(std::string(" After Cooking ") + afterCooking[p.afterCooking] + " ");
    pieces.push_back(std::string(" Basket Option ") + basket[p.basketOption] + " ");
    pieces.push_back(std::string(" Multi Set Point ") + (p.segmentEnabled != 0 ? "Enabled" : "Disabled") + " ");
    pieces.push_back(p.ostraEnabled != 0 ? " Ostra Enabled" : " Ostra Disabled");
    for (int a = 0; a < kShakeCount; ++a) {
        const ShakeAlarm& alarm = p.shakes[a];
        // Zero-time alarms are skipped, as on the sheet.
        if (alarm.time != 0) {
            pieces.push_back(" Alarm " + std::to_string(a + 1) + " " + mmss(alarm.time) + " " + names[alarm.alarmName] +
                             " " + modes[alarm.mode] + " " + tones[alarm.tone]);
        }
    }
    // The segment table is one piece, so its caption row, then every segment's time, temperature
    // and sensitivity, must appear in exactly this order.
    if (p.segmentEnabled != 0) {
        std::string times = " Cook Time";
        std::string temps = " Cook Temp";
        std::string flexes = " Sensitivity";
        for (const CookSegment& step : p.segments) {
            times += " " + mmss(step.time);
            temps += " " + std::to_string(step.temp) + "°F";
            flexes += " " + std::to_string(step.flex);
        }
        pieces.push_back(" Cook Mode 1 2 3 4 5 6 7 8 9 10 11 12" + times + temps + flexes);
    }
    return block;
}

// Builds a fresh large menu and one block per product slot, numbered from 1 in slot order.
std::vector<ProductBlock> largeBlocks(int language) {
    const Menu menu = test::largeMenu();
    std::vector<ProductBlock> blocks;
    for (int i = 0; i < kProductCount; ++i) {
        blocks.push_back(largeBlock(menu, i, language));
    }
    return blocks;
}

// Menu and expected blocks are built by functions, so each test constructs them itself when it
// runs rather than when the table is initialised.
struct SheetCase {
    const char* name;
    std::function<Menu()> menu;
    int language;
    bool allProducts;
    std::function<std::vector<ProductBlock>()> blocks;
    std::vector<std::string> absent;  // texts no page may show
};

// With every slot printed, disabled products still get a block with at least " Cook Time "; slots
// 3 to 10 keep their start-up names, the rest have none: i = 2 gives " 3 CHICKEN 11-15DROP Product
// Disabled ", i = 10 gives " 11 Product Disabled ".
std::vector<ProductBlock> allSlotsBlocks() {
    std::vector<ProductBlock> blocks = kEdgeBlocks;
    const std::array<const char*, 8> names{"CHICKEN 11-15DROP", "STRIPS", "PIES", "FRIES", "2 BASKET FRIES",
                                           "POPCORN SHRIMP", "BLACKEN STRIPS", "BUTTERFLY SHRMP"};
    for (int i = 2; i < kProductCount; ++i) {
        const std::string name = i < 10 ? std::string(names[static_cast<std::size_t>(i - 2)]) + " " : std::string();
        blocks.push_back(
            {std::string(" ").append(std::to_string(i + 1)) + " " + name + "Product Disabled ", {" Cook Time "}});
    }
    return blocks;
}

// Languages 7 and 9 forbid "ITEM", the text of the English names, so a sheet in another language
// cannot fall back on them.
const SheetCase kSheetCases[] = {
    {"StartUpMenu", startupMenu, 0, false,
     [] {
         return std::vector<ProductBlock>{
             {" 1 CHICKEN 1-5 DROP Product Enabled ",
              {" Cook Time 12:00 ", " Cook Temp 340°F ", " Multi Set Point Enabled ",
               " Alarm 1 06:00 STIR Auto Short ", " Cook Mode 1 2 3 4 5 6 7 8 9 10 11 12 ",
               " Cook Time 00:05 02:55 03:30 02:00 02:30 01:00 00:00 ", " Cook Temp 340°F 320°F 325°F 330°F 335°F 340°F"}},
             {" 2 CHICKEN 6-10 DROP Product Enabled ", {}},
             {" 3 CHICKEN 11-15DROP Product Enabled ", {}},
             {" 4 STRIPS Product Enabled ",
              {" Cook Time 03:00 ", " Multi Set Point Disabled ", " Alarm 1 01:00 SHAKE Auto Short"}},
             {" 5 PIES Product Enabled ", {}},
             {" 6 FRIES Product Enabled ", {}},
             {" 7 2 BASKET FRIES Product Enabled ", {}},
             {" 8 POPCORN SHRIMP Product Enabled ", {}},
             {" 9 BLACKEN STRIPS Product Enabled ", {}},
             {" 10 BUTTERFLY SHRMP Product Enabled ", {}},
         };
     },
     {"Product Disabled"}},
    {"EdgeValues", edgeMenu, 0, false, [] { return kEdgeBlocks; },
     {"STRIPS", "Product Disabled", "°F", " Alarm 1 00:00"}},
    {"AllProductSlots", edgeMenu, 0, true, allSlotsBlocks, {}},
    {"LargeMenuEnglish", test::largeMenu, 0, false, [] { return largeBlocks(0); }, {"Product Disabled"}},
    {"LargeMenuRussian", test::largeMenu, 7, false, [] { return largeBlocks(7); }, {"ITEM"}},
    {"LargeMenuKatakana", test::largeMenu, 9, false, [] { return largeBlocks(9); }, {"ITEM"}},
};

// Lets failure messages name the case.
void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class SheetText : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetText, ShowsEachProductsNameAndSettingsInOneBlock) {
    const SheetCase& c = GetParam();
    const TempDir dir;
    SheetOptions options;
    options.language = c.language;
    options.allProducts = c.allProducts;
    const PrintedSheet sheet = print(dir, c.menu(), options);
    ASSERT_FALSE(sheet.pages.empty());
    expectBlocks(sheet, c.blocks());
    for (const std::string& text : c.absent) {
        for (const std::string& page : sheet.pages) {
            EXPECT_EQ(page.find(text), std::string::npos) << "\"" << text << "\" on " << page;
        }
    }
}

// The generator takes each case's name as the test's suffix, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Menus, SheetText, ::testing::ValuesIn(kSheetCases),
                         [](const ::testing::TestParamInfo<SheetCase>& param) { return std::string(param.param.name); });

// ------------------------------------------------------------ page header

TEST(SheetPages, EveryPageHasTheHeaderAndTheSizeOfItsPaper) {
    // Each paper comes with the page size pdfinfo reports for it.
    struct PaperCase {
        Paper paper;
        const char* size;
    };
    for (const PaperCase& paper : {PaperCase{Paper::A4, "595 x 842 pts (A4)"}, PaperCase{Paper::Letter, "612 x 792 pts (letter)"}}) {
        const TempDir dir;
        SheetOptions options;
        options.fileName = QStringLiteral("spring menu.cbr");
        options.language = 5;
        // A fixed print time, so the header's date text can be matched exactly.
        options.printedAt = QDateTime(QDate(2025, 3, 14), QTime(9, 30));
        const PrintedSheet sheet = print(dir, test::largeMenu(), options, paper.paper);
        EXPECT_NE(sheet.info.find(paper.size), std::string::npos) << sheet.info;
        const int pages = sheet.pageCount();
        // The page count pdfinfo gives must match the pages of text extracted, or the header loop
        // would read past them.
        ASSERT_EQ(static_cast<std::size_t>(pages), sheet.pages.size());
        // 40 products, seven groups and eight lane tables: a handful of pages.
        EXPECT_GE(pages, 4);
        EXPECT_LE(pages, 7);
        for (int n = 1; n <= pages; ++n) {
            const std::string& page = sheet.pages[static_cast<std::size_t>(n - 1)];
            // Language 5 appears as "Names: German" in the header.
            const std::string header = " spring menu.cbr Page " + std::to_string(n) + " of " + std::to_string(pages) +
                                       " Printed 2025-03-14 09:30 Names: German Brisa Plattor Version 16.00.003 ";
            // rfind from position 0 only matches at the very start: each page must begin with its
            // header.
            EXPECT_EQ(page.rfind(header, 0), 0u) << page.substr(0, 200);
        }
    }
}

TEST(SheetPages, AMenuNeverSavedSaysSoInsteadOfAFileName) {
    const TempDir dir;
    // Default options carry no file name, which the header replaces with "Menu not saved".
    const PrintedSheet sheet = print(dir, startupMenu(), SheetOptions{});
    ASSERT_FALSE(sheet.pages.empty());
    EXPECT_EQ(sheet.pages[0].rfind(" Menu not saved Page 1 of ", 0), 0u) << sheet.pages[0].substr(0, 200);
}

// ------------------------------------------------------------ groups, lanes

TEST(SheetGroupsAndLanes, ShowEachGroupsStateMembersAndTwelveLanes) {
    const TempDir dir;
    const PrintedSheet sheet = print(dir, test::largeMenu(), SheetOptions{});
    const std::string all = sheet.all();
    // Group 3 is ON; its members are the products i with i % 7 == 2 or (i + 3) % 7 == 2.
    EXPECT_NE(all.find(" MENU GROUPS "), std::string::npos);
    // Traced with zero-based i: i = 2 (2 % 7), 6 ((6 + 3) % 7), 9, 13 and 16 give products 3, 7,
    // 10, 14 and 17.
    EXPECT_NE(all.find(" 3 GROUP3 Group ON 3 ITEM03 EN DROP 7 ITEM07 EN DROP 10 ITEM10 EN DROP 14 ITEM14 EN DROP "
                       "17 ITEM17 EN DROP "),
              std::string::npos);
    EXPECT_NE(all.find(" 1 GROUP1 Group OFF 1 ITEM01 EN DROP 5 ITEM05 EN DROP "), std::string::npos);
    // Only one group of the large menu is ON, so the text appears once.
    EXPECT_EQ(occurrences(all, "Group ON"), 1u);
    // The all-recipes lanes first, then each group's, lane by lane.
    const std::size_t lanes = all.find(" Lane Products ALL RECIPE Lane 1 1 ITEM01 EN DROP Lane 2 2 ITEM02 EN DROP ");
    ASSERT_NE(lanes, std::string::npos);
    EXPECT_NE(all.find(" Lane 12 12 ITEM12 EN DROP 1 GROUP1 Lane 1 1 ITEM01 EN DROP Lane 2 8 ITEM08 EN DROP ", lanes),
              std::string::npos);
    EXPECT_NE(all.find(" 7 GROUP7 Lane 1 7 ITEM07 EN DROP ", lanes), std::string::npos);

    // On paper the lanes stand as on the controller: lanes 1 to 6 on the
    // left, 7 to 12 on the right, two to a row.
    const std::string layout = commandOutput("pdftotext -layout -enc UTF-8 " + shellQuoted(sheet.file) + " -");
    std::istringstream lines(layout);
    std::vector<std::vector<int>> rows;
    const std::regex laneCaption("Lane ([0-9]+)");
    // Stops after three lines with lane captions, the rows of the first lane table only.
    for (std::string line; std::getline(lines, line) && rows.size() < 3;) {
        std::vector<int> lanesInRow;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), laneCaption); it != std::sregex_iterator(); ++it) {
            lanesInRow.push_back(std::stoi((*it)[1]));
        }
        if (!lanesInRow.empty()) {
            rows.push_back(lanesInRow);
        }
    }
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{1, 2, 7, 8}, {3, 4, 9, 10}, {5, 6, 11, 12}}));
}

TEST(SheetGroupsAndLanes, ALaneTheListCannotOfferSaysWhatItHolds) {
    Menu menu = Menu::startup({});
    ProductLibrary& library = *menu.library;
    // A disabled product in a lane is printed as "holds 2, not offered".
    library.products[1].productEnabled = 0;       // lanes 3, 4, 9, 10 hold product 2
    // Index 0 is the all-recipes table; lane 5 holding 0 is printed with nothing after its
    // caption.
    library.lanes.laneProduct[0][4] = 0;          // lane 5 empty
    // 41 is past the last product, and is reported the same way as a disabled one.
    library.lanes.laneProduct[0][5] = 41;         // no such product
    const TempDir dir;
    const PrintedSheet sheet = print(dir, menu, SheetOptions{});
    const std::string all = sheet.all();
    EXPECT_NE(all.find(" ALL RECIPE Lane 1 1 CHICKEN 1-5 DROP Lane 2 1 CHICKEN 1-5 DROP Lane 3 holds 2, not offered "
                       "Lane 4 holds 2, not offered Lane 5 Lane 6 holds 41, not offered Lane 7 "),
              std::string::npos)
        << all;
    // The start-up menu's first group has no members and says so.
    EXPECT_NE(all.find(" MENU GROUPS 1 BREAKFAST Group OFF No products "), std::string::npos);
}

// ------------------------------------------------------------------ fonts

TEST(SheetFonts, EveryFontIsEmbeddedAndKanaAndCyrillicComeBack) {
    Menu menu = test::largeMenu();
    // Cyrillic and Katakana on the same sheet: Russian names, Katakana group names.
    for (int slot = 1; slot <= kMaxUserGroups; ++slot) {
        // Gives every group a Katakana name in the Russian name set, ending with its slot digit,
        // so one sheet needs both scripts.
        Utility_storeTextField(menu.groups->groupNames[7][slot], u"ケース" + std::u16string(1, static_cast<char16_t>(u'0' + slot)));
    }
    const TempDir dir;
    SheetOptions options;
    options.language = 7;
    const PrintedSheet sheet = print(dir, menu, options);
    const std::string all = sheet.all();
    EXPECT_NE(all.find(" 1 БЛЮДО01 ФРИ "), std::string::npos);
    EXPECT_NE(all.find(" 3 ケース3 Group ON "), std::string::npos);

    const std::string fonts = commandOutput("pdffonts " + shellQuoted(sheet.file));
    std::istringstream lines(fonts);
    std::string line;
    // pdffonts starts with a caption line and a rule; neither describes a font.
    std::getline(lines, line);  // column names
    std::getline(lines, line);  // rule
    int count = 0;
    bool dejaVu = false;
    bool ipa = false;
    while (std::getline(lines, line)) {
        ++count;
        std::istringstream columns(line);
        std::vector<std::string> words;
        for (std::string word; columns >> word;) {
            words.push_back(word);
        }
        // name, type (two words), encoding, emb, sub, uni, object, generation
        ASSERT_GE(words.size(), 8u) << line;
        // Counting from the end skips the type's words: emb is fifth from last whatever the type.
        EXPECT_EQ(words[words.size() - 5], "yes") << "not embedded: " << line;
        // Embedded fonts are listed with a subset prefix, so names are matched by substring.
        dejaVu = dejaVu || words[0].find("DejaVuSans") != std::string::npos;
        ipa = ipa || words[0].find("IPA") != std::string::npos;
    }
    // Expects at least two fonts, among them a DejaVuSans and an IPA one.
    EXPECT_GE(count, 2);
    EXPECT_TRUE(dejaVu) << fonts;
    EXPECT_TRUE(ipa) << fonts;
}

// --------------------------------------------------------------- pictures

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

Ppm readPpm(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Ppm ppm;
    in >> magic >> ppm.width >> ppm.height >> maxValue;
    // Skips the single whitespace between the header and the binary samples.
    in.get();
    EXPECT_EQ(magic, "P6");
    // Sized for one byte per sample, three per pixel.
    ppm.rgb.resize(static_cast<std::size_t>(3 * ppm.width * ppm.height));
    in.read(reinterpret_cast<char*>(ppm.rgb.data()), static_cast<std::streamsize>(ppm.rgb.size()));
    return ppm;
}

// Mean difference per channel between `picture` and `ppm` averaged down to 70 x 70.
double differenceFrom(const ProductImage& picture, const Ppm& ppm) {
    // Averages the boxes of the large picture that fall on each of the 70 x 70 pixels; at 200
    // pixels, cell 0 covers columns 0 and 1 (200 / 70 = 2) and cell 1 covers 2 to 4 (400 / 70 =
    // 5).
    double total = 0;
    for (int y = 0; y < ProductImage::kSide; ++y) {
        for (int x = 0; x < ProductImage::kSide; ++x) {
            std::array<double, 3> sum{};
            int n = 0;
            for (int py = y * ppm.height / ProductImage::kSide; py < (y + 1) * ppm.height / ProductImage::kSide; ++py) {
                for (int px = x * ppm.width / ProductImage::kSide; px < (x + 1) * ppm.width / ProductImage::kSide; ++px) {
                    for (int c = 0; c < 3; ++c) {
                        sum[static_cast<std::size_t>(c)] += ppm.rgb[static_cast<std::size_t>(3 * (py * ppm.width + px) + c)];
                    }
                    ++n;
                }
            }
            const Rgba expected = picture.pixel(x, y);
            total += std::abs(sum[0] / n - expected.red) + std::abs(sum[1] / n - expected.green) +
                     std::abs(sum[2] / n - expected.blue);
        }
    }
    // The result is in levels per channel, 0 to 255.
    return total / (3.0 * ProductImage::kSide * ProductImage::kSide);
}

TEST(SheetPictures, EachProductShowsItsOwnPictureAtPrintResolution) {
    const Menu menu = test::largeMenu();
    const TempDir dir;
    const PrintedSheet sheet = print(dir, menu, SheetOptions{});
    // 48 points at 300 pixels per inch: 200 pixels a side, scaled smoothly
    // from the 70 x 70 picture rather than left to the viewer to enlarge.
    std::istringstream list(commandOutput("pdfimages -list -f 1 -l 1 " + shellQuoted(sheet.file)));
    std::string line;
    std::getline(list, line);
    std::getline(list, line);
    int images = 0;
    while (std::getline(list, line)) {
        std::istringstream columns(line);
        int page = 0;
        int number = 0;
        std::string type;
        int width = 0;
        int height = 0;
        columns >> page >> number >> type >> width >> height;
        // 48 points at 300 pixels per inch is 48 / 72 × 300 = 200.
        EXPECT_EQ(width, 200) << line;
        EXPECT_EQ(height, 200) << line;
        ++images;
    }
    ASSERT_GE(images, 5);

    // In drawing order: product 1 shows picture 0 (white), product n picture n - 1.
    commandOutput("pdfimages -f 1 -l 1 " + shellQuoted(sheet.file) + " " + shellQuoted(dir / "image"));
    for (int i = 0; i < images; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "image-%03d.ppm", i);
        const Ppm drawn = readPpm(dir / name);
        ASSERT_EQ(drawn.width, 200);
        // Neighbouring pictures differ by a few levels per channel only.
        EXPECT_LT(differenceFrom(menu.images.at(i), drawn), 1.5) << "product " << i + 1;
        // The next picture must be clearly farther off, so showing a neighbour's picture fails;
        // the index wraps past the last picture.
        EXPECT_GT(differenceFrom(menu.images.at((i + 1) % kMaxImages), drawn), 3.0) << "product " << i + 1;
    }
}

// ------------------------------------------------------------------ files

TEST(SheetFile, IsWrittenLikeAMenuFileAndNeverOverAFolder) {
    const TempDir dir;
    const std::filesystem::path folder = dir / "sheet.pdf";
    // A folder where the PDF should go: writing must fail and leave the folder as it is.
    std::filesystem::create_directory(folder);
    const FileResult refused = writeSheetPdf(folder, startupMenu(), SheetOptions{}, Paper::A4);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("it is a folder, not a file"), std::string::npos) << refused.message;
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    const std::filesystem::path file = dir / "menu.pdf";
    // An existing file is replaced, not refused.
    test::writeFile(file, test::Bytes{'o', 'l', 'd'});
    ASSERT_TRUE(writeSheetPdf(file, startupMenu(), SheetOptions{}, Paper::Letter).ok);
    const test::Bytes written = test::readFile(file);
    ASSERT_GT(written.size(), 1000u);
    // Every PDF starts with "%PDF-".
    EXPECT_EQ(std::string(written.begin(), written.begin() + 5), "%PDF-");
    // Only the two names remain: writing left no other file in the folder.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"menu.pdf", "sheet.pdf"}));
}

}  // namespace
}  // namespace brisa::sheet

int main(int argc, char** argv) {
    // Fonts come from the platform's font database: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Offscreen only when no platform is chosen, so one set in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The application exists before any test runs, since the sheet draws with the fonts it
    // provides.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
