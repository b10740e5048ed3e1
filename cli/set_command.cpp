// `brisa-cbr set FILE PATH=VALUE...`: changes fields of a menu file the way
// the editor's controls change them, through the core's rules, and saves the
// file as the editor's Save does. Every change of one call is applied in the
// order given to the menu read from FILE, each judged as the editor would
// judge it at that moment; the file is written only when all of them were
// accepted and the menu passes the checks of Save.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>

#include "cli/json_document.h"
#include "cli/menu_commands.h"
#include "cli/messages.h"
#include "menufile/file_access.h"
#include "menufile/menu_writer.h"
#include "model/charset.h"
#include "model/display_text.h"
#include "model/group_rules.h"
#include "model/product_rules.h"
#include "model/name_rules.h"
#include "model/utility.h"
#include "model/value_rules.h"
#include "ui/messages.h"
#include "ui/refusal_texts.h"

namespace brisa::cli {

namespace {

// A refusal: the editor's text where it has one, else the tool's.
struct Refused {
    std::string text;
};

[[noreturn]] void refuse(std::string text) { throw Refused{std::move(text)}; }

// One step of a path: a key and the indexes after it ("segments[1]").
struct PathStep {
    std::string key;
    std::vector<int> indexes;
};

// "products[3].segments[1].time" → products[3], segments[1], time. Empty when
// the text is no path.
std::vector<PathStep> parsePath(std::string_view text) {
    std::vector<PathStep> steps;
    std::size_t at = 0;
    while (true) {
        const std::size_t start = at;
        while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) != 0)) {
            ++at;
        }
        if (at == start) {
            return {};
        }
        PathStep step{std::string(text.substr(start, at - start)), {}};
        while (at < text.size() && text[at] == '[') {
            const std::size_t close = text.find(']', at);
            int index = -1;
            if (close == std::string_view::npos ||
                std::from_chars(text.data() + at + 1, text.data() + close, index).ptr != text.data() + close ||
                index < 0 || close == at + 1) {
                return {};
            }
            step.indexes.push_back(index);
            at = close + 1;
        }
        steps.push_back(std::move(step));
        if (at == text.size()) {
            return steps;
        }
        if (text[at] != '.') {
            return {};
        }
        ++at;
    }
}

// Whether the path is `key` with `count` indexes at position `step`.
bool is(const std::vector<PathStep>& path, std::size_t step, const char* key, std::size_t count) {
    return step < path.size() && path[step].key == key && path[step].indexes.size() == count;
}

// An index of a path: in 0..count-1, else the refusal names the range.
int indexIn(int index, int count, const std::string& what) {
    if (index >= count) {
        refuse(messages::noSuchEntry(what, count));
    }
    return index;
}

std::uint32_t wholeNumber(const Json& value) {
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 0xFFFFFFFFu) {
        refuse(messages::kSetNeedsWholeNumber);
    }
    return static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

