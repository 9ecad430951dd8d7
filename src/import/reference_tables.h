#pragma once
// The generator's reference tables read at start from its data folder: the columns of each
// gear type, the range bands by weapon class and the skill-conversion rows.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Prompter;

constexpr int kMaxGearType = 64;
constexpr int kMaxGearColumns = 30;
constexpr int kRangeRows = 51;
constexpr int kConversionRows = 65;

struct GearType {
    std::string TypeName;
    int16_t ColumnCount = 0;
    // 1..ColumnCount (at most 30, and any an earlier header of the type left); 0 not used.
    // Sized by the headers read: most of the 65 types are never declared.
    std::vector<std::string> ColumnName;
};

// Gear types 0..64.
struct GearTypeTable {
    std::array<GearType, kMaxGearType + 1> Types{};
};

// Number of the named column within a gear type: 0 for type 0, the first matching column
// 1..ColumnCount (case matters), -1 when there is none or the type is outside 0..64.
int16_t ColumnIndex(const GearTypeTable& table, int type, std::string_view columnName);

struct RangeRow {
    std::string RangeName = std::string(10, '\0');  // unfilled rows match no text
    int16_t ShortRange = 0;
    int16_t MediumRange = 0;
    int16_t LongRange = 0;
    int16_t ExtremeRange = 0;
};

// Rows 0..50 in file order.
struct RangeTable {
    std::array<RangeRow, kRangeRows> Rows{};
};

// A range name fitted to exactly 10 characters: padded with blanks or cut.
std::string FitRangeName(std::string_view name);

struct ConversionRow {
    std::string ConvResult;
    std::string ConvPatterns;  // patterns separated by ","
};

// Rows 0..64 in file order; ConvCount is the index of the last row read.
struct SkillConversionTable {
    std::array<ConversionRow, kConversionRows> Rows{};
    int16_t ConvCount = 0;
};

// The result of the first row (in order) one of whose patterns occurs in the text; within a
// row the patterns are tried in order. "Not Found" when nothing matches.
std::string SkillConversion(const SkillConversionTable& table, std::string_view text);

struct ReferenceTables {
    GearTypeTable Gear;
    RangeTable Ranges;
    SkillConversionTable Conversions;
};

// The three loaders read `datDir` joined with "gear.dat", "range.dat" and "skilconv.dat".
// Any error ends the loader with its three-line message; rows stored before the error stay.
// Each returns whether its file was read through without error.
// Start-up says it as documented; a reload after an Options OK says what is wrong and that
// Options can set the folder (DataFileMessage).
enum class TableWording { Startup, AfterOptions };
bool LoadGearTypes(GearTypeTable& table, const std::string& datDir, Prompter& prompter,
                   TableWording wording = TableWording::Startup);
bool LoadRanges(RangeTable& table, const std::string& datDir, Prompter& prompter,
                TableWording wording = TableWording::Startup);
bool LoadSkillConversions(SkillConversionTable& table, const std::string& datDir,
                          Prompter& prompter, TableWording wording = TableWording::Startup);
// The three in the start-up order: gear types, ranges, skill conversions.
void LoadReferenceTables(ReferenceTables& tables, const std::string& datDir, Prompter& prompter,
                         TableWording wording = TableWording::Startup);
// The message of a data file that cannot be read after an Options OK ("Gear.DAT").
std::string DataFileMessage(const std::string& datDir, const char* file);

// The loaders' messages, as the game master sees them.
extern const char* const kGearLoadMessage;
extern const char* const kRangeLoadMessage;
extern const char* const kConversionLoadMessage;

}  // namespace tw
