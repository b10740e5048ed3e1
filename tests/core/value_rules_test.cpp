/*
 * Tests pin the value rules for a product record: range checks for temperature, sensitivity,
 * filter count and hold time, the cook time against the alarms and the hour, the order of the
 * three alarms, and step times against the total cook time. They also cover checkProductValue, the
 * one entry point that sends each target to its rule; storeProductValue, which writes a value plus
 * every field that mirrors it and returns those fields in order; and storedProductValue, which
 * reads a target back. Each case is built on a zero-initialised Product, and every table streams
 * its label or raw value so that a failure names the case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/records.h"
#include "model/value_rules.h"

using namespace brisa;

namespace {

using R = ValueRefusal;

// Builds a zeroed Product holding only a cook time and the three alarm times in shakes[0] to
// shakes[2]; an alarm time of 0 means that alarm is unset.
Product productWith(std::uint16_t cookTime, std::uint16_t a1, std::uint16_t a2, std::uint16_t a3) {
    Product p{};
    p.cookTime = cookTime;
    p.shakes[0].time = a1;
    p.shakes[1].time = a2;
    p.shakes[2].time = a3;
    return p;
}

// Turns the step mode on and fills segments from index 0 in list order. Steps past the list stay
// at 0, so they add nothing to a sum of step times.
Product productWithSteps(std::uint16_t cookTime, std::initializer_list<std::uint16_t> steps) {
    Product p{};
    p.cookTime = cookTime;
    p.segmentEnabled = 1;
    int i = 0;
    for (std::uint16_t s : steps) {
        p.segments[i++].time = s;
    }
    return p;
}

// The value is 32 bits wide so inputs above 65535 reach the rules whole; a 16-bit value would wrap
// them first.
struct NumberCase {
    std::uint32_t value;
    ValueRefusal expected;
};

}  // namespace

// Unit 1 accepts 32 to 375 and unit 0 accepts 0 to 190, both bounds inclusive. Each case probes
// one side of a bound.
TEST(ValueRules, TemperatureRangeFollowsTheLibraryUnit) {
    const std::uint8_t fahrenheit = 1;
    for (const NumberCase& c : {NumberCase{0, R::TemperatureOutOfRange}, {31, R::TemperatureOutOfRange},
                                {32, R::None}, {375, R::None}, {376, R::TemperatureOutOfRange},
                                {500, R::TemperatureOutOfRange}, {600, R::TemperatureOutOfRange}}) {
        EXPECT_EQ(checkTemperature(fahrenheit, c.value), c.expected) << c.value << "°F";
    }
    const std::uint8_t celsius = 0;
    for (const NumberCase& c : {NumberCase{0, R::None}, {190, R::None}, {191, R::TemperatureOutOfRange},
                                {375, R::TemperatureOutOfRange}}) {
        EXPECT_EQ(checkTemperature(celsius, c.value), c.expected) << c.value << "°C";
    }
    // Any unit other than 0 is Fahrenheit.
    EXPECT_EQ(temperatureRange(0xFF).max, 375U);
    // Unit 7 takes the Fahrenheit floor, so 31 is refused here even though Celsius would allow it.
    EXPECT_EQ(checkTemperature(7, 32), R::None);
    EXPECT_EQ(checkTemperature(7, 31), R::TemperatureOutOfRange);
}

// Sensitivity accepts 0 to 9 and the filter count accepts 0 to 30. Zero is a valid value for both.
TEST(ValueRules, SensitivityAndFilterCount) {
    for (const NumberCase& c : {NumberCase{0, R::None}, {9, R::None}, {10, R::SensitivityOutOfRange},
                                {100, R::SensitivityOutOfRange}, {255, R::SensitivityOutOfRange}}) {
        EXPECT_EQ(checkSensitivity(c.value), c.expected) << c.value;
    }
    for (const NumberCase& c : {NumberCase{0, R::None}, {30, R::None}, {31, R::FilterCountOutOfRange},
                                {100, R::FilterCountOutOfRange}}) {
        EXPECT_EQ(checkFilterCount(c.value), c.expected) << c.value;
    }
}

// The candidate cook time must be at least the largest set alarm and at most 3600 s. The cook time
// already stored in the product plays no part in this check.
TEST(ValueRules, CookTimeIsCheckedAgainstAllThreeAlarmsFirstThenTheHour) {
    struct Case {
        const char* what;
        Product product;
        std::uint32_t seconds;
        ValueRefusal expected;
    };
    // With alarms 30, 60 and 90, the value 89 is refused because it falls below alarm 3, although
    // it is above alarms 1 and 2. Equality with the largest alarm is accepted.
    const Case cases[] = {
        {"equal to the largest alarm", productWith(600, 30, 60, 90), 90, R::None},
        {"one second below alarm 3", productWith(600, 30, 60, 90), 89, R::CookTimeBelowAlarm},
        {"below alarm 1 only", productWith(600, 300, 0, 0), 299, R::CookTimeBelowAlarm},
        {"below alarm 2 only", productWith(600, 0, 300, 0), 299, R::CookTimeBelowAlarm},
        {"no alarms, 0", productWith(600, 0, 0, 0), 0, R::None},
        {"01:00:00", productWith(600, 0, 0, 0), 3600, R::None},
        {"01:00:01", productWith(600, 0, 0, 0), 3601, R::CookTimeOutOfRange},
        // Both rules broken: the alarm rule is reported.
        {"both broken", productWith(600, 0, 0, 4000), 3601, R::CookTimeBelowAlarm},
        // 65636 s would be 100 s in 16 bits; it is judged on its full count.
        {"beyond 18:12:15", productWith(600, 0, 0, 0), 65536 + 100, R::CookTimeOutOfRange},
        {"23:59:59", productWith(600, 0, 0, 0), 86399, R::CookTimeOutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkCookTime(c.product, c.seconds), c.expected) << c.what;
    }
}

// 5940 s is 99 minutes times 60. The dispatch test shows the instant-on value uses the same bound
// and the same refusal.
TEST(ValueRules, HoldTimeAndInstantOnUpTo99Minutes) {
    for (const NumberCase& c : {NumberCase{0, R::None}, {5940, R::None}, {5941, R::HoldTimeOutOfRange},
                                {65536, R::HoldTimeOutOfRange}, {86399, R::HoldTimeOutOfRange}}) {
        EXPECT_EQ(checkHoldTime(c.value), c.expected) << c.value;
    }
}

// One rule for the alarms of both views. A time of 0 clears an alarm and is
// always accepted; a set alarm is compared with the cook time and with the
// other alarms that are set, and the refusal names exactly those.
TEST(ValueRules, AlarmsAreClearedBy0AndOrderedAmongThoseSet) {
    // The alarm index is zero-based: 0, 1 and 2 stand for alarms 1, 2 and 3.
    struct Case {
        const char* what;
        Product product;  // cook time, alarms 1 to 3
        int alarm;
        std::uint32_t seconds;
        ValueRefusal expected;
    };
    // Each refusal names the limits that apply, meaning the cook time plus whichever other alarms
    // are set. It does not name the limit that was broken. For example, alarm 1 at 50 with alarm 2
    // at 60 and alarm 3 at 40 is refused as AndLaterAlarms, although only alarm 3 is crossed.
    // Every comparison is strict, so a tie with a neighbour or with the cook time is refused.
    const Case cases[] = {
        // 0 means no alarm: accepted for every alarm, whatever is set.
        {"alarm 1 of 0, cook time 0", productWith(0, 0, 0, 0), 0, 0, R::None},
        {"alarm 2 of 0, cook time 0", productWith(0, 0, 0, 0), 1, 0, R::None},
        {"alarm 3 of 0, cook time 0", productWith(0, 0, 0, 0), 2, 0, R::None},
        {"alarm 1 back to 0 below set alarms", productWith(100, 10, 50, 60), 0, 0, R::None},
        {"alarm 2 back to 0 between set alarms", productWith(100, 10, 50, 60), 1, 0, R::None},
        {"alarm 3 back to 0, none other set", productWith(100, 0, 0, 30), 2, 0, R::None},
        {"alarm 3 back to 0 above set alarms", productWith(100, 10, 20, 30), 2, 0, R::None},
        {"alarm 2 of 0 with alarm 1 at cook time", productWith(100, 100, 0, 0), 1, 0, R::None},

        // Below the cook time, strictly; nothing else set.
        {"alarm 1 just below cook time", productWith(100, 0, 0, 0), 0, 99, R::None},
        {"alarm 1 at cook time", productWith(100, 0, 0, 0), 0, 100, R::AlarmNotBelowCookTime},
        {"alarm 2 at cook time, alarms 1 and 3 unset", productWith(100, 0, 0, 0), 1, 100, R::AlarmNotBelowCookTime},
        {"alarm 3 at cook time, alarms 1 and 2 unset", productWith(100, 0, 0, 0), 2, 100, R::AlarmNotBelowCookTime},
        {"alarm 3 alone", productWith(100, 0, 0, 0), 2, 1, R::None},
        {"cook time 0: a set alarm is refused", productWith(0, 0, 0, 0), 0, 1, R::AlarmNotBelowCookTime},
        {"beyond 18:12:15, judged on its full count", productWith(100, 0, 0, 0), 1, 65536 + 50,
         R::AlarmNotBelowCookTime},

        // Alarm 1: before every later alarm that is set.
        {"alarm 1 below alarm 2", productWith(100, 0, 50, 0), 0, 49, R::None},
        {"alarm 1 equal to alarm 2", productWith(100, 0, 50, 0), 0, 50, R::AlarmNotBelowCookTimeAndAlarm2},
        {"alarm 1 above cook time, alarm 2 set", productWith(100, 0, 50, 0), 0, 120,
         R::AlarmNotBelowCookTimeAndAlarm2},
        {"alarm 1 below alarm 3", productWith(100, 0, 0, 60), 0, 59, R::None},
        {"alarm 1 equal to alarm 3", productWith(100, 0, 0, 60), 0, 60, R::AlarmNotBelowCookTimeAndAlarm3},
        // A file with alarm 3 at 170 s of 180: 02:55 is after alarm 3.
        {"alarm 1 after alarm 3, before the cook time", productWith(180, 0, 0, 170), 0, 175,
         R::AlarmNotBelowCookTimeAndAlarm3},
        {"alarm 1 below alarms 2 and 3", productWith(100, 0, 50, 60), 0, 49, R::None},
        {"alarm 1 equal to alarm 2, alarm 3 set", productWith(100, 0, 50, 60), 0, 50,
         R::AlarmNotBelowCookTimeAndLaterAlarms},
        // Alarms out of order in a file: alarm 1 is held below both.
        {"alarm 1 between a later alarm 3 and alarm 2", productWith(100, 0, 60, 40), 0, 50,
         R::AlarmNotBelowCookTimeAndLaterAlarms},

        // Alarm 2: after a set alarm 1, before a set alarm 3.
        {"alarm 2 above alarm 1", productWith(100, 40, 0, 0), 1, 41, R::None},
        {"alarm 2 equal to alarm 1", productWith(100, 40, 0, 0), 1, 40, R::AlarmNotBetweenAlarm1AndCookTime},
        {"alarm 2 at cook time, alarm 1 set", productWith(100, 40, 0, 0), 1, 100, R::AlarmNotBetweenAlarm1AndCookTime},
        {"alarm 2 below alarm 3, alarm 1 unset", productWith(100, 0, 0, 60), 1, 5, R::None},
        {"alarm 2 equal to alarm 3, alarm 1 unset", productWith(100, 0, 0, 60), 1, 60, R::AlarmNotBelowCookTimeAndAlarm3},
        {"alarm 2 between alarms 1 and 3", productWith(100, 10, 0, 60), 1, 59, R::None},
        {"alarm 2 equal to alarm 3", productWith(100, 10, 0, 60), 1, 60,
         R::AlarmNotBetweenAlarm1AndAlarm3AndCookTime},
        {"alarm 2 equal to alarm 1, alarm 3 set", productWith(100, 10, 0, 60), 1, 10,
         R::AlarmNotBetweenAlarm1AndAlarm3AndCookTime},

        // Alarm 3: after every earlier alarm that is set.
        {"alarm 3 above alarm 1, alarm 2 unset", productWith(100, 10, 0, 0), 2, 11, R::None},
        {"alarm 3 equal to alarm 1, alarm 2 unset", productWith(100, 10, 0, 0), 2, 10,
         R::AlarmNotBetweenAlarm1AndCookTime},
        {"alarm 3 above alarm 2, alarm 1 unset", productWith(100, 0, 20, 0), 2, 21, R::None},
        {"alarm 3 equal to alarm 2, alarm 1 unset", productWith(100, 0, 20, 0), 2, 20,
         R::AlarmNotBetweenAlarm2AndCookTime},
        {"alarm 3 above alarms 1 and 2", productWith(100, 10, 20, 0), 2, 21, R::None},
        {"alarm 3 equal to alarm 2", productWith(100, 10, 20, 0), 2, 20, R::AlarmNotBetweenEarlierAlarmsAndCookTime},
        {"alarm 3 above alarm 1 but below alarm 2", productWith(100, 10, 50, 0), 2, 40,
         R::AlarmNotBetweenEarlierAlarmsAndCookTime},
        {"alarm 3 at cook time, alarms 1 and 2 set", productWith(100, 10, 20, 0), 2, 100,
         R::AlarmNotBetweenEarlierAlarmsAndCookTime},
    };
    // Each case is judged alone against its own product; no state carries over between cases.
    for (const Case& c : cases) {
        EXPECT_EQ(checkAlarm(c.product, c.alarm, c.seconds), c.expected) << c.what;
    }
}

// The sum of the steps before the given one plus the new value must not exceed the product's cook
// time. Only after that is the new value held to 3600 s. For cook time 3600 and the value 3601,
// the sum rule is reported. For cook time 65535, the same value leaves room, so the hour rule is
// reported instead.
TEST(ValueRules, StepTimesAddUpToTheTotalBeforeTheHourIsChecked) {
    struct Case {
        const char* what;
        Product product;
        int step;
        std::uint32_t seconds;
        ValueRefusal expected;
    };
    // The first case sums 5+175+210+120+150 = 660. Adding 60 gives exactly 720 and is accepted,
    // while 61 gives 721 and is refused. In the last case, eleven steps of 100 plus 2500 make
    // 3600, which meets both the total and the hour.
    const Case cases[] = {
        {"step 6 fills the total", productWithSteps(720, {5, 175, 210, 120, 150}), 5, 60, R::None},
        {"step 6 one second over", productWithSteps(720, {5, 175, 210, 120, 150}), 5, 61, R::StepTimesExceedTotal},
        {"step 1 alone", productWithSteps(720, {}), 0, 720, R::None},
        {"step 1 over the total", productWithSteps(720, {}), 0, 721, R::StepTimesExceedTotal},
        // Only the steps before count: raising step 3 ignores a filled-in step 4.
        {"later steps not counted", productWithSteps(720, {100, 100, 100, 400}), 2, 520, R::None},
        // The steps before already exceed the total: even 0 is refused.
        {"steps before exceed the total", productWithSteps(300, {200, 200}), 2, 0, R::StepTimesExceedTotal},
        {"steps before equal the total", productWithSteps(300, {200, 100}), 2, 0, R::None},
        {"01:00:01 with room left", productWithSteps(65535, {}), 0, 3601, R::CookTimeOutOfRange},
        {"01:00:01 beyond the room too", productWithSteps(3600, {}), 0, 3601, R::StepTimesExceedTotal},
        {"beyond 18:12:15", productWithSteps(65535, {}), 0, 65536 + 10, R::StepTimesExceedTotal},
        {"last step", productWithSteps(3600, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}), 11, 2500,
         R::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkStepTime(c.product, c.step, c.seconds), c.expected) << c.what;
    }
}

// The second argument is the temperature unit, so 191 fails under unit 0 and 376 fails under unit
// 1. Targets that need an index carry it, as in {StepTemp, 4}. The product has cook time 100,
// alarm 1 at 10 and alarm 3 at 30.
TEST(ValueRules, OneEntryPointDispatchesToEachRule) {
    Product p = productWith(100, 10, 0, 30);
    EXPECT_EQ(checkProductValue(p, 0, {ProductValue::CookTemp}, 191), R::TemperatureOutOfRange);
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::StepTemp, 4}, 376), R::TemperatureOutOfRange);
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::CookFlex}, 10), R::SensitivityOutOfRange);
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::StepFlex, 11}, 9), R::None);
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::FilterCount}, 31), R::FilterCountOutOfRange);
    // A cook time of 29 is below alarm 3 at 30.
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::CookTime}, 29), R::CookTimeBelowAlarm);
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::HoldTime}, 5941), R::HoldTimeOutOfRange);
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::InstantOn}, 5941), R::HoldTimeOutOfRange);
    // Alarm 1 at 30 ties with alarm 3, and alarm 2 is unset, so the refusal names only the cook
    // time and alarm 3.
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::Alarm, 0}, 30), R::AlarmNotBelowCookTimeAndAlarm3);
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::Alarm, 2}, 0), R::None);
    // Step 1 has no earlier steps, so 101 alone exceeds the cook time of 100.
    EXPECT_EQ(checkProductValue(p, 1, {ProductValue::StepTime, 0}, 101), R::StepTimesExceedTotal);
}

// The cook temperature and the step 1 temperature mirror each other, and so do the cook
// sensitivity and the step 1 sensitivity. Writing either side of a pair writes both. Steps past
// the first, and the alarms, write only their own field. The returned list names each field
// written, in order.
TEST(ValueRules, StoringWritesEveryMirroredField) {
    Product p{};
    p.cookTemp = 340;
    p.segments[0].temp = 340;
    p.segments[1].temp = 300;

    EXPECT_EQ(storeProductValue(p, {ProductValue::CookTemp}, 330),
              (std::vector<FieldRef>{{ProductField::CookTemp, 0}, {ProductField::SegmentTemp, 0}}));
    EXPECT_EQ(p.cookTemp, 330);
    EXPECT_EQ(p.segments[0].temp, 330);
    EXPECT_EQ(p.segments[1].temp, 300);

    // A size of 2 means step 1 also updated cookTemp; the store of step 2 that follows leaves
    // cookTemp unchanged.
    EXPECT_EQ(storeProductValue(p, {ProductValue::StepTemp, 0}, 320).size(), 2U);
    EXPECT_EQ(p.cookTemp, 320);
    storeProductValue(p, {ProductValue::StepTemp, 1}, 310);
    EXPECT_EQ(p.cookTemp, 320);
    EXPECT_EQ(p.segments[1].temp, 310);

    storeProductValue(p, {ProductValue::StepFlex, 0}, 7);
    EXPECT_EQ(p.cookFlex, 7);
    storeProductValue(p, {ProductValue::CookFlex}, 4);
    EXPECT_EQ(p.segments[0].flex, 4);

    EXPECT_EQ(storeProductValue(p, {ProductValue::Alarm, 1}, 45), (std::vector<FieldRef>{{ProductField::AlarmTime, 1}}));
    EXPECT_EQ(p.shakes[1].time, 45);
    storeProductValue(p, {ProductValue::Alarm, 2}, 50);
    EXPECT_EQ(p.shakes[2].time, 50);
    storeProductValue(p, {ProductValue::HoldTime}, 5940);
    storeProductValue(p, {ProductValue::InstantOn}, 75);
    storeProductValue(p, {ProductValue::FilterCount}, 30);
    EXPECT_EQ(p.holdTime, 5940);
    EXPECT_EQ(p.instantOn, 75);
    EXPECT_EQ(p.filterCount, 30);
}

// While step mode is off, storing the cook time also writes the step 1 time. While it is on, only
// the cook time is written, as the returned list shows. Storing a step time never touches the cook
// time in either mode.
TEST(ValueRules, CookTimeReachesStep1OnlyWhileMultiSetPointIsOff) {
    Product p{};
    p.segments[0].time = 100;
    p.segmentEnabled = 0;
    storeProductValue(p, {ProductValue::CookTime}, 200);
    EXPECT_EQ(p.cookTime, 200);
    EXPECT_EQ(p.segments[0].time, 200);

    // On: the cook time is the total of the steps; step 1 keeps its time.
    p.segmentEnabled = 1;
    EXPECT_EQ(storeProductValue(p, {ProductValue::CookTime}, 600), (std::vector<FieldRef>{{ProductField::CookTime, 0}}));
    EXPECT_EQ(p.cookTime, 600);
    EXPECT_EQ(p.segments[0].time, 200);

    // A step 1 time never changes the cook time, on or off.
    storeProductValue(p, {ProductValue::StepTime, 0}, 150);
    p.segmentEnabled = 0;
    storeProductValue(p, {ProductValue::StepTime, 0}, 120);
    EXPECT_EQ(p.cookTime, 600);
    EXPECT_EQ(p.segments[0].time, 120);
}

// Reading uses the same target and index shape as storing. For example, {StepTime, 3} reads
// segments[3].time and {Alarm, 2} reads shakes[2].time.
TEST(ValueRules, StoredValueOfEachTarget) {
    Product p{};
    p.cookTemp = 350;
    p.segments[3].time = 77;
    p.shakes[2].time = 12;
    p.instantOn = 5;
    EXPECT_EQ(storedProductValue(p, {ProductValue::CookTemp}), 350U);
    EXPECT_EQ(storedProductValue(p, {ProductValue::StepTime, 3}), 77U);
    EXPECT_EQ(storedProductValue(p, {ProductValue::Alarm, 2}), 12U);
    EXPECT_EQ(storedProductValue(p, {ProductValue::InstantOn}), 5U);
}
