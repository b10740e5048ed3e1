// The warning the editor shows for a value the value rules refuse, as UTF-8.
// Plain C++, like ui/messages.h, so that brisa-cbr's lint reports a value in
// the editor's own words without linking any of the widgets.
#pragma once

#include <cstdint>
#include <string>

#include "model/display_text.h"
#include "model/utility.h"
#include "model/value_rules.h"
#include "ui/messages.h"

namespace brisa {

namespace refusal_detail {

// The bounds come in already formatted, so each caller decides how a bound reads: degrees, a plain
// count or a time.
inline std::string rangeText(const std::string& min, const std::string& max) {
    return std::string(kValidRangeFrom) + min + kValidRangeTo + max;
}

// Count ranges print both bounds as plain decimal integers, for example "1" and "9".
inline std::string countRangeText(ValueRange range) {
    return rangeText(std::to_string(range.min), std::to_string(range.max));
}

// The time formatters take a 16-bit second count, so the 32-bit range bounds are narrowed here
// before formatting.
inline std::uint16_t asSeconds(std::uint32_t seconds) { return static_cast<std::uint16_t>(seconds); }

}  // namespace refusal_detail

// Empty for ValueRefusal::None.
inline std::string valueRefusalText(ValueRefusal refusal, std::uint8_t temperatureUnit) {
    using refusal_detail::asSeconds;
    using refusal_detail::countRangeText;
    using refusal_detail::rangeText;
    // Each refusal becomes either a fixed sentence or a valid-range sentence built from that
    // rule's own range. None breaks out and ends with the empty string.
    switch (refusal) {
    case ValueRefusal::None:
        break;
    case ValueRefusal::TemperatureOutOfRange: {
        // The range depends on the unit, and both bounds are written in that same unit, so the
        // message matches what the labels show.
        const ValueRange range = temperatureRange(temperatureUnit);
        return rangeText(temperatureTextUtf8(range.min, temperatureUnit), temperatureTextUtf8(range.max, temperatureUnit));
    }
    case ValueRefusal::SensitivityOutOfRange:
        return countRangeText(kSensitivityRange);
    case ValueRefusal::FilterCountOutOfRange:
        return countRangeText(kFilterCountRange);
    case ValueRefusal::CookTimeBelowAlarm:
        return kCookTimeBelowAlarm;
    case ValueRefusal::CookTimeOutOfRange:
        // Cook-time bounds use Utility_getTimeString, while hold-time bounds use
        // Utility_getTimeString1.
        return rangeText(Utility_getTimeString(asSeconds(kCookTimeRange.min)),
                         Utility_getTimeString(asSeconds(kCookTimeRange.max)));
    case ValueRefusal::HoldTimeOutOfRange:
        return rangeText(Utility_getTimeString1(asSeconds(kHoldTimeRange.min)),
                         Utility_getTimeString1(asSeconds(kHoldTimeRange.max)));
    // Alarm-order refusals have no single range, so each one gets its own fixed text.
    case ValueRefusal::AlarmNotBelowCookTime:
        return kAlarmNotBelowCookTime;
    case ValueRefusal::AlarmNotBelowCookTimeAndAlarm2:
        return kAlarmNotBelowCookTimeAndAlarm2;
    case ValueRefusal::AlarmNotBelowCookTimeAndAlarm3:
        return kAlarmNotBelowCookTimeAndAlarm3;
    case ValueRefusal::AlarmNotBelowCookTimeAndLaterAlarms:
        return kAlarmNotBelowCookTimeAndLaterAlarms;
    case ValueRefusal::AlarmNotBetweenAlarm1AndCookTime:
        return kAlarmNotBetweenAlarm1AndCookTime;
    case ValueRefusal::AlarmNotBetweenAlarm2AndCookTime:
        return kAlarmNotBetweenAlarm2AndCookTime;
    case ValueRefusal::AlarmNotBetweenAlarm1AndAlarm3AndCookTime:
        return kAlarmNotBetweenAlarm1AndAlarm3AndCookTime;
    case ValueRefusal::AlarmNotBetweenEarlierAlarmsAndCookTime:
        return kAlarmNotBetweenEarlierAlarmsAndCookTime;
    case ValueRefusal::StepTimesExceedTotal:
        return kStepTimesExceedTotal;
    }
    // Reached for None, and for any value the switch does not list, giving an empty string.
    return {};
}

}  // namespace brisa
