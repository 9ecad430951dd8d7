#pragma once
// Splitting of the "|", TAB and "," separated values of the generator's files.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Every piece between separators; two adjacent separators give an empty piece, a text
// without the separator is one piece, the empty text is one empty piece.
inline std::vector<std::string> SplitAt(std::string_view text, char separator) {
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

// Whether `part` occurs in `text`; the empty text occurs in every non-empty text.
inline bool Occurs(std::string_view text, std::string_view part) {
    if (part.empty()) return !text.empty();
    return text.find(part) != std::string_view::npos;
}

}  // namespace tw
