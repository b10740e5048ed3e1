// Fixed-layout menu records. Every byte of these structures, reserved and
// padding bytes included, is written to and read from the menu file as it
// stands in memory, so their sizes and field offsets are checked below at
// compile time. The file is little-endian, as is every host we build for.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "menu records are stored byte for byte and assume a little-endian host");

namespace brisa {

inline constexpr int kProductCount = 40;
inline constexpr int kLanguageCount = 10;
inline constexpr int kGroupSlots = 8;          // slot 0 is the all-recipes group
inline constexpr int kMaxUserGroups = kGroupSlots - 1;
inline constexpr int kLanesPerGroup = 24;      // 12 used by the editor, 12 carried
inline constexpr int kEditableLanes = 12;
inline constexpr int kSegmentCount = 12;
inline constexpr int kShakeCount = 3;
inline constexpr int kMaxImages = 40;
inline constexpr int kImageSide = 70;
inline constexpr int kProductNameBytes = 58;
inline constexpr int kGroupNameBytes = 28;
inline constexpr int kConfigReservedBytes = 12;

// Header byte counts: the current layout ends with laneProductsOffset, the
// earlier one stops just before it.
inline constexpr int kHeaderBytes = 336;
inline constexpr int kEarlierHeaderBytes = 332;

enum class Language : int {
    English, French, FrenchCanadian, Spanish, Portuguese,
    German, Swedish, Russian, Italian, Katakana
};

// Every record but the header starts with a CRC over the rest of itself.
// The i32 offsets of the library header sit at 4-byte-aligned offsets, but the
// library as a whole is 420946 bytes, which is not a multiple of 4; packing
// to 2 keeps that size without moving any field.
#pragma pack(push, 2)

struct CookSegment {
    std::uint16_t time;
    std::uint16_t temp;
    std::uint8_t flex;
    std::uint8_t pad;
};

struct ShakeAlarm {
    std::uint16_t time;
    std::uint8_t mode;       // 0 Auto, 1 Manual
    std::uint8_t alarmName;  // 0 SHAKE, 1 STIR
    std::uint8_t tone;       // 0 None, 1 Short, 2 Medium, 3 Long, 4 Double
    std::uint8_t pad;
};

struct MenuConfig {
    std::uint16_t crc;
    std::uint8_t imageCount;
    std::uint8_t configReserved[kConfigReservedBytes];
    std::uint8_t temperatureUnit;  // 0 Celsius, anything else Fahrenheit
};

struct Product {
    std::uint16_t crc;
    std::uint8_t productNumber;
    std::uint8_t names[kLanguageCount][kProductNameBytes];
    std::uint8_t namesPad;
    std::uint16_t holdTime;
    std::uint16_t cookTime;
    std::uint16_t cookTemp;
    std::uint8_t cookFlex;
    std::uint8_t cookPad;
    CookSegment segments[kSegmentCount];
    std::uint8_t filterCount;
    std::uint8_t groupMask;
    std::uint8_t imageIndex;
    std::uint8_t productEnabled;
    std::uint8_t ostraEnabled;
    std::uint8_t segmentEnabled;
    ShakeAlarm shakes[kShakeCount];
    std::uint16_t instantOn;
    std::uint8_t afterCooking;  // 0 Set Point, 1 Energy Save
    std::uint8_t basketOption;  // 0 NONE, 1 OPTION, 2 FULL
};

struct Icon {
    std::uint16_t crc;
    std::uint16_t signature;
    std::uint16_t formatCode;
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t rowBytes;
    std::uint16_t bitsPerPixel;
    std::uint16_t iconReserved1;
    std::uint16_t iconReserved2;
    std::uint16_t pixels[kImageSide][kImageSide];  // [y][x], top row first
};

struct LaneProducts {
    std::uint16_t crc;
    std::uint8_t laneProduct[kGroupSlots][kLanesPerGroup];  // product number, 0 = none
};

struct ProductLibrary {
    // Header: meaningful only while a file is written or read.
    std::uint16_t headerCrc;
    std::uint16_t fileRevision;
    std::int32_t configOffset;
    std::int32_t productOffsets[kProductCount];
    std::int32_t iconOffsets[kMaxImages];
    std::int32_t groupsOffset;
    std::int32_t laneProductsOffset;

