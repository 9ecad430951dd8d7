/*
 * Builds the INI-style text of a character file in memory: Set, Remove and List edit key and value
 * pairs kept by section, and Text renders them. The constructor lays down a named, finalised
 * character with valid attributes, so a test states only what differs from it. List passes its
 * entries through EncodeSR3, while Set stores a value raw.
 */
#pragma once
// Character-file text for the reader tests: valid attributes by default, any key on top.

#include <map>
#include <string>
#include <vector>

#include "core/escaping.h"

namespace tw::testing {

class CharacterBuilder {
public:
    CharacterBuilder() {
        Set("General", "CharName", "Test Runner");
        Set("System", "Finalize", "True");
        for (const char* key : {"Body", "Quickness", "Strength", "Charisma", "Intelligence",
                                "Willpower", "Essence", "Magic"})
            Set("Attributes", key, "3|0|0|0");
        // Four fields: the first three add up to the natural 5, and the fourth lifts it to 7.
        Set("Attributes", "Reaction", "4|1|0|2");
        Set("Attributes", "Initiative", "1|0|0|2");
    }
    // A plain value, as it stands.
    CharacterBuilder& Set(const std::string& section, const std::string& key,
                          const std::string& value) {
        auto& entries = sections_[section];
        // Overwriting in place keeps a key unique within its section, so overriding a default such
        // as CharName leaves one line, not two.
        for (auto& e : entries)
            if (e.first == key) {
                e.second = value;
                return *this;
            }
        entries.emplace_back(key, value);
        return *this;
    }
    CharacterBuilder& Remove(const std::string& section, const std::string& key) {
        auto& entries = sections_[section];
        std::erase_if(entries, [&](const auto& e) { return e.first == key; });
        return *this;
    }
    // A numbered list, escaped as the generator writes it.
    CharacterBuilder& List(const std::string& section, const std::string& prefix, int first,
                           const std::vector<std::string>& entries) {
        for (size_t i = 0; i < entries.size(); ++i)
            Set(section, prefix + std::to_string(first + i), EncodeSR3(entries[i]));
        return *this;
    }
    std::string Text() const {
        std::string text;
        for (const auto& [section, entries] : sections_) {
            text += "[" + section + "]\r\n";
            for (const auto& [key, value] : entries) text += key + "=" + value + "\r\n";
        }
        return text;
    }

private:
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections_;
};

}  // namespace tw::testing
