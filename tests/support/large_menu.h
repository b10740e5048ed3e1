// A menu as full as the editor allows: 40 products switched on, 40 pictures
// (the white one and 39 distinct others, product n showing picture n - 1),
// seven groups with members and lanes, multi set point on every fourth
// product. Every product's name and settings differ from every other's, so a
// test can find each one on a printed sheet. The sheet's tests and benchmark
// share it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/menu.h"
#include "model/product_image.h"
#include "model/records.h"
#include "model/utility.h"
#include "tests/core/menu_fixture.h"

namespace brisa::test {

// Latin and Cyrillic names have two lines of at most 9 characters; Katakana
// ones at most 6, so theirs are built from two short words.
inline std::u16string largeMenuName(int product, int language) {
    static const std::array<std::u16string, 5> kanaFirst{u"エビ", u"イカ", u"タコ", u"カキ", u"ホタテ"};
    static const std::array<std::u16string, 8> kanaSecond{u"フライ", u"カツ", u"ボール", u"リング",
                                                          u"スティク", u"バーガー", u"ロール", u"ナゲット"};
    const int n = product + 1;
    const std::u16string number{static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)};
    switch (language) {
    case 9:
        return kanaFirst[static_cast<std::size_t>(product / 8)] + u"\n" + kanaSecond[static_cast<std::size_t>(product % 8)];
    case 7:
        return u"БЛЮДО" + number + u"\nФРИ";
    default: {
        static const std::array<std::u16string, kLanguageCount> tags{u"EN", u"FR", u"FC", u"ES", u"PT",
                                                                    u"DE", u"SV", u"RU", u"IT", u"JA"};
        return u"ITEM" + number + u"\n" + tags[static_cast<std::size_t>(language)] + u" DROP";
    }
    }
}

inline Menu largeMenu() {
    Menu menu = Menu::startup(patternImages(kMaxImages - 1));
    ProductLibrary& library = *menu.library;
    for (int i = 0; i < kProductCount; ++i) {
        Product& p = library.products[i];
        for (int language = 0; language < kLanguageCount; ++language) {
            Utility_storeTextField(p.names[language], largeMenuName(i, language));
        }
        p.productEnabled = 1;
        p.imageIndex = static_cast<std::uint8_t>(i);
        p.cookTime = static_cast<std::uint16_t>(120 + 13 * i);
        p.cookTemp = static_cast<std::uint16_t>(300 + i);
        p.cookFlex = static_cast<std::uint8_t>(i % 10);
        p.holdTime = static_cast<std::uint16_t>(30 * i);
        p.instantOn = static_cast<std::uint16_t>(7 * i);
        p.filterCount = static_cast<std::uint8_t>(i % 31);
        p.afterCooking = static_cast<std::uint8_t>(i % 2);
        p.basketOption = static_cast<std::uint8_t>(i % 3);
        p.ostraEnabled = static_cast<std::uint8_t>(i % 2);
        for (int a = 0; a < kShakeCount; ++a) {
            ShakeAlarm& alarm = p.shakes[a];
            // Product i sets its first i % 4 alarms.
            alarm.time = a < i % 4 ? static_cast<std::uint16_t>(20 * (a + 1) + i) : 0;
            alarm.alarmName = static_cast<std::uint8_t>((i + a) % 2);
            alarm.mode = static_cast<std::uint8_t>((i / 2 + a) % 2);
            alarm.tone = static_cast<std::uint8_t>((i + a) % 5);
        }
        p.segmentEnabled = i % 4 == 0 ? 1 : 0;
        for (int s = 0; s < kSegmentCount; ++s) {
            CookSegment& step = p.segments[s];
            step.time = static_cast<std::uint16_t>(s < 4 ? 10 + i + s : 0);
            step.temp = static_cast<std::uint16_t>(280 + i + s);
            step.flex = static_cast<std::uint8_t>((i + s) % 10);
        }
        if (p.segmentEnabled == 0) {
            p.segments[0] = CookSegment{p.cookTime, p.cookTemp, p.cookFlex, 0};
        } else {
            p.segments[0].temp = p.cookTemp;
            p.segments[0].flex = p.cookFlex;
        }
        // Each product belongs to two of the seven groups.
        p.groupMask = static_cast<std::uint8_t>(1 | 1 << (i % 7 + 1) | 1 << ((i + 3) % 7 + 1));
    }

    ProductGroups_Tag& groups = *menu.groups;
    groups.groupCount = kMaxUserGroups;
    for (int slot = 1; slot <= kMaxUserGroups; ++slot) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::u16string digit(1, static_cast<char16_t>(u'0' + slot));
            Utility_storeTextField(groups.groupNames[language][slot],
                                   language == 9 ? u"グループ" + digit : u"GROUP" + digit);
        }
        groups.groupEnabled[slot] = slot == 3 ? 1 : 0;
    }
    for (int lane = 0; lane < kEditableLanes; ++lane) {
        library.lanes.laneProduct[0][lane] = static_cast<std::uint8_t>(lane + 1);
        // A user group's lanes offer its members: slot s holds products
        // i with i % 7 == s - 1, the first of them i = s - 1.
        for (int slot = 1; slot <= kMaxUserGroups; ++slot) {
            library.lanes.laneProduct[slot][lane] = static_cast<std::uint8_t>(slot + 7 * (lane % 5));
        }
    }
    return menu;
}

}  // namespace brisa::test
