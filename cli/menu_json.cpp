/*
 * Converts a menu's records to and from the JSON document that dump prints and build reads. Each
 * record type has one visit function that names its fields in order. JsonOut walks that function
 * to write an object, KeyList walks it to learn which keys an object must hold, and JsonIn walks
 * it to read and range-check each value. Reading throws a Fault at the first problem, carrying a
 * path such as products[3].cookTemp, and menuFromJson turns that into the caller's error text.
 * After the records are read, readDocument checks rules that span several records: the all-recipes
 * names, the image count and each product's image index.
 */
#include "cli/menu_json.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "model/korvo_menus.h"
#include "model/utility.h"

namespace brisa::cli {

namespace {

// One description of each record's fields serves both directions: `visit`
// hands every field, in record order, to a visitor that either writes it into
// a JSON object or reads it from one, so dump and build cannot drift apart.

template <typename V, typename C>
void visitConfig(V& v, C& config) {
    // A third visitor, KeyList, makes the same calls only to collect the key names, which is how
    // readObject learns the keys an object must hold. Adding a field here therefore adds it to the
    // dump, to the build and to the key check at once.
    v.number("imageCount", config.imageCount);
    v.numbers("configReserved", config.configReserved);
    v.number("temperatureUnit", config.temperatureUnit);
}

// Applied to each element of a product's segments array through objects(). These three keys are
// all that every segment object in the document may hold.
template <typename V, typename S>
void visitSegment(V& v, S& segment) {
    v.number("time", segment.time);
    v.number("temp", segment.temp);
    v.number("flex", segment.flex);
}

// Applied to each element of a product's shakes array, with the same rule: exactly these four keys
// per object.
template <typename V, typename S>
void visitShake(V& v, S& shake) {
    v.number("time", shake.time);
    v.number("mode", shake.mode);
    v.number("alarmName", shake.alarmName);
    v.number("tone", shake.tone);
}

template <typename V, typename P>
void visitProduct(V& v, P& product) {
    // With JsonOut, the members appear in this order because the object keeps insertion order.
    // JsonIn looks each key up by name, so reading does not depend on the order.
    v.number("productNumber", product.productNumber);
    v.names("names", product.names);
    v.number("holdTime", product.holdTime);
    v.number("cookTime", product.cookTime);
    v.number("cookTemp", product.cookTemp);
    v.number("cookFlex", product.cookFlex);
    // The generic lambda passes each element on with whichever visitor the product was visited
    // with, so nested objects are written, listed and read by the same routine.
    v.objects("segments", product.segments, [](auto& sv, auto& segment) { visitSegment(sv, segment); });
    v.number("filterCount", product.filterCount);
    v.number("groupMask", product.groupMask);
    v.number("imageIndex", product.imageIndex);
    v.number("productEnabled", product.productEnabled);
    v.number("ostraEnabled", product.ostraEnabled);
    v.number("segmentEnabled", product.segmentEnabled);
    v.objects("shakes", product.shakes, [](auto& sv, auto& shake) { visitShake(sv, shake); });
    v.number("instantOn", product.instantOn);
    v.number("afterCooking", product.afterCooking);
    v.number("basketOption", product.basketOption);
}

// The third argument to number is the highest value JsonIn accepts for that field; JsonOut and
// KeyList ignore it.
template <typename V, typename G>
void visitGroups(V& v, G& groups) {
    // The reader takes more user groups than there are slots for a damaged
    // list and starts it empty, so a larger count would not come back.
    v.number("groupCount", groups.groupCount, kMaxUserGroups);
    v.numbers("groupEnabled", groups.groupEnabled);
    v.nameTable("groupNames", groups.groupNames);
}

// The field is passed with its byte width, so the conversion reads no further than the field. The
// round trip through UTF-16 yields the UTF-8 string that the dump shows.
std::string nameText(const std::uint8_t* field, std::size_t fieldBytes) {
    return Utility_convertUnicodeToUtf8(Utility_convertUtf8ToUnicode(field, fieldBytes));
}

// ---- records to JSON

// An object's members sit in a vector of (const key, value) pairs, which
// it copies, values and all, whenever it grows: room for every member of a
// record from the start keeps a product's names and steps from being copied
// over and over.
void reserveMembers(Json& object, std::size_t count) { object.get_ref<Json::object_t&>().reserve(count); }
constexpr std::size_t kMostRecordMembers = 24;  // a product has 17

class JsonOut {
public:
    // Only this writer's own object is reserved. Each nested object gets its own JsonOut, and with
    // it its own reservation.
    explicit JsonOut(Json& object) : object_(object) { reserveMembers(object_, kMostRecordMembers); }

