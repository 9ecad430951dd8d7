/*
 * Turns a catalogue file into a column table plus TAB-joined entries, and later cuts list rows out
 * of those entries. While loading, a line's first character decides its path: '!' and empty lines
 * are skipped, '0' lines fill the column table, and the rest become entries. A column number found
 * by name serves directly as a field number in an entry, so the table's 1-based numbering must
 * stay in step with the entries' fields.
 */
#include "critters/reference_list.h"

#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/seams.h"

namespace tw {

namespace {

// Stores one type header; false when the header cannot be read.
bool ReadHeader(std::string_view line, ColumnTable& table) {
    // "0-1|Power|2|Type|Range" sets type 1 to the name "Power" with columns[1] "Type" and
    // columns[2] "Range". Every check comes before the first write, so a rejected header leaves
    // the table as it was.
    std::vector<std::string> fields = SplitAt(line, '|');
    if (fields.size() < 3) return false;
    size_t dash = fields[0].find('-');
    if (dash == std::string::npos) return false;
    std::optional<int16_t> type = TextToInt16(std::string_view(fields[0]).substr(dash + 1));
    if (!type || *type < 0 || *type > kMaxColumnType) return false;
    std::optional<int16_t> count = TextToInt16(fields[2]);
    if (!count || *count < 0 || *count > kMaxColumns) return false;
    // The last column is read from fields[count + 2], so count + 3 fields are needed; extra fields
    // are ignored.
    if (fields.size() < static_cast<size_t>(*count) + 3) return false;
    ColumnType& t = table[*type];
    t.name = std::string(fields[1]);
    t.count = *count;
    for (int j = 1; j <= *count; ++j) t.columns[j] = std::string(fields[j + 2]);
    return true;
}

}  // namespace

std::string ItemEntry(std::string_view line) {
    // The order matters: replacing every "|" first would leave no "1|" to match, and the digit
    // would stay in the text.
    return ReplaceAll(ReplaceAll(line, "1|", "\t"), "|", "\t");
}

ReferenceList LoadReferenceList(const std::string& path, const char* failureMessage,
                                Prompter& prompter) {
    ReferenceList list;
    bool good = true;
    bool read = ForEachLine(path, [&](size_t, std::string_view line) {
        if (line.empty() || line[0] == '!') return true;
        // The assignment is also the returned value, so a bad header stops the reading and is
        // remembered in `good` for the message below.
        if (line[0] == '0') return good = ReadHeader(std::string(line), list.columns);
        list.entries.push_back(ItemEntry(line));
        return true;
    });
    if (!read || !good) prompter.Message(failureMessage);
    return list;
}

ReferenceList LoadPowerList(const std::string& datDir, Prompter& prompter) {
    return LoadReferenceList(JoinPath(datDir, "cpowers.dat"), kPowerFileMessage, prompter);
}

ReferenceList LoadWeaknessList(const std::string& datDir, Prompter& prompter) {
    return LoadReferenceList(JoinPath(datDir, "cweak.dat"), kWeaknessFileMessage, prompter);
}

int FindColumn(const ColumnTable& table, std::string_view name) {
    // Without a type 1 header the count is still 0, and every name gives -1.
    const ColumnType& type = table[1];
    for (int j = 1; j <= type.count; ++j)
        if (type.columns[j] == name) return j;
    return -1;
}

std::optional<std::string> ItemField(std::string_view entry, int n) {
    // FindColumn's "not found" becomes a blank field here, while a field the entry lacks gives no
    // value and makes PowerRow refuse the whole row.
    if (n == -1) return std::string();
    if (n < 0) return std::nullopt;
    std::vector<std::string> fields = SplitAt(entry, '\t');
    if (static_cast<size_t>(n) >= fields.size()) return std::nullopt;
    return std::string(fields[n]);
}

bool HasArrow(std::string_view entry) { return entry.find("->") != std::string_view::npos; }

std::string FillArrow(std::string_view entry, std::string_view answer) {
    return ReplaceAll(entry, "->", "(" + std::string(answer) + ")");
}

std::optional<std::string> PowerRow(std::string_view entry, const ColumnTable& powerColumns) {
    auto column = [&](std::string_view name) {
        return ItemField(entry, FindColumn(powerColumns, name));
    };
    std::optional<std::string> fields[10] = {
        ItemField(entry, 0), column("Type"), std::string(), column("Duration"), column("Range"),
        column("Action"),    std::string(),  std::string(), std::string(),      column("Notes")};
    std::string row;
    for (int i = 0; i < 10; ++i) {
        // One missing field drops the row; the blank placeholders hold empty text, so they pass
        // this check.
        if (!fields[i]) return std::nullopt;
        if (i > 0) row += '\t';
        row += *fields[i];
    }
    return row;
}

std::optional<std::string> WeaknessRow(std::string_view entry) {
    std::vector<std::string> fields = SplitAt(entry, '\t');
    if (fields.size() < 3) return std::nullopt;
    return std::string(fields[0]) + "\t\t\t\t" + std::string(fields[2]) + "\t";
}

}  // namespace tw
