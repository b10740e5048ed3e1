/*
 * Tests the tool's build and dump commands against each other. Menus made in code, ranging from
 * every field at its highest to every field at zero, are written as the editor saves them, dumped
 * to JSON with their pictures, and built back; the result must match byte for byte. The helpers at
 * the top make those menus, and each test runs the tool in-process through CliTest's runTool and
 * checks its status, standard output and error text. Later tests give build broken, hostile or
 * misplaced documents and outputs, and check that it refuses each one with its exact message and
 * leaves the output file unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cli/json_document.h"
#include "cli/menu_commands.h"
#include "cli/messages.h"
#include "cli/picture_files.h"
#include "model/korvo_menus.h"
#include "resources/default_pictures.h"
#include "tests/cli/cli_fixture.h"
#include "tests/core/menu_fixture.h"
#include "tests/support/menu_bytes.h"

#ifdef __unix__
#include <sys/stat.h>
#endif

using namespace brisa;
using namespace brisa::test;

namespace {

// Requires room for at least one zero byte after the text, then clears the whole field so no
// earlier bytes survive past the new name.
void setName(std::uint8_t* field, std::size_t bytes, const std::string& text) {
    ASSERT_LT(text.size(), bytes);
    std::memset(field, 0, bytes);
    std::memcpy(field, text.data(), text.size());
}

// `count` copies of `piece`, e.g. a name that fills its field to the last byte.
std::string repeated(const std::string& piece, std::size_t count) {
    // Whole copies only, so a multibyte piece is never split across the end of a field.
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Pictures as a file brings them back: five bits per channel.
Menu withPictures(Menu menu, int count) {
    menu.images.clear();
    // Slot 0 gets a default-constructed picture and slots 1..count-1 get patterns numbered by
    // their index: a count of 17 gives one default and 16 patterns.
    menu.images.append(ProductImage());
    for (int k = 1; k < count; ++k) {
        menu.images.append(quantised(patternImage(k)));
    }
    return menu;
}

// Every field at the top of its width; every name filling its field with
// multibyte text.
Menu highestMenu() {
    // Forty pictures, the most a menu may hold by build's own check, so an imageIndex of 39 below
    // points at the last one.
    Menu menu = withPictures(cli::startupMenu(), 40);
    ProductLibrary& library = *menu.library;
    // Two reserved config bytes and the temperature unit at 0xFF: the byte-for-byte round trip
    // fails unless dump and build carry them as they are.
    library.config.configReserved[0] = 0xFF;
    library.config.configReserved[11] = 0xFF;
    library.config.temperatureUnit = 0xFF;
    // One piece per language, from 1-byte ASCII through 2-byte Latin and Cyrillic to 3-byte
    // Japanese, so each name fills its field with characters of a different width.
    const std::string pieces[kLanguageCount] = {"W", "é", "ç", "ñ", "ã", "ß", "å", "Ж", "ò", "ア"};
    for (int i = 0; i < kProductCount; ++i) {
        Product& product = library.products[i];
        product.productNumber = 0xFF;
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string& piece = pieces[language];
            // Leaves the last byte of the field for the zero that setName requires; if 57 bytes
            // are left for text, a 3-byte piece repeats 19 times and fills them exactly.
            setName(product.names[language], kProductNameBytes, repeated(piece, (kProductNameBytes - 1) / piece.size()));
        }
        // Chained assignment puts all four 16-bit fields at 0xFFFF at once.
        product.holdTime = product.cookTime = product.cookTemp = product.instantOn = 0xFFFF;
        product.cookFlex = product.filterCount = product.groupMask = 0xFF;
        product.imageIndex = 39;
        product.productEnabled = product.ostraEnabled = product.segmentEnabled = 0xFF;
        product.afterCooking = product.basketOption = 0xFF;
        for (CookSegment& segment : product.segments) {
            segment.time = segment.temp = 0xFFFF;
            segment.flex = 0xFF;
        }
        for (ShakeAlarm& shake : product.shakes) {
            shake.time = 0xFFFF;
            shake.mode = shake.alarmName = shake.tone = 0xFF;
        }
    }
    // Fills every lane byte of every block, each block being one row of laneProduct.
    for (auto& block : library.lanes.laneProduct) {
        std::memset(block, 0xFF, sizeof block);
    }
    ProductGroups_Tag& groups = *menu.groups;
    groups.groupCount = kMaxUserGroups;
    std::memset(groups.groupEnabled, 0xFF, sizeof groups.groupEnabled);
    for (int language = 0; language < kLanguageCount; ++language) {
        // Slot 1 upward only: slot 0 is the all-recipes group, whose name the writer always puts
        // in.
        for (int slot = 1; slot < kGroupSlots; ++slot) {
            // Nine copies of a 3-byte character make 27 bytes, the longest text build accepts in a
            // group name.
            setName(groups.groupNames[language][slot], kGroupNameBytes, repeated("す", 9));
        }
    }
    return menu;
}

// Every field at 0, one picture, every name empty but the all-recipes ones
// the writer always puts in.
Menu lowestMenu() {
    Menu menu;
    // A menu needs at least one picture, so even the all-zero menu carries one.
    menu.images.append(ProductImage());
    return menu;
}

// Names in all ten languages, several groups, lanes in every group.
Menu groupsMenu() {
    Menu menu = withPictures(cli::startupMenu(), 5);
    // Each name holds a line break, and the last two use Cyrillic and full-width Japanese, so the
    // round trip covers control characters and multibyte text in names.
    const std::string names[kLanguageCount] = {"FRIES\nLARGE", "FRITES\nGRANDES", "FRITES\nGROSSES", "PAPAS\nGRANDES",
                                               "BATATA\nGRANDE", "POMMES\nGROSS", "POMMES\nSTORA", "КАРТОФЕЛЬ\nБОЛЬШОЙ",
                                               "PATATINE\nGRANDI", "ポテト\nＬ"};
    for (int language = 0; language < kLanguageCount; ++language) {
        setName(menu.library->products[4].names[language], kProductNameBytes, names[language]);
        for (int slot = 1; slot < kGroupSlots; ++slot) {
            // Gives names such as "G3 夕食", unique per slot, with a multibyte tail.
            setName(menu.groups->groupNames[language][slot], kGroupNameBytes,
                    std::string("G").append(std::to_string(slot)) + " 夕食");
        }
    }
    // Seven user groups, with group 0 switched off and group 5 switched on, so the enabled flags
    // differ from slot to slot.
    menu.groups->groupCount = 7;
    menu.groups->groupEnabled[0] = 0;
    menu.groups->groupEnabled[5] = 1;
    menu.library->products[4].imageIndex = 4;
    // Bits 0..6 set: product 4 belongs to all seven groups.
    menu.library->products[4].groupMask = 0x7F;
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        for (int lane = 0; lane < kLanesPerGroup; ++lane) {
            // Products cycle through 0..10 across slots and lanes; slot 2, lane 10 holds (2 + 10)
            // % 11 = 1.
            menu.library->lanes.laneProduct[slot][lane] = static_cast<std::uint8_t>((slot + lane) % 11);
        }
    }
    return menu;
}

struct MenuCase {
    const char* name;
    std::function<Menu()> make;
};

const std::vector<MenuCase>& menuCases() {
    // Built once, on the first call; each case's make returns a fresh Menu, so no test alters
    // another's menu.
    static const std::vector<MenuCase> cases = {
        {"startup", [] { return withPictures(cli::startupMenu(), 17); }},
        {"highest", highestMenu},
        {"lowest", lowestMenu},
        {"groups", groupsMenu},
    };
    return cases;
}

// build(dump --images(file)) gives the file back byte for byte, and
// dump(build(document)) gives the document back.
TEST_F(CliTest, BuildAndDumpRoundTrips) {
    BRISA_NEEDS_PICTURES();
    for (const MenuCase& c : menuCases()) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // Written as the editor saves it, so these bytes are the reference the built file must
        // equal.
        const std::string file = withMenu(name + ".cbr", c.make());
        const Bytes original = readBytes(file);

        // The pictures go into a folder per case, and the JSON on standard output is saved as the
        // document that build then reads.
        const Outcome dumped = runTool({"dump", file, "--images", path(name + "-pics")});
        ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
        writeBytes(path(name + ".json"), Bytes(dumped.out.begin(), dumped.out.end()));
        const Outcome built = runTool({"build", path(name + ".json"), "-o", path(name + "-built.cbr")});
        ASSERT_EQ(built.status, cli::kExitOk) << built.err;
        EXPECT_EQ(built.out, "");
        // On a mismatch, the tool's own diff of the two files is printed to show which fields
        // differ.
        EXPECT_TRUE(readBytes(path(name + "-built.cbr")) == original)
            << runTool({"diff", file, path(name + "-built.cbr")}).out;

        // Dumped again into the same picture folder, so the image file names in the JSON match and
        // the two texts compare equal.
        const Outcome again = runTool({"dump", path(name + "-built.cbr"), "--images", path(name + "-pics")});
        ASSERT_EQ(again.status, cli::kExitOk) << again.err;
        EXPECT_EQ(again.out, dumped.out);
    }
}

// Pictures that are product pictures already (70 x 70 PNG files, as
// dump --images writes them) build into the same bytes in every build of
// the tool, with or without its picture side, from folders and files with
// names in any language. A picture that would need the picture side is
// refused by a build without it, saying so.
TEST_F(CliTest, BuildTakesProductPicturesInEveryBuild) {
    // A folder name with a space, an umlaut and a Cyrillic letter, so build must resolve UTF-8
    // paths in the document.
    const std::string pictures = path("Bilder ü Ф");
    std::filesystem::create_directories(pathFromUtf8(pictures));
    // The expected menu keeps the start-up library and groups, and its images are rebuilt below
    // from the default pictures.
    Menu expected = cli::startupMenu();
    expected.images.clear();
    const Outcome dumped = runTool({"dump", path("menu.cbr")});
    ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
    Json document = Json::parse(dumped.out);
    ASSERT_EQ(document["images"].size(), 17U);
    for (int k = 0; k < 17; ++k) {
        // Image 0 is the white picture in the file; the first default takes its place.
        const std::string name = std::to_string(k == 0 ? 1 : k) + ".png";
        writeBytes(pictures + "/" + name, readBytes(std::string(BRISA_SOURCE_DIR "/resources/") + name));
        document["images"][static_cast<std::size_t>(k)] = Json{{"file", "Bilder ü Ф/" + name}};
        expected.images.append(defaultProductImages()[static_cast<std::size_t>(k == 0 ? 0 : k - 1)]);
    }
    const std::string json = path("menü.json");
    const std::string text = document.dump(2);
    writeBytes(json, Bytes(text.begin(), text.end()));
    const Outcome built = runTool({"build", json, "-o", path("Menü.cbr")});
    ASSERT_EQ(built.status, cli::kExitOk) << built.err;
    // Compared with the writer's output for the expected menu, so the pictures must come through
    // unchanged in builds with or without the picture side.
    EXPECT_TRUE(readBytes(path("Menü.cbr")) == buildMenuFile(*expected.library, *expected.groups, expected.images));

#ifndef BRISA_TESTS_WITH_PICTURES
    // Only in a build without the picture side: picture 3 becomes a file that is not a product
    // picture already, and the error text is checked in full.
    writeBytes(pictures + "/3.png", readBytes(std::string(BRISA_SOURCE_DIR "/resources/app_icon_16.png")));
    const Outcome refused = runTool({"build", json, "-o", path("other.cbr")});
    EXPECT_EQ(refused.status, cli::kExitFailed);
    EXPECT_EQ(refused.err, json + ": images[3].file: \"" + "Bilder ü Ф" + "/3.png\": reading it" +
                               cli::messages::kNeedsPictures + cli::messages::kNoPictureSide + "\n");
    // A refused build leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(pathFromUtf8(path("other.cbr"))));
#endif
}

// A file in the earlier layout builds into what the editor saves after
// opening it: the current layout, with the lanes the editor started with.
TEST_F(CliTest, BuildWritesTheEarlierLayoutInTheCurrentOne) {
    BRISA_NEEDS_PICTURES();
    // The groups menu, rewritten into the earlier file layout, serves as the input.
    const std::string earlier = withBytes("earlier.cbr", earlierLayoutOf(readBytes(withMenu("groups.cbr", groupsMenu()))));
    cli::LoadedMenu opened = cli::loadMenu(earlier);
    ASSERT_TRUE(opened.result.ok);
    // What the editor would save after opening the earlier file, built from the loaded menu.
    const Bytes saved = buildMenuFile(*opened.menu.library, *opened.menu.groups, opened.menu.images);

    const Outcome dumped = runTool({"dump", earlier, "--images", path("pics")});
    ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
    // The earlier layout has no lane table, so the dump writes lanes as null.
    EXPECT_TRUE(Json::parse(dumped.out)["lanes"].is_null());
    writeBytes(path("earlier.json"), Bytes(dumped.out.begin(), dumped.out.end()));
    const Outcome built = runTool({"build", path("earlier.json"), "-o", path("built.cbr")});
    ASSERT_EQ(built.status, cli::kExitOk) << built.err;
    EXPECT_TRUE(readBytes(path("built.cbr")) == saved);
}

// The files the document names are found next to it, wherever the tool runs:
// each way of dumping that the README gives builds the menu back byte for
// byte from another current folder.
TEST_F(CliTest, BuildFindsPicturesRelativeToTheDocument) {
    BRISA_NEEDS_PICTURES();
    // One way of running dump, and where the resulting document and the path of picture 16 end up.
    struct Form {
        const char* what;
        std::vector<std::string> dump;  // run in work/
        bool onStandardOutput;          // else written by dump itself
        std::string document;           // from work/
        std::string picture16;          // as the document names it
    };
    // Picture paths in the document are relative to the document: "pics/16.png" from work/, but
    // "../pics/16.png" from work/sub/.
    const std::vector<Form> forms = {
        {"on standard output, kept in the current folder", {"dump", "../menu.cbr", "--images", "pics"}, true,
         "menu.json", "pics/16.png"},
        {"with -o, into a folder below", {"dump", "../menu.cbr", "--images", "pics", "-o", "sub/menu.json"}, false,
         "sub/menu.json", "../pics/16.png"},
    };
    // Restored right after each run and before the ASSERT that follows, so a failure never leaves
    // the process inside work/ or elsewhere/.
    const std::filesystem::path before = std::filesystem::current_path();
    for (const Form& f : forms) {
        SCOPED_TRACE(f.what);
        // Each form starts from an empty work folder with no built.cbr, so nothing left by the
        // first form can satisfy the second.
        std::filesystem::remove_all(path("work"));
        std::filesystem::remove(path("built.cbr"));
        std::filesystem::create_directories(path("work/sub"));
        std::filesystem::create_directories(path("elsewhere"));
        std::filesystem::current_path(path("work"));
        const Outcome dumped = runTool(f.dump);
        std::filesystem::current_path(before);
        ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
        if (f.onStandardOutput) {
            writeBytes(path("work/" + f.document), Bytes(dumped.out.begin(), dumped.out.end()));
        } else {
            EXPECT_EQ(dumped.out, "");
        }
        const Json document = Json::parse(readBytes(path("work/" + f.document)));
        // Entry 16 holds exactly a crc and a file key, with the file named as the document sees
        // it.
        EXPECT_EQ(document["images"][16], (Json{{"crc", document["images"][16]["crc"]}, {"file", f.picture16}}));
        // The start-up menu has 17 pictures, numbered 00 to 16; no picture 17 may appear.
        EXPECT_TRUE(std::filesystem::exists(path("work/pics/00.png")));
        EXPECT_TRUE(std::filesystem::exists(path("work/pics/16.png")));
        EXPECT_FALSE(std::filesystem::exists(path("work/pics/17.png")));

        // Built from a third folder, so the pictures are found only if build resolves their paths
        // against the document's folder.
        std::filesystem::current_path(path("elsewhere"));
        const Outcome built = runTool({"build", "../work/" + f.document, "-o", "../built.cbr"});
        std::filesystem::current_path(before);
        ASSERT_EQ(built.status, cli::kExitOk) << built.err;
        EXPECT_EQ(built.out, "");
        // menu_ holds the start-up menu's bytes from SetUp.
        EXPECT_TRUE(readBytes(path("built.cbr")) == menu_);
    }
}

// dump --images and images export must write the same file names and the same bytes, and nothing
// for a picture that does not exist.
TEST_F(CliTest, DumpWritesTheSamePicturesAsImagesExport) {
    BRISA_NEEDS_PICTURES();
    const std::string file = withMenu("pictures.cbr", withPictures(cli::startupMenu(), 12));
    ASSERT_EQ(runTool({"dump", file, "--images", path("dumped")}).status, cli::kExitOk);
    ASSERT_EQ(runTool({"images", "export", file, path("exported")}).status, cli::kExitOk);
    for (int k = 0; k < 12; ++k) {
        // The shared naming rule is used for both folders.
        const std::string name = cli::exportedImageName(k);
        EXPECT_TRUE(readBytes(path("dumped/" + name)) == readBytes(path("exported/" + name))) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(path("dumped/12.png")));
}

struct BadCase {
    const char* what;
    std::function<void(Json&)> change;
    std::string error;  // after "FILE: "; a trailing '*' matches any rest
};

TEST_F(CliTest, BuildRefusesBadInputAndWritesNothing) {
    // Each case alters one copy of a good dumped document; build must fail with exactly its
    // message, print nothing on standard output, and leave out.cbr holding "old".
    BRISA_NEEDS_PICTURES();
    const Outcome dumped = runTool({"dump", path("menu.cbr"), "--images", path("pics")});
    ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
    const Json good = Json::parse(dumped.out);
    // Nine bytes of plain text under a PNG name, so the picture decoder rejects it.
    writeBytes(path("bad.png"), Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
#ifdef __unix__
    // A reader opening this pipe would wait forever, so build must refuse it by its type rather
    // than by reading it.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);  // nobody ever writes into it
#endif

    // Messages name the JSON path of the bad value; a long value is cut, so 100000 nines show as
    // their first 79 characters, followed by the byte count 100002, which includes the two quotes.
    const std::vector<BadCase> cases = {
        {"missing key", [](Json& d) { d["products"][3].erase("cookTemp"); }, "products[3].cookTemp: missing"},
        {"unknown key", [](Json& d) { d["products"][3]["cookTmp"] = 1; }, "products[3].cookTmp: unknown key"},
        {"unknown top key", [](Json& d) { d["menu"] = 1; }, "menu: unknown key"},
        {"missing part", [](Json& d) { d.erase("groups"); }, "groups: missing"},
        {"wrong type", [](Json& d) { d["products"][3]["cookTemp"] = "340"; },
         "products[3].cookTemp: expected a whole number in 0..65535, found \"340\""},
        {"not whole", [](Json& d) { d["products"][3]["cookTemp"] = 340.5; },
         "products[3].cookTemp: expected a whole number in 0..65535, found 340.5"},
        {"whole, written as a fraction", [](Json& d) { d["products"][3]["cookTemp"] = 340.0; },
         "products[3].cookTemp: expected a whole number in 0..65535, found 340.0"},
        {"layout of another type", [](Json& d) { d["layout"] = 5; },
         "layout: expected \"current\" or \"earlier\", found 5"},
        {"crc of another type", [](Json& d) { d["images"][1]["crc"] = "x"; },
         "images[1].crc: expected a whole number in 0..65535, found \"x\""},
        {"a long value is cut", [](Json& d) { d["products"][3]["cookTemp"] = std::string(100000, '9'); },
         "products[3].cookTemp: expected a whole number in 0..65535, found \"" + std::string(79, '9') +
             "... (100002 bytes)"},
        {"above its field", [](Json& d) { d["products"][3]["cookTemp"] = 70000; },
         "products[3].cookTemp: 70000 is outside 0..65535"},
        {"far above its field", [](Json& d) { d["products"][3]["holdTime"] = 1e30; },
         "products[3].holdTime: expected a whole number in 0..65535, found 1e+30"},
        {"below its field", [](Json& d) { d["products"][0]["segments"][2]["flex"] = -1; },
         "products[0].segments[2].flex: -1 is outside 0..255"},
        {"more groups than slots", [](Json& d) { d["groups"]["groupCount"] = 8; },
         "groups.groupCount: 8 is outside 0..7"},
        {"lane above its field", [](Json& d) { d["lanes"][7][23] = 256; }, "lanes[7][23]: 256 is outside 0..255"},
        {"short array", [](Json& d) { d["products"][1]["segments"].erase(11); },
         "products[1].segments: expected 12 entries, found 11"},
        {"object for array", [](Json& d) { d["lanes"] = Json::object(); },
         "lanes: expected an array of 8 entries or null, found an object"},
        {"product name too long", [](Json& d) { d["products"][0]["names"][9] = repeated("ア", 20); },
         "products[0].names[9]: 60 bytes in UTF-8, but the field holds at most 57"},
        {"group name too long", [](Json& d) { d["groups"]["groupNames"][7][1] = repeated("Ж", 14); },
         "groups.groupNames[7][1]: 28 bytes in UTF-8, but the field holds at most 27"},
        {"zero in a name", [](Json& d) { d["products"][0]["names"][0] = std::string("A\0B", 3); },
         "products[0].names[0]: a name cannot hold the character U+0000"},
        {"all-recipes name", [](Json& d) { d["groups"]["groupNames"][0][0] = "EVERYTHING"; },
         "groups.groupNames[0][0]: the all-recipes group is always named \"ALL RECIPE\" in this language"},
        {"more than 40 images",
         [](Json& d) {
             // Copies image 0 until there are 41 entries, and sets imageCount to match, so the
             // count check passes and the 1..40 limit is what gets reported.
             while (d["images"].size() <= 40) {
                 d["images"].push_back(d["images"][0]);
             }
             d["config"]["imageCount"] = 41;
         },
         "images: 41 entries, but a menu holds 1..40 images"},
        {"no images", [](Json& d) { d["images"] = Json::array(); }, "images: 0 entries, but a menu holds 1..40 images"},
        {"image count", [](Json& d) { d["config"]["imageCount"] = 16; },
         "config.imageCount: 16 does not match the 17 entries of images"},
        {"image without a file", [](Json& d) { d["images"][2].erase("file"); }, "images[2].file: missing"},
        {"image index", [](Json& d) { d["products"][5]["imageIndex"] = 17; },
         "products[5].imageIndex: 17 is beyond the image list (images[0..16])"},
        {"missing picture", [&](Json& d) { d["images"][3]["file"] = path("pics/99.png"); },
         "images[3].file: \"" + path("pics/99.png") + "\": No such file or directory"},
        {"folder for a picture", [&](Json& d) { d["images"][3]["file"] = path("pics"); },
         "images[3].file: \"" + path("pics") + "\": Is a directory"},
        {"undecodable picture", [&](Json& d) { d["images"][4]["file"] = path("bad.png"); },
         "images[4].file: \"" + path("bad.png") + "\": *"},
#ifdef __unix__
        {"named pipe for a picture", [&](Json& d) { d["images"][5]["file"] = path("pipe"); },
         "images[5].file: \"" + path("pipe") + "\": " + cli::messages::kNotARegularFile},
#endif
        {"not an object", [](Json& d) { d = Json::array(); }, "(document): expected an object, found an array"},
    };
    // Placed in out.cbr before each case, so the final check shows build wrote nothing at all.
    const Bytes old = {'o', 'l', 'd'};
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        Json document = good;
        c.change(document);
        // Written with the tool's own JSON formatting, so only the change under test differs from
        // a real dump.
        const std::string text = cli::formatJson(document);
        writeBytes(path("bad.json"), Bytes(text.begin(), text.end()));
        writeBytes(path("out.cbr"), old);
        const Outcome built = runTool({"build", path("bad.json"), "-o", path("out.cbr")});
        EXPECT_EQ(built.status, cli::kExitFailed);
        EXPECT_EQ(built.out, "");
        const std::string expected = path("bad.json") + ": " + c.error;
        // The expected text still ends with the '*'; substr drops it before the prefix comparison.
        if (expected.ends_with('*')) {
            EXPECT_TRUE(built.err.starts_with(expected.substr(0, expected.size() - 1))) << built.err;
            EXPECT_GT(built.err.size(), expected.size()) << built.err;  // the decoder's reason follows
        } else {
            EXPECT_EQ(built.err, expected + "\n");
        }
        EXPECT_EQ(readBytes(path("out.cbr")), old);
    }
}

TEST_F(CliTest, BuildRefusesMalformedJsonAndUnreadableDocuments) {
    writeBytes(path("broken.json"), Bytes{'{', '\n', '"', 'a', '"', ':', ' ', '}'});
    const Outcome broken = runTool({"build", path("broken.json"), "-o", path("out.cbr")});
    EXPECT_EQ(broken.status, cli::kExitFailed);
    EXPECT_TRUE(broken.err.starts_with(path("broken.json") + ": not valid JSON: parse error at line 2, column 6: "))
        << broken.err;
    const Outcome absent = runTool({"build", path("absent.json"), "-o", path("out.cbr")});
    EXPECT_EQ(absent.status, cli::kExitFailed);
    EXPECT_EQ(absent.err, path("absent.json") + ": cannot be read: No such file or directory\n");
    // Neither failure may create the output file.
    EXPECT_FALSE(std::filesystem::exists(path("out.cbr")));
}

// A document that is not UTF-8 fails as malformed, not as a garbled name.
TEST_F(CliTest, BuildRefusesADocumentThatIsNotUtf8) {
    BRISA_NEEDS_PICTURES();
    std::string text = runTool({"dump", path("menu.cbr"), "--images", path("pics")}).out;
    // 0xFF never occurs in UTF-8, so placing it on the first letter of a product name makes the
    // document invalid as text.
    const std::size_t at = text.find("CHICKEN");
    ASSERT_NE(at, std::string::npos);
    text[at] = '\xff';
    writeBytes(path("latin.json"), Bytes(text.begin(), text.end()));
    const Outcome built = runTool({"build", path("latin.json"), "-o", path("out.cbr")});
    EXPECT_EQ(built.status, cli::kExitFailed);
    // Rejected by the JSON parser itself, before any name is decoded.
    EXPECT_TRUE(built.err.starts_with(path("latin.json") + ": not valid JSON: ")) << built.err;
    EXPECT_FALSE(std::filesystem::exists(path("out.cbr")));
}

// Documents made to hurt, and outputs that are the input under another name
// (build's document, dump's menu): each is refused before any tree is built
// or any byte written, with its message and status 1, and the output left as
// it was.
TEST_F(CliTest, HostileDocumentsAndOutputsAreRefused) {
    const std::string dumped = runTool({"dump", path("menu.cbr")}).out;
    // 100000 nested arrays, far beyond the 5 levels of a menu document.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string twice = dumped;
    // The 16 characters of "cookTemp": 340, become two keys, the first one out of range; the
    // expected error is the duplicate, so that check comes before the range check.
    twice.replace(twice.find("\"cookTemp\": 340,"), 16, "\"cookTemp\": 70000, \"cookTemp\": 340,");
#ifdef __unix__
    // A pipe that never delivers data: build must refuse it without waiting on a read.
    ASSERT_EQ(::mkfifo(path("pipe.json").c_str(), 0600), 0);  // nobody ever writes into it
#endif
    struct Hostile {
        const char* what;
        std::string document;  // written to doc.json; empty: none written
        std::string input;
        std::string output;
        std::string error;
        const char* command = "build";  // run as COMMAND INPUT -o OUTPUT
    };
    // doc.json starts as the good dump and is overwritten by cases that carry their own text.
    const std::string doc = path("doc.json");
    const std::string out = path("out.cbr");
    writeBytes(doc, Bytes(dumped.begin(), dumped.end()));
    // Wine has no symbolic links, and Windows gives them only to some users.
    std::error_code linkError;
    // The error_code overload reports failure instead of throwing; off Windows, the link is
    // required.
    std::filesystem::create_symlink(doc, path("link.json"), linkError);
#ifndef _WIN32
    ASSERT_FALSE(linkError) << linkError.message();
#endif
    // A second name for the same file: nothing in the names tells them apart.
    std::error_code hardLinkError;
    // Two hard links: one to the document, and one to the menu for dump's own case.
    std::filesystem::create_hard_link(doc, path("hard.json"), hardLinkError);
    std::filesystem::create_hard_link(path("menu.cbr"), path("hard.cbr"), hardLinkError);
#ifndef _WIN32
    ASSERT_FALSE(hardLinkError) << hardLinkError.message();
#endif
    std::vector<Hostile> cases = {
        {"deep nesting", "{\"config\": " + deep + "}", doc, out,
         doc + ": config[0][0][0][0]: nested deeper than a menu document goes (5 levels)"},
        {"deep nesting at the top", deep, doc, out,
         doc + ": [0][0][0][0][0]: nested deeper than a menu document goes (5 levels)"},
        {"duplicate key", twice, doc, out, doc + ": products[0].cookTemp: key given twice"},
        {"duplicate top key", "{\"lanes\": null, \"lanes\": null}", doc, out, doc + ": lanes: key given twice"},
        {"oversize", dumped + std::string(cli::kMaxDocumentBytes, ' '), doc, out,
         doc + ": larger than a menu document may be (" + std::to_string(cli::kMaxDocumentBytes) + " bytes at most)"},
        {"output is the input", dumped, doc, doc,
         "brisa-cbr: " + doc + ": is the document itself; choose another output file"},
#ifdef __unix__
        {"named pipe", "", path("pipe.json"), out, path("pipe.json") + ": not a regular file"},
#endif
        {"folder", "", folder_.string(), out, folder_.string() + ": cannot be read: Is a directory"},
    };
    // Link cases are added only when this platform could create the links.
    if (!linkError) {
        cases.push_back({"output is a link to the input", dumped, doc, path("link.json"),
                         "brisa-cbr: " + path("link.json") + ": is the document itself; choose another output file"});
    }
    if (!hardLinkError) {
        cases.push_back({"output is a hard link to the input", dumped, doc, path("hard.json"),
                         "brisa-cbr: " + path("hard.json") + ": is the document itself; choose another output file"});
        cases.push_back({"dump's output is a hard link to the menu", "", path("menu.cbr"), path("hard.cbr"),
                         "brisa-cbr: " + path("hard.cbr") + ": is the menu file itself; choose another output file",
                         "dump"});
    }
    const Bytes old = {'o', 'l', 'd'};
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        // With no document of its own, a case reuses doc.json from before and reads a different
        // input.
        if (!c.document.empty()) {
            writeBytes(doc, Bytes(c.document.begin(), c.document.end()));
        }
        // Only out.cbr is seeded with "old"; the other outputs are the input itself or a link to
        // it, whose current bytes serve as the reference.
        if (c.output == out) {
            writeBytes(c.output, old);
        }
        const Bytes before = readBytes(c.output);
        const Outcome built = runTool({c.command, c.input, "-o", c.output});
        EXPECT_EQ(built.status, cli::kExitFailed);
        EXPECT_EQ(built.out, "");
        EXPECT_EQ(built.err, c.error + "\n");
        // Whatever the refusal, the output's bytes are unchanged.
        EXPECT_EQ(readBytes(c.output), before);
    }
}

}  // namespace
