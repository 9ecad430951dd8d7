#include "import/reference_tables.h"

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
    if (!IsNumeric(text)) return std::nullopt;
    return ToInt16(LeadingNumber(text));
}

bool Fail(Prompter& prompter, const char* message) {
    prompter.Message(message);
    return false;
}

}  // namespace

int16_t ColumnIndex(const GearTypeTable& table, int type, std::string_view columnName) {
    if (type == 0) return 0;
    if (type < 0 || type > kMaxGearType) return -1;
    const GearType& gear = table.Types[type];
    for (int j = 1; j <= gear.ColumnCount && j <= kMaxGearColumns; ++j)
        if (gear.ColumnName[j] == columnName) return static_cast<int16_t>(j);
    return -1;
}

bool LoadGearTypes(GearTypeTable& table, const std::string& datDir, Prompter& prompter) {
    auto lines = ReadLines(JoinPath(datDir, "gear.dat"));
    if (!lines) return Fail(prompter, kGearLoadMessage);
    for (const std::string& line : *lines) {
        // Only the type headers count; item lines begin with a digit 1 to 9.
        if (line.empty() || line[0] == '!' || (line[0] >= '1' && line[0] <= '9')) continue;
        auto fields = SplitAt(line, '|');
        auto dash = fields[0].find('-');
        if (dash == std::string::npos || fields.size() < 3) return Fail(prompter, kGearLoadMessage);
        auto type = WholeNumber(SplitAt(fields[0], '-')[1]);
        if (!type || *type < 0 || *type > kMaxGearType) return Fail(prompter, kGearLoadMessage);
        auto count = WholeNumber(fields[2]);
        if (!count || *count < 0 || *count > kMaxGearColumns ||
            *count > static_cast<int>(fields.size()) - 3)
            return Fail(prompter, kGearLoadMessage);
        GearType& gear = table.Types[*type];
        gear.TypeName = fields[1];
        gear.ColumnCount = *count;
        // Columns of an earlier header past the new count stay, but no longer count.
        for (int j = 1; j <= *count; ++j) gear.ColumnName[j] = fields[j + 2];
    }
    return true;
}

std::string FitRangeName(std::string_view name) {
    std::string fitted(name.substr(0, 10));
    fitted.resize(10, ' ');
    return fitted;
}

bool LoadRanges(RangeTable& table, const std::string& datDir, Prompter& prompter) {
    auto lines = ReadLines(JoinPath(datDir, "range.dat"));
    if (!lines) return Fail(prompter, kRangeLoadMessage);
    int row = 0;
    for (const std::string& line : *lines) {
        if (!line.empty() && line[0] == '!') continue;
        auto fields = SplitAt(line, '|');
        if (fields.size() < 6 || row >= kRangeRows) return Fail(prompter, kRangeLoadMessage);
        std::optional<int16_t> limits[4];
        for (int k = 0; k < 4; ++k) {
            limits[k] = WholeNumber(fields[k + 2]);
            if (!limits[k]) return Fail(prompter, kRangeLoadMessage);
        }
        RangeRow& r = table.Rows[row];
        r.RangeName = FitRangeName(fields[1]);
        r.ShortRange = *limits[0];
        r.MediumRange = *limits[1];
        r.LongRange = *limits[2];
        r.ExtremeRange = *limits[3];
        ++row;
    }
    return true;
}

bool LoadSkillConversions(SkillConversionTable& table, const std::string& datDir,
                          Prompter& prompter) {
    table.ConvCount = 0;
    auto lines = ReadLines(JoinPath(datDir, "skilconv.dat"));
    if (!lines) return Fail(prompter, kConversionLoadMessage);
    int row = 0;
    for (const std::string& line : *lines) {
        if (!line.empty() && line[0] == '!') continue;
        auto fields = SplitAt(line, '|');
        if (fields.size() < 2 || row >= kConversionRows)
            return Fail(prompter, kConversionLoadMessage);
        table.Rows[row].ConvResult = fields[0];
        table.Rows[row].ConvPatterns = fields[1];
        ++row;
    }
    table.ConvCount = static_cast<int16_t>(row - 1);
    return true;
}

void LoadReferenceTables(ReferenceTables& tables, const std::string& datDir, Prompter& prompter) {
    LoadGearTypes(tables.Gear, datDir, prompter);
    LoadRanges(tables.Ranges, datDir, prompter);
    LoadSkillConversions(tables.Conversions, datDir, prompter);
}

std::string SkillConversion(const SkillConversionTable& table, std::string_view text) {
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
