// The commands that work on menus as text: build, diff and lint.
#pragma once

#include <optional>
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

// The menu a JSON document in the dump's schema describes, its pictures
// imported from the PNG files it names (relative to the document's folder).
// On a fault, nothing and `error` naming the JSON path: "products[3].cookTemp:
// 70000 is outside 0..65535", or the parser's line and column.
std::optional<Menu> menuFromDocument(const std::string& jsonFile, std::string& error);

// Writes the menu of `jsonFile` to `output` with the editor's safe replace;
// nothing is written when the document has a fault.
int runBuild(const std::string& jsonFile, const std::string& output, std::ostream& out, std::ostream& err);

int runDiff(const std::string& fileA, const std::string& fileB, bool json, std::ostream& out, std::ostream& err);

// One value of a menu that the editor's rules would refuse or that the
// controller cannot use: where it is (a dump path), its value, and the rule
// in the editor's words. `productDisabled`: it belongs to a product that is
// switched off, which the controller does not offer but still holds.
struct Finding {
    std::string path;
    Json value;
    std::string rule;
    bool productDisabled = false;
};

// What the reader saw of the file besides the menu: whether it has a lane
// record, and its group count as it holds it (-1: not known).
struct LintFacts {
    bool hasLaneRecord = true;
    int fileGroupCount = -1;
};

// Every finding of `menu`, in record order.
std::vector<Finding> lintMenu(const Menu& menu, const LintFacts& facts = {});

// "FILE: products[3].cookTemp = 400: Value is out of valid range! ..."; a
// line break of the editor's text becomes a blank.
std::string findingLine(const std::string& file, const Finding& finding);

// Lints every file: 0 when all are clean, 1 with findings, 2 when a file
// cannot be read (its check line goes to `err`, the others are still linted).
int runLint(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

// Changes fields of `file` in place, each "PATH=VALUE" as the editor's
// control for it would, and saves it as the editor's Save does: all of them
// or, at the first refusal, none (its text goes to `err`, status 1).
int runSet(const std::string& file, const std::vector<std::string>& changes, std::ostream& err);

}  // namespace brisa::cli
