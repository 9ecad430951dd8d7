/*
 * Reads numbers leniently from text, fits them into 16 bits, writes doubles as plain decimal text
 * and offers small string helpers. Text on its way to 16 bits passes through LeadingNumber, then
 * half-even rounding, then a range step that either refuses or clamps. On the way out,
 * PlainDecimal picks the digits and FreeNumber adds the blanks around them. Case folding touches
 * the letters A to Z alone, whatever the locale, so bytes above 127 stay as they are.
 */
#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tw {

// Stops at the first character that does not fit instead of refusing the text: "12abc" gives 12,
// "-.5x" gives -0.5 and "1e3" gives 1, as exponents are not read.
double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10.0 + (text[i] - '0');
        any = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
            any = true;
            ++i;
        }
    }
    // A lone sign or point counts as no number.
    if (!any) return 0.0;
    return negative ? -value : value;
}

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

std::optional<int16_t> ToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = RoundHalfEven(value);
    // The range is checked after rounding, so 32767.4 is stored as 32767, while 32767.5 rounds to
    // 32768 and is refused.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

int16_t SaturateRounded16(double value) {
    value = RoundHalfEven(value);
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined;
    // infinities clamp to the nearer end.
    if (std::isnan(value)) return 0;
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

std::optional<int16_t> TextToInt16(std::string_view text) { return ToInt16(LeadingNumber(text)); }

// No NaN test is needed here: LeadingNumber reaches infinity at worst, with a very long row of
// digits, and that clamps like "40000", which gives 32767.
int16_t TextToInt16Clamped(std::string_view text) {
    double r = RoundHalfEven(LeadingNumber(text));
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// Unlike LeadingNumber, the whole text must be a number: "5." and ".5" pass, while "+", "1e3" and
// "1 2" fail. Only blanks are trimmed, so a TAB at either end fails too.
bool IsNumeric(std::string_view text) {
    // Blanks around are trimmed in place: no copy of the text.
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    const std::string_view t = text.substr(b, e - b);
    if (t.empty()) return false;
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digits = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// The decimal sign is a point in every locale. A negative digit count is taken as 0, and a result
// too long for the buffer gives "0".
std::string FixedDecimal(double value, int fractionDigits) {
    // Large enough for every double in fixed form.
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                std::max(0, fractionDigits));
    if (result.ec != std::errc()) return "0";
    return std::string(buf, result.ptr);
}

std::string PlainDecimal(double value) {
    // This also catches -0.0, which compares equal to 0 and would otherwise come out as "-0".
    if (value == 0.0) return "0";
    // NaN has to leave here: it never equals its own rounding, so it would reach the code below,
    // which needs an 'e' to split at.
    if (!std::isfinite(value)) return FixedDecimal(value, 0);
    // Whole numbers keep every digit.
    if (RoundHalfEven(value) == value) return FixedDecimal(value, 0);
    // Reals keep seven significant digits, single precision as the boxes hold them, and are
    // written out in plain digits however small or large.
    char buf[64];
    // Precision 6 means six digits after the point, seven in all: 1234.5678 becomes
    // "1.234568e+03".
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    if (result.ec != std::errc()) return "0";
    std::string_view sci(buf, static_cast<size_t>(result.ptr - buf));
    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a '+' is stepped over and a '-' is left for
    // it to read.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    // digits = d0 d1 ... d6, the value d0.d1...d6 * 10^exponent.
    std::string whole, fraction;
    // With digits 1234568 and exponent 3, point is 4, which splits them into "1234" and "568".
    int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        whole = "0";
        // 0.00123 has exponent -3 and point -2, so two zeros go before 1230000; the trailing zeros
        // are dropped further down.
        fraction = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        // Too few digits to reach the point, so zeros fill up: 12345678.5 becomes 1234568 and one
        // zero, "12345680".
        whole = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<size_t>(point));
        fraction = digits.substr(static_cast<size_t>(point));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = negative ? "-" : "";
    text += whole;
    if (!fraction.empty()) text += "." + fraction;
    return text == "-0" ? "0" : text;
}

std::string FreeNumber(double value) {
    std::string s = PlainDecimal(value);
    // The leading blank stands where a minus sign would: 5 gives " 5 " and -5 gives "-5 ".
    return value >= 0 ? " " + s + " " : s + " ";
}

std::string TrimLeft(std::string_view text) {
    size_t b = 0;
    while (b < text.size() && text[b] == ' ') ++b;
    return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) {
    size_t e = text.size();
    while (e > 0 && text[e - 1] == ' ') --e;
    return std::string(text.substr(0, e));
}

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string ToLower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string ToUpper(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool IEquals(std::string_view a, std::string_view b) {
    // Equal sizes let one index run over both texts.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

size_t IFind(std::string_view haystack, std::string_view needle, size_t from) {
    // An empty needle is found at `from` itself, up to and including the end of the haystack.
    if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
    for (size_t i = from; i + needle.size() <= haystack.size(); ++i)
        if (IEquals(haystack.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens itself to the text's length, so a text shorter than the prefix compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool IStartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && IEquals(text.substr(0, prefix.size()), prefix);
}

// Gives one piece more than there are separators: "a||b" yields "a", "" and "b", and an empty text
// yields one empty piece.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every step without moving on, and the loop would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search resumes behind the match in the source, so inserted text is not searched
        // again: replacing "a" by "aa" ends, and "aaa" with "aa" to "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace tw