std::u16string nameText(const Json& value) {
    if (!value.is_string()) {
        refuse(messages::kSetNeedsName);
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.find('\0') != std::string::npos) {
        refuse(messages::kNameHoldsZero);
    }
    return Utility_convertUtf8ToUnicode(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The editor's text on one line, without the blank some of them end with.
std::string withoutLineBreaks(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// The entries of a list as set takes them: 0 "Auto" or 1 "Manual".
template <std::size_t N>
std::string listed(const std::array<const char*, N>& entries) {
    std::string list;
    for (std::size_t i = 0; i < N; ++i) {
        list += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::to_string(i) + " \"" + entries[i] + "\"";
    }
    return list;
}

std::string listed(const PairTexts& texts) { return listed(std::array{texts.off, texts.on}); }

class MenuChanges {
public:
    explicit MenuChanges(Menu& menu) : menu_(menu), library_(*menu.library), groups_(*menu.groups) {}

    void apply(const std::vector<PathStep>& path, const Json& value) {
        if (is(path, 0, "products", 1) && path.size() > 1) {
            product(indexIn(path[0].indexes[0], kProductCount, "products"), path, value);
        } else if (is(path, 0, "groups", 0) && path.size() == 2) {
            group(path[1], value);
        } else if (is(path, 0, "lanes", 2) && path.size() == 1) {
            lane(path[0].indexes[0], path[0].indexes[1], value);
        } else if (is(path, 0, "config", 0) && path.size() == 2) {
            refuse(path[1].key == "imageCount" ? messages::kSetImagesAdd : messages::kSetNeverChanged);
        } else if (is(path, 0, "images", 1) || is(path, 0, "layout", 0)) {
            refuse(path[0].key == "images" ? messages::kSetImagesAdd : messages::kSetLayoutIsTheFiles);
        } else {
            refuse(messages::kSetNoSuchField);
        }
    }

    // What Save checks before it writes: products in the twelve all-recipes
    // lanes and a name for every user group in the language the editor has
    // after opening a file.
    void checkSavable() const {
        if (!allRecipesLanesFilled(library_)) {
            refuse(kSelectAllLanes);
        }
        if (const int row = firstGroupWithoutName(groups_, 0); row != 0) {
            refuse(kGroupNameEmptyBefore + std::to_string(row) + kGroupNameEmptyAfter);
        }
    }

private:
    // A value editor: the entered value is committed with its mirrors (step
    // 1 follows only an accepted new value, as in the editor).
    void value(Product& product, ValueTarget target, const Json& entered) {
        const std::uint32_t number = wholeNumber(entered);
        const ValueCommit commit = commitProductValue(product, library_.config.temperatureUnit, target, number);
        if (commit.refusal != ValueRefusal::None) {
            refuse(valueRefusalText(commit.refusal, library_.config.temperatureUnit));
        }
    }

    // A radio pair or a list of the product views, with what it takes along
    // (switching a product off takes it out of every user group).
    static void choose(Product& product, ChoiceTarget target, const Json& entered, std::string entries) {
        const std::uint32_t chosen = wholeNumber(entered);
        if (chosen >= static_cast<std::uint32_t>(choiceCount(target.choice)) ||
            !storeChoice(product, target, static_cast<int>(chosen))) {
            refuse(messages::kSetChoiceIs + entries);
        }
    }

    // The multi set point view edits the steps, alarm 3 and every alarm's
    // name, mode and tone; it opens only while multi set point is on.
    static void needsMultiSetPoint(const Product& product) {
        if (product.segmentEnabled == 0) {
            refuse(messages::kSetNeedsMultiSetPoint);
        }
    }

    void product(int i, const std::vector<PathStep>& path, const Json& entered) {
        Product& p = library_.products[i];
        static constexpr std::array<std::pair<const char*, ProductValue>, 6> kValues{{
            {"holdTime", ProductValue::HoldTime},
            {"cookTime", ProductValue::CookTime},
            {"cookTemp", ProductValue::CookTemp},
            {"cookFlex", ProductValue::CookFlex},
            {"filterCount", ProductValue::FilterCount},
            {"instantOn", ProductValue::InstantOn},
        }};
        const PathStep& field = path[1];
        if (path.size() == 2 && field.indexes.empty()) {
            for (const auto& [key, target] : kValues) {
                if (field.key == key) {
                    return value(p, ValueTarget{target, 0}, entered);
                }
            }
        }
        if (is(path, 1, "names", 1) && path.size() == 2) {
            return name(i, indexIn(field.indexes[0], kLanguageCount, "names"), entered);
        }
        if (is(path, 1, "segments", 1) && path.size() == 3 && path[2].indexes.empty()) {
            const int s = indexIn(field.indexes[0], kSegmentCount, "segments");
            needsMultiSetPoint(p);
            const std::string& key = path[2].key;
            const ProductValue target = key == "time"   ? ProductValue::StepTime
                                        : key == "temp" ? ProductValue::StepTemp
                                        : key == "flex" ? ProductValue::StepFlex
                                                        : (refuse(messages::kSetNoSuchField), ProductValue::StepTime);
            return value(p, ValueTarget{target, s}, entered);
        }
        if (is(path, 1, "shakes", 1) && path.size() == 3 && path[2].indexes.empty()) {
            const int a = indexIn(field.indexes[0], kShakeCount, "shakes");
            const std::string& key = path[2].key;
            if (key == "time") {
                if (a == 2) {
                    needsMultiSetPoint(p);
                }
                return value(p, ValueTarget{ProductValue::Alarm, a}, entered);
            }
            needsMultiSetPoint(p);
            if (key == "mode") {
                return choose(p, {ProductChoice::AlarmMode, a}, entered, listed(kAlarmModeEntries));
            }
            if (key == "alarmName") {
                return choose(p, {ProductChoice::AlarmName, a}, entered, listed(kAlarmNameEntries));
            }
            if (key == "tone") {
                return choose(p, {ProductChoice::AlarmTone, a}, entered, listed(kAlarmToneEntries));
            }
            refuse(messages::kSetNoSuchField);
        }
        if (path.size() != 2 || !field.indexes.empty()) {
            refuse(messages::kSetNoSuchField);
        }
        if (field.key == "afterCooking") {
            choose(p, {ProductChoice::AfterCooking}, entered, listed(kAfterCookingEntries));
        } else if (field.key == "basketOption") {
            choose(p, {ProductChoice::BasketOption}, entered, listed(kBasketOptionEntries));
        } else if (field.key == "productEnabled") {
            choose(p, {ProductChoice::ProductEnabled}, entered, listed(kProductEnabledTexts));
        } else if (field.key == "ostraEnabled") {
            choose(p, {ProductChoice::OstraEnabled}, entered, listed(kOstraTexts));
        } else if (field.key == "segmentEnabled") {
            // Switching multi set point changes no step, alarm or time.
            choose(p, {ProductChoice::SegmentEnabled}, entered, listed(kMultiSetPointTexts));
        } else if (field.key == "imageIndex") {
            const std::uint32_t index = wholeNumber(entered);
            if (index >= static_cast<std::uint32_t>(menu_.images.count())) {
                refuse(kImageIndexInvalid);
            }
            p.imageIndex = static_cast<std::uint8_t>(index);
        } else if (field.key == "groupMask") {
            groupMask(p, entered);
        } else if (field.key == "productNumber") {
            refuse(messages::kSetNeverChanged);
        } else {
            refuse(messages::kSetNoSuchField);
        }
    }

    // The name box of the product view: the limits it keeps while typing
    // (one change, from the stored name to the new one), then its commit.
    void name(int i, int language, const Json& entered) {
        const std::u16string text = nameText(entered);
        Product& p = library_.products[i];
        const std::u16string stored = Utility_convertUtf8ToUnicode(p.names[language]);
        switch (NameRules_checkChange(stored, text, language)) {
        case NameTextFault::None:
            break;
        case NameTextFault::FirstLineTooLong:
            refuse(messages::lineTooLong(1, NameRules_lineLimit(language)));
        case NameTextFault::SecondLineTooLong:
            refuse(messages::lineTooLong(2, NameRules_lineLimit(language)));
        case NameTextFault::TooManyLines:
            refuse(messages::kNameTooManyLines);
        case NameTextFault::UnmappedCharacter:
            refuse(messages::notInCharacterSet(text[*NameRules_firstUnmappedCharacter(text, language)]));
        }
        if (NameRules_boxLength(text) > std::max(kNameBoxMaxLength, NameRules_boxLength(stored))) {
            refuse(messages::kNameBoxTooShort);
        }
        const NameField bytes = NameRules_commitBytes(text, p.names[language]);
        if (!text.empty() && NameRules_findDuplicate(library_, i, language, bytes)) {
            refuse(kProductNameDuplicated);
        }
        std::copy(bytes.begin(), bytes.end(), p.names[language]);
    }

    // The ticks of the groups view: one per user group, for products
    // switched on; the all-recipes bit is never changed.
    void groupMask(Product& p, const Json& entered) {
        const std::uint32_t mask = wholeNumber(entered);
        if (mask > 0xFF) {
            refuse(messages::kSetNoSuchGroupBit);
        }
        const std::uint32_t changed = mask ^ p.groupMask;
        if ((changed & 1u) != 0) {
            refuse(messages::kSetAllRecipesBit);
        }
        for (int slot = 1; slot < kGroupSlots; ++slot) {
            if ((changed & (1u << slot)) == 0) {
                continue;
            }
            if (slot > userGroupCount(groups_)) {
                refuse(messages::kSetNoSuchGroupBit);
            }
            if (!toggleGroupMember(p, slot)) {
                refuse(messages::kSetSwitchedOffMember);
            }
        }
    }

    void group(const PathStep& field, const Json& entered) {
        if (field.key == "groupEnabled" && field.indexes.size() == 1) {
            const int slot = userSlot(field.indexes[0]);
            const std::uint32_t on = wholeNumber(entered);
            if (on > 1) {
                refuse(messages::kSetChoiceIs + listed(kGroupOnTexts));
            }
            return setGroupOnOff(groups_, slot, on == 1);
        }
        if (field.key == "groupNames" && field.indexes.size() == 2) {
            const int language = indexIn(field.indexes[0], kLanguageCount, "groupNames");
            return groupName(userSlot(field.indexes[1]), language, entered);
        }
        refuse(field.key == "groupCount" ? messages::kSetGroupsInEditor : messages::kSetNoSuchField);
    }

    // Slots 1..groupCount hold the user groups; slot 0 is all recipes.
    int userSlot(int slot) const {
        if (slot == 0) {
            refuse(messages::kSetAllRecipesGroup);
        }
        if (slot > userGroupCount(groups_)) {
            refuse(messages::noSuchGroup(slot, userGroupCount(groups_)));
        }
        return slot;
    }

    // The name box of the groups view: its length and the characters it
    // takes, then its commit, which also names the group in every language
    // where it has no name yet.
    void groupName(int slot, int language, const Json& entered) {
        const std::u16string text = nameText(entered);
        const std::u16string stored = Utility_convertUtf8ToUnicode(groups_.groupNames[language][slot]);
        if (text != stored) {
            if (static_cast<int>(text.size()) > groupNameMaxChars(language)) {
                refuse(messages::groupNameTooLong(groupNameMaxChars(language)));
            }
            for (const char16_t c : text) {
                if (!KorvoCharSet_isCharMapped(c, static_cast<std::uint8_t>(language))) {
                    refuse(messages::notInCharacterSet(c));
                }
            }
        }
        switch (commitGroupName(groups_, slot, language, text)) {
        case GroupNameCheck::Accepted:
            return;
        case GroupNameCheck::Empty:
            refuse(kGroupNameEmpty);
        case GroupNameCheck::Reserved:
            refuse(std::string("\"").append(Utility_convertUnicodeToUtf8(text)) + "\"" + kGroupNameReservedAfter);
        case GroupNameCheck::Duplicated:
            refuse(kGroupNameDuplicated);
        case GroupNameCheck::TooLong:
            refuse(messages::kGroupNameBytesTooMany);
        case GroupNameCheck::NoGroup:
            refuse(messages::kSetNoSuchField);
        }
    }

    // A lane's list in the lanes view: the products it offers, never none.
    void lane(int slot, int laneIndex, const Json& entered) {
        const int block = slot == 0 ? 0 : userSlot(indexIn(slot, kGroupSlots, "lanes"));
        if (laneIndex >= kEditableLanes) {
            refuse(laneIndex < kLanesPerGroup ? messages::kSetCarriedLane : messages::noSuchEntry("lanes", kLanesPerGroup));
        }
        const std::uint32_t number = wholeNumber(entered);
        const int item = number > 0xFF ? -1 : laneItemOf(library_, block, static_cast<std::uint8_t>(number));
        if (item < 0) {
            std::vector<int> offered;
            for (const int product : eligibleProducts(library_, block)) {
                offered.push_back(product + 1);
            }
            refuse(messages::notOfferedInLane(number, offered));
        }
        storeLaneChoice(library_, block, laneIndex, item);
    }

    Menu& menu_;
    ProductLibrary& library_;
    ProductGroups_Tag& groups_;
};

}  // namespace

int runSet(const std::string& file, const std::vector<std::string>& changes, std::ostream& err) {
    // Every change must at least be PATH=VALUE before anything is read.
    struct Given {
        std::string path;
        std::vector<PathStep> steps;
        Json value;
        std::string shown;
        bool parsed = false;
    };
    std::vector<Given> given;
    for (const std::string& change : changes) {
        const std::size_t equals = change.find('=');
        if (equals == std::string::npos) {
            err << kProgramName << ": '" << change << "' is not PATH=VALUE\n"
                << "Try 'brisa-cbr set --help' for more information.\n";
            return kExitUsage;
        }
        Given g;
        g.path = change.substr(0, equals);
        g.steps = parsePath(g.path);
        const std::string text = change.substr(equals + 1);
        // A value comes from anywhere a script got it: it is parsed as a
        // document is, its nesting bounded before a tree is built, since a
        // value thousands of levels deep would exhaust the stack when shown.
        // No value of a menu is a container, so what that refuses is no
        // value either.
        std::string notParsed;
        std::optional<Json> value = parseJsonDocument(text, notParsed);
        g.parsed = value.has_value();
        if (g.parsed) {
            g.value = std::move(*value);
        }
        g.shown = g.parsed ? shortValue(g.value) : shortText(text);
        given.push_back(std::move(g));
    }

    Menu menu = startupRecords();
    const ReadResult read = openMenu(file, menu);
    if (!read.ok) {
        err << checkLine(file, read) << '\n';
        return kExitFailed;
    }
    MenuChanges editor(menu);
    for (const Given& g : given) {
        try {
            if (g.steps.empty()) {
                refuse(messages::kSetNoSuchField);
            }
            if (!g.parsed) {
                refuse(messages::kSetValueAsDumped);
            }
            editor.apply(g.steps, g.value);
        } catch (const Refused& refused) {
            err << file << ": " << shortText(g.path) << " = " << g.shown << ": " << withoutLineBreaks(refused.text)
                << messages::kNothingChanged << '\n';
            return kExitFailed;
        }
    }
    try {
        editor.checkSavable();
    } catch (const Refused& refused) {
        err << file << ": " << withoutLineBreaks(refused.text) << messages::kNothingChanged << '\n';
        return kExitFailed;
    }
    const FileResult written = writeMenuFile(pathFromUtf8(file), menu);
    if (!written.ok) {
        err << kProgramName << ": " << (written.message.empty() ? written.detail : written.message) << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace brisa::cli