    // The unnamed int is the reading bound that visit functions pass; when writing, the field is
    // copied as it is.
    template <typename T>
    void number(const char* key, const T& field, int = 0) {
        object_[key] = field;
    }
    template <typename T, std::size_t N>
    void numbers(const char* key, const T (&fields)[N]) {
        // operator[] creates the member and returns a reference to the stored array, so the
        // elements are pushed in place rather than into a copy.
        Json& array = object_[key] = Json::array();
        for (const T& field : fields) {
            array.push_back(field);
        }
    }
    template <std::size_t L, std::size_t W>
    void names(const char* key, const std::uint8_t (&fields)[L][W]) {
        object_[key] = nameArray(fields);
    }
    template <std::size_t L, std::size_t S, std::size_t W>
    void nameTable(const char* key, const std::uint8_t (&fields)[L][S][W]) {
        // One inner array per language, each holding that language's names.
        Json& table = object_[key] = Json::array();
        for (const auto& language : fields) {
            table.push_back(nameArray(language));
        }
    }
    template <typename E, std::size_t N, typename F>
    void objects(const char* key, const E (&elements)[N], F visit) {
        Json& array = object_[key] = Json::array();
        for (const E& element : elements) {
            // Each element is filled through its own object and writer, then moved into the array
            // so that its members are not copied.
            Json item = Json::object();
            JsonOut out(item);
            visit(out, element);
            array.push_back(std::move(item));
        }
    }

private:
    template <std::size_t N, std::size_t W>
    static Json nameArray(const std::uint8_t (&fields)[N][W]) {
        Json array = Json::array();
        for (const auto& field : fields) {
            // W, the field's width in bytes, comes from the array type.
            array.push_back(nameText(field, W));
        }
        return array;
    }

