#pragma once
// Escaping of blanks, TABs and line breaks in one-line file values, and "|" fields.

#include <string>
#include <string_view>

namespace tw {

std::string EncodeSR3(std::string_view text);
std::string DecodeSR3(std::string_view text);
// The same into `out`, which keeps its room.
void DecodeSR3Into(std::string_view text, std::string& out);
// Field `position` of `line` split at every "|", from 0; -1 gives the empty text. A position
// past the last field also gives the empty text rather than failing.
std::string FieldValue(std::string_view line, int position);

}  // namespace tw
