// Writes the reader fuzzers' seed files into the folder given as the only
// argument. The seeds are not kept in the repository: the smoke tests make
// them afresh with this, so they always follow the current file format.
//   make_reader_corpus /tmp/corpus
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/core/menu_fixture.h"
#include "tests/support/menu_bytes.h"
#include "menufile/menu_writer.h"
#include "model/menu.h"

using namespace brisa;
using brisa::test::Bytes;

namespace {

bool save(const std::filesystem::path& folder, const char* name, const Bytes& bytes) {
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::size_t headerField(std::size_t field, std::size_t index = 0) { return field + 4 * index; }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_reader_corpus FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    // The default menu with only the white picture: the smallest file the
    // writer makes.
    Menu menu = Menu::startup({});
    const Bytes oneImage = buildMenuFile(*menu.library, *menu.groups, menu.images);

    // Product 6 and the lane record left out through zero offsets.
    Bytes absent = oneImage;
    test::pokeAt<std::int32_t>(absent, headerField(offsetof(ProductLibrary, productOffsets), 5), 0);
    test::pokeAt<std::int32_t>(absent, headerField(offsetof(ProductLibrary, laneProductsOffset)), 0);
    test::pokeAt(absent, 0, Utility_getCRC16(absent.data() + 2, kHeaderBytes - 2));

    const Bytes truncated(oneImage.begin(), oneImage.begin() + 200);

    // Several images: the start-up menu with its 17 (white and 16 distinct
    // pictures), and the most a file holds, 40, in both layouts.
    Menu several = test::defaultMenu(16);
    const Bytes severalImages = buildMenuFile(*several.library, *several.groups, several.images);
    Menu forty = test::defaultMenu(kMaxImages - 1);
    const Bytes fortyImages = buildMenuFile(*forty.library, *forty.groups, forty.images);
    // The header gives no record for the last of the 40 images.
    Bytes missingIcon = fortyImages;
    test::pokeAt<std::int32_t>(missingIcon, headerField(offsetof(ProductLibrary, iconOffsets), kMaxImages - 1), 0);
    test::pokeAt(missingIcon, 0, Utility_getCRC16(missingIcon.data() + 2, kHeaderBytes - 2));

    const bool ok = save(folder, "one_image.cbr", oneImage) &&
                    save(folder, "earlier_one_image.cbr", test::earlierLayoutOf(oneImage)) &&
                    save(folder, "absent_records.cbr", absent) && save(folder, "truncated_header.cbr", truncated) &&
                    save(folder, "seventeen_images.cbr", severalImages) &&
                    save(folder, "forty_images.cbr", fortyImages) &&
                    save(folder, "earlier_forty_images.cbr", test::earlierLayoutOf(fortyImages)) &&
                    save(folder, "missing_icon.cbr", missingIcon);
    if (!ok) {
        std::fprintf(stderr, "make_reader_corpus: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