    MenuConfig config;
    Product products[kProductCount];
    Icon icons[kMaxImages];  // never used: images live in the image list
    LaneProducts lanes;
};

struct ProductGroups_Tag {
    std::uint16_t crc;
    std::uint8_t groupCount;  // user groups in memory; the file counts slot 0 too
    std::uint8_t groupEnabled[kGroupSlots];
    std::uint8_t groupNames[kLanguageCount][kGroupSlots][kGroupNameBytes];
    std::uint8_t groupsPad;
};

#pragma pack(pop)

// Record sizes as they appear in the file.
inline constexpr int kMenuConfigBytes = sizeof(MenuConfig);
inline constexpr int kProductBytes = sizeof(Product);
inline constexpr int kIconBytes = sizeof(Icon);
inline constexpr int kLaneProductsBytes = sizeof(LaneProducts);
inline constexpr int kGroupsBytes = sizeof(ProductGroups_Tag);

static_assert(sizeof(CookSegment) == 6);
static_assert(offsetof(CookSegment, time) == 0);
static_assert(offsetof(CookSegment, temp) == 2);
static_assert(offsetof(CookSegment, flex) == 4);
static_assert(offsetof(CookSegment, pad) == 5);

static_assert(sizeof(ShakeAlarm) == 6);
static_assert(offsetof(ShakeAlarm, time) == 0);
static_assert(offsetof(ShakeAlarm, mode) == 2);
static_assert(offsetof(ShakeAlarm, alarmName) == 3);
static_assert(offsetof(ShakeAlarm, tone) == 4);
static_assert(offsetof(ShakeAlarm, pad) == 5);

static_assert(sizeof(MenuConfig) == 16);
static_assert(offsetof(MenuConfig, crc) == 0);
static_assert(offsetof(MenuConfig, imageCount) == 2);
static_assert(offsetof(MenuConfig, configReserved) == 3);
static_assert(offsetof(MenuConfig, temperatureUnit) == 15);

static_assert(sizeof(Product) == 692);
static_assert(offsetof(Product, crc) == 0);
static_assert(offsetof(Product, productNumber) == 2);
static_assert(offsetof(Product, names) == 3);
static_assert(offsetof(Product, namesPad) == 583);
static_assert(offsetof(Product, holdTime) == 584);
static_assert(offsetof(Product, cookTime) == 586);
static_assert(offsetof(Product, cookTemp) == 588);
static_assert(offsetof(Product, cookFlex) == 590);
static_assert(offsetof(Product, cookPad) == 591);
static_assert(offsetof(Product, segments) == 592);
static_assert(offsetof(Product, filterCount) == 664);
static_assert(offsetof(Product, groupMask) == 665);
static_assert(offsetof(Product, imageIndex) == 666);
static_assert(offsetof(Product, productEnabled) == 667);
static_assert(offsetof(Product, ostraEnabled) == 668);
static_assert(offsetof(Product, segmentEnabled) == 669);
static_assert(offsetof(Product, shakes) == 670);
static_assert(offsetof(Product, instantOn) == 688);
static_assert(offsetof(Product, afterCooking) == 690);
static_assert(offsetof(Product, basketOption) == 691);

static_assert(sizeof(Icon) == 9818);
static_assert(offsetof(Icon, crc) == 0);
static_assert(offsetof(Icon, signature) == 2);
static_assert(offsetof(Icon, formatCode) == 4);
static_assert(offsetof(Icon, width) == 6);
static_assert(offsetof(Icon, height) == 8);
static_assert(offsetof(Icon, rowBytes) == 10);
static_assert(offsetof(Icon, bitsPerPixel) == 12);
static_assert(offsetof(Icon, iconReserved1) == 14);
static_assert(offsetof(Icon, iconReserved2) == 16);
static_assert(offsetof(Icon, pixels) == 18);

static_assert(sizeof(LaneProducts) == 194);
static_assert(offsetof(LaneProducts, crc) == 0);
static_assert(offsetof(LaneProducts, laneProduct) == 2);

static_assert(sizeof(ProductLibrary) == 420946);
static_assert(offsetof(ProductLibrary, headerCrc) == 0);
static_assert(offsetof(ProductLibrary, fileRevision) == 2);
static_assert(offsetof(ProductLibrary, configOffset) == 4);
static_assert(offsetof(ProductLibrary, productOffsets) == 8);
static_assert(offsetof(ProductLibrary, iconOffsets) == 168);
static_assert(offsetof(ProductLibrary, groupsOffset) == 328);
static_assert(offsetof(ProductLibrary, laneProductsOffset) == 332);
static_assert(offsetof(ProductLibrary, config) == 336);
static_assert(offsetof(ProductLibrary, products) == 352);
static_assert(offsetof(ProductLibrary, icons) == 28032);
static_assert(offsetof(ProductLibrary, lanes) == 420752);
static_assert(offsetof(ProductLibrary, laneProductsOffset) + sizeof(std::int32_t) == kHeaderBytes);
static_assert(offsetof(ProductLibrary, laneProductsOffset) == kEarlierHeaderBytes);

static_assert(sizeof(ProductGroups_Tag) == 2252);
static_assert(offsetof(ProductGroups_Tag, crc) == 0);
static_assert(offsetof(ProductGroups_Tag, groupCount) == 2);
static_assert(offsetof(ProductGroups_Tag, groupEnabled) == 3);
static_assert(offsetof(ProductGroups_Tag, groupNames) == 11);
static_assert(offsetof(ProductGroups_Tag, groupsPad) == 2251);

}  // namespace brisa
