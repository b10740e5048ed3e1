#include <algorithm>
#include <cstdio>

#include "cli/menu_commands.h"
#include "cli/menu_json.h"
#include "model/charset.h"
#include "model/group_rules.h"
#include "model/name_rules.h"
#include "model/utility.h"
#include "model/value_rules.h"
// The editor's texts and refusal warnings: plain C++, shared so that a
// finding reads as the editor's refusal does. Nothing of the widgets is linked.
#include "ui/messages.h"
#include "ui/refusal_texts.h"

namespace brisa::cli {

namespace {

std::string codePoint(char16_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

std::string element(const std::string& path, int index) { return path + "[" + std::to_string(index) + "]"; }

class Linter {
public:
    explicit Linter(const Menu& menu) : menu_(menu), library_(*menu.library), groups_(*menu.groups) {}

    std::vector<Finding> run() {
        for (int i = 0; i < kProductCount; ++i) {
            product(i);
        }
        groupNames();
        lanes();
        return std::move(findings_);
    }

private:
    void add(std::string path, Json value, std::string rule) {
        findings_.push_back(Finding{std::move(path), std::move(value), std::move(rule), disabled_});
    }
    void value(const std::string& path, std::uint32_t stored, ValueRefusal refusal) {
        if (refusal != ValueRefusal::None) {
            add(path, stored, valueRefusalText(refusal, library_.config.temperatureUnit));
        }
    }

    void product(int i) {
        const Product& p = library_.products[i];
        const std::string path = element("products", i);
        const std::uint8_t unit = library_.config.temperatureUnit;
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
        if (p.imageIndex >= menu_.images.count()) {
            add(path + ".imageIndex", p.imageIndex, kImageIndexInvalid);
        }
        for (int a = 0; a < kShakeCount; ++a) {
            const std::uint16_t time = p.shakes[a].time;
            value(element(path + ".shakes", a) + ".time", time, checkAlarm(p, a, time));
        }
        value(path + ".instantOn", p.instantOn, checkHoldTime(p.instantOn));
        disabled_ = false;
    }

    void productName(int i, int language) {
        const auto& field = library_.products[i].names[language];
        const std::string path = element(element("products", i) + ".names", language);
        const std::u16string text = Utility_convertUtf8ToUnicode(field);
        const Json shown = Utility_convertUnicodeToUtf8(text);
        if (NameRules_lineCount(text) > kNameMaxLines) {
            add(path, shown, "more than " + std::to_string(kNameMaxLines) + " lines");
        }
        if (const auto at = NameRules_firstUnmappedCharacter(text, language)) {
            add(path, shown, "the character " + codePoint(text[*at]) + " is not in the character set");
        }
        const std::optional<int> other = NameRules_findDuplicate(library_, i, language, field);
        if (other && *other < i) {  // reported once, at the later product
            add(path, shown, std::string(kProductNameDuplicated) + " (as products[" + std::to_string(*other) + "])");
        }
    }

    void groupNames() {
        for (int slot = 1; slot <= userGroupCount(groups_); ++slot) {
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string path = element(element("groups.groupNames", language), slot);
                const std::u16string text = Utility_convertUtf8ToUnicode(groups_.groupNames[language][slot]);
                const Json shown = Utility_convertUnicodeToUtf8(text);
                switch (checkGroupName(groups_, slot, language, text)) {
                case GroupNameCheck::Empty:
                    add(path, shown, kGroupNameEmptyBefore + std::to_string(slot) + kGroupNameEmptyAfter);
                    continue;
                case GroupNameCheck::Reserved:
                    // Appended to a string, not put before one: GCC 12 at -O3
                    // warns (-Wrestrict) on a one-character literal put first.
                    add(path, shown,
                        std::string("\"").append(shown.get<std::string>()) + "\"" + kGroupNameReservedAfter);
                    break;
                case GroupNameCheck::Duplicated:
                    add(path, shown, kGroupNameDuplicated);
                    break;
                case GroupNameCheck::TooLong:
                case GroupNameCheck::NoGroup:
                case GroupNameCheck::Accepted:
                    break;
                }
                const auto unmapped = std::find_if(text.begin(), text.end(), [&](char16_t c) {
                    return !KorvoCharSet_isCharMapped(c, static_cast<std::uint8_t>(language));
                });
                if (unmapped != text.end()) {
                    add(path, shown, "the character " + codePoint(*unmapped) + " is not in the character set");
                }
            }
        }
    }

    void lanes() {
        for (int block = 0; block <= userGroupCount(groups_); ++block) {
            for (int lane = 0; lane < kEditableLanes; ++lane) {
                const std::uint8_t number = library_.lanes.laneProduct[block][lane];
                const std::string path = element(element("lanes", block), lane);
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
    }

    const Menu& menu_;
    const ProductLibrary& library_;
    const ProductGroups_Tag& groups_;
    bool disabled_ = false;
    std::vector<Finding> findings_;
};

std::string trimmed(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::vector<Finding> lintMenu(const Menu& menu) { return Linter(menu).run(); }

std::string findingLine(const std::string& file, const Finding& finding) {
    return file + ": " + finding.path + " = " + finding.value.dump(-1, ' ', false, Json::error_handler_t::replace) +
           ": " + trimmed(finding.rule) + (finding.productDisabled ? " (Product Disabled)" : "");
}

int runLint(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    bool unreadable = false;
    bool found = false;
    for (const std::string& file : files) {
        const LoadedMenu loaded = loadMenu(file);
        if (!loaded.result.ok) {
            err << checkLine(file, loaded.result) << '\n';
            unreadable = true;
            continue;
        }
        for (const Finding& finding : lintMenu(loaded.menu)) {
            out << findingLine(file, finding) << '\n';
            found = true;
        }
    }
    out.flush();
    return unreadable ? kExitUnreadable : found ? kExitFailed : kExitOk;
}

}  // namespace brisa::cli
