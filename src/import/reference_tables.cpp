/*
 * Reads three "|"-separated data files into fixed-size tables and answers lookups on them. Each
 * loader hands ForEachLine a callback that checks a line in full before it stores it; a bad line
 * clears `good` and stops the reading, and Fail then tells the game master. What was stored before
 * the bad line stays, so a false result does not mean an untouched table. ColumnIndex and
 * SkillConversion work on the loaded tables alone and read no file.
 */
#include "import/reference_tables.h"

#include <algorithm>

#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/seams.h"
#include "import/fields.h"

namespace tw {

const char* const kGearLoadMessage =
    "Invalid location for DATA directory\rDelete your tarnwick.ini file,then restart "
    "program\r\nError Loading: Gear.DAT";
const char* const kRangeLoadMessage =
    "Invalid location for DATA directory\rDelete your tarnwick.ini file,then restart "
    "program\r\nError loading: Range.dat";
const char* const kConversionLoadMessage =
    "Invalid location for DATA directory\rDelete your tarnwick.ini file,then restart "
    "program\r\nError loading: Skillconv.dat";

namespace {

// A whole number of a data file: numeric text rounded halves to even, within 16 bits.
std::optional<int16_t> WholeNumber(std::string_view text) {
    // Text that is not a number as a whole is refused here, before LeadingNumber could take just
    // its front part. By the rounding rule "2.5" gives 2 and "3.5" gives 4.
    if (!IsNumeric(text)) return std::nullopt;
    return ToInt16(LeadingNumber(text));
}

// At start-up the documented text; after an Options OK the game master is at the dialog that
// sets the folder, so the message says what is wrong and where to mend it.
bool Fail(Prompter& prompter, const char* message, TableWording wording, const std::string& datDir,
          const char* file) {
    prompter.Message(wording == TableWording::Startup ? std::string(message)
                                                      : DataFileMessage(datDir, file));
    // The fixed false lets a loader report and end in one statement.
    return false;
}

}  // namespace

std::string DataFileMessage(const std::string& datDir, const char* file) {
    return std::string(file) + " cannot be read from the data folder \"" + MessageText(datDir) +
           "\" (it is missing there or not a data file), so its table stays empty.\r\n" +
           "Options can set the data folder.";
}

int16_t ColumnIndex(const GearTypeTable& table, int type, std::string_view columnName) {
    // Type 0 answers 0 whatever the name, so callers have to tell 0 from -1, which means no such
    // column.
    if (type == 0) return 0;
    if (type < 0 || type > kMaxGearType) return -1;
    const GearType& gear = table.Types[type];
    // Slot 0 is unused, hence the size less one. A type never declared has an empty vector, which
    // gives -1, and the loop below does not run; the cast before the subtraction keeps that from
    // wrapping round.
    const int columns =
        std::min<int>(gear.ColumnCount, static_cast<int>(gear.ColumnName.size()) - 1);
    for (int j = 1; j <= columns; ++j)
        if (gear.ColumnName[j] == columnName) return static_cast<int16_t>(j);
    return -1;
}

bool LoadGearTypes(GearTypeTable& table, const std::string& datDir, Prompter& prompter,
                   TableWording wording) {
    bool good = true;
    bool read = ForEachLine(JoinPath(datDir, "gear.dat"), [&](size_t, std::string_view line) {
        // Only the type headers count; item lines begin with a digit 1 to 9.
        if (line.empty() || line[0] == '!' || (line[0] >= '1' && line[0] <= '9')) return true;
        // A header such as "0-5|Armor|2|Name|Weight" declares type 5 with two columns: the type
        // follows the "-", then come the name, the count and the column names.
        auto fields = SplitAt(line, '|');
        if (fields[0].find('-') == std::string::npos || fields.size() < 3) return good = false;
        // -1 stands for "not a number": both are refused below.
        const int type = WholeNumber(SplitAt(fields[0], '-')[1]).value_or(-1);
        const int count = WholeNumber(fields[2]).value_or(-1);
        // All checks come before the table is touched, so a refused header leaves its type as it
        // was. The last one keeps fields[j + 2] in range: the example has 5 fields, so a count of
        // 2 passes and 3 is refused.
        if (type < 0 || type > kMaxGearType || count < 0 || count > kMaxGearColumns ||
            count > static_cast<int>(fields.size()) - 3)
            return good = false;
        GearType& gear = table.Types[type];
        gear.TypeName = fields[1];
        gear.ColumnCount = static_cast<int16_t>(count);
        // Columns of an earlier header past the new count stay, but no longer count.
        if (gear.ColumnName.size() < static_cast<size_t>(count) + 1)
            gear.ColumnName.resize(static_cast<size_t>(count) + 1);
        // Column 1 stands in fields[3], after type, name and count.
        for (int j = 1; j <= count; ++j) gear.ColumnName[static_cast<size_t>(j)] = fields[j + 2];
        return true;
    });
    if (!read || !good) return Fail(prompter, kGearLoadMessage, wording, datDir, "Gear.DAT");
    return true;
}

std::string FitRangeName(std::string_view name) {
    // substr cuts a long name and resize pads a short one: "Bow" becomes "Bow" and seven blanks. A
    // text compared with a stored RangeName needs the same fitting, or a shorter one never equals
    // it.
    std::string fitted(name.substr(0, 10));
    fitted.resize(10, ' ');
    return fitted;
}

bool LoadRanges(RangeTable& table, const std::string& datDir, Prompter& prompter,
                TableWording wording) {
    int row = 0;
    bool good = true;
    bool read = ForEachLine(JoinPath(datDir, "range.dat"), [&](size_t, std::string_view line) {
        // Only "!" lines are skipped. An empty line has too few fields and ends the load as an
        // error, unlike in gear.dat.
        if (!line.empty() && line[0] == '!') return true;
        auto fields = SplitAt(line, '|');
        // Rows 0 to 50 fit, so a 52nd data row is an error too.
        if (fields.size() < 6 || row >= kRangeRows) return good = false;
        // The four limits are gathered first, so a bad number in the last field cannot leave a
        // half-written row.
        std::optional<int16_t> limits[4];
        for (int k = 0; k < 4; ++k) {
            limits[k] = WholeNumber(fields[k + 2]);
            if (!limits[k]) return good = false;
        }
        RangeRow& r = table.Rows[row];
        r.RangeName = FitRangeName(fields[1]);
        r.ShortRange = *limits[0];
        r.MediumRange = *limits[1];
        r.LongRange = *limits[2];
        r.ExtremeRange = *limits[3];
        ++row;
        return true;
    });
    if (!read || !good) return Fail(prompter, kRangeLoadMessage, wording, datDir, "Range.dat");
    return true;
}

bool LoadSkillConversions(SkillConversionTable& table, const std::string& datDir,
                          Prompter& prompter, TableWording wording) {
    // The count is raised only after a complete read. After a failure it is still 0, and
    // SkillConversion looks at row 0 alone.
    table.ConvCount = 0;
    int row = 0;
    bool good = true;
    bool read = ForEachLine(JoinPath(datDir, "skilconv.dat"), [&](size_t, std::string_view line) {
        if (!line.empty() && line[0] == '!') return true;
        auto fields = SplitAt(line, '|');
        // As with the ranges, an empty line fails here, and so does a 66th data row.
        if (fields.size() < 2 || row >= kConversionRows) return good = false;
        table.Rows[row].ConvResult = fields[0];
        table.Rows[row].ConvPatterns = fields[1];
        ++row;
        return true;
    });
    if (!read || !good)
        return Fail(prompter, kConversionLoadMessage, wording, datDir, "Skilconv.dat");
    // The index of the last row, not a number of rows: three rows give 2. A file without data rows
    // gives -1, and SkillConversion then tries none.
    table.ConvCount = static_cast<int16_t>(row - 1);
    return true;
}

void LoadReferenceTables(ReferenceTables& tables, const std::string& datDir, Prompter& prompter,
                         TableWording wording) {
    // The results are dropped on purpose of independence: a failed table does not keep the next
    // from loading, and each failure shows its own message.
    LoadGearTypes(tables.Gear, datDir, prompter, wording);
    LoadRanges(tables.Ranges, datDir, prompter, wording);
    LoadSkillConversions(tables.Conversions, datDir, prompter, wording);
}

std::string SkillConversion(const SkillConversionTable& table, std::string_view text) {
    // The bound is inclusive because ConvCount is an index. With the row "Firearms|Pistol,Rifle",
    // the text "Assault Rifle" fails on the first pattern, holds the second and returns
    // "Firearms". Case matters, and an earlier row wins over a later, closer one.
    for (int row = 0; row <= table.ConvCount && row < kConversionRows; ++row) {
        const std::string& patterns = table.Rows[row].ConvPatterns;
        // An empty pattern list holds no pattern at all; an empty pattern inside a list
        // (",," or a comma at either end) matches every non-empty text.
        if (patterns.empty()) continue;
        for (const std::string& pattern : SplitAt(patterns, ','))
            if (Occurs(text, pattern)) return table.Rows[row].ConvResult;
    }
    return "Not Found";
}

}  // namespace tw
