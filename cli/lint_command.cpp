/*
 * Checks a loaded menu against the editor's rules and prints each finding as one line. Linter
 * walks the products first, then the group count, group states, group names, memberships and
 * lanes, in that order, appending Findings whose path names the field as the tool prints paths.
 * While one product is checked, disabled_ records whether it is switched off, and each finding
 * takes that mark with it. runLint loads each file without decoding pictures, sends unreadable
 * files to err and findings to out, and turns what it saw into the exit code.
 */
#include <algorithm>
#include <cstdio>

#include "cli/menu_commands.h"
#include "cli/menu_json.h"
#include "cli/messages.h"
#include "model/charset.h"
#include "model/group_rules.h"
#include "model/menu_checks.h"
#include "model/name_rules.h"
#include "model/utility.h"
#include "model/value_rules.h"
// The editor's texts and refusal warnings: plain C++, shared so that a
// finding reads as the editor's refusal does. Nothing of the widgets is linked.
#include "ui/messages.h"
#include "ui/refusal_texts.h"

namespace brisa::cli {

namespace {

// element("products", 3) gives "products[3]".
std::string element(const std::string& path, int index) { return path + "[" + std::to_string(index) + "]"; }

class Linter {
public:
    // library_ and groups_ refer into the menu, so the Menu must outlive the Linter; both of the
    // menu's pointers are dereferenced here.
    Linter(const Menu& menu, const LintFacts& facts)
        : facts_(facts), library_(*menu.library), groups_(*menu.groups) {}

    // Findings come out in the order of the calls below; run moves them out, and lintMenu builds a
    // fresh Linter for each call.
    std::vector<Finding> run() {
        for (int i = 0; i < kProductCount; ++i) {
            product(i);
        }
        groupCount();
        groupStates();
        groupNames();
        memberships();
        if (facts_.hasLaneRecord) {
            lanes();
        } else {
            // A file without a lane record gets one finding at "lanes" with a null value instead
            // of the lane checks.
            add("lanes", nullptr, messages::kNoLaneRecord);
        }
        return std::move(findings_);
    }

private:
    // Each finding stores disabled_ as it is at the moment of the call.
    void add(std::string path, Json value, std::string rule) {
        findings_.push_back(Finding{std::move(path), std::move(value), std::move(rule), disabled_});
    }
    // Only a refusal other than None becomes a finding, and its text is chosen with the menu's
    // temperature unit.
    void value(const std::string& path, std::uint32_t stored, ValueRefusal refusal) {
        if (refusal != ValueRefusal::None) {
            add(path, stored, valueRefusalText(refusal, library_.config.temperatureUnit));
        }
    }

    void product(int i) {
        const Product& p = library_.products[i];
        const std::string path = element("products", i);
        const std::uint8_t unit = library_.config.temperatureUnit;
        // Set for this product only and reset at the end, so group and lane findings are never
        // marked as a disabled product's.
        disabled_ = p.productEnabled == 0;
        for (int language = 0; language < kLanguageCount; ++language) {
            productName(i, language);
        }
        value(path + ".holdTime", p.holdTime, checkHoldTime(p.holdTime));
        value(path + ".cookTime", p.cookTime, checkCookTime(p, p.cookTime));
        value(path + ".cookTemp", p.cookTemp, checkTemperature(unit, p.cookTemp));
        value(path + ".cookFlex", p.cookFlex, checkSensitivity(p.cookFlex));
        // The steps count only while multi set point is on; a step without a
        // time is not part of the profile.
        const bool stepsOn = p.segmentEnabled != 0;
        // With multi set point off, the loop ends before any step is looked at.
        for (int s = 0; stepsOn && s < kSegmentCount; ++s) {
            const CookSegment& step = p.segments[s];
            if (step.time == 0) {
                continue;
            }
            const std::string stepPath = element(path + ".segments", s);
            value(stepPath + ".time", step.time, checkStepTime(p, s, step.time));
            value(stepPath + ".temp", step.temp, checkTemperature(unit, step.temp));
            value(stepPath + ".flex", step.flex, checkSensitivity(step.flex));
        }
        value(path + ".filterCount", p.filterCount, checkFilterCount(p.filterCount));
        if (p.imageIndex >= library_.config.imageCount) {
            // The index must be below the configured image count: with 3 images, index 3 is
            // reported.
            add(path + ".imageIndex", p.imageIndex, kImageIndexInvalid);
        }
        for (int a = 0; a < kShakeCount; ++a) {
            const std::uint16_t time = p.shakes[a].time;
            value(element(path + ".shakes", a) + ".time", time, checkAlarm(p, a, time));
        }
        // instantOn is held to the same rule as holdTime.
        value(path + ".instantOn", p.instantOn, checkHoldTime(p.instantOn));
        for (const Step1Field field : step1Differences(p)) {
            // The field's enum value indexes kKeys, so kKeys follows the order of Step1Field.
            static constexpr const char* kKeys[] = {"time", "temp", "flex"};
            const CookSegment& step = p.segments[0];
            // The finding shows step 1's stored value of the field that differs.
            const std::uint32_t stored = field == Step1Field::Time ? step.time
                                         : field == Step1Field::Temp ? step.temp
                                                                      : step.flex;
            add(path + ".segments[0]." + kKeys[static_cast<int>(field)], stored, messages::kStep1Differs);
        }
        disabled_ = false;
    }

