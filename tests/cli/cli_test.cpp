/*
 * Runs the brisa-cbr command line end to end through the CliTest fixture's runTool, whose Outcome
 * holds the exit status, standard output and standard error of one run. The tests cover `new`,
 * `check` in text and JSON, argument errors and help, `--` ending the options, and `dump` of
 * current, earlier-layout, damaged and odd-name menus. A last test compares cli::formatJson with
 * nlohmann's serializer. Altered inputs start from the fixture's menu_ bytes, change one field at
 * an offset taken from the menu record structs, and are written with withBytes. Expected failure
 * texts are built from the same messages functions the tool uses, so a wording change there
 * carries over to the tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/menu_bytes.h"
#include "menufile/menu_writer.h"
#include "menufile/messages.h"
#include "model/utility.h"

#ifdef __unix__
#include <sys/stat.h>
#include <sys/wait.h>
#endif

using namespace brisa;
using brisa::test::Bytes;
using brisa::cli::Json;
using namespace brisa::test;

namespace {

TEST_F(CliTest, NewWritesTheStartupMenuThatCheckAccepts) {
    // menuFileSize(17) is the size for the seventeen images the start-up menu carries, and the
    // literal pins that size so a change to the size formula shows up here too.
    EXPECT_EQ(menu_.size(), menuFileSize(17));
    EXPECT_EQ(menu_.size(), 197384U);
    // Exactly what the writer makes of the start-up menu.
    brisa::Menu startup = cli::startupMenu();
    // Building the file in memory from the start-up menu's library, groups and images must give
    // the same bytes, so `new` adds nothing of its own to what the writer makes.
    EXPECT_EQ(menu_, buildMenuFile(*startup.library, *startup.groups, startup.images));

    const Outcome checked = runTool({"check", path("menu.cbr")});
    EXPECT_EQ(checked.status, cli::kExitOk);
    EXPECT_EQ(checked.out, path("menu.cbr") + ": ok\n");
    EXPECT_EQ(checked.err, "");
}

TEST_F(CliTest, NewReportsAFolderItCannotWriteInto) {
    // The folder "missing" does not exist, so the write fails; the error must name the file, and
    // the tool must not create the folder to make the write succeed.
    const Outcome made = runTool({"new", path("missing/menu.cbr")});
    EXPECT_EQ(made.status, cli::kExitFailed);
    EXPECT_NE(made.err.find("missing/menu.cbr"), std::string::npos) << made.err;
    EXPECT_FALSE(std::filesystem::exists(path("missing")));
}

// `new` writes through a link, refuses what is not a file and says what is
// wrong with an empty name, with exit status 1 for each refusal.
TEST_F(CliTest, NewWritesThroughALinkAndRefusesWhatIsNotAFile) {
    std::error_code ec;
    // A relative link target is resolved against the link's own folder, so link.cbr points at
    // path("menu.cbr").
    std::filesystem::create_symlink("menu.cbr", path("link.cbr"), ec);
#ifndef _WIN32
    ASSERT_FALSE(ec) << ec.message();
#endif
    if (!ec) {  // Wine has no symbolic links, and Windows gives them only to some users
        // The target is first filled with ten 0x11 bytes, so only a rewrite through the link can
        // make it equal menu_ again.
        writeBytes(path("menu.cbr"), Bytes(10, 0x11));
        const Outcome linked = runTool({"new", path("link.cbr")});
        EXPECT_EQ(linked.status, cli::kExitOk) << linked.err;
        // The link must still be a link afterwards: `new` writes into its target rather than
        // replacing the link with a regular file.
        EXPECT_TRUE(std::filesystem::is_symlink(path("link.cbr")));
        EXPECT_EQ(readBytes(path("menu.cbr")), menu_);
    }

#ifdef __unix__
    // A named pipe is not a regular file, so `new` must refuse it with the pipe reason and not
    // write into it.
    ASSERT_EQ(::mkfifo(path("pipe.cbr").c_str(), 0666), 0);
    const Outcome piped = runTool({"new", path("pipe.cbr")});
    EXPECT_EQ(piped.status, cli::kExitFailed);
    EXPECT_EQ(piped.err, std::string(cli::kProgramName) + ": " +
                             messages::couldNot("write", path("pipe.cbr"), messages::kIsPipe) + "\n");
    // The pipe must still be there as a FIFO, so the refusal removed and replaced nothing.
    EXPECT_EQ(std::filesystem::status(path("pipe.cbr")).type(), std::filesystem::file_type::fifo);
#endif

    // An empty argument is still a file argument, so usage parsing accepts it and the failure
    // comes from the missing name, with status 1 rather than the usage status.
    const Outcome unnamed = runTool({"new", ""});
    EXPECT_EQ(unnamed.status, cli::kExitFailed);
    EXPECT_EQ(unnamed.err, std::string(cli::kProgramName) + ": " + messages::kNoFileName + "\n");
}

// The system's reason, as the reader gives it.
std::string openFailure(const std::string& file) {
    brisa::Menu menu = cli::startupMenu();
    const std::string message = cli::openMenu(file, menu).message;
    // The check below uses the message for the text line whenever it is not empty, so an empty
    // message here would make the absent case test the detail path instead.
    EXPECT_NE(message, "");
    return message;
}

// Every kind of result, as text and as JSON, in the order given, with the
// reader's own message or, where it shows none, its detail.
TEST_F(CliTest, CheckReportsEachFileAsTheReaderDoes) {
    Bytes damaged = menu_;
    // Flipping the low bit of one byte in product 4's names breaks that product's CRC; messages
    // count products from 1, so the report is productCrc(5).
    damaged[productAt(4) + offsetof(Product, names) + 1] ^= 0x01;
    // Cutting the file at 1000 bytes ends it inside the first product record, which the reader
    // reports as Product# 1.
    const Bytes shortFile(menu_.begin(), menu_.begin() + 1000);

    struct Case {
        std::string file;
        bool ok;
        std::string message;
        bool detailExpected;
    };
    // The cases are passed in this order and each output line is matched to its case by index, so
    // the tool must report files in the order given, one line each.
    const std::vector<Case> cases = {
        {path("menu.cbr"), true, "", false},
        {withBytes("damaged.cbr", damaged), false, messages::productCrc(5), true},
        {withBytes("short.cbr", shortFile), false,
         "File read failed. The file ends after 1000 bytes, inside Product# 1!", true},
        {path("absent.cbr"), false, openFailure(path("absent.cbr")), true},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        files.push_back(c.file);
    }

    std::vector<std::string> textArgs = {"check"};
    textArgs.insert(textArgs.end(), files.begin(), files.end());
    const Outcome text = runTool(textArgs);
    std::vector<std::string> jsonArgs = {"check", "--json"};
    jsonArgs.insert(jsonArgs.end(), files.begin(), files.end());
    const Outcome json = runTool(jsonArgs);

    // The first file reads fine but the other three fail, and any failure makes the whole run exit
    // with kExitFailed.
    EXPECT_EQ(text.status, cli::kExitFailed);
    EXPECT_EQ(json.status, cli::kExitFailed);
    // Per-file failures are results, not errors: they go to standard output and standard error
    // stays empty.
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(json.err, "");
    const std::vector<std::string> textLines = lines(text.out);
    const std::vector<std::string> jsonLines = lines(json.out);
    ASSERT_EQ(textLines.size(), cases.size()) << text.out;
    ASSERT_EQ(jsonLines.size(), cases.size()) << json.out;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.file);
        const Json object = Json::parse(jsonLines[i]);
        // All four keys are present in this order for every file, even a good one, where message
        // is empty and detail is expected empty.
        ASSERT_EQ(keysOf(object), (std::vector<std::string>{"file", "ok", "message", "detail"}));
        EXPECT_EQ(object["file"].get<std::string>(), c.file);
        EXPECT_EQ(object["ok"], Json(c.ok));
        EXPECT_EQ(object["message"].get<std::string>(), c.message);
        const std::string detail = object["detail"].get<std::string>();
        EXPECT_EQ(!detail.empty(), c.detailExpected);
        if (c.ok) {
            EXPECT_EQ(textLines[i], c.file + ": ok");
        } else {
            // The text form shows the reader's message and falls back to the detail only when the
            // message is empty.
            EXPECT_EQ(textLines[i], c.file + ": failed: " + (c.message.empty() ? detail : c.message));
        }
    }
}

#ifdef __unix__
// Nothing ever writes into the pipe: opening it for reading would wait forever.
TEST_F(CliTest, CheckDoesNotWaitOnANamedPipe) {
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // `check` must see that the path is a pipe and fail without opening it, so this test finishes
    // instead of blocking.
    const Outcome outcome = runTool({"check", path("pipe")});
    EXPECT_EQ(outcome.status, cli::kExitFailed);
    EXPECT_EQ(outcome.out, path("pipe") + ": failed: " +
                               messages::couldNot("open", path("pipe"), messages::kIsPipe) + "\n");
}
#endif

TEST_F(CliTest, CheckSucceedsOnlyWhenEveryFileWasRead) {
    // The same good file twice is two successes; `--json` changes only the output form, not the
    // status; one absent file among good ones makes the run fail.
    EXPECT_EQ(runTool({"check", path("menu.cbr"), path("menu.cbr")}).status, cli::kExitOk);
    EXPECT_EQ(runTool({"check", "--json", path("menu.cbr")}).status, cli::kExitOk);
    EXPECT_EQ(runTool({"check", path("menu.cbr"), path("absent.cbr")}).status, cli::kExitFailed);
}

TEST(CliUsage, ErrorsAndHelp) {
    struct Case {
        std::vector<std::string> args;
        int status;
        // Each case either prints help and exits as given, or prints nothing on standard output
        // and some error on standard error.
        std::string help;  // on standard output; empty: an error on standard error
    };
    const std::string overview = cli::usageText();
    // "images export a.cbr ''" fails with kExitFailed, not kExitUsage, because an empty folder
    // name is an argument that fails rather than a missing one. In "diff a.cbr --help", help wins
    // over the missing second file.
    const std::vector<Case> cases = {
        {{}, cli::kExitUsage, ""},
        {{"--help"}, cli::kExitOk, overview},
        {{"-h"}, cli::kExitOk, overview},
        {{"--version"}, cli::kExitOk, "brisa-cbr 16.00.003\n"},
        {{"check", "--help"}, cli::kExitOk, cli::commandHelp("check")},
        {{"set", "--help"}, cli::kExitOk, cli::commandHelp("set")},
        {{"set", "a.cbr"}, cli::kExitUsage, ""},
        {{"images", "export", "a.cbr", ""}, cli::kExitFailed, ""},
        {{"frobnicate", "x.cbr"}, cli::kExitUsage, ""},
        {{"--json", "x.cbr"}, cli::kExitUsage, ""},
        {{"check"}, cli::kExitUsage, ""},
        {{"check", "--json"}, cli::kExitUsage, ""},
        {{"check", "--xml", "x.cbr"}, cli::kExitUsage, ""},
        {{"new"}, cli::kExitUsage, ""},
        {{"new", "a.cbr", "b.cbr"}, cli::kExitUsage, ""},
        {{"new", "--json", "a.cbr"}, cli::kExitUsage, ""},
        {{"dump"}, cli::kExitUsage, ""},
        {{"dump", "a.cbr", "b.cbr"}, cli::kExitUsage, ""},
        {{"dump", "a.cbr", "--images"}, cli::kExitUsage, ""},
        {{"dump", "a.cbr", "--images", "p", "--images", "q"}, cli::kExitUsage, ""},
        {{"build", "a.json"}, cli::kExitUsage, ""},
        {{"build", "-o", "a.cbr"}, cli::kExitUsage, ""},
        {{"build", "a.json", "b.json", "-o", "a.cbr"}, cli::kExitUsage, ""},
        {{"build", "a.json", "-o"}, cli::kExitUsage, ""},
        {{"build", "a.json", "--json", "-o", "a.cbr"}, cli::kExitUsage, ""},
        {{"diff", "a.cbr"}, cli::kExitUsage, ""},
        {{"lint"}, cli::kExitUsage, ""},
        {{"lint", "--json", "a.cbr"}, cli::kExitUsage, ""},
        {{"diff", "a.cbr", "b.cbr", "c.cbr"}, cli::kExitUsage, ""},
        {{"diff", "--xml", "a.cbr", "b.cbr"}, cli::kExitUsage, ""},
        {{"diff", "a.cbr", "--help"}, cli::kExitOk, cli::commandHelp("diff")},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) {
            shown += arg + " ";
        }
        SCOPED_TRACE(shown);
        const Outcome outcome = runTool(c.args);
        EXPECT_EQ(outcome.status, c.status);
        if (!c.help.empty()) {
            EXPECT_EQ(outcome.out, c.help);
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_EQ(outcome.out, "");
            EXPECT_FALSE(outcome.err.empty());
        }
        // The names are relative to the current folder, so this shows that no case, including the
        // failing ones, leaves a.cbr behind there.
        EXPECT_FALSE(std::filesystem::exists("a.cbr"));
    }
}

TEST_F(CliTest, ArgumentsAfterDoubleDashAreFiles) {
    // A name that begins with a dash would be taken as an option if it came before `--`.
    std::filesystem::copy_file(path("menu.cbr"), path("-odd.cbr"));
    const std::filesystem::path before = std::filesystem::current_path();
    // The run happens inside the fixture's folder so the file can be passed by its bare name,
    // which the ok line must repeat exactly.
    std::filesystem::current_path(folder_);
    const Outcome outcome = runTool({"check", "--", "-odd.cbr"});
    // The working folder is restored right after the run, before any expectation, so later tests
    // start from the folder they expect.
    std::filesystem::current_path(before);
    EXPECT_EQ(outcome.status, cli::kExitOk) << outcome.err;
    EXPECT_EQ(outcome.out, "-odd.cbr: ok\n");
}

TEST_F(CliTest, DumpOfTheStartupMenu) {
    const Outcome dumped = runTool({"dump", path("menu.cbr")});
    ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
    EXPECT_EQ(dumped.err, "");
    const Json doc = Json::parse(dumped.out);

    // Comparing the key lists as vectors also fixes the order in which dump writes the top-level
    // sections.
    EXPECT_EQ(keysOf(doc), (std::vector<std::string>{"layout", "config", "products", "groups", "lanes", "images"}));
    EXPECT_EQ(doc["layout"].get<std::string>(), "current");

    const Json& config = doc["config"];
    EXPECT_EQ(keysOf(config), (std::vector<std::string>{"imageCount", "configReserved", "temperatureUnit"}));
    EXPECT_EQ(config["imageCount"].get<std::int64_t>(), 17);
    ASSERT_EQ(config["configReserved"].size(), 12U);
    EXPECT_EQ(config["configReserved"][1].get<std::int64_t>(), 0x0A);
    EXPECT_EQ(config["temperatureUnit"].get<std::int64_t>(), 1);

    const Json& products = doc["products"];
    // The start-up menu has forty product records, numbered from 0 in productNumber, each with ten
    // names, twelve segments and three shakes.
    ASSERT_EQ(products.size(), 40U);
    const std::vector<std::string> productKeys = {
        "productNumber", "names", "holdTime", "cookTime", "cookTemp", "cookFlex", "segments", "filterCount",
        "groupMask", "imageIndex", "productEnabled", "ostraEnabled", "segmentEnabled", "shakes", "instantOn",
        "afterCooking", "basketOption"};
    for (std::size_t i = 0; i < products.size(); ++i) {
        SCOPED_TRACE(i);
        const Json& product = products[i];
        ASSERT_EQ(keysOf(product), productKeys);
        EXPECT_EQ(product["productNumber"].get<std::int64_t>(), static_cast<std::int64_t>(i));
        EXPECT_EQ(product["names"].size(), 10U);
        ASSERT_EQ(product["segments"].size(), 12U);
        EXPECT_EQ(keysOf(product["segments"][0]), (std::vector<std::string>{"time", "temp", "flex"}));
        ASSERT_EQ(product["shakes"].size(), 3U);
        EXPECT_EQ(keysOf(product["shakes"][0]), (std::vector<std::string>{"time", "mode", "alarmName", "tone"}));
    }
    EXPECT_EQ(products[0]["names"][0].get<std::string>(), "CHICKEN\n1-5 DROP");
    EXPECT_EQ(products[0]["names"][3].get<std::string>(), "POLLO\n1-5 DROP");
    EXPECT_EQ(products[2]["names"][1].get<std::string>(), "CHICKEN\n11-15 DROP");
    EXPECT_EQ(products[0]["cookTime"].get<std::int64_t>(), 720);
    EXPECT_EQ(products[0]["segments"][1]["time"].get<std::int64_t>(), 175);
    EXPECT_EQ(products[0]["shakes"][0]["alarmName"].get<std::int64_t>(), 1);
    EXPECT_EQ(products[3]["segments"][0]["time"].get<std::int64_t>(), 180);
    EXPECT_EQ(products[13]["cookFlex"].get<std::int64_t>(), 9);
    EXPECT_EQ(products[10]["productEnabled"].get<std::int64_t>(), 0);
    EXPECT_EQ(products[10]["names"][0].get<std::string>(), "");

    const Json& groups = doc["groups"];
    EXPECT_EQ(keysOf(groups), (std::vector<std::string>{"groupCount", "groupEnabled", "groupNames"}));
    EXPECT_EQ(groups["groupCount"].get<std::int64_t>(), 3);
    EXPECT_EQ(groups["groupEnabled"].size(), 8U);
    ASSERT_EQ(groups["groupNames"].size(), 10U);
    for (std::size_t language = 0; language < 10; ++language) {
        ASSERT_EQ(groups["groupNames"][language].size(), 8U);
        EXPECT_EQ(groups["groupNames"][language][1].get<std::string>(), "BREAKFAST");
    }
    EXPECT_EQ(groups["groupNames"][0][0].get<std::string>(), "ALL RECIPE");
    EXPECT_EQ(groups["groupNames"][9][0].get<std::string>(), "すべてのレシピ");

    const Json& lanes = doc["lanes"];
    ASSERT_EQ(lanes.size(), 8U);
    // Only lane slot 0 is filled, with products 1, 1, 2, 2, 3, 3 repeated twice in its first
    // twelve lanes; the other seven slots are all zero.
    const std::vector<int> firstBlock = {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (std::size_t slot = 0; slot < 8; ++slot) {
        ASSERT_EQ(lanes[slot].size(), 24U);
        for (std::size_t lane = 0; lane < 24; ++lane) {
            EXPECT_EQ(lanes[slot][lane].get<std::int64_t>(), slot == 0 ? firstBlock[lane] : 0) << slot << "/" << lane;
        }
    }

    // Each image's CRC is the one its icon record carries in the file.
    const Json& images = doc["images"];
    ASSERT_EQ(images.size(), 17U);
    for (std::size_t k = 0; k < images.size(); ++k) {
        // iconOffsets holds one 32-bit file offset per image, 4 bytes apart, and the first two
        // bytes at each offset are that icon's 16-bit CRC.
        const std::size_t at = static_cast<std::size_t>(
            test::peekAt<std::int32_t>(menu_, offsetof(ProductLibrary, iconOffsets) + 4 * k));
        EXPECT_EQ(keysOf(images[k]), std::vector<std::string>{"crc"});
        EXPECT_EQ(images[k]["crc"].get<std::int64_t>(), test::peekAt<std::uint16_t>(menu_, at)) << k;
    }
}

// The CRC comes from the file even where the icon's fixed words are not the
// ones the writer uses, so rebuilding the icon from the picture would differ.
TEST_F(CliTest, DumpTakesImageCrcsFromTheFile) {
    Bytes odd = menu_;
    const auto icon = static_cast<std::size_t>(
        test::peekAt<std::int32_t>(odd, offsetof(ProductLibrary, iconOffsets) + 4 * 3));
    // Changing a reserved word in icon 3 and then recomputing the CRC over the icon's bytes after
    // its first two keeps the file readable, while making its CRC differ from one the writer would
    // compute from the picture.
    test::pokeAt<std::uint16_t>(odd, icon + offsetof(Icon, iconReserved1), 0x1234);
    const std::uint16_t crc = Utility_getCRC16(odd.data() + icon + 2, kIconBytes - 2);
    test::pokeAt(odd, icon, crc);

    const Outcome dumped = runTool({"dump", withBytes("odd.cbr", odd)});
    ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
    // Dump must report the CRC stored in the file, not one recomputed from the decoded picture.
    EXPECT_EQ(Json::parse(dumped.out)["images"][3]["crc"].get<std::int64_t>(), crc);
}

TEST_F(CliTest, DumpOfTheEarlierLayoutHasNoLanes) {
    const Bytes earlier = test::earlierLayoutOf(menu_);
    // The earlier layout is the current file without kLaneProductsBytes of lane data and 4 more
    // bytes.
    ASSERT_EQ(earlier.size(), menu_.size() - 4 - kLaneProductsBytes);
    const std::string file = withBytes("earlier.cbr", earlier);

    EXPECT_EQ(runTool({"check", file}).out, file + ": ok\n");
    const Outcome dumped = runTool({"dump", file});
    ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
    const Json doc = Json::parse(dumped.out);
    EXPECT_EQ(doc["layout"].get<std::string>(), "earlier");
    // An earlier-layout file carries no lane record, so dump writes lanes as null, while the other
    // sections are still read.
    EXPECT_TRUE(doc["lanes"].is_null());
    EXPECT_EQ(doc["images"].size(), 17U);
    EXPECT_EQ(doc["groups"]["groupCount"].get<std::int64_t>(), 3);
}

TEST_F(CliTest, DumpOfAFileThatFailsPrintsTheCheckLine) {
    Bytes damaged = menu_;
    // The flipped bit is in product 0's cook time, so the CRC check fails for product 1 in the
    // message's numbering.
    damaged[productAt(0) + offsetof(Product, cookTime)] ^= 0x01;
    const std::string file = withBytes("damaged.cbr", damaged);
    const Outcome dumped = runTool({"dump", file});
    EXPECT_EQ(dumped.status, cli::kExitFailed);
    // When reading fails, dump prints no JSON at all and puts the same line check would print on
    // standard error.
    EXPECT_EQ(dumped.out, "");
    EXPECT_EQ(dumped.err, file + ": failed: " + messages::productCrc(1) + "\n");
}

// Names can hold any bytes a file brings: quotes, backslashes, control
// characters and broken UTF-8 must all come out as valid JSON.
TEST_F(CliTest, DumpEscapesWhateverTheNamesHold) {
    brisa::Menu menu = cli::startupMenu();
    // A reference to the first name of product 0 lets the field be rewritten in place before the
    // menu is written to a file.
    std::uint8_t(&name)[kProductNameBytes] = menu.library->products[0].names[0];
    const std::string raw = "a\"b\\c\x01\x1f\x7f\td\xff\xc3";
    // Zeroing the whole field first leaves a terminating zero after the eleven raw bytes.
    std::memset(name, 0, sizeof name);
    std::memcpy(name, raw.data(), raw.size());
    // Filling the second name with 'X' to the field's end leaves no zero at all, so the reader
    // must stop at the field boundary and give exactly kProductNameBytes characters.
    std::memset(menu.library->products[1].names[0], 'X', kProductNameBytes);  // no terminating zero
    const std::string file = withBytes("names.cbr", buildMenuFile(*menu.library, *menu.groups, menu.images));

    const Outcome dumped = runTool({"dump", file});
    ASSERT_EQ(dumped.status, cli::kExitOk) << dumped.err;
    const Json doc = Json::parse(dumped.out);
    // Quotes, backslashes, control bytes and the tab come back unchanged after parsing, while each
    // of the two trailing bytes that are not valid UTF-8 becomes one replacement sequence.
    EXPECT_EQ(doc["products"][0]["names"][0].get<std::string>(), "a\"b\\c\x01\x1f\x7f\td\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(doc["products"][1]["names"][0].get<std::string>(), std::string(kProductNameBytes, 'X'));
}

// Short containers on one line, the rest one member per line; strings
// escaped and kept in UTF-8, broken UTF-8 replaced so the text still parses.
TEST(JsonText, LayoutEscapesAndRepairs) {
    const Json value = {{"n", 1},
                        {"list", {1, 2}},
                        {"rows", {Json::array({0, 1}), Json::object({{"a", nullptr}, {"b", true}})}},
                        {"empty", Json::array()},
                        {"text", "q\"b\\\n\t\x01\x7f ВСЕ すべて"}};
    EXPECT_EQ(cli::formatJson(value),
              "{\n"
              "  \"n\": 1,\n"
              "  \"list\": [1, 2],\n"
              "  \"rows\": [\n"
              "    [0, 1],\n"
              "    {\"a\": null, \"b\": true}\n"
              "  ],\n"
              "  \"empty\": [],\n"
              "  \"text\": \"q\\\"b\\\\\\n\\t\\u0001\x7f ВСЕ すべて\"\n"
              "}");

    // Every scalar, and every key, exactly as nlohmann's serializer writes it.
    const std::vector<Json> scalars = {0, 1, -1, 65535, std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::uint64_t>::max(), 1.5, -0.25, true, false, nullptr,
                                       "", "cookTemp", "a b~", "q\"", "back\\slash", "\x1f", "\x7f", "é", "\xff"};
    for (const Json& scalar : scalars) {
        // nlohmann's dump with no indent and the replace error handler is the reference, so
        // formatJson must match it for every number, literal and string, and for strings used as
        // keys.
        const std::string expected = scalar.dump(-1, ' ', false, Json::error_handler_t::replace);
        EXPECT_EQ(cli::formatJson(scalar), expected);
        if (scalar.is_string()) {
            EXPECT_EQ(cli::formatJson(Json{{scalar.get<std::string>(), 1}}), "{" + expected + ": 1}");
        }
    }

    // Each of these byte strings is not valid UTF-8; the output must still parse, and the broken
    // part must come back as a replacement sequence.
    for (const std::string broken : {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        const std::string text = cli::formatJson(Json{{"file", broken}});
        const Json back = Json::parse(text);
        EXPECT_NE(back["file"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << text;
    }
}


}  // namespace