    Json& object_;
};

// Creates a fresh object and lets `visit` fill it through a JsonOut. Used for the config, for each
// product and for the groups.
template <typename F>
Json objectOf(F visit) {
    Json object = Json::object();
    JsonOut out(object);
    visit(out);
    return object;
}

// ---- JSON to records

// The first fault found; thrown inside this file only, and handed to the
// caller of menuFromJson as its error text.
struct Fault {
    std::string text;
};

// The throw ends the whole read at the first fault. For example, fail("products[3].cookTemp",
// "70000 is outside 0..65535") yields the path, a colon and then the text.
[[noreturn]] void fail(const std::string& path, const std::string& what) { throw Fault{path + ": " + what}; }

// Scalars are shown by value through shortValue. Arrays and objects are shown only by their type,
// as in "an array" or "an object", so an error stays on one line.
std::string describe(const Json& value) {
    if (value.is_string() || value.is_number() || value.is_boolean() || value.is_null()) {
        return shortValue(value);
    }
    return std::string("an ") + value.type_name();
}

// An empty path is the document's top level, so top-level keys carry no leading dot: member("",
// "config") is "config", and member("config", "imageCount") is "config.imageCount".
std::string member(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
// element("products", 3) gives "products[3]".
std::string element(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// A whole number from 0 to `highest` (by default, the most the field holds).
template <typename T>
T readNumber(const Json& value, const std::string& path, std::uint64_t highest = std::numeric_limits<T>::max()) {
    // For a uint16_t field the default bound gives the range text "0..65535".
    const std::string range = "0.." + std::to_string(highest);
    // 340.0 and 3.4e2 are numbers, but not as dump writes them: the field
    // holds a whole number.
    if (!value.is_number_integer()) {
        fail(path, "expected a whole number in " + range + ", found " + describe(value));
    }
    // Unsigned and signed values are tested separately. A negative signed value fails the >= 0
    // test before any cast to unsigned. For example, -1 fails here, and so does 70000 for a
    // uint16_t field, because 70000 > 65535.
    const bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= highest
                                                    : value.get<std::int64_t>() >= 0 &&
                                                          static_cast<std::uint64_t>(value.get<std::int64_t>()) <= highest;
    if (!inRange) {
        fail(path, describe(value) + " is outside " + range);
    }
    return static_cast<T>(value.get<std::int64_t>());
}

// Record arrays have fixed lengths, so both the type and the exact length are checked. An array
// that is too short or too long is a fault; it is never padded or cut.
void expectArray(const Json& value, const std::string& path, std::size_t count) {
    if (!value.is_array()) {
        fail(path, "expected an array of " + std::to_string(count) + " entries, found " + describe(value));
    }
    if (value.size() != count) {
        fail(path, "expected " + std::to_string(count) + " entries, found " + std::to_string(value.size()));
    }
}

// A name goes into its field as UTF-8 with at least one zero byte after it.
void readName(const Json& value, const std::string& path, std::uint8_t* field, std::size_t fieldBytes) {
    if (!value.is_string()) {
        fail(path, "expected a string, found " + describe(value));
    }
    const std::string& text = value.get_ref<const std::string&>();
    // The field's text ends at its first zero byte. A name with U+0000 inside it would therefore
    // come back shortened, so it is refused.
    if (text.find('\0') != std::string::npos) {
        fail(path, "a name cannot hold the character U+0000");
    }
    // One byte is kept for the terminating zero. A field of 28 bytes, for example, takes at most
    // 27 bytes of text.
    if (text.size() > fieldBytes - 1) {
        fail(path, std::to_string(text.size()) + " bytes in UTF-8, but the field holds at most " +
                       std::to_string(fieldBytes - 1));
    }
    // Clearing the whole field first leaves every byte after the text at zero, whatever the field
    // held before.
    std::memset(field, 0, fieldBytes);
    std::memcpy(field, text.data(), text.size());
}

// Lists the keys a visit asks for.
class KeyList {
public:
    // Each method takes and discards whatever the visit passes after the key, so the same visit
    // functions compile with this class.
    std::vector<std::string> keys;
    template <typename... Rest>
    void number(const char* key, Rest&&...) { keys.emplace_back(key); }
    template <typename... Rest>
    void numbers(const char* key, Rest&&...) { keys.emplace_back(key); }
    template <typename... Rest>
    void names(const char* key, Rest&&...) { keys.emplace_back(key); }
    template <typename... Rest>
    void nameTable(const char* key, Rest&&...) { keys.emplace_back(key); }
    template <typename... Rest>
    void objects(const char* key, Rest&&...) { keys.emplace_back(key); }
};

// An object must hold exactly `expected`, plus any of `ignored`.
void expectKeys(const Json& value, const std::string& path, const std::vector<std::string>& expected,
                const std::vector<std::string>& ignored = {}) {
    if (!value.is_object()) {
        fail(path.empty() ? "(document)" : path, "expected an object, found " + describe(value));
    }
    // Unknown keys are reported before missing ones. A misspelt key is therefore named as unknown,
    // rather than the correct key being named as missing.
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (std::find(expected.begin(), expected.end(), it.key()) == expected.end() &&
            std::find(ignored.begin(), ignored.end(), it.key()) == ignored.end()) {
            fail(memberPath(path, it.key()), "unknown key");
        }
    }
    for (const std::string& key : expected) {
        if (!value.contains(key)) {
            fail(member(path, key), "missing");
        }
    }
}

class JsonIn {
public:
    // Holds a reference to the object, which must outlive this reader. path_ is the prefix of
    // every error path it reports.
    JsonIn(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

    template <typename T>
    void number(const char* key, T& field, int highest = std::numeric_limits<T>::max()) {
        // at() finds each key, because readObject has already checked with expectKeys that every
        // key the visit asks for is present. A bound passed by the visit, such as kMaxUserGroups
        // for groupCount, takes the place of the type's maximum.
        field = readNumber<T>(object_.at(key), member(path_, key), static_cast<std::uint64_t>(highest));
    }
    template <typename T, std::size_t N>
    void numbers(const char* key, T (&fields)[N]) {
        readNumbers(object_.at(key), member(path_, key), fields);
    }
    template <std::size_t L, std::size_t W>
    void names(const char* key, std::uint8_t (&fields)[L][W]) {
        readNames(object_.at(key), member(path_, key), fields);
    }
    template <std::size_t L, std::size_t S, std::size_t W>
    void nameTable(const char* key, std::uint8_t (&fields)[L][S][W]) {
        const std::string path = member(path_, key);
        const Json& table = object_.at(key);
        // The table holds one entry per language (L), and each entry is an array of S names.
        expectArray(table, path, L);
        for (std::size_t language = 0; language < L; ++language) {
            readNames(table[language], element(path, language), fields[language]);
        }
    }
    template <typename E, std::size_t N, typename F>
    void objects(const char* key, E (&elements)[N], F visit) {
        const std::string path = member(path_, key);
        const Json& array = object_.at(key);
        expectArray(array, path, N);
        for (std::size_t i = 0; i < N; ++i) {
            // The lambda binds element i, so readObject can run the visit twice on the same
            // element: once to list the keys and once to read them.
            readObject(array[i], element(path, i), [&](auto& v) { visit(v, elements[i]); });
        }
    }

    template <typename T, std::size_t N>
    static void readNumbers(const Json& array, const std::string& path, T (&fields)[N]) {
        expectArray(array, path, N);
        for (std::size_t i = 0; i < N; ++i) {
            fields[i] = readNumber<T>(array[i], element(path, i));
        }
    }
    template <std::size_t N, std::size_t W>
    static void readNames(const Json& array, const std::string& path, std::uint8_t (&fields)[N][W]) {
        expectArray(array, path, N);
        for (std::size_t i = 0; i < N; ++i) {
            readName(array[i], element(path, i), fields[i], W);
        }
    }

    // Checks the object's keys against what `visit` asks for, then reads them.
    template <typename F>
    static void readObject(const Json& value, const std::string& path, F visit) {
        // The KeyList pass only records key names and touches no field. The keys are therefore
        // checked before the JsonIn pass writes anything into the record.
        KeyList list;
        visit(list);
        expectKeys(value, path, list.keys);
        JsonIn in(value, path);
        visit(in);
    }

private:
    const Json& object_;
    std::string path_;
};

// The lanes the editor holds right after start-up.
LaneProducts startupLanes() {
    // A default Menu is filled with the start-up library and groups, then with the default lane
    // data. Only its lanes are returned.
    Menu menu;
    KorvoMenus_loadDefaultLibrary(*menu.library, *menu.groups);
    loadDefaultLaneData(*menu.library);
    return menu.library->lanes;
}

MenuDescription readDocument(const Json& document) {
    // layout is the only optional top-level key; the other five must all be present.
    expectKeys(document, "", {"config", "products", "groups", "lanes", "images"}, {"layout"});
    // Read-only, but of the type dump gives it.
    if (document.contains("layout")) {
        const Json& layout = document["layout"];
        // The value is checked but never stored, because the result has no place for a layout.
        if (!layout.is_string() || (layout != "current" && layout != "earlier")) {
            fail("layout", "expected \"current\" or \"earlier\", found " + describe(layout));
        }
    }
    MenuDescription result;
    ProductLibrary& library = *result.menu.library;
    ProductGroups_Tag& groups = *result.menu.groups;

    JsonIn::readObject(document["config"], "config", [&](auto& v) { visitConfig(v, library.config); });

    const Json& products = document["products"];
    // Exactly kProductCount products are read, each into the library slot matching its position in
    // the array.
    expectArray(products, "products", kProductCount);
    for (std::size_t i = 0; i < kProductCount; ++i) {
        JsonIn::readObject(products[i], element("products", i), [&](auto& v) { visitProduct(v, library.products[i]); });
    }

    JsonIn::readObject(document["groups"], "groups", [&](auto& v) { visitGroups(v, groups); });
    // Every file names slot 0 as the all-recipes group; any other name there
    // would be overwritten without a word.
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
        // The field just read is decoded to UTF-16 and compared with the expected name for that
        // language.
        const std::u16string expected = allRecipesNames[language];
        if (Utility_convertUtf8ToUnicode(groups.groupNames[language][0]) != expected) {
            // dump(-1, ' ', false) quotes and escapes the expected name as JSON, without escaping
            // characters outside ASCII, so the error text shows it as the document would.
            fail(element(element("groups.groupNames", language), 0),
                 "the all-recipes group is always named " + Json(Utility_convertUnicodeToUtf8(expected)).dump(-1, ' ', false) +
                     " in this language");
        }
    }

    const Json& lanes = document["lanes"];
    // null stands for the earlier layout without a lane record; the start-up lanes are filled in.
    if (lanes.is_null()) {
        library.lanes = startupLanes();
    } else {
        if (!lanes.is_array()) {
            fail("lanes", "expected an array of " + std::to_string(kGroupSlots) + " entries or null, found " + describe(lanes));
        }
        expectArray(lanes, "lanes", kGroupSlots);
        // Each slot's row must match the length of laneProduct's inner array, which readNumbers
        // checks.
        for (std::size_t slot = 0; slot < kGroupSlots; ++slot) {
            JsonIn::readNumbers(lanes[slot], element("lanes", slot), library.lanes.laneProduct[slot]);
        }
    }

    const Json& images = document["images"];
    if (!images.is_array()) {
        fail("images", "expected an array, found " + describe(images));
    }
    // Both an empty list and a list longer than kMaxImages are refused.
    if (images.empty() || images.size() > kMaxImages) {
        fail("images", std::to_string(images.size()) + " entries, but a menu holds 1.." + std::to_string(kMaxImages) +
                           " images");
    }
    for (std::size_t k = 0; k < images.size(); ++k) {
        const std::string path = element("images", k);
        // Only file is required. crc may appear because dump writes it; it is range-checked, but
        // its value is dropped.
        expectKeys(images[k], path, {"file"}, {"crc"});
        if (images[k].contains("crc")) {
            readNumber<std::uint16_t>(images[k]["crc"], member(path, "crc"));
        }
        const Json& file = images[k]["file"];
        // menuJson leaves out file for a picture that was not written, so such an entry fails the
        // key check above until a file name is added.
        if (!file.is_string() || file.get_ref<const std::string&>().empty()) {
            fail(member(path, "file"), "expected the name of a PNG file, found " + describe(file));
        }
        result.imageFiles.push_back(file.get<std::string>());
    }
    // The config's count must agree with the list. For example, imageCount 3 with four entries
    // fails.
    if (library.config.imageCount != images.size()) {
        fail("config.imageCount", std::to_string(library.config.imageCount) + " does not match the " +
                                      std::to_string(images.size()) + " entries of images");
    }
    // imageIndex was read earlier with only its type's range; it is checked here once the list is
    // known. With 4 images, an index of 4 or more fails, and the error names images[0..3].
    for (std::size_t i = 0; i < kProductCount; ++i) {
        const int index = library.products[i].imageIndex;
        if (index >= static_cast<int>(images.size())) {
            fail(element("products", i) + ".imageIndex",
                 std::to_string(index) + " is beyond the image list (images[0.." + std::to_string(images.size() - 1) + "])");
        }
    }
    return result;
}

}  // namespace

Json menuJson(const Menu& menu, MenuLayout layout, bool hasLaneRecord, std::span<const ImageEntry> images) {
    const ProductLibrary& library = *menu.library;
    Json document = Json::object();
    // Room for the six top-level members: layout, config, products, groups, lanes and images.
    reserveMembers(document, 6);
    // The caller's layout is written as text; readDocument accepts either value and ignores it.
    document["layout"] = layout == MenuLayout::Current ? "current" : "earlier";
    document["config"] = objectOf([&](JsonOut& out) { visitConfig(out, library.config); });
    Json& products = document["products"] = Json::array();
    for (const Product& product : library.products) {
        products.push_back(objectOf([&](JsonOut& out) { visitProduct(out, product); }));
    }
    document["groups"] = objectOf([&](JsonOut& out) { visitGroups(out, *menu.groups); });
    // lanes starts as null and becomes an array of rows only when the file has a lane record.
    Json& lanes = document["lanes"] = nullptr;
    if (hasLaneRecord) {
        lanes = Json::array();
        for (const auto& block : library.lanes.laneProduct) {
            Json row = Json::array();
            for (const std::uint8_t entry : block) {
                row.push_back(entry);
            }
            lanes.push_back(std::move(row));
        }
    }
    Json& list = document["images"] = Json::array();
    for (const ImageEntry& image : images) {
        // crc is always written, but file only when a PNG name was given.
        Json entry = {{"crc", image.crc}};
        if (!image.file.empty()) {
            entry["file"] = image.file;
        }
        list.push_back(std::move(entry));
    }
    return document;
}

// Only Fault is caught here: a fault from readDocument becomes the error text and an empty result.
// Any other exception passes through.
std::optional<MenuDescription> menuFromJson(const Json& document, std::string& error) {
    try {
        return readDocument(document);
    } catch (const Fault& fault) {
        error = fault.text;
        return std::nullopt;
    }
}

}  // namespace brisa::cli
