/*
 * Swaps blank, TAB, CR and LF for four printable characters and back through two tables built at
 * compile time, and cuts single fields out of "|" lines.
 */
#include "core/escaping.h"

namespace tw {

namespace {
// A table of 256, so each character costs one look-up; no replacement yields a character that
// another one maps.
struct CharMap {
    char to[256];
    // Each byte first maps to itself, then the four pairs overwrite their entries; the fifth array
    // element is the literal's closing NUL.
    constexpr CharMap(const char (&from)[5], const char (&into)[5]) : to{} {
        for (int c = 0; c < 256; ++c) to[c] = static_cast<char>(c);
        for (int i = 0; i < 4; ++i) to[static_cast<unsigned char>(from[i])] = into[i];
    }
    std::string operator()(std::string_view text) const {
        std::string s;
        Into(text, s);
        return s;
    }
    void Into(std::string_view text, std::string& out) const {
        out.assign(text);
        // A plain char may be negative and would then index before the table.
        for (char& c : out) c = to[static_cast<unsigned char>(c)];
    }
};
constexpr CharMap kEncode(" \t\r\n", "_~^`");
constexpr CharMap kDecode("_~^`", " \t\r\n");
}  // namespace

std::string EncodeSR3(std::string_view text) { return kEncode(text); }

std::string DecodeSR3(std::string_view text) { return kDecode(text); }
void DecodeSR3Into(std::string_view text, std::string& out) { kDecode.Into(text, out); }

std::string FieldValue(std::string_view line, int position) {
    if (position < 0) return {};
    size_t start = 0;
    // For "a|b|c" and position 1, the first bar moves start to 2 and the next, at 3, ends "b".
    for (int field = 0;; ++field) {
        size_t bar = line.find('|', start);
        if (field == position)
            return std::string(line.substr(
                start, bar == std::string_view::npos ? line.size() - start : bar - start));
        if (bar == std::string_view::npos) return {};
        start = bar + 1;
    }
}

}  // namespace tw
