/*
 * Checks the rules that turn a device's range, step, presets and state into what is shown: whether
 * it is on, its reading, its preset wheel and its counter text. The helpers ranged and preset
 * build small configurations, and each table row gives one input with the result expected. Missing
 * values, given as NaN or noCareVal, must come out blank and not as digits.
 */
#include "Info/DeviceRules.h"

#include "support/Testing.h"

#include <QLocale>

namespace {

using Numbers::NaN;

QoDvConfig ranged(double min, double max, double step = 1)
{
    QoDvConfig config;
    config.minValue = min;
    config.maxValue = max;
    config.step = step;
    return config;
}

QoPreset preset(const QString& value, const QString& label)
{
    return {label, value, Numbers::toNumber(value)};
}

TEST(DeviceRules, OnAndOffFollowTheRange)
{
    // The range may run backwards: from 100 to 0, a value of 100 is off, 0 is on, and 40 is active
    // without being on. If both ends are equal, 5 is still off. With a NaN value the text decides:
    // "0;0;0" is off and "0;0;9" is on.
    const struct {
        double min, max, value;
        const char* text;
        bool isOn, isActive, isTextOn;
    } cases[] = {
        {0, 1, 0, "0", false, false, false},       {0, 1, 1, "1", true, true, true},
        {0, 1, -1, "-1", true, true, false},       {1, 1, 5, "5", false, false, false},
        {100, 0, 0, "0", true, true, true},        {100, 0, 40, "40", false, true, false},
        {100, 0, 100, "", false, false, false},    {0, 255, NaN, "0;0;0", false, false, false},
        {0, 255, NaN, "0;0;9", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.value << ' ' << c.text);
        const QoDvConfig config = ranged(c.min, c.max);
        EXPECT_EQ(DeviceRules::isOn(config, c.value, c.text), c.isOn);
        EXPECT_EQ(DeviceRules::isActive(config, c.value, c.text), c.isActive);
        EXPECT_EQ(DeviceRules::isTextOn(config, c.value), c.isTextOn);
    }

    QoDvConfig chooser = ranged(0, 2);
    chooser.presets = {preset("0", "a"), preset("1", "b"), preset("2", "c")};
    EXPECT_FALSE(DeviceRules::isTextOn(chooser, 1));
}

TEST(DeviceRules, AReadingIsRoundedToTheStepWithoutStrayDigits)
{
    // The expected text joins whole part, decimals and preset label. 21.3 with step 0.5 becomes
    // 21.5, and -0.2 with step 1 shows 0 without a minus sign. With a NaN step, 1.23456 is cut to
    // three decimals. 201 lies above the maximum and is blank, but 999 has a preset, whose label
    // takes the place of the whole part.
    const struct {
        double step, value;
        const char* shown;
    } cases[] = {
        {0.5, 21.3, "21|5|"},       {0.1, 21.4, "21|4|"},   {0.3, 0.9, "0|9|"}, {0.1, 2.3, "2|3|Eco"},
        {0.01, 123.456, "123|46|"}, {1, -2.5, "-2||"},      {1, -0.2, "0||"},   {NaN, 1.23456, "1|234|"},
        {0, 1.5e-9, "0||"},         {0.1, 200.3, "200|3|"}, {1, 201, "||"},     {1, 999, "Guasto||"},
        {1, noCareVal, "||"},       {1, NaN, "||"},
    };
    for (const auto& c : cases) {
        QoDvConfig config = ranged(-10, 200.3, c.step);
        config.presets = {preset("2.3", "Eco"), preset("999", "Guasto")};
        const DeviceRules::Reading reading = DeviceRules::reading(config, c.value);
        EXPECT_EQ(reading.whole + '|' + reading.decimals + '|' + reading.preset, c.shown) << c.value;
    }
}

TEST(DeviceRules, TheWheelFindsItsNeighboursAtFractionalSteps)
{
    QoDvConfig config = ranged(0, 1, 0.1);
    config.presets = {preset("0.1", "a"), preset("0.2", "b"), preset("0.3", "c")};
    const auto wheel = [&](double value) {
        const DeviceRules::PresetWheel labels = DeviceRules::presetWheel(config, value);
        return labels.above + '|' + labels.current + '|' + labels.below;
    };
    // 0.21 is first rounded to the step, giving 0.2 and label b; the higher preset stands above
    // and the lower one below.
    EXPECT_EQ(wheel(0.21), "c|b|a");
    // The top preset has no neighbour above, so that label stays empty.
    EXPECT_EQ(wheel(0.3), "|c|b");
    EXPECT_EQ(wheel(noCareVal), "||");
}

TEST(DeviceRules, ACounterReadsWithADecimalCommaInEveryLocale)
{
    // Percent rows show the share of the maximum with a decimal point: 553 of 1000 is 55.3%, and
    // 2000 is 200% without a limit message. A maximum of 0 gives no text, since there is nothing
    // to divide by. In the other rows the decimal mark is a comma even for en_US, while ru_RU
    // keeps its no-break space between thousands.
    const struct {
        double max, step, value;
        const char* unit;
        const char* locale;
        const char* shown;
    } cases[] = {
        {1000, 1, 553, "%", "it_IT", "55.3% "},
        {1000, 1, 2000, "%", "it_IT", "200% "},
        {0, 1, 0, "%", "it_IT", ""},
        {10, 1, 11, "W", "it_IT", "limite max"},
        {10, 1, -1, "W", "it_IT", "limite min"},
        {10, 1, NaN, "W", "it_IT", ""},
        {1e6, 0.1, 12345.5, "W", "it_IT", "12.345,5 W "},
        {1e6, 0.1, 1234.5, "W", "en_US", "1.234,5 W "},
        {1e6, 1, 1200.4, "W", "C", "1.200 W "},
        {1e6, 0.1, 12345.5, "W", "ru_RU", "12\u00A0345,5 W "},
        {10, 0.01, 3.5, "kW", "en_US", "3,5 kW "},
        {100, 0.01, 10, "kW", "en_US", "10 kW "},
        {10, 0.01, 3.14159, "kW", "en_US", "3,14 kW "},
        {10, 5, 3.14159, "kW", "en_US", "3,1 kW "},
    };
    for (const auto& c : cases) {
        const QoDvConfig config = ranged(0, c.max, c.step);
        // The configuration is const, but its state is reached through a pointer and can still be
        // written.
        config.qoDvState->stateValue = c.value;
        config.qoDvState->uom = c.unit;
        EXPECT_EQ(DeviceRules::counterText(config, QLocale(c.locale)), c.shown);
    }
}

TEST(DeviceRules, AFileNameIsTheLastPieceOfEitherKindOfPath)
{
    EXPECT_EQ(DeviceRules::fileName("/v/film.mp4"), "film.mp4");
    EXPECT_EQ(DeviceRules::fileName("C:\\v\\film.mp4"), "film.mp4");
    // A separator in first place does not split the name.
    EXPECT_EQ(DeviceRules::fileName("/film.mp4"), "/film.mp4");
    EXPECT_EQ(DeviceRules::fileName(""), "");
}

} // namespace
