/*
 * Tests writing and reading menu files at the byte level. Small helpers read and patch values at
 * byte offsets, and they recompute a record's leading 16-bit CRC after a patch so that only the
 * intended fault remains. Other helpers give the byte where a product or icon record starts. The
 * writer tests pin the layout, CRCs, sizes and exact bytes. The reader tests round-trip menus,
 * compare reads from disk with reads from memory, and check that each damage gives its own message
 * and no menu. The stamp tests compare what a read or write left on disk against the file found
 * there later.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <cstddef>
#include <future>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "tests/support/menu_bytes.h"
#include "tests/support/temp_folder.h"
#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "menufile/file_access.h"
#include "menufile/file_stamp.h"
#include "menufile/messages.h"
#include "menufile/test_hooks.h"
#include "model/utility.h"

#ifdef __unix__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif


using namespace brisa;
using brisa::test::Bytes;
namespace fs = std::filesystem;

namespace {

template <typename T>
T peek(const Bytes& bytes, std::size_t at) {
    return test::peekAt<T>(bytes, at);
}

template <typename T>
void poke(Bytes& bytes, std::size_t at, T value) {
    test::pokeAt(bytes, at, value);
}

// Recomputes the CRC that leads the record of `size` bytes at `at`.
void reseal(Bytes& bytes, std::size_t at, std::size_t size) {
    // The CRC covers the record after its own two bytes. After a patch, reseal yields a record
    // whose CRC holds again.
    poke<std::uint16_t>(bytes, at, Utility_getCRC16(bytes.data() + at + 2, size - 2));
}
void resealHeader(Bytes& bytes) { reseal(bytes, 0, kHeaderBytes); }

bool crcHolds(const Bytes& bytes, std::size_t at, std::size_t size) {
    // Uses the same sum as reseal but compares it instead of storing it.
    return peek<std::uint16_t>(bytes, at) == Utility_getCRC16(bytes.data() + at + 2, size - 2);
}

// Icons follow forty product records. With products of 692 bytes (the cut-product case below puts
// product 6 at 3812 = 352 + 5·692), the icons start at 352 + 40·692 = 28032.
std::size_t iconAt(int k) { return 28032 + static_cast<std::size_t>(kIconBytes) * static_cast<std::size_t>(k); }
std::size_t productAt(int i) { return 352 + static_cast<std::size_t>(kProductBytes) * static_cast<std::size_t>(i); }

Bytes write(const Menu& menu) { return buildMenuFile(menu); }

// Reads `file` over `base`; the menu read, or an empty Menu (checked by the
// caller through `result`).
Menu readOver(const Bytes& file, const Menu& base, ReadResult& result) {
    result = readMenuBytes(file, base);
    // A failed read carries no menu, so a default Menu comes back and the caller must check result
    // first.
    return result.menu ? *result.menu : Menu();
}

using test::earlierLayoutOf;

using test::TempDir;

}  // namespace

// ---- writer -------------------------------------------------------------

TEST(MenuWriter, DefaultMenuLayout) {
    // The default menu has 17 images. 28032 + 17·9818 = 194938 is where the 194-byte lane record
    // starts, 195132 is where the groups record starts, and that record's 2252 bytes end the file
    // at 197384.
    Menu menu = test::defaultMenu();
    const Bytes file = write(menu);
    ASSERT_EQ(file.size(), 197384U);

    EXPECT_EQ(peek<std::uint16_t>(file, 2), 1);  // fileRevision
    // Offset 4 points at the configuration record at 336. The forty product offsets follow from
    // byte 8, one int32 each.
    EXPECT_EQ(peek<std::int32_t>(file, 4), 336);
    for (int i = 0; i < kProductCount; ++i) {
        EXPECT_EQ(peek<std::int32_t>(file, 8 + 4 * static_cast<std::size_t>(i)), static_cast<std::int32_t>(productAt(i)));
    }
    // Forty icon offsets start at byte 168. Only the 17 written images get one; the rest must stay
    // zero.
    for (int k = 0; k < kMaxImages; ++k) {
        const std::int32_t expected = k < 17 ? static_cast<std::int32_t>(iconAt(k)) : 0;
        EXPECT_EQ(peek<std::int32_t>(file, 168 + 4 * static_cast<std::size_t>(k)), expected) << k;
    }
    EXPECT_EQ(peek<std::int32_t>(file, 332), 194938);  // laneProductsOffset
    EXPECT_EQ(peek<std::int32_t>(file, 328), 195132);  // groupsOffset
    EXPECT_EQ(file[195132 + 2], 4);                    // groupCount counts the all-recipes group
    EXPECT_EQ(file[336 + 2], 17);                      // imageCount

    // Every record written must carry a CRC that matches its own bytes.
    EXPECT_TRUE(crcHolds(file, 0, kHeaderBytes));
    EXPECT_TRUE(crcHolds(file, 336, kMenuConfigBytes));
    for (int i = 0; i < kProductCount; ++i) EXPECT_TRUE(crcHolds(file, productAt(i), kProductBytes)) << i;
    for (int k = 0; k < 17; ++k) EXPECT_TRUE(crcHolds(file, iconAt(k), kIconBytes)) << k;
    EXPECT_TRUE(crcHolds(file, 194938, kLaneProductsBytes));
    EXPECT_TRUE(crcHolds(file, 195132, kGroupsBytes));

    // Icon words and pixels.
    const std::uint16_t words[] = {0x4D42, 100, 70, 70, 140, 16, 0, 0};
    // Every icon repeats the same eight 16-bit words after its CRC, so its pixels begin 18 bytes
    // in.
    for (int k = 0; k < 17; ++k) {
        for (std::size_t w = 0; w < std::size(words); ++w) {
            EXPECT_EQ(peek<std::uint16_t>(file, iconAt(k) + 2 + 2 * w), words[w]);
        }
    }
    EXPECT_EQ(peek<std::uint16_t>(file, iconAt(0) + 18), 0x7FFF);  // white image
    // Pixels take two bytes each in rows of 140 bytes. So pixel (12, 34) of image 5 is at 18 +
    // 140·34 + 2·12 past the icon's start.
    const Rgba sample = menu.images.at(5).pixel(12, 34);
    EXPECT_EQ(peek<std::uint16_t>(file, iconAt(5) + 18 + 140 * 34 + 2 * 12), Utility_convertToKorvoPixelFormat(sample));

    // Lanes as the default assignment leaves them.
    const std::uint8_t lanes[] = {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3};
    // The lane record's bytes after its CRC begin with these twelve values.
    EXPECT_EQ(std::memcmp(file.data() + 194938 + 2, lanes, sizeof lanes), 0);
}

// Every record is the menu's own, byte for byte after its CRC; the header,
// the CRCs, imageCount and the file's groupCount are the writer's, and the
// menu written is left exactly as it was.
TEST(MenuWriter, RecordsAreTheMenusRecordsByteForByte) {
    Menu menu = test::defaultMenu();
    EXPECT_EQ(menu.library->config.imageCount, 40);  // as the default library has it; the file says 17
    // Whatever header the menu carries (the one of the file it came from),
    // the writer writes its own.
    std::memset(menu.library.get(), 0x5A, kHeaderBytes);
    // This copy is taken after the overwrite, so the checks below show the writer leaves even that
    // header as it found it.
    const Menu before = menu;
    const Bytes file = write(menu);
    EXPECT_TRUE(menu.sameRecords(before));
    EXPECT_EQ(menu.images, before.images);
    // Bytes identical to a fresh default menu's file show the header carried by the menu was
    // ignored.
    EXPECT_EQ(file, write(test::defaultMenu()));

    const ProductLibrary& lib = *menu.library;
    EXPECT_EQ(file[336 + 2], 17);
    // configReserved follows the record's CRC and its image-count byte. So the rest of the
    // configuration record compares from byte 3, while the count itself is the writer's 17.
    EXPECT_EQ(std::memcmp(file.data() + 336 + 3, &lib.config.configReserved, kMenuConfigBytes - 3), 0);
    for (int i = 0; i < kProductCount; ++i) {
        EXPECT_EQ(std::memcmp(file.data() + productAt(i) + 2, reinterpret_cast<const std::uint8_t*>(&lib.products[i]) + 2,
                              kProductBytes - 2),
                  0)
            << i;
    }
    EXPECT_EQ(std::memcmp(file.data() + 194938 + 2, lib.lanes.laneProduct, kLaneProductsBytes - 2), 0);
    // In memory the groups record counts only the user groups.
    EXPECT_EQ(menu.groups->groupCount, 3);
    // The file's groups record is read into the struct so its fields compare by name. The file
    // counts the all-recipes group as well, so 3 in memory becomes 4.
    ProductGroups_Tag inFile;
    std::memcpy(&inFile, file.data() + 195132, sizeof inFile);
    EXPECT_EQ(inFile.groupCount, 4);
    EXPECT_EQ(std::memcmp(inFile.groupEnabled, menu.groups->groupEnabled, sizeof inFile.groupEnabled), 0);
    for (int l = 0; l < kLanguageCount; ++l) {
        // Slot 0 is skipped because the writer puts its own all-recipes names there, as the next
        // test shows.
        for (int slot = 1; slot < kGroupSlots; ++slot) {
            EXPECT_EQ(std::memcmp(inFile.groupNames[l][slot], menu.groups->groupNames[l][slot], kGroupNameBytes), 0);
        }
    }
}

TEST(MenuWriter, FileSizeFollowsTheImageCount) {
    // Sizes grow by 9818 bytes per icon: 40296 + 16·9818 = 197384 and 40296 + 39·9818 = 423198.
    // menuFileSize takes the image count, which is one more than the extra images given to the
    // fixture.
    for (const auto& [extra, size] : {std::pair{0, 40296U}, std::pair{16, 197384U}, std::pair{39, 423198U}}) {
        Menu menu = test::defaultMenu(extra);
        EXPECT_EQ(write(menu).size(), size);
        EXPECT_EQ(menuFileSize(extra + 1), size);
    }
}

TEST(MenuWriter, SavingTwiceGivesTheSameBytes) {
    Menu menu = test::defaultMenu();
    const Bytes first = write(menu);
    EXPECT_EQ(write(menu), first);
}

TEST(MenuWriter, SlotZeroAlwaysCarriesTheAllRecipesNames) {
    Menu menu = test::defaultMenu(0);
    // A count of 0 still writes 1 (the all-recipes group alone). Slot 0's language-3 name is
    // written as the all-recipes text, whatever the menu held.
    menu.groups->groupCount = 0;
    Utility_storeTextField(menu.groups->groupNames[3][0], u"SOMETHING ELSE");
    const Bytes file = write(menu);
    const std::size_t groups = static_cast<std::size_t>(peek<std::int32_t>(file, 328));
    EXPECT_EQ(file[groups + 2], 1);
    EXPECT_EQ(menu.groups->groupCount, 0);
    ProductGroups_Tag inFile;
    std::memcpy(&inFile, file.data() + groups, sizeof inFile);
    EXPECT_EQ(Utility_convertUtf8ToUnicode(inFile.groupNames[3][0]), u"TODAS LAS RECETAS");
    // The menu keeps what it held: the names are the writer's own copy.
    EXPECT_EQ(Utility_convertUtf8ToUnicode(menu.groups->groupNames[3][0]), u"SOMETHING ELSE");
}

TEST(MenuWriter, RefusesAnImageListAFileCannotHold) {
    Menu menu = test::defaultMenu(0);
    // An empty image list would mean an image count of 0, which the reader rejects as a corrupted
    // list. The write reports failure and no file appears at the path.
    menu.images.clear();
    TempDir dir;
    const FileResult result = writeMenuFile(dir / "none.cbr", menu);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.cbr"));
}

// ---- reader -------------------------------------------------------------

// The bytes the writer produced before its CRC and pixel loops were
// rewritten for speed, as FNV-1a hashes: a faster writer must still write
// the very same files.
TEST(MenuWriter, WritesTheSameBytesAsEver) {
    // 64-bit FNV-1a with its standard offset basis and prime. A change to any byte almost surely
    // changes the hash.
    const auto fnv1a = [](const Bytes& bytes) {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (const std::uint8_t b : bytes) {
            hash = (hash ^ b) * 0x100000001b3ULL;
        }
        return hash;
    };
    struct Case {
        int extraImages;
        bool randomProducts;
        std::size_t size;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {0, false, 40296, 0x1cb214d60fdaea16ULL},
        {16, false, 197384, 0x2b0507fbf73f7b01ULL},
        {39, false, 423198, 0xd44394f32d75ca8dULL},
        {39, true, 423198, 0x91eb0b8c977026f0ULL},
    };
    for (const Case& c : cases) {
        Menu menu = test::defaultMenu(c.extraImages);
        if (c.randomProducts) {
            // A fixed seed gives the same product bytes on every run, so each expected hash stays
            // fixed.
            std::mt19937 random(12);
            // Whole product records are overwritten, CRC bytes included. Each product record still
            // compares through its own bytes after the CRC, which the writer recomputes.
            auto* bytes = reinterpret_cast<std::uint8_t*>(menu.library->products);
            for (std::size_t i = 0; i < sizeof menu.library->products; ++i) {
                bytes[i] = static_cast<std::uint8_t>(random());
            }
        }
        const Bytes file = write(menu);
        EXPECT_EQ(file.size(), c.size) << c.extraImages;
        EXPECT_EQ(fnv1a(file), c.hash) << c.extraImages << (c.randomProducts ? " with random products" : "");
    }
}

TEST(MenuReader, RoundTripRestoresRecordsAndImages) {
    Menu saved = test::defaultMenu(39);
    // A reserved byte, lanes past the first twelve, an alarm and a non-Latin two-line name must
    // all survive the round trip.
    saved.library->config.configReserved[4] = 0xEE;
    saved.library->config.temperatureUnit = 0;
    saved.library->lanes.laneProduct[0][15] = 9;   // carried lanes 12..23
    saved.library->lanes.laneProduct[6][23] = 40;
    saved.library->products[7].shakes[2] = ShakeAlarm{77, 1, 1, 4, 0};
    saved.library->products[39].productEnabled = 1;
    Utility_storeTextField(saved.library->products[39].names[7], u"ЖАРЕНЫЙ\nКАРТОФЕЛЬ");
    saved.groups->groupEnabled[2] = 1;
    const Bytes file = write(saved);

    ReadResult result;
    // The file is read over a base with one image, so all 40 images must come from the file.
    const Menu loaded = readOver(file, test::defaultMenu(0), result);
    ASSERT_TRUE(result.ok) << result.detail;
    EXPECT_EQ(result.layout, MenuLayout::Current);
    EXPECT_TRUE(result.hasLaneRecord);
    EXPECT_EQ(loaded.library->config.configReserved[4], 0xEE);
    EXPECT_EQ(loaded.library->lanes.laneProduct[6][23], 40);
    ASSERT_EQ(loaded.images.count(), 40);
    for (int k = 0; k < 40; ++k) {
        // Pixels pass through the 16-bit pixel format, so they are compared with the quantised
        // original, not the exact one.
        EXPECT_EQ(loaded.images.at(k), brisa::test::quantised(saved.images.at(k))) << k;
    }
    // And what was read saves to the same bytes again.
    EXPECT_EQ(write(loaded), file);
}

TEST(MenuReader, ThroughAFileOnDisk) {
    TempDir dir;
    Menu saved = test::defaultMenu();
    ASSERT_TRUE(writeMenuFile(dir / "menu.cbr", saved).ok);
    EXPECT_EQ(std::filesystem::file_size(dir / "menu.cbr"), 197384U);
    const ReadResult result = readMenuFile(dir / "menu.cbr", test::defaultMenu(0));
    ASSERT_TRUE(result.ok) << result.detail;
    ASSERT_TRUE(result.menu.has_value());
    // Comparing written bytes compares every record at once.
    EXPECT_EQ(write(*result.menu), write(saved));
    EXPECT_EQ(result.menu->images.count(), 17);
}

// Files of menu size are read whole and checked in memory, larger ones
// record by record: both must report what the bytes alone report.
TEST(MenuReader, FilesOnDiskReadAsTheSameBytesInMemory) {
    TempDir dir;
    Menu saved = test::defaultMenu(39);
    const Bytes file = write(saved);
    Bytes far = file;  // a valid menu with a megabyte of trailing bytes
    far.resize(file.size() + 1024 * 1024 + 7, 0x5A);
    Bytes moved = far;  // its groups record copied past the first megabyte
    // The groups offset is read at its place in the header struct. The copy is then placed at the
    // very end of the padded file.
    const std::size_t groupsAt = peek<std::int32_t>(file, offsetof(ProductLibrary, groupsOffset));
    std::memcpy(moved.data() + moved.size() - kGroupsBytes, file.data() + groupsAt, kGroupsBytes);
    // The header is pointed at the copy and resealed. The old groups record stays in place but is
    // no longer referenced.
    poke<std::int32_t>(moved, offsetof(ProductLibrary, groupsOffset), static_cast<std::int32_t>(moved.size() - kGroupsBytes));
    resealHeader(moved);
    Bytes badIcon = file;
    // One flipped bit in the last icon's pixels breaks that icon's CRC.
    badIcon[iconAt(39) + 100] ^= 0x01;
    struct Case {
        const char* name;
        Bytes bytes;
        bool ok;
    };
    const Case cases[] = {
        {"menu", file, true},
        {"cut inside the groups record", Bytes(file.begin(), file.end() - 5), false},
        {"damaged last icon", badIcon, false},
        {"shorter than the header", Bytes(file.begin(), file.begin() + 300), false},
        {"empty", Bytes{}, false},
        {"trailing megabyte", far, true},
        {"groups beyond the first megabyte", moved, true},
    };
    for (const auto& [name, bytes, ok] : cases) {
        test::writeFile(dir / "menu.cbr", bytes);
        // The same base is passed to both reads, so any difference comes from how the bytes are
        // reached.
        const Menu base = test::defaultMenu(1);
        const ReadResult diskResult = readMenuFile(dir / "menu.cbr", base);
        const ReadResult memoryResult = readMenuBytes(bytes, base);
        EXPECT_EQ(diskResult.ok, memoryResult.ok) << name;
        EXPECT_EQ(diskResult.message, memoryResult.message) << name;
        EXPECT_EQ(diskResult.detail, memoryResult.detail) << name;
        // A menu comes back exactly when the read succeeds.
        EXPECT_EQ(diskResult.menu.has_value(), diskResult.ok) << name;
        EXPECT_EQ(memoryResult.menu.has_value(), memoryResult.ok) << name;
        if (diskResult.menu && memoryResult.menu) {
            EXPECT_TRUE(*diskResult.menu == *memoryResult.menu) << name;
        }
        EXPECT_EQ(diskResult.ok, ok) << name << ": " << diskResult.detail;
    }
}

TEST(MenuReader, EarlierLayoutKeepsTheLanesInMemory) {
    Menu saved = test::defaultMenu(3);
    saved.library->products[4].cookTime = 321;
    const Bytes earlier = earlierLayoutOf(write(saved));
    // The earlier layout is a 4-image current file less 4 bytes and the 194-byte lane record.
    // Measured from the 17-image size, that also drops 13 icons of 9818 bytes: 197384 − 198 −
    // 127634 = 69552.
    ASSERT_EQ(earlier.size(), 197384U - 4 - 194 - 9818 * 13);

    Menu base = test::defaultMenu(0);
    // The base lanes are filled with a marker, so any lane byte not kept from the base would show.
    std::memset(base.library->lanes.laneProduct, 0x21, sizeof base.library->lanes.laneProduct);
    const LaneProducts lanesBefore = base.library->lanes;
    ReadResult result;
    const Menu loaded = readOver(earlier, base, result);
    ASSERT_TRUE(result.ok) << result.detail;
    EXPECT_EQ(result.layout, MenuLayout::Earlier);
    EXPECT_FALSE(result.hasLaneRecord);
    EXPECT_EQ(std::memcmp(&loaded.library->lanes, &lanesBefore, sizeof lanesBefore), 0);
    EXPECT_EQ(loaded.library->products[4].cookTime, 321);
    // The group count and the four images come from the file, not from the one-image base.
    EXPECT_EQ(loaded.groups->groupCount, 3);
    EXPECT_EQ(loaded.images.count(), 4);
}

TEST(MenuReader, AbsentProductAndLaneRecordsKeepTheirCurrentContents) {
    Menu saved = test::defaultMenu(0);
    saved.library->products[8].cookTime = 111;
    Bytes file = write(saved);
    // A zero offset marks a record as absent. The header is resealed so only the absence is
    // tested.
    poke<std::int32_t>(file, 8 + 4 * 8, 0);  // product 8 left out
    poke<std::int32_t>(file, 332, 0);        // lane record left out
    resealHeader(file);

    Menu base = test::defaultMenu(0);
    // The base differs from the saved menu (222 against 111), so the checks below show each absent
    // record keeps the base's contents.
    base.library->products[8].cookTime = 222;
    base.library->lanes.laneProduct[2][2] = 5;
    ReadResult result;
    const Menu loaded = readOver(file, base, result);
    ASSERT_TRUE(result.ok) << result.detail;
    EXPECT_FALSE(result.hasLaneRecord);
    EXPECT_EQ(loaded.library->products[8].cookTime, 222);
    EXPECT_EQ(loaded.library->lanes.laneProduct[2][2], 5);
}

TEST(MenuReader, GroupCountFromTheFile) {
    struct Case {
        std::uint8_t inFile;
        std::uint8_t inMemory;
    };
    // 0 stays 0; 8 in the file is all seven user groups; beyond that the
    // count cannot be trusted and no user group is kept.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{4, 3}, Case{8, 7}, Case{9, 0}, Case{255, 0}}) {
        Menu saved = test::defaultMenu(0);
        Bytes file = write(saved);
        const std::size_t groups = static_cast<std::size_t>(peek<std::int32_t>(file, 328));
        // The count byte follows the groups record's CRC. It is resealed so the read succeeds and
        // only the count rule decides.
        file[groups + 2] = c.inFile;
        reseal(file, groups, kGroupsBytes);
        ReadResult result;
        const Menu loaded = readOver(file, test::defaultMenu(0), result);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(loaded.groups->groupCount, c.inMemory) << int(c.inFile);
        // fileGroupCount reports the raw byte even when the in-memory count drops to 0.
        EXPECT_EQ(result.fileGroupCount, c.inFile);
    }
}

// A check reads every record and every icon's CRC as a full read does, and
// decodes no picture: the menu it gives back has none.
TEST(MenuReader, CheckingAFileDecodesNoPicture) {
    const Bytes file = write(test::defaultMenu());
    const ReadResult read = readMenuBytes(file, test::defaultMenu(0));
    // The check is given a base with three images, yet its menu has none.
    const ReadResult checked = readMenuBytes(file, test::defaultMenu(2), ReadPictures::CheckOnly);
    ASSERT_TRUE(read.ok);
    ASSERT_TRUE(checked.ok);
    EXPECT_GT(read.menu->images.count(), 0);
    EXPECT_TRUE(checked.menu->sameRecords(*read.menu));
    EXPECT_EQ(checked.menu->images.count(), 0);
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    std::string message;
};

TEST(MenuReader, EveryDamageIsReportedAndGivesNoMenu) {
    // Reads the groups offset stored at byte 328 of the header.
    const auto groupsAt = [](const Bytes& b) { return static_cast<std::size_t>(peek<std::int32_t>(b, 328)); };
    // Each damage patches the good 17-image file once. A patch that is not meant as a CRC fault
    // reseals what it changed, so the intended check is the one that fails. Messages number
    // records from 1: productAt(5) + 10 = 3822 is inside Product# 6, and iconAt(4) + 100 = 67404
    // is inside Image# 5. A lane offset equal to the file size leaves none of the record, which
    // reports "before". An offset of 197380 leaves 4 of its 194 bytes, which reports "inside".
    const Damage damages[] = {
        {"header byte", [](Bytes& b) { b[2] ^= 0x01; }, messages::kHeaderCrc},
        {"revision", [](Bytes& b) { poke<std::uint16_t>(b, 2, 2); resealHeader(b); }, messages::kUnknownRevision},
        {"no configuration", [](Bytes& b) { poke<std::int32_t>(b, 4, 0); resealHeader(b); }, messages::kNoConfigRecord},
        {"configuration byte", [](Bytes& b) { b[336 + 5] ^= 0x10; }, messages::kConfigCrc},
        {"product 6 name", [](Bytes& b) { b[productAt(5) + 10] ^= 0x20; }, "File read failed. Product# 6 CRC error!"},
        {"product 40 alarm", [](Bytes& b) { b[productAt(39) + 680] ^= 0x01; }, "File read failed. Product# 40 CRC error!"},
        {"icon offset missing", [](Bytes& b) { poke<std::int32_t>(b, 168 + 4 * 3, 0); resealHeader(b); },
         messages::kImageListCorrupted},
        {"image count 0", [](Bytes& b) { b[336 + 2] = 0; reseal(b, 336, kMenuConfigBytes); }, messages::kImageListCorrupted},
        {"image count 41", [](Bytes& b) { b[336 + 2] = 41; reseal(b, 336, kMenuConfigBytes); }, messages::kImageListCorrupted},
        {"image 3 pixel", [](Bytes& b) { b[iconAt(2) + 5000] ^= 0x04; }, "File read failed. Image# 3 CRC error!"},
        {"no groups", [](Bytes& b) { poke<std::int32_t>(b, 328, 0); resealHeader(b); }, messages::kNoGroupsRecord},
        {"groups byte", [groupsAt](Bytes& b) { b[groupsAt(b) + 100] ^= 0x01; }, messages::kGroupsCrc},
        {"lane byte", [](Bytes& b) { b[194938 + 20] ^= 0x01; }, messages::kLaneProductsCrc},
        // Files that end too early say where they end and what they cut.
        {"empty", [](Bytes& b) { b.clear(); }, "File read failed. The file is empty!"},
        {"cut inside the header", [](Bytes& b) { b.resize(300); },
         "File read failed. The file ends after 300 bytes, inside the header!"},
        {"cut inside the configuration", [](Bytes& b) { b.resize(340); },
         "File read failed. The file ends after 340 bytes, inside the configuration record!"},
        {"cut inside product 6", [](Bytes& b) { b.resize(productAt(5) + 10); },
         "File read failed. The file ends after 3822 bytes, inside Product# 6!"},
        {"cut inside image 5", [](Bytes& b) { b.resize(iconAt(4) + 100); },
         "File read failed. The file ends after 67404 bytes, inside Image# 5!"},
        {"cut inside the groups", [groupsAt](Bytes& b) { b.resize(groupsAt(b) + 100); },
         "File read failed. The file ends after 195232 bytes, inside the groups record!"},
        {"negative product offset", [](Bytes& b) { poke<std::int32_t>(b, 8, -692); resealHeader(b); },
         "File read failed. The header puts Product# 1 at byte -692, before the start of the file!"},
        {"icon beyond the end", [](Bytes& b) { poke<std::int32_t>(b, 168, 0x7FFFFFF0); resealHeader(b); },
         "File read failed. The file ends after 197384 bytes, before Image# 1 at byte 2147483632!"},
        {"lane record at the very end", [](Bytes& b) { poke<std::int32_t>(b, 332, 197384); resealHeader(b); },
         "File read failed. The file ends after 197384 bytes, before the lane record at byte 197384!"},
        {"lane record past the end", [](Bytes& b) { poke<std::int32_t>(b, 332, 197380); resealHeader(b); },
         "File read failed. The file ends after 197384 bytes, inside the lane record!"},
    };
    Menu saved = test::defaultMenu();
    const Bytes good = write(saved);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        Bytes file = good;
        d.apply(file);
        Menu base = test::defaultMenu(2);
        // A distinct cookTime in the base makes any write into it visible through the comparison
        // below.
        base.library->products[0].cookTime = 42;
        const Menu before = base;
        const ReadResult result = readMenuBytes(file, base);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.menu.has_value());
        EXPECT_EQ(result.message, d.message);
        EXPECT_FALSE(result.detail.empty());
        // A failed read must leave the base it was given unchanged.
        EXPECT_TRUE(base == before);
        // A check that decodes no picture finds the same fault.
        const ReadResult checked = readMenuBytes(file, base, ReadPictures::CheckOnly);
        EXPECT_FALSE(checked.ok);
        EXPECT_FALSE(checked.menu.has_value());
        EXPECT_EQ(checked.message, result.message);
        EXPECT_EQ(checked.detail, result.detail);
    }
}

TEST(MenuReader, HeaderDamageInTheEarlierLayoutToo) {
    Menu saved = test::defaultMenu(0);
    Bytes earlier = earlierLayoutOf(write(saved));
    // Flipping a header byte in the earlier layout must also fail its header CRC.
    earlier[3] ^= 0x01;
    const ReadResult result = readMenuBytes(earlier, test::defaultMenu(0));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, messages::kHeaderCrc);
}

TEST(MenuReader, OpeningFailuresCarryTheSystemsReason) {
    TempDir dir;
    const Menu loaded = test::defaultMenu(0);
    const ReadResult missing = readMenuFile(dir / "missing.cbr", loaded);
    EXPECT_FALSE(missing.ok);
    // The message starts with the common could-not-open text, and the system's reason follows it.
    EXPECT_TRUE(missing.message.starts_with(
        messages::couldNot("open", displayName(dir / "missing.cbr"), "")))
        << missing.message;
#ifndef _WIN32
    // The wording of the system's reason is only checked off Windows.
    EXPECT_NE(missing.message.find("No such file"), std::string::npos) << missing.message;
#endif

    const ReadResult folder = readMenuFile(dir.path(), loaded);
    EXPECT_FALSE(folder.ok);
    // A folder gets the reader's own reason instead of one from the system.
    EXPECT_EQ(folder.message, messages::couldNot("open", displayName(dir.path()), messages::kIsFolder));
}

#ifdef __unix__
// What is not a regular file is refused before it is read, and opening one
// never waits: a named pipe nobody writes to would otherwise hold the read
// (and the editor) until somebody did.
TEST(MenuReader, RefusesPipesAndDevicesAtOnce) {
    TempDir dir;
    const fs::path pipe = dir / "pipe.cbr";
    // A FIFO with no writer; a blocking open for reading on it would wait for one.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {{pipe, messages::kIsPipe}, {"/dev/null", messages::kIsDevice}, {"/dev/zero", messages::kIsDevice}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The read runs on its own thread, so a blocked open shows up as a timeout instead of a
        // hung test.
        auto reading = std::async(std::launch::async, [&] {
            return readMenuFile(c.path, test::defaultMenu(0));
        });
        if (reading.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            ADD_FAILURE() << "the read is still waiting after a second";
            // Let it go: a writer that comes and goes ends a blocked open.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
        }
        // get waits for the read, which has either finished or been released above.
        const ReadResult result = reading.get();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, messages::couldNot("open", displayName(c.path), c.reason));
    }
}
#endif

#ifndef _WIN32
// The size and the bytes come from the one open file: replacing the file
// between opening it and asking its size (as a save by another program does)
// must not mix the new file's size with the old file's bytes. (Windows lets
// no program replace a file another one holds open.)
TEST(MenuReader, AFileReplacedRightAfterOpeningIsReadWholeAsOpened) {
    TempDir dir;
    Menu big = test::defaultMenu(16);
    Menu small = test::defaultMenu(0);
    const Bytes bigFile = write(big);
    test::writeFile(dir / "menu.cbr", bigFile);
    test::writeFile(dir / "other.cbr", write(small));
    // Static so that the hook's lambda, which captures nothing, can still reach the path.
    static fs::path replacement;
    replacement = dir / "other.cbr";
    struct Hook {
        Hook() {
            // Runs right after the reader opens the file and renames the small file over it. The
            // path then names other bytes while the open handle still reads the big file.
            test_hooks::afterOpenForReading = [](const fs::path& path) {
                std::error_code ec;
                fs::rename(replacement, path, ec);
                EXPECT_FALSE(ec) << ec.message();
            };
        }
        // Clearing the hook on scope exit keeps later reads from renaming files.
        ~Hook() { test_hooks::afterOpenForReading = nullptr; }
    };
    const ReadResult result = [&] {
        Hook hook;
        return readMenuFile(dir / "menu.cbr", test::defaultMenu(3));
    }();

    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_TRUE(result.menu.has_value());
    EXPECT_EQ(result.menu->images.count(), 17);
    EXPECT_EQ(write(*result.menu), bigFile);
    // The stamp describes the bytes actually read, the big file's, not the file the path names
    // now.
    EXPECT_EQ(result.stamp.size, bigFile.size());
    EXPECT_EQ(result.stamp.contentHash, contentHash(bigFile));
    // The replacement did happen: the path now holds the one-image file.
    EXPECT_EQ(test::readFile(dir / "menu.cbr").size(), 40296U);  // the other file is there now
}
#endif

// ---- what was last read or written, against the disk -----------------------

TEST(FileStamp, ReadAndWriteStampTheFileTheyLeave) {
    TempDir dir;
    Menu menu = test::defaultMenu(2);
    // The overload taking the library, groups and images apart must stamp just like the whole-menu
    // one.
    const FileResult written = writeMenuFile(dir / "menu.cbr", *menu.library, *menu.groups, menu.images);
    ASSERT_TRUE(written.ok);
    const Bytes bytes = test::readFile(dir / "menu.cbr");
    EXPECT_TRUE(written.stamp.known);
    EXPECT_EQ(written.stamp.size, bytes.size());
    EXPECT_EQ(written.stamp.contentHash, contentHash(bytes));
#ifndef _WIN32
    // modified counts nanoseconds since the system clock's epoch. It equals the file time since
    // file_clock's epoch plus where that epoch falls on the system clock.
    EXPECT_EQ(written.stamp.modified,
              std::chrono::duration_cast<std::chrono::nanoseconds>(
                  fs::last_write_time(dir / "menu.cbr").time_since_epoch())
                  .count() +
                  (std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::file_clock::to_sys(fs::file_time_type{}).time_since_epoch()))
                      .count());
#endif

    const Menu loaded = test::defaultMenu(0);
    const ReadResult read = readMenuFile(dir / "menu.cbr", loaded);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.stamp, written.stamp);
    // A check stamps nothing: nothing is saved over what it only checked.
    const ReadResult checked = readMenuFile(dir / "menu.cbr", loaded, ReadPictures::CheckOnly);
    ASSERT_TRUE(checked.ok);
    EXPECT_FALSE(checked.stamp.known);

    Bytes damaged = bytes;
    // A flipped byte fails a record's CRC, and a failed read stamps nothing.
    damaged[500] ^= 1;
    test::writeFile(dir / "bad.cbr", damaged);
    EXPECT_FALSE(readMenuFile(dir / "bad.cbr", loaded).stamp.known);
}

TEST(FileStamp, TheDiskIsComparedByItsContents) {
    TempDir dir;
    const fs::path file = dir / "menu.cbr";
    Menu menu = test::defaultMenu(1);
    const FileStamp saved = writeMenuFile(file, *menu.library, *menu.groups, menu.images).stamp;
    const Bytes bytes = test::readFile(file);
    EXPECT_EQ(checkAgainstDisk(file, saved).state, DiskState::Unchanged);

    // Touched, or saved again with the very same bytes: nothing to lose.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
    EXPECT_EQ(checkAgainstDisk(file, saved).state, DiskState::Unchanged);

    // One byte more or less, or one byte different at the same length and
    // the same modification time: changed.
    const auto when = fs::last_write_time(file);
    Bytes other = bytes;
    other[1000] ^= 0x40;
    test::writeFile(file, other);
    fs::last_write_time(file, when);
    const DiskCheck changed = checkAgainstDisk(file, saved);
    EXPECT_EQ(changed.state, DiskState::Changed);
    EXPECT_EQ(changed.now.contentHash, contentHash(other));
    // One byte shorter, with every remaining byte the same, is still a change.
    test::writeFile(file, Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_EQ(checkAgainstDisk(file, saved).state, DiskState::Changed);

    fs::remove(file);
    EXPECT_EQ(checkAgainstDisk(file, saved).state, DiskState::Gone);
    fs::create_directory(file);
    // A folder at the path cannot be read as a file.
    EXPECT_EQ(checkAgainstDisk(file, saved).state, DiskState::Unreadable);
    // A missing parent folder counts as gone, not as unreadable.
    EXPECT_EQ(checkAgainstDisk(dir / "absent" / "menu.cbr", saved).state, DiskState::Gone);

    // Nothing read or written yet: any file there is news.
    fs::remove(file);
    test::writeFile(file, bytes);
    EXPECT_EQ(checkAgainstDisk(file, FileStamp{}).state, DiskState::Changed);
}
