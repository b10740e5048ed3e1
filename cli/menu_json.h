// A menu as the JSON document that `dump` prints and `build` reads. The keys
// are the records' own field names, in record order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/json_text.h"
#include "menufile/menu_reader.h"
#include "model/menu.h"

namespace brisa::cli {

// One picture of the menu as the document lists it: the CRC its icon record
// carries in the file, and the PNG it was written to (empty: none).
struct ImageEntry {
    std::uint16_t crc = 0;
    std::string file;
};

// The document of `dump`: layout, config, products, groups, lanes (null when
// `hasLaneRecord` is false) and one entry per image.
Json menuJson(const Menu& menu, MenuLayout layout, bool hasLaneRecord, std::span<const ImageEntry> images);

// What a document describes: the records, and the picture files it names, as
// written in the document (`build` reads them relative to the document's
// folder). `menu.images` is left empty.
struct MenuDescription {
    Menu menu;
    std::vector<std::string> imageFiles;
};

// Reads a document in the schema of `menuJson`. On the first fault, returns
// nothing and sets `error` to the JSON path and what is wrong there, e.g.
// "products[3].cookTemp: 70000 is outside 0..65535". `layout` and each
// image's `crc` are accepted and ignored: the writer always writes the
// current layout, and the CRCs follow from the pictures. `lanes` null (the
// earlier layout) stands for the lanes the editor holds at start-up.
std::optional<MenuDescription> menuFromJson(const Json& document, std::string& error);

}  // namespace brisa::cli
