/*
 * Pins down how text becomes a number and back, and how doubles become integers or multiples of a
 * step. Each test runs a table or a few values through the functions, with NaN, infinity and huge
 * numbers among them, because those are where plain C++ casts and comparisons break down.
 */
#include "Core/Numbers.h"

#include "support/Testing.h"

using namespace Numbers;
using testing::NanSensitiveDoubleEq;

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
}

TEST(Numbers, ReadsOnlyItsOwnGrammar)
{
    struct Case {
        const char* text;
        double number;
        bool wholeText;
        double leading;
    };
    // The three results differ on purpose. Text with spaces around it, " 12\n", converts to 12 but
    // is not a number as a whole; empty text converts to 0 but has no leading integer. "1.5e-3"
    // has the leading integer 1, "0x1F" gives 31 both ways, and "0x1G" fails as a whole but still
    // leads with 1.
    for (const Case& c : std::initializer_list<Case>{
             {"", 0, false, NaN},          {" 12\n", 12, false, 12},    {"0042", 42, true, 42},
             {"-7", -7, true, -7},         {"+1.5", 1.5, true, 1},      {".5", 0.5, true, NaN},
             {"5.", 5, true, 5},           {"1.5e-3", 0.0015, true, 1}, {"0x1F", 31, true, 31},
             {"1e999", infinity, true, 1}, {"1e-999", 0, true, 1},      {"0x", NaN, false, NaN},
             {"0x1G", NaN, false, 1},      {"nan", NaN, false, NaN},    {"inf", NaN, false, NaN},
             {"1e", NaN, false, 1},        {"1,5", NaN, false, 1},      {".", NaN, false, NaN},
             {"6060ab", NaN, false, 6060}, {"3.255.1", NaN, false, 3},  {"٣", NaN, false, NaN}}) {
        SCOPED_TRACE(c.text);
        const QString text = c.text;
        // NaN is unequal to itself, so a plain equality check would fail on the rows that expect
        // it.
        EXPECT_THAT(toNumber(text), NanSensitiveDoubleEq(c.number));
        EXPECT_EQ(isNumber(text), c.wholeText);
        EXPECT_THAT(leadingInteger(text), NanSensitiveDoubleEq(c.leading));
    }
}

TEST(Numbers, WritesTheShortestDigits)
{
    // Plain digits are kept from 0.000001 up to 1.2345678901234568e20; 1e-7 and 1.5e21 switch to
    // an exponent. Negative zero loses its sign.
    for (const auto& [value, text] :
         std::initializer_list<std::pair<double, QString>>{{-0.0, "0"},
                                                           {-32768, "-32768"},
                                                           {18.5, "18.5"},
                                                           {100000, "100000"},
                                                           {1234567, "1234567"},
                                                           {0.1 + 0.2, "0.30000000000000004"},
                                                           {-0.000001, "-0.000001"},
                                                           {1e-7, "1e-7"},
                                                           {1.2345678901234568e20, "123456789012345680000"},
                                                           {1.5e21, "1.5e+21"},
                                                           {NaN, "NaN"}})
        EXPECT_EQ(toText(value), text);
}

TEST(Numbers, CastsAreDefinedForEveryValue)
{
    EXPECT_EQ(toUint32(-1), 0xFFFFFFFFU);
    EXPECT_EQ(toInt32(-2.7), -2);
    // Values wrap modulo 2^32: 2147483648 is 2^31 and lands on the lowest int, while 4294967301 is
    // 2^32 + 5 and gives 5. A direct cast of such a double to int is undefined in C++.
    EXPECT_EQ(toInt32(2147483648.0), std::numeric_limits<int>::min());
    EXPECT_EQ(toInt32(4294967301.0), 5);
    for (const double value : {NaN, infinity, -1e300}) {
        EXPECT_EQ(toInt32(value), 0);
        EXPECT_EQ(exactInt(value), std::nullopt);
    }
    EXPECT_EQ(exactInt(1.5), std::nullopt);
    EXPECT_EQ(exactInt(-3), -3);
    EXPECT_EQ(clampedInt(infinity, 1, 100), 100);
    // NaN compares false with both bounds, so it needs its own outcome: the lower one.
    EXPECT_EQ(clampedInt(NaN, 1, 100), 1);
}

TEST(Numbers, RoundsToAStepWithoutRepresentationError)
{
    // In doubles 3 * 0.1 is 0.30000000000000004, so the multiple has to be cleaned up for the
    // exact comparison to hold. Halves go upwards, -2.5 to -2, and a step of 0 or NaN returns the
    // value unchanged.
    for (const auto& [value, step, rounded] : std::initializer_list<std::array<double, 3>>{{0.3, 0.1, 0.3},
                                                                                           {21.4, 0.1, 21.4},
                                                                                           {0.9, 0.3, 0.9},
                                                                                           {1.26, 0.5, 1.5},
                                                                                           {0.7, 0.25, 0.75},
                                                                                           {-2.5, 1, -2},
                                                                                           {17, 5, 15},
                                                                                           {1.26, 0, 1.26},
                                                                                           {1.26, NaN, 1.26}})
        EXPECT_EQ(roundToStep(value, step), rounded) << value << " by " << step;
}
