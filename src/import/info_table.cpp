#include "import/info_table.h"

#include "core/escaping.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/seams.h"
#include "import/fields.h"

namespace tw {

const char* const kInfoOpenMessage = "Error opening: Info.dat";

void Info::Init(const std::string& path, Prompter& prompter) {
    path_ = path;
    entryCount_ = 0;
    int n = 0;
    bool full = false;
    bool read = ForEachLine(path, [&](size_t lineNumber, std::string_view line) {
        if (line.empty() || line[0] == '!') return true;
        keys_[n] = SplitAt(line, '|')[0];
        lines_[n] = static_cast<int>(lineNumber);
        ++n;
        // The table is full with the 201st entry: stop here and say so.
        full = n >= kMaxInfoEntries;
        return !full;
    });
    // A read that fails part-way keeps what it stored, as a full table does.
    entryCount_ = static_cast<int16_t>(n);
    if (!read || full) prompter.Message(kInfoOpenMessage);
}

std::string Info::ReplyInfo(std::string_view name) const {
    for (int i = 0; i < entryCount_; ++i) {
        if (!Occurs(name, keys_[i])) continue;
        // The text comes from the file as it is now, at the entry's line.
        std::string value;
        ForEachLine(path_, [&](size_t number, std::string_view line) {
            if (static_cast<int>(number) < lines_[i]) return true;
            value = FieldValue(std::string(line), 1);
            return false;
        });
        return value;
    }
    return {};
}

std::vector<std::string> InformationLines(const std::string& programDir) {
    auto lines = ReadLines(JoinPath(programDir, "tarnwick.txt"));
    return lines ? *lines : std::vector<std::string>();
}

}  // namespace tw
