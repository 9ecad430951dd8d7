#pragma once
// The info table: item descriptions from info.dat, looked up by the "?" buttons of the sheet,
// and the lines of the program's own tarnwick.txt for the Information window.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Prompter;

constexpr int kMaxInfoEntries = 201;
extern const char* const kInfoOpenMessage;  // "Error opening: Info.dat"

class Info {
public:
    // Reads the keys and line numbers of info.dat at `path` (the texts stay in the file).
    // A missing or unreadable file, or a 201st entry, ends the reading with the message
    // "Error opening: Info.dat"; the entries stored so far are kept.
    void Init(const std::string& path, Prompter& prompter);
    // The text of the first entry (in file order) whose key occurs in `name`, read from the
    // file now; the empty text when no key occurs, or the entry's line has no text field.
    std::string ReplyInfo(std::string_view name) const;

    int16_t EntryCount() const { return entryCount_; }
    const std::string& InfoKey(int i) const { return keys_[i]; }
    int InfoLine(int i) const { return lines_[i]; }  // 1-based line number in the file
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::array<std::string, kMaxInfoEntries> keys_{};
    std::array<int, kMaxInfoEntries> lines_{};
    int16_t entryCount_ = 0;
};

// The lines of tarnwick.txt in `programDir`, empty lines included; none when it is missing.
std::vector<std::string> InformationLines(const std::string& programDir);

}  // namespace tw
