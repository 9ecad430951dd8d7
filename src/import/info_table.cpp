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
    auto lines = ReadLines(path);
    if (!lines) {
        prompter.Message(kInfoOpenMessage);
        return;
    }
    int lineNumber = 0;
    int n = 0;
    for (const std::string& line : *lines) {
        ++lineNumber;
        if (line.empty() || line[0] == '!') continue;
        keys_[n] = SplitAt(line, '|')[0];
        lines_[n] = lineNumber;
        ++n;
        if (n >= kMaxInfoEntries) {
            // The table is full with the 201st entry: stop here and say so.
            entryCount_ = static_cast<int16_t>(n);
            prompter.Message(kInfoOpenMessage);
            return;
        }
    }
    entryCount_ = static_cast<int16_t>(n);
}

std::string Info::ReplyInfo(std::string_view name) const {
    for (int i = 0; i < entryCount_; ++i) {
        if (!Occurs(name, keys_[i])) continue;
        // The text comes from the file as it is now, at the entry's line.
        auto lines = ReadLines(path_);
        if (!lines || lines_[i] < 1 || lines_[i] > static_cast<int>(lines->size())) return {};
        return FieldValue((*lines)[lines_[i] - 1], 1);
    }
    return {};
}

std::vector<std::string> InformationLines(const std::string& programDir) {
    auto lines = ReadLines(JoinPath(programDir, "tarnwick.txt"));
    return lines ? *lines : std::vector<std::string>();
}

}  // namespace tw
