/*
 * Turns box text into 16-bit values and words the refusal. The store passes the field's current
 * value down as the old one, so the message can name it.
 */
#include "core/boxes.h"

#include "core/numbers.h"

namespace tw {

std::string OutOfRangeMessage(const char* what, const std::string& text,
                              const std::string& outcome) {
    return std::string(what) + ": " + Trim(text) + " is outside -32768 to 32767; " + outcome + ".";
}

std::optional<int16_t> ReadBox16(const std::string& text, const char* what, int16_t old,
                                 Prompter& prompter) {
    std::optional<int16_t> value = TextToInt16(text);
    // With an old value of 5, "40000" reports that 5 is kept and returns nothing.
    if (!value)
        prompter.Message(
            OutOfRangeMessage(what, text, "the old value " + std::to_string(old) + " is kept"));
    return value;
}

bool StoreBox16(const std::string& text, const char* what, int16_t& field, Prompter& prompter) {
    std::optional<int16_t> value = ReadBox16(text, what, field, prompter);
    if (value) field = *value;
    return value.has_value();
}

}  // namespace tw
