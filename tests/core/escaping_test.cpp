/*
 * Checks the escaping that turns blanks, tabs and line breaks into single marker characters and
 * back, and the splitting of a record at its bars.
 */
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

// Encoding leaves markers already in the text as they are, so decoding cannot tell them from
// encoded blanks.
TEST(Escaping, MarkersOfTheFirstTextDoNotSurvive) {
    EXPECT_EQ(DecodeSR3(EncodeSR3("a_b~c^d`e")), "a b\tc\rd\ne");
}

// Every other byte, the Windows-1252 letters above 0x7F and a NUL among them, passes as it is.
TEST(Escaping, EveryOtherByteIsKept) {
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        if (std::string_view(" \t\r\n_~^`").find(static_cast<char>(c)) == std::string_view::npos)
            bytes += static_cast<char>(c);
    // 256 byte values less the four blanks and the four markers.
    ASSERT_EQ(bytes.size(), 248u);
    EXPECT_EQ(EncodeSR3(bytes), bytes);
    EXPECT_EQ(DecodeSR3(bytes), bytes);
    EXPECT_EQ(DecodeSR3("caf\xE9_\xFF~"), "caf\xE9 \xFF\t");
}

// Fields count from 0, an empty field keeps its place, and an index outside the fields gives an
// empty text.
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
