// The rules that decide whether an entered number or time may become a
// product's value: the ranges of temperatures, sensitivities, filter counts
// and times, and the order of the alarms and of the multi set point steps
// against the cook time. Plain functions of the product and the entered
// value, with no editor state, so the editor and the command-line checks
// judge a value the same way.
//
// Entered times are full counts of seconds (a time of day as the editors
// give it, up to 86399): a value beyond 65535 is judged as it is and never
// wrapped into the 16 bits of its field.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace brisa {

struct ValueRange {
    std::uint32_t min = 0;
    std::uint32_t max = 0;
    constexpr bool contains(std::uint32_t v) const { return v >= min && v <= max; }
};

// Accepted ranges (whole degrees in the library's unit; seconds; counts).
inline constexpr ValueRange kFahrenheitRange{32, 375};
inline constexpr ValueRange kCelsiusRange{0, 190};
inline constexpr ValueRange kSensitivityRange{0, 9};
inline constexpr ValueRange kFilterCountRange{0, 30};
inline constexpr ValueRange kCookTimeRange{0, 3600};  // cook time and each step's time
inline constexpr ValueRange kHoldTimeRange{0, 5940};  // hold time and instant on

// temperatureUnit of MenuConfig: 0 is Celsius, any other value Fahrenheit.
constexpr bool isCelsius(std::uint8_t temperatureUnit) { return temperatureUnit == 0; }
constexpr ValueRange temperatureRange(std::uint8_t temperatureUnit) {
    return isCelsius(temperatureUnit) ? kCelsiusRange : kFahrenheitRange;
}

// Why an entry was refused. Each kind has one warning text in the editor;
// kinds are named after what that text tells the user.
enum class ValueRefusal : std::uint8_t {
    None,                       // accepted
    TemperatureOutOfRange,      // outside temperatureRange(unit)
    SensitivityOutOfRange,      // outside kSensitivityRange
    FilterCountOutOfRange,      // outside kFilterCountRange
    CookTimeBelowAlarm,         // cook time less than alarm 1, 2 or 3
    CookTimeOutOfRange,         // cook time or step time above kCookTimeRange
    HoldTimeOutOfRange,         // hold time or instant on above kHoldTimeRange
    // Alarms, on either view. Each kind lists what the entry was compared
    // with: the cook time and the other alarms that are set.
    AlarmNotBelowCookTime,                      // no other alarm set
    AlarmNotBelowCookTimeAndAlarm2,             // alarm 1; alarm 2 set, alarm 3 not
    AlarmNotBelowCookTimeAndAlarm3,             // alarm 1 or 2; alarm 3 set, the other not
    AlarmNotBelowCookTimeAndLaterAlarms,        // alarm 1; alarms 2 and 3 set
    AlarmNotBetweenAlarm1AndCookTime,           // alarm 2 or 3; alarm 1 set, the other not
    AlarmNotBetweenAlarm2AndCookTime,           // alarm 3; alarm 2 set, alarm 1 not
    AlarmNotBetweenAlarm1AndAlarm3AndCookTime,  // alarm 2; alarms 1 and 3 set
    AlarmNotBetweenEarlierAlarmsAndCookTime,    // alarm 3; alarms 1 and 2 set
    // Multi set point steps.
    StepTimesExceedTotal,       // the steps up to this one add up to more than the cook time
};

// --- the product view's values ---
// Cook temperature, and any step's temperature.
ValueRefusal checkTemperature(std::uint8_t temperatureUnit, std::uint32_t degrees);
// Sensitivity (cookFlex), and any step's sensitivity.
ValueRefusal checkSensitivity(std::uint32_t value);
ValueRefusal checkFilterCount(std::uint32_t value);
// Not less than any of the three alarms (checked first), and at most 3600.
ValueRefusal checkCookTime(const Product& product, std::uint32_t seconds);
// Hold time or instant on.
ValueRefusal checkHoldTime(std::uint32_t seconds);
// Alarm `alarm` (0..2), the same rule on both views: a time of 0 means no
// alarm and is always accepted; a set alarm lies below the cook time, after
// every earlier alarm that is set and before every later one that is set.
// Alarms at 0 are never compared, so any alarm can be cleared and the others
// keep their order.
ValueRefusal checkAlarm(const Product& product, int alarm, std::uint32_t seconds);

// --- the multi set point view's values ---
// Step `step` (0..11): the steps before it plus this one add up to no more
// than the cook time (checked first), and the step is at most 3600. Later
// steps are not counted.
ValueRefusal checkStepTime(const Product& product, int step, std::uint32_t seconds);

// --- one entry point for every value ---

// A value of a product as an editor enters it.
enum class ProductValue : std::uint8_t {
    CookTemp,
    CookFlex,
    FilterCount,
    CookTime,
    HoldTime,
    InstantOn,
    Alarm,     // index 0..2 (alarm 3 only on the multi set point view)
    StepTemp,  // index 0..11
    StepFlex,  // index 0..11
    StepTime,  // index 0..11
};

struct ValueTarget {
    ProductValue value = ProductValue::CookTemp;
    int index = 0;  // step or alarm; 0 for the others
    friend bool operator==(const ValueTarget&, const ValueTarget&) = default;
};

ValueRefusal checkProductValue(const Product& product, std::uint8_t temperatureUnit, ValueTarget target,
                               std::uint32_t entered);

// The stored value that `target` enters.
std::uint32_t storedProductValue(const Product& product, ValueTarget target);

// A stored field of a product that a value label shows. Several values may
// be stored into one field (step 1 mirrors the main values).
enum class ProductField : std::uint8_t {
    CookTemp,
    CookFlex,
    FilterCount,
    CookTime,
    HoldTime,
    InstantOn,
    AlarmTime,    // shakes[index].time
    SegmentTemp,  // segments[index].temp
    SegmentFlex,  // segments[index].flex
    SegmentTime,  // segments[index].time
};

struct FieldRef {
    ProductField field = ProductField::CookTemp;
    int index = 0;
    friend bool operator==(const FieldRef&, const FieldRef&) = default;
};

// The field that `target` is stored into first.
FieldRef fieldOf(ValueTarget target);

// The stored value of a field.
std::uint32_t storedFieldValue(const Product& product, FieldRef field);

// Stores an accepted value into its field and into every field that mirrors
// it, and returns the fields written, so their labels can be redrawn:
// - a temperature or sensitivity of the product or of step 1 goes into both
//   the main value and step 1;
// - the cook time goes into step 1's time too while multi set point is off.
//   While it is on, the cook time is the total of the steps and step 1 keeps
//   its own time;
// - a step 1 time never changes the cook time.
// The caller has checked the value, so it fits its field.
std::vector<FieldRef> storeProductValue(Product& product, ValueTarget target, std::uint32_t accepted);

}  // namespace brisa
