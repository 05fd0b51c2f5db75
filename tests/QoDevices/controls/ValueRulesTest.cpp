/*
 * Checks the plain functions behind the controls, with no stage or server: the arithmetic of
 * device values, the packing of colour texts and the treatment of addresses. Each test is a table
 * of inputs and results that lean towards reversed ranges, missing numbers and values out of
 * range.
 */
#include "Info/QoDvConfig.h"
#include "QoDevices/controls/util/ColorValues.h"
#include "QoDevices/controls/util/DeviceValues.h"
#include "QoDevices/controls/util/ViewerText.h"
#include "support/Testing.h"

namespace {

using DeviceValues::Direction;
using Numbers::NaN;

QoDvConfig range(double min, double max, double step = 1)
{
    QoDvConfig config;
    config.minValue = min;
    config.maxValue = max;
    config.step = step;
    return config;
}

TEST(DeviceValues, ToggleGoesToTheOtherEnd)
{
    // Any value above the lower end goes to that end, everything else to the higher one, whichever
    // of the two is called the minimum. So 40 gives 0 in both 0..100 and 100..0, and NaN gives
    // 100.
    const struct {
        double min, max, value, expected;
    } cases[] = {{0, 100, 40, 0},  {0, 100, 0, 100},   {0, 100, NaN, 100}, {0, 100, -5, 100}, {100, 0, 40, 0},
                 {100, 0, 0, 100}, {100, 0, NaN, 100}, {1, 1, 0, 1},       {1, 1, 7, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(DeviceValues::toggled(range(c.min, c.max), c.value), c.expected) << c.min << " " << c.value;
}

TEST(DeviceValues, StepIsHeldOnlyAtTheEndItMovesTowards)
{
    // Up from 9 by 3 stops at 10, but 12 going down becomes 11 and is not pulled to 10 first. A
    // value that is NaN counts as 0 and a step that is NaN as 1. Sums are not rounded.
    const struct {
        double step, value;
        Direction direction;
        double expected;
    } cases[] = {
        {3, 9, Direction::Up, 10},    {3, 1, Direction::Down, 0},   {1, 12, Direction::Up, 10},
        {1, 12, Direction::Down, 11}, {1, -4, Direction::Up, -3},   {1, NaN, Direction::Up, 1},
        {NaN, 4, Direction::Up, 5},   {1, NaN, Direction::None, 0}, {0.1, 0.2, Direction::Up, 0.2 + 0.1}};
    for (const auto& c : cases)
        EXPECT_EQ(DeviceValues::stepped(range(0, 10, c.step), c.value, c.direction), c.expected) << c.value;
}

TEST(DeviceValues, FractionIsAlwaysUsable)
{
    // The range runs backwards: (25 - 100) / (0 - 100) is 0.75.
    EXPECT_EQ(DeviceValues::fraction(range(100, 0), 25), 0.75);
    EXPECT_EQ(DeviceValues::fraction(range(0, 100), 250), 1);
    EXPECT_EQ(DeviceValues::fraction(range(0, 100), -1), 0);
    EXPECT_EQ(DeviceValues::fraction(range(0, 100), NaN), 0);
    // Both ends are equal, so the division would have a zero below; the answer is 0.
    EXPECT_EQ(DeviceValues::fraction(range(5, 5), 9), 0);
}

TEST(ColorValues, TextsArePackedPartByPart)
{
    // Missing or unreadable parts are 0, a fourth is dropped, 2.9 is cut to 2, and each part is
    // held to 0..255. The alpha byte stays 0, unlike in what qRgb() returns.
    const std::pair<const char*, QRgb> cases[] = {
        {"255;128;0", 0xFF8000}, {"1", 0x010000},       {"", 0},
        {"x;2.9;3;4", 0x000203}, {"0;256;0", 0x00FF00}, {"1e12;-1;7", 0xFF0007}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ColorValues::fromText(text), color) << text;
}

TEST(ViewerText, WebAddressGetsASchemeOnlyWithoutOne)
{
    const std::pair<const char*, const char*> cases[] = {{"127.0.0.1:81/x", "http://127.0.0.1:81/x"},
                                                         {"HTTP://a/B", "http://a/B"},
                                                         {"Https://a", "https://a"}};
    for (const auto& [text, address] : cases)
        EXPECT_EQ(ViewerText::webAddress(text).toString(), address);
    // A device's text must not lead the viewer to a local file.
    EXPECT_NE(ViewerText::webAddress("file:///etc/passwd").scheme(), "file");
}

TEST(ViewerText, LoginsAreDropped)
{
    // A password may itself hold an @, so the login ends at the last one before the path. Each
    // address of a bracketed list is treated on its own, and a text without a login stays as it
    // is.
    const std::pair<const char*, const char*> cases[] = {
        {"jpg:http://me:p@ss@cam/s.jpg", "jpg:http://cam/s.jpg"},
        {"me:pw@host/x", "host/x"},
        {"mjpg:[http://a:b@one/v][http://two/v?user=a&pwd=b]", "mjpg:[http://one/v][http://two/v]"},
        {"km/h", "km/h"}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ViewerText::withoutLogin(text), shown);
}

} // namespace
