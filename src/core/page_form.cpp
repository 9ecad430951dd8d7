/*
 * Reads a typed box into a 16-bit number: ReadBox16 does the reading and gives the message for a
 * number out of range, and StoreBox16 writes the field only when a value came back.
 */
#include "core/page_form.h"

#include "core/numbers.h"

namespace tw {

std::optional<int16_t> ReadBox16(const std::string& text, const char* what, int16_t old,
                                 Prompter& prompter) {
    // Text without a number reads as 0 here and is accepted without a message.
    std::optional<int16_t> value = TextToInt16(text);
    if (!value)
        prompter.Message(std::string(what) + ": " + Trim(text) +
                         " is outside -32768 to 32767; the old value " + std::to_string(old) +
                         " is kept.");
    return value;
}

bool StoreBox16(const std::string& text, const char* what, int16_t& field, Prompter& prompter) {
    std::optional<int16_t> value = ReadBox16(text, what, field, prompter);
    if (value) field = *value;
    return value.has_value();
}

}  // namespace tw
