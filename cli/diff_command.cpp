/*
 * Compares two menu files for the diff command. Each file is loaded into the start-up menu, and
 * its records are turned into the dump's JSON and walked side by side. Pictures are compared
 * separately, one image index at a time, by icon CRC and by image content. Each difference carries
 * a dotted path with its old and new values, and is printed either as a one-line JSON object or as
 * a text line.
 */
#include "cli/menu_commands.h"

#include <algorithm>

#include "cli/menu_json.h"

namespace brisa::cli {

namespace {

// Walks both values in step, building paths such as "a.b[2]" from the keys and indices passed
// through. Only the keys of `a` are visited, and each is looked up in `b`. Arrays are descended
// only when their lengths match; otherwise the whole array is recorded once at its own path, the
// same way as any differing leaf value.
void compare(const Json& a, const Json& b, const std::string& path, std::vector<Difference>& differences) {
    if (a.is_object() && b.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            compare(it.value(), b.at(it.key()), path.empty() ? it.key() : path + "." + it.key(), differences);
        }
    } else if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            compare(a[i], b[i], path + "[" + std::to_string(i) + "]", differences);
        }
    } else if (a != b) {
        differences.push_back(Difference{path, a, b});
    }
}

// The records as the dump shows them, lanes always included and pictures
// left to the caller.
Json recordsJson(const LoadedMenu& loaded) { return menuJson(loaded.menu, loaded.result.layout, true, {}); }

// Indent -1 writes the value on one line, and the replace handler substitutes invalid UTF-8
// instead of throwing.
std::string valueText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::vector<Difference> menuDifferences(const LoadedMenu& a, const LoadedMenu& b) {
    std::vector<Difference> differences;
    Json recordsA = recordsJson(a);
    Json recordsB = recordsJson(b);
    // Pictures are left out of the record comparison and handled below, as one difference per
    // image index.
    recordsA.erase("images");
    recordsB.erase("images");
    compare(recordsA, recordsB, "", differences);

    const int countA = a.menu.images.count();
    const int countB = b.menu.images.count();
    for (int k = 0; k < std::max(countA, countB); ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        // An index that only one menu has gets null on the other side, which differenceLine shows
        // as "none".
        const Json before = k < countA ? Json(a.iconCrcs.at(at)) : Json();
        const Json after = k < countB ? Json(b.iconCrcs.at(at)) : Json();
        // Equal CRCs do not prove equal pictures, so the images themselves are compared too. Such
        // a difference carries the same CRC on both sides.
        if (before != after || (k < countA && k < countB && a.menu.images.at(k) != b.menu.images.at(k))) {
            differences.push_back(Difference{"images[" + std::to_string(k) + "].crc", before, after});
        }
    }
    return differences;
}

std::string differenceLine(const Difference& difference) {
    const std::string imagePrefix = "images[";
    // rfind at position 0 is a prefix test. For "images[3].crc", the name kept is "images[3]".
    if (difference.path.rfind(imagePrefix, 0) == 0) {
        const std::string image = difference.path.substr(0, difference.path.find(']') + 1);
        // "crc 1234 -> 5678"; "none -> crc 5678" for a picture only one menu has.
        const auto crc = [](const Json& value) { return value.is_null() ? std::string("none") : "crc " + valueText(value); };
        std::string line = image + ": ";
        if (difference.before.is_null() || difference.after.is_null()) {
            line += crc(difference.before) + " -> " + crc(difference.after);
        } else {
            // When both sides exist, the second "crc" is left out: "crc 1234 -> 5678".
            line += crc(difference.before) + " -> " + valueText(difference.after);
        }
        if (difference.before == difference.after) {
            line += " (the pictures differ)";
        }
        return line;
    }
    return difference.path + ": " + valueText(difference.before) + " -> " + valueText(difference.after);
}

int runDiff(const std::string& fileA, const std::string& fileB, bool json, std::ostream& out, std::ostream& err) {
    const LoadedMenu a = loadMenu(fileA);
    const LoadedMenu b = loadMenu(fileB);
    // Each unreadable file gets its own check line on err, and no partial diff is printed.
    if (!a.result.ok || !b.result.ok) {
        for (const auto* loaded : {&a, &b}) {
            if (!loaded->result.ok) {
                err << checkLine(loaded == &a ? fileA : fileB, loaded->result) << '\n';
            }
        }
        return kExitUnreadable;
    }
    const std::vector<Difference> differences = menuDifferences(a, b);
    for (const Difference& difference : differences) {
        if (json) {
            out << formatJson(Json{{"path", difference.path}, {"old", difference.before}, {"new", difference.after}})
                << '\n';
        } else {
            out << differenceLine(difference) << '\n';
        }
    }
    out.flush();
    // Status 1 here means the menus differ, not that something broke; 0 means no difference was
    // found.
    return differences.empty() ? kExitOk : kExitFailed;
}

}  // namespace brisa::cli