    // The count as the file holds it: the reader takes one that leaves no
    // room for the all-recipes group or names more user groups than there are
    // slots as a damaged list, and reads no user groups at all.
    void groupCount() {
        // A negative count is not checked; the finding shows the count as read but its text names
        // the file's count.
        if (facts_.fileGroupCount >= 0 && (facts_.fileGroupCount == 0 || facts_.fileGroupCount > kMaxUserGroups + 1)) {
            add("groups.groupCount", groups_.groupCount, messages::groupCountInFile(facts_.fileGroupCount));
        }
    }

    void groupStates() {
        for (const GroupStateFinding& f : checkGroupStates(groups_)) {
            const std::string path = element("groups.groupEnabled", f.slot);
            const std::uint8_t stored = groups_.groupEnabled[f.slot];
            switch (f.fault) {
            case GroupStateFault::NotOnOrOff:
                add(path, stored, messages::kGroupStateNotOnOrOff);
                break;
            case GroupStateFault::SecondOn:
                // The message names the slot that was switched on first.
                add(path, stored, messages::secondGroupOn(f.firstOn));
                break;
            case GroupStateFault::OnWithoutGroup:
                add(path, stored, messages::kGroupOnWithoutGroup);
                break;
            }
        }
    }

    void memberships() {
        for (const MembershipFinding& f : checkMemberships(library_, groups_)) {
            // Every membership finding is reported at the product's groupMask and shows the whole
            // mask.
            const std::string path = element("products", f.product) + ".groupMask";
            const std::uint8_t mask = library_.products[f.product].groupMask;
            switch (f.fault) {
            case MembershipFault::NotInAllRecipes:
                add(path, mask, messages::kNotInAllRecipes);
                break;
            case MembershipFault::SwitchedOffInGroup:
                add(path, mask, messages::switchedOffInGroups(slotsOf(f.bits)));
                break;
            case MembershipFault::InMissingGroup:
                add(path, mask, messages::inMissingGroups(slotsOf(f.bits)));
                break;
            }
        }
    }

