#include "core/escaping.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Escaping, RoundTripOfBlanksTabsAndLineBreaks) {
    std::string text = "two words\tx\r\n";
    EXPECT_EQ(EncodeSR3(text), "two_words~x^`");
    EXPECT_EQ(DecodeSR3(EncodeSR3(text)), text);
    EXPECT_EQ(EncodeSR3(""), "");
    EXPECT_EQ(DecodeSR3(""), "");
}

TEST(Escaping, MarkersOfTheFirstTextDoNotSurvive) {
    EXPECT_EQ(DecodeSR3(EncodeSR3("a_b~c^d`e")), "a b\tc\rd\ne");
}

TEST(Escaping, FieldValueSplitsAtEveryBar) {
    EXPECT_EQ(FieldValue("a||b", 0), "a");
    EXPECT_EQ(FieldValue("a||b", 1), "");
    EXPECT_EQ(FieldValue("a||b", 2), "b");
    EXPECT_EQ(FieldValue("a||b", -1), "");
    EXPECT_EQ(FieldValue("plain", 0), "plain");
    EXPECT_EQ(FieldValue("plain", 3), "");
}

}  // namespace
}  // namespace tw
