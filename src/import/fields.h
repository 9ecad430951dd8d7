#pragma once
// Helpers for the "|", TAB and "," separated values of the generator's files (splitting
// itself is SplitAt of the number and text rules).

#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"

namespace tw {

// Whether `part` occurs in `text`; the empty text occurs in every non-empty text.
inline bool Occurs(std::string_view text, std::string_view part) {
    if (part.empty()) return !text.empty();
    return text.find(part) != std::string_view::npos;
}

}  // namespace tw
