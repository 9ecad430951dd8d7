#pragma once
// The private-profile (INI) reader: one parse per file, answered key by key from a cache
// that is dropped when the file's size or modification time changes.

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

constexpr size_t kProfileValueLimit = 4095;

class ProfileFile {
public:
    // Parses INI text (CR LF, LF or lone CR lines). Sections and keys match without regard to case;
    // the first occurrence of a section and of a key wins; blanks around a value are dropped;
    // a value is cut to 4,095 characters. The file keeps one copy of the text, and its names
    // and values are views into it.
    static ProfileFile Parse(std::string_view text);
    // The same, taking the text itself.
    static ProfileFile ParseOwned(std::string&& text);
    // The value, or the empty text when the section or key is missing.
    std::string Get(std::string_view section, std::string_view key) const;
    bool Has(std::string_view section, std::string_view key) const;
    // The same value as a view into the file's text.
    std::string_view View(std::string_view section, std::string_view key) const;

private:
    struct Entry;

public:
    // One section's keys for a reader that asks for them mostly in the order of the file: a
    // key is looked for just after the last one found (or at it again) before the section is
    // searched. The answers are those of Get and Has; it lives no longer than the file.
    class SectionReader {
    public:
        bool Has(std::string_view key) { return Look(key) != nullptr; }
        // The value when the key is there: Has and Get in one look.
        std::optional<std::string_view> Find(std::string_view key);
        // The value, empty when the key is missing; a view into the file's text.
        std::string_view Get(std::string_view key);

    private:
        friend class ProfileFile;
        const Entry* Look(std::string_view key);
        const ProfileFile* file_ = nullptr;
        uint32_t number_ = 0;  // 0: no such section
        size_t next_ = 0;      // index of the entry after the last one found
    };
    SectionReader Section(std::string_view section) const;

private:
    // Small, as a file of many sections holds thousands: its name and value as places in
    // the text.
    struct Entry {
        uint32_t tag;      // the high half of the name's hash
        uint32_t section;  // 1.. for a key, 0 for a section's own entry
        uint32_t number;   // a section's own entry: the section its keys name
        uint32_t nameAt, nameSize, valueAt, valueSize;
    };
    std::string_view NameOf(const Entry& e) const { return {text_->data() + e.nameAt, e.nameSize}; }
    std::string_view ValueOf(const Entry& e) const {
        return {text_->data() + e.valueAt, e.valueSize};
    }
    // An entry of the text's `name` and `value`.
    Entry EntryOf(size_t hash, uint32_t section, uint32_t number, std::string_view name,
                  std::string_view value) const;
    // The entry of `name` in `section` (0: the section itself), nullptr when there is none.
    const Entry* Find(uint32_t section, std::string_view name, size_t hash) const;
    // Adds the entry unless its name is there already; whether it did.
    bool Add(const Entry& entry, size_t hash);

    std::shared_ptr<const std::string> text_;
    std::vector<Entry> entries_;
    std::vector<uint64_t> slots_;  // open addressing; 0 for a free slot
};

// The lines of such a text one at a time, read as Parse reads them: a section's name, a key
// and its value (blanks and enclosing quotes dropped, cut to 4,095), or neither.
struct ProfileLine {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name, value;
};
class ProfileLines {
public:
    explicit ProfileLines(std::string_view text) : text_(text) {}
    // The next line; false past the last.
    bool Next(ProfileLine& line);

private:
    std::string_view text_;
    size_t pos_ = 0;
    bool done_ = false;
};

// The first CR or LF at or after `pos`, else the size. Eight bytes at a time: a line of these
// files is mostly plain text.
inline size_t ProfileLineEnd(std::string_view text, size_t pos) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    auto zeroBytes = [](uint64_t word) { return (word - ones) & ~word & highs; };
    while (pos + 8 <= text.size()) {
        uint64_t word;
        std::memcpy(&word, text.data() + pos, 8);
        const uint64_t ends = zeroBytes(word ^ (ones * '\r')) | zeroBytes(word ^ (ones * '\n'));
        if (ends) {
            // The lowest mark is exact: only bytes after a true one can be marked wrongly.
            if constexpr (std::endian::native == std::endian::little)
                return pos + static_cast<size_t>(std::countr_zero(ends)) / 8;
            break;
        }
        pos += 8;
    }
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
    return pos;
}

// A value as a line of such a file carries it: inside a pair of quotes of its own when the
// reader would otherwise drop its outer blanks or its enclosing quotes.
std::string QuotedProfileValue(std::string_view value);

// Reads one value of a file through the cache; a missing or unreadable file reads as empty.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key);
// The parsed file itself (shared, never null; empty when the file cannot be read).
std::shared_ptr<const ProfileFile> OpenProfile(const std::string& path);
// The same for a path that must name a regular file: nullptr when it names none (missing, a
// folder, anything else), told by the one look that also tells whether the file changed.
std::shared_ptr<const ProfileFile> OpenProfileIfFile(const std::string& path);
// Forgets every cached file.
void ClearProfileCache();

// A bare settings-file name turned into a full path: the command line when one was given,
// otherwise the program folder joined with the name.
std::string INIFilePath(std::string_view name);
// One value; a file name without a folder goes through INIFilePath first. Never fails.
std::string GetINIString(std::string_view file, std::string_view section, std::string_view key);

}  // namespace tw