    // Bits 0b101 give slots 0 and 2; only the lowest kGroupSlots bits are looked at.
    static std::vector<int> slotsOf(std::uint8_t bits) {
        std::vector<int> slots;
        for (int slot = 0; slot < kGroupSlots; ++slot) {
            if ((bits & (1u << slot)) != 0) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    void productName(int i, int language) {
        const auto& field = library_.products[i].names[language];
        const std::string path = element(element("products", i) + ".names", language);
        // The name goes through UTF-16 and back, so the value shown is the text as the converter
        // reads it.
        const std::u16string text = Utility_convertUtf8ToUnicode(field);
        const Json shown = Utility_convertUnicodeToUtf8(text);
        if (NameRules_lineCount(text) > kNameMaxLines) {
            add(path, shown, "more than " + std::to_string(kNameMaxLines) + " lines");
        }
        // Only the first unmapped character of a name is reported.
        if (const auto at = NameRules_firstUnmappedCharacter(text, language)) {
            add(path, shown, messages::notInCharacterSet(text[*at]));
        }
        const std::optional<int> other = NameRules_findDuplicate(library_, i, language, field);
        if (other && *other < i) {  // reported once, at the later product
            add(path, shown, std::string(kProductNameDuplicated) + " (as products[" + std::to_string(*other) + "])");
        }
    }

    void groupNames() {
        // User groups run from slot 1 to userGroupCount; slot 0 is not checked here.
        for (int slot = 1; slot <= userGroupCount(groups_); ++slot) {
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string path = element(element("groups.groupNames", language), slot);
                const std::u16string text = Utility_convertUtf8ToUnicode(groups_.groupNames[language][slot]);
                const Json shown = Utility_convertUnicodeToUtf8(text);
                switch (checkGroupName(groups_, slot, language, text)) {
                case GroupNameCheck::Empty:
                    add(path, shown, kGroupNameEmptyBefore + std::to_string(slot) + kGroupNameEmptyAfter);
                    // continue skips the character-set check below, so an empty name yields just
                    // the one finding.
                    continue;
                case GroupNameCheck::Reserved:
                    // Appended to a string, not put before one: GCC 12 at -O3
                    // warns (-Wrestrict) on a one-character literal put first.
                    add(path, shown,
                        std::string("\"").append(shown.get<std::string>()) + "\"" + kGroupNameReservedAfter);
                    break;
                case GroupNameCheck::Duplicated:
                    // Reported once, at the later group, as product names are.
                    if (const int other = earlierGroupNamed(slot, language); other > 0) {
                        add(path, shown,
                            std::string(kGroupNameDuplicated) + " (as " +
                                element(element("groups.groupNames", language), other) + ")");
                    }
                    break;
                case GroupNameCheck::TooLong:
                // These outcomes give no finding here.
                case GroupNameCheck::NoGroup:
                case GroupNameCheck::Accepted:
                    break;
                }
                // Every name that is not empty is checked character by character for the
                // language's character set.
                const auto unmapped = std::find_if(text.begin(), text.end(), [&](char16_t c) {
                    return !KorvoCharSet_isCharMapped(c, static_cast<std::uint8_t>(language));
                });
                if (unmapped != text.end()) {
                    add(path, shown, messages::notInCharacterSet(*unmapped));
                }
            }
        }
    }

    // Compares the whole stored name fields element by element, slots 1 to slot - 1, and returns
    // the first match.
    int earlierGroupNamed(int slot, int language) const {
        const auto& names = groups_.groupNames[language];
        for (int other = 1; other < slot; ++other) {
            if (std::equal(std::begin(names[other]), std::end(names[other]), std::begin(names[slot]))) {
                return other;
            }
        }
        return 0;
    }

    void lanes() {
        // Block 0 and one block per user group, so userGroupCount + 1 blocks in all.
        for (int block = 0; block <= userGroupCount(groups_); ++block) {
            for (int lane = 0; lane < kEditableLanes; ++lane) {
                const std::uint8_t number = library_.lanes.laneProduct[block][lane];
                const std::string path = element(element("lanes", block), lane);
                // 0 is an empty lane; only block 0 reports it, and only when allRecipesLanesFilled
                // is false.
                if (number == 0) {
                    if (block == 0 && !allRecipesLanesFilled(library_)) {
                        add(path, number, kSelectAllLanes);
                    }
                } else if (number > kProductCount) {
                    add(path, number, "no product " + std::to_string(number) + " exists");
                } else if (library_.products[number - 1].productEnabled == 0) {
                    add(path, number, "product " + std::to_string(number) + " is switched off (\"Product Disabled\")");
                }
            }
        }
        // A second pass, after every finding above: lanes whose product lies outside the block's
        // group.
        for (const LaneFinding& f : lanesOutsideTheirGroup(library_, groups_)) {
            const std::uint8_t number = library_.lanes.laneProduct[f.block][f.lane];
            add(element(element("lanes", f.block), f.lane), number, messages::notInLaneGroup(number, f.block));
        }
    }

    LintFacts facts_;
    const ProductLibrary& library_;
    const ProductGroups_Tag& groups_;
    bool disabled_ = false;
    std::vector<Finding> findings_;
};

// Rule texts may hold line breaks; they become spaces and trailing spaces are dropped, so each
// finding prints on one line.
std::string trimmed(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::vector<Finding> lintMenu(const Menu& menu, const LintFacts& facts) { return Linter(menu, facts).run(); }

// A line reads "menu.cbr: products[3].cookTemp = 999: " followed by the rule, plus the mark for a
// disabled product.
std::string findingLine(const std::string& file, const Finding& finding) {
    return file + ": " + finding.path + " = " + finding.value.dump(-1, ' ', false, Json::error_handler_t::replace) +
           ": " + trimmed(finding.rule) + (finding.productDisabled ? " (Product Disabled)" : "");
}

int runLint(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    bool unreadable = false;
    bool found = false;
    for (const std::string& file : files) {
        // No picture is decoded: lint looks at the records only.
        const LoadedMenu loaded = loadMenu(file, ReadPictures::CheckOnly);
        if (!loaded.result.ok) {
            // An unreadable file is reported on err in the check command's form, and the next file
            // is still linted.
            err << checkLine(file, loaded.result) << '\n';
            unreadable = true;
            continue;
        }
        // Both facts come from the load result, not from the menu itself.
        const LintFacts facts{loaded.result.hasLaneRecord, loaded.result.fileGroupCount};
        for (const Finding& finding : lintMenu(loaded.menu, facts)) {
            out << findingLine(file, finding) << '\n';
            found = true;
        }
    }
    out.flush();
    // An unreadable file outranks findings: one unreadable file and findings in others exits with
    // kExitUnreadable.
    return unreadable ? kExitUnreadable : found ? kExitFailed : kExitOk;
}

}  // namespace brisa::cli
