/*
 * Judges an entered value for one of a product's values and writes accepted values back into the
 * product record. checkProductValue routes each ProductValue to its own check, which compares the
 * entry with a fixed range and, for times, with the cook time, the alarms or the earlier steps
 * already stored in the product. Each check returns the first ValueRefusal that applies, or None.
 * For an accepted value, storeProductValue writes its own field and any mirrored field, found
 * through fieldOf and fieldsStoredBy, and returns them; storedFieldValue reads fields back. The
 * checks only read the product; storing is the one step that changes it.
 */
#include "model/value_rules.h"

#include <cassert>

namespace brisa {

namespace {

// Unchecked index into shakes; the callers here pass only 0 to kShakeCount - 1.
std::uint32_t alarmTime(const Product& product, int alarm) { return product.shakes[alarm].time; }

}  // namespace

ValueRefusal checkTemperature(std::uint8_t temperatureUnit, std::uint32_t degrees) {
    // The unit chooses the range, so 200 is refused in Celsius (0..190) and accepted in Fahrenheit
    // (32..375).
    return temperatureRange(temperatureUnit).contains(degrees) ? ValueRefusal::None
                                                               : ValueRefusal::TemperatureOutOfRange;
}

ValueRefusal checkSensitivity(std::uint32_t value) {
    return kSensitivityRange.contains(value) ? ValueRefusal::None : ValueRefusal::SensitivityOutOfRange;
}

ValueRefusal checkFilterCount(std::uint32_t value) {
    return kFilterCountRange.contains(value) ? ValueRefusal::None : ValueRefusal::FilterCountOutOfRange;
}

ValueRefusal checkCookTime(const Product& product, std::uint32_t seconds) {
    // The alarm rule comes first: a cook time that breaks both rules is
    // reported as below an alarm.
    for (int alarm = 0; alarm < kShakeCount; ++alarm) {
        // An unset alarm is 0, and an unsigned entry is never below it, so only set alarms can
        // refuse. A cook time equal to an alarm passes this test. For example, with an alarm at
        // 300, an entry of 250 is refused here, while 4000 gets past this test and is refused by
        // the range.
        if (seconds < alarmTime(product, alarm)) {
            return ValueRefusal::CookTimeBelowAlarm;
        }
    }
    return kCookTimeRange.contains(seconds) ? ValueRefusal::None : ValueRefusal::CookTimeOutOfRange;
}

ValueRefusal checkHoldTime(std::uint32_t seconds) {
    return kHoldTimeRange.contains(seconds) ? ValueRefusal::None : ValueRefusal::HoldTimeOutOfRange;
}

namespace {

// The refusal of alarm `alarm`, by which of the other two alarms, in their
// order, are set (bit 0 the first of them, bit 1 the second): the text names
// exactly what the entry was compared with.
constexpr ValueRefusal kAlarmRefusals[kShakeCount][4] = {
    // alarm 1, compared with alarms 2 and 3
    {ValueRefusal::AlarmNotBelowCookTime, ValueRefusal::AlarmNotBelowCookTimeAndAlarm2,
     ValueRefusal::AlarmNotBelowCookTimeAndAlarm3, ValueRefusal::AlarmNotBelowCookTimeAndLaterAlarms},
    // alarm 2, compared with alarms 1 and 3
    {ValueRefusal::AlarmNotBelowCookTime, ValueRefusal::AlarmNotBetweenAlarm1AndCookTime,
     ValueRefusal::AlarmNotBelowCookTimeAndAlarm3, ValueRefusal::AlarmNotBetweenAlarm1AndAlarm3AndCookTime},
    // alarm 3, compared with alarms 1 and 2
    {ValueRefusal::AlarmNotBelowCookTime, ValueRefusal::AlarmNotBetweenAlarm1AndCookTime,
     ValueRefusal::AlarmNotBetweenAlarm2AndCookTime, ValueRefusal::AlarmNotBetweenEarlierAlarmsAndCookTime},
};

}  // namespace

ValueRefusal checkAlarm(const Product& product, int alarm, std::uint32_t seconds) {
    assert(alarm >= 0 && alarm < kShakeCount);
    // This is tested before the cook time, so clearing an alarm succeeds whatever the other values
    // are.
    if (seconds == 0) {
        return ValueRefusal::None;  // no alarm
    }
    // The alarm must be strictly below the cook time; an alarm equal to it is out of order.
    bool inOrder = seconds < product.cookTime;
    unsigned setOthers = 0;
    unsigned bit = 1;
    // Each other alarm owns one bit in index order, and the bit moves on even past unset alarms,
    // so bit 0 always means the first other alarm and bit 1 the second.
    for (int other = 0; other < kShakeCount; ++other) {
        if (other == alarm) {
            continue;
        }
        const std::uint32_t time = alarmTime(product, other);
        if (time != 0) {
            setOthers |= bit;
            // Earlier set alarms must lie strictly below the entry and later ones strictly above
            // it. The refusal is chosen only by which other alarms are set, not by which
            // comparison failed.
            inOrder = inOrder && (other < alarm ? seconds > time : seconds < time);
        }
        bit <<= 1;
    }
    // For alarm index 1 with a cook time of 600, alarm 0 at 100, alarm 2 unset and an entry of
    // 700: setOthers is 1, giving AlarmNotBetweenAlarm1AndCookTime.
    return inOrder ? ValueRefusal::None : kAlarmRefusals[alarm][setOthers];
}

ValueRefusal checkStepTime(const Product& product, int step, std::uint32_t seconds) {
    assert(step >= 0 && step < kSegmentCount);
    std::uint32_t before = 0;  // at most 11 x 65535: no overflow
    for (int k = 0; k < step; ++k) {
        before += product.segments[k].time;
    }
    const std::uint32_t cookTime = product.cookTime;
    // Steps before this one that already exceed the cook time refuse any entry, even 0. With a
    // cook time of 600 and earlier steps of 200 and 300, an entry of 150 (total 650) is refused
    // and 100 is accepted.
    if (before > cookTime || before + seconds > cookTime) {
        return ValueRefusal::StepTimesExceedTotal;
    }
    // A step's own limit reuses the cook time's range and refusal kind.
    return kCookTimeRange.contains(seconds) ? ValueRefusal::None : ValueRefusal::CookTimeOutOfRange;
}

ValueRefusal checkProductValue(const Product& product, std::uint8_t temperatureUnit, ValueTarget target,
                               std::uint32_t entered) {
    // Step temperatures and sensitivities share the product's checks, and instant on shares the
    // hold time's range. The index is used only by the alarm and step checks.
    switch (target.value) {
    case ProductValue::CookTemp:
    case ProductValue::StepTemp:
        return checkTemperature(temperatureUnit, entered);
    case ProductValue::CookFlex:
    case ProductValue::StepFlex:
        return checkSensitivity(entered);
    case ProductValue::FilterCount:
        return checkFilterCount(entered);
    case ProductValue::CookTime:
        return checkCookTime(product, entered);
    case ProductValue::HoldTime:
    case ProductValue::InstantOn:
        return checkHoldTime(entered);
    case ProductValue::Alarm:
        return checkAlarm(product, target.index, entered);
    case ProductValue::StepTime:
        return checkStepTime(product, target.index, entered);
    }
    // Reached only for a value outside the listed enumerators, which is then accepted.
    return ValueRefusal::None;
}

// Only alarms and steps carry their index into the field; the other values always use index 0.
FieldRef fieldOf(ValueTarget target) {
    switch (target.value) {
    case ProductValue::CookTemp:
        return {ProductField::CookTemp, 0};
    case ProductValue::CookFlex:
        return {ProductField::CookFlex, 0};
    case ProductValue::FilterCount:
        return {ProductField::FilterCount, 0};
    case ProductValue::CookTime:
        return {ProductField::CookTime, 0};
    case ProductValue::HoldTime:
        return {ProductField::HoldTime, 0};
    case ProductValue::InstantOn:
        return {ProductField::InstantOn, 0};
    case ProductValue::Alarm:
        return {ProductField::AlarmTime, target.index};
    case ProductValue::StepTemp:
        return {ProductField::SegmentTemp, target.index};
    case ProductValue::StepFlex:
        return {ProductField::SegmentFlex, target.index};
    case ProductValue::StepTime:
        return {ProductField::SegmentTime, target.index};
    }
    // A value outside the enumerators maps to the default field, the cook temperature.
    return {};
}

// The index is not checked here; it must be valid for shakes or segments.
std::uint32_t storedFieldValue(const Product& p, FieldRef f) {
    switch (f.field) {
    case ProductField::CookTemp:
        return p.cookTemp;
    case ProductField::CookFlex:
        return p.cookFlex;
    case ProductField::FilterCount:
        return p.filterCount;
    case ProductField::CookTime:
        return p.cookTime;
    case ProductField::HoldTime:
        return p.holdTime;
    case ProductField::InstantOn:
        return p.instantOn;
    case ProductField::AlarmTime:
        return p.shakes[f.index].time;
    case ProductField::SegmentTemp:
        return p.segments[f.index].temp;
    case ProductField::SegmentFlex:
        return p.segments[f.index].flex;
    case ProductField::SegmentTime:
        return p.segments[f.index].time;
    }
    return 0;
}

namespace {

// Writes only the low 16 or 8 bits of the value, so it relies on the value having been checked
// first; accepted sensitivities (up to 9) and filter counts (up to 30) fit in 8 bits.
void setField(Product& p, FieldRef f, std::uint32_t v) {
    const auto u16 = static_cast<std::uint16_t>(v);
    const auto u8 = static_cast<std::uint8_t>(v);
    switch (f.field) {
    case ProductField::CookTemp:
        p.cookTemp = u16;
        break;
    case ProductField::CookFlex:
        p.cookFlex = u8;
        break;
    case ProductField::FilterCount:
        p.filterCount = u8;
        break;
    case ProductField::CookTime:
        p.cookTime = u16;
        break;
    case ProductField::HoldTime:
        p.holdTime = u16;
        break;
    case ProductField::InstantOn:
        p.instantOn = u16;
        break;
    case ProductField::AlarmTime:
        p.shakes[f.index].time = u16;
        break;
    case ProductField::SegmentTemp:
        p.segments[f.index].temp = u16;
        break;
    case ProductField::SegmentFlex:
        p.segments[f.index].flex = u8;
        break;
    case ProductField::SegmentTime:
        p.segments[f.index].time = u16;
        break;
    }
}

// The fields an accepted value of `target` goes into, its own first.
std::vector<FieldRef> fieldsStoredBy(const Product& p, ValueTarget target) {
    // StepTemp with index 0 gives {SegmentTemp 0, CookTemp}, while index 3 gives only {SegmentTemp
    // 3}. StepTime falls to the default case, so it writes only its own segment.
    const FieldRef own = fieldOf(target);
    switch (target.value) {
    case ProductValue::CookTemp:
        return {own, {ProductField::SegmentTemp, 0}};
    case ProductValue::CookFlex:
        return {own, {ProductField::SegmentFlex, 0}};
    case ProductValue::StepTemp:
        return target.index == 0 ? std::vector<FieldRef>{own, {ProductField::CookTemp, 0}}
                                 : std::vector<FieldRef>{own};
    case ProductValue::StepFlex:
        return target.index == 0 ? std::vector<FieldRef>{own, {ProductField::CookFlex, 0}}
                                 : std::vector<FieldRef>{own};
    case ProductValue::CookTime:
        return p.segmentEnabled == 0 ? std::vector<FieldRef>{own, {ProductField::SegmentTime, 0}}
                                     : std::vector<FieldRef>{own};
    default:
        return {own};
    }
}

}  // namespace

std::uint32_t storedProductValue(const Product& product, ValueTarget target) {
    // For a mirrored value, this reads the value's own field, not its mirror.
    return storedFieldValue(product, fieldOf(target));
}

std::vector<FieldRef> storeProductValue(Product& product, ValueTarget target, std::uint32_t accepted) {
    // The list is built from segmentEnabled before anything is written, and its first entry is
    // always the value's own field.
    std::vector<FieldRef> fields = fieldsStoredBy(product, target);
    for (const FieldRef& f : fields) {
        // Every listed field gets the same number, narrowed to that field's width.
        setField(product, f, accepted);
    }
    return fields;
}

}  // namespace brisa
