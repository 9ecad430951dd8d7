#pragma once
// The number rules every text box and file value follows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The decimal number at the start of a text: leading blanks skipped, optional sign, digits and
// one decimal point. 0 when the text does not begin with a number; "+4" reads as 4.
double LeadingNumber(std::string_view text);

// Nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

// A value as a 16-bit integer (rounded halves to even); empty when it leaves -32768..32767.
std::optional<int16_t> ToInt16(double value);
// The same for a text, through its leading number.
std::optional<int16_t> TextToInt16(std::string_view text);
// A value rounded (halves to even) and held within -32768..32767; not a number gives 0.
int16_t SaturateRounded16(double value);
// Leading number of a text rounded to a 16-bit integer; clamps instead of wrapping, for display
// and for reading stored files where a wrapped value must never appear.
int16_t TextToInt16Clamped(std::string_view text);
// Whether a text is a number as a whole (blanks around allowed), as a typed box must be.
bool IsNumeric(std::string_view text);

// 5, -1, 4.5: no leading zeros, blanks or plus sign, never an exponent, "." whatever the
// locale. Whole numbers keep every digit; others seven significant digits (0.00004).
std::string PlainDecimal(double value);
// A value with exactly `fractionDigits` digits after the ".", whatever the locale.
std::string FixedDecimal(double value, int fractionDigits);
// The free number format of the file writer: " 5 " for non-negative values, "-1 " otherwise.
std::string FreeNumber(double value);

std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool IEquals(std::string_view a, std::string_view b);
// Position of needle in haystack without regard to case, or npos.
size_t IFind(std::string_view haystack, std::string_view needle, size_t from = 0);
bool StartsWith(std::string_view text, std::string_view prefix);
bool IStartsWith(std::string_view text, std::string_view prefix);
// Every piece between separators; two adjacent separators give an empty piece, a text without
// the separator is one piece, the empty text is one empty piece.
std::vector<std::string> SplitAt(std::string_view text, char separator);
// Replaces every occurrence, left to right.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace tw
