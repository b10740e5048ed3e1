// The commands that work on menus as text: build, diff and lint.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/json_text.h"

namespace brisa::cli {

// diff's status when a file cannot be read (0: equal, 1: they differ).
inline constexpr int kExitUnreadable = 2;

// One field that differs between two menus. `path` names it as the dump
// does ("products[3].cookTemp", "images[5].crc"); `before` and `after` are
// its values, null for an image one of the menus does not have.
struct Difference {
    std::string path;
    Json before;
    Json after;
};

// Every field whose value differs, in the dump's order. Lanes are compared as
// the editor holds them, so a file without a lane record counts with the
// start-up lanes; a picture that changed under an unchanged CRC still shows.
std::vector<Difference> menuDifferences(const LoadedMenu& a, const LoadedMenu& b);

// "products[3].cookTemp: 340 -> 350", "images[5]: crc 1234 -> 5678".
std::string differenceLine(const Difference& difference);

int runDiff(const std::string& fileA, const std::string& fileB, bool json, std::ostream& out, std::ostream& err);

}  // namespace brisa::cli
