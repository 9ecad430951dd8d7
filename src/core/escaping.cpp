#include "core/escaping.h"

namespace tw {

namespace {
void ReplaceChar(std::string& s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
}
}  // namespace

std::string EncodeSR3(std::string_view text) {
    std::string s(text);
    ReplaceChar(s, ' ', '_');
    ReplaceChar(s, '\t', '~');
    ReplaceChar(s, '\r', '^');
    ReplaceChar(s, '\n', '`');
    return s;
}

std::string DecodeSR3(std::string_view text) {
    std::string s(text);
    ReplaceChar(s, '_', ' ');
    ReplaceChar(s, '~', '\t');
    ReplaceChar(s, '^', '\r');
    ReplaceChar(s, '`', '\n');
    return s;
}

std::string FieldValue(std::string_view line, int position) {
    if (position < 0) return {};
    size_t start = 0;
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
