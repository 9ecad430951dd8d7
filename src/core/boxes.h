#pragma once
// The one reader of 16-bit boxes and the one wording of "out of range".

#include <cstdint>
#include <optional>
#include <string>

#include "core/seams.h"

namespace tw {

// "<what>: <text> is outside -32768 to 32767; <outcome>." (the text trimmed).
std::string OutOfRangeMessage(const char* what, const std::string& text,
                              const std::string& outcome);

// A box's leading number (0 when none), or, outside -32768..32767, nothing and the message
// OutOfRangeMessage(what, text, "the old value <old> is kept").
std::optional<int16_t> ReadBox16(const std::string& text, const char* what, int16_t old,
                                 Prompter& prompter);
// ReadBox16 into `field`, which keeps its value when refused; returns whether it was stored.
bool StoreBox16(const std::string& text, const char* what, int16_t& field, Prompter& prompter);

}  // namespace tw
