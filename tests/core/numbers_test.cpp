/*
 * Pins the number rules: reading a number from the start of a text, rounding, narrowing to sixteen
 * bits and writing decimals. Reading and writing are tied together, since a written decimal must
 * read back as nearly the same value. The last but one test repeats the main cases under a locale
 * with a decimal comma, because results must not depend on the user's settings.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/comma_locale.h"

namespace tw {
namespace {

// Leading blanks are skipped, then a sign, digits and one decimal point are taken until something
// does not fit: "3.2.1" gives 3.2. A text with no digits gives 0, not an error.
TEST(Numbers, LeadingNumberReadsTheStartOfTheText) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"5", 5},      {"  +4", 4},    {"-3x", -3},       {"4.5 rounds", 4.5},
                 {"abc", 0},    {"", 0},        {"-", 0},          {".5", 0.5},
                 {"12(6)", 12}, {"3.2.1", 3.2}, {"  -0.25", -0.25}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(Numbers, HalvesRoundToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

// In sixteen bits 70000 would wrap to 4464, so it is refused, or held at 32767 by the clamped
// form. "32767.4" passes because the range applies to the whole number it becomes.
TEST(Numbers, SixteenBitConversionRefusesWhatWouldWrap) {
    EXPECT_EQ(ToInt16(32767).value(), 32767);
    EXPECT_EQ(ToInt16(-32768).value(), -32768);
    EXPECT_FALSE(ToInt16(32768).has_value());
    EXPECT_FALSE(ToInt16(-32769).has_value());
    EXPECT_FALSE(TextToInt16("70000").has_value());
    EXPECT_EQ(TextToInt16Clamped("70000"), 32767);
    EXPECT_EQ(TextToInt16("32767.4").value(), 32767);
}

TEST(Numbers, PlainAndFreeFormats) {
    EXPECT_EQ(PlainDecimal(5), "5");
    EXPECT_EQ(PlainDecimal(-1), "-1");
    EXPECT_EQ(PlainDecimal(4.5), "4.5");
    EXPECT_EQ(PlainDecimal(0), "0");
    // The first place belongs to the sign, blank unless the number is negative, and a blank always
    // follows.
    EXPECT_EQ(FreeNumber(5), " 5 ");
    EXPECT_EQ(FreeNumber(0), " 0 ");
    EXPECT_EQ(FreeNumber(-1), "-1 ");
}

TEST(Numbers, PlainDecimalsNeverTakeTheExponentForm) {
    struct Case {
        double value;
        const char* text;
    };
    // Seven significant digits are kept: 123456.75 has six before the point, so one decimal is
    // left and it becomes 123456.8.
    const Case cases[] = {
        {4e-05, "0.00004"},
        {-4e-05, "-0.00004"},
        {1.0 / 3.0, "0.3333333"},
        {0.1, "0.1"},
        {123456.75, "123456.8"},
        {1e-10 * 3, "0.0000000003"},
        {1.5e20, "150000000000000000000"},
        {1e15, "1000000000000000"},
        {-7.25, "-7.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainDecimal(c.value), c.text) << c.value;
        // The leading-number rule reads back what was written.
        EXPECT_NEAR(LeadingNumber(PlainDecimal(c.value)), c.value, std::fabs(c.value) * 1e-6)
            << c.value;
    }
    EXPECT_EQ(FixedDecimal(2.75, 2), "2.75");
    // Too large for a 64-bit integer, so the digits cannot come from a cast to one.
    EXPECT_EQ(FixedDecimal(1e20, 0), "100000000000000000000");
}

TEST(Numbers, RulesIgnoreACommaDecimalLocale) {
    testing::CommaLocale locale;
    TW_REQUIRE_COMMA_LOCALE(locale);
    EXPECT_EQ(PlainDecimal(4.5), "4.5");
    EXPECT_EQ(PlainDecimal(0.25), "0.25");
    EXPECT_EQ(PlainDecimal(1234567), "1234567");
    EXPECT_EQ(FreeNumber(4.5), " 4.5 ");
    EXPECT_EQ(FixedDecimal(0.5, 2), "0.50");
    EXPECT_DOUBLE_EQ(LeadingNumber("4.5"), 4.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("4,5"), 4.0);
    EXPECT_TRUE(IsNumeric("4.5"));
    EXPECT_FALSE(IsNumeric("4,5"));
}

// Unlike LeadingNumber, the whole text must be a number, apart from blanks at the ends: "4x" reads
// as 4 there but is not numeric here.
TEST(Numbers, NumericTexts) {
    EXPECT_TRUE(IsNumeric(" 12 "));
    EXPECT_TRUE(IsNumeric("-4.5"));
    EXPECT_FALSE(IsNumeric("4x"));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("-"));
}

}  // namespace
}  // namespace tw
