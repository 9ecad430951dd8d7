#include "import/character_file.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <unordered_map>

#include "core/escaping.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/seams.h"
#include "core/settings.h"
#include "import/fields.h"
#include "initiative/initiative.h"

namespace tw {

namespace {

// The order must match the array of sheet fields in ReadFromProfile, which pairs key and field by
// position.
constexpr std::array<const char*, 10> kAttributeKeys = {
    "Body",      "Quickness", "Strength", "Charisma", "Intelligence",
    "Willpower", "Essence",   "Magic",    "Reaction", "Initiative"};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A numbered list: prefix + first, first + 1, ... up to the first key whose decoded value is
// empty, so a gap ends the list.
std::vector<std::string> ReadList(const ProfileFile& file, std::string_view section,
                                  const std::string& prefix, int first) {
    std::vector<std::string> entries;
    ProfileFile::SectionReader keys = file.Section(section);  // the list is written in order
    for (int n = first;; ++n) {
        std::string value = DecodeSR3(keys.Get(prefix + std::to_string(n)));
        if (value.empty()) return entries;
        entries.push_back(std::move(value));
    }
}

// Natural and augmented value of an attribute: f0 + f1 + f2, and that plus f3.
struct AttributeSums {
    int16_t natural = 0, augmented = 0;
};

// An attribute value must be there and carry at least four fields.
bool CheckAttribute(const ProfileFile& file, const char* key, std::string* error) {
    if (!file.Has("Attributes", key)) {
        *error = std::string("attribute ") + key + " is missing";
        return false;
    }
    const std::string_view value = file.View("Attributes", key);
    if (std::count(value.begin(), value.end(), '|') < 3) {
        *error = std::string("attribute ") + key + " has fewer than four fields";
        return false;
    }
    return true;
}

std::optional<AttributeSums> Sums(const ProfileFile& file, const char* key, std::string* error) {
    if (!CheckAttribute(file, key, error)) return std::nullopt;
    // The first four fields; CheckAttribute saw at least four.
    std::array<std::string_view, 4> fields;
    std::string_view rest = file.View("Attributes", key);
    for (std::string_view& field : fields) {
        const size_t bar = rest.find('|');
        field = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    double natural = LeadingNumber(fields[0]) + LeadingNumber(fields[1]) + LeadingNumber(fields[2]);
    auto n = ToInt16(natural);
    auto a = ToInt16(natural + LeadingNumber(fields[3]));
    if (!n || !a) {
        *error = std::string("attribute ") + key + " is outside -32768..32767";
        return std::nullopt;
    }
    return AttributeSums{*n, *a};
}

// The gear table as one read sees it: the columns it looked up are kept, so that a later
// read of the same file can tell whether the table still answers the same.
struct GearColumns {
    struct Used {
        int type;
        std::string_view name;  // one of the read's own column names
        int16_t index;
    };
    const GearTypeTable& gear;
    std::vector<Used> used;

    int16_t Index(int type, std::string_view name) {
        const int16_t index = ColumnIndex(gear, type, name);
        used.push_back({type, name, index});
        return index;
    }
};

std::string Column(GearColumns& gear, int type, const std::string& entry, std::string_view name) {
    return FieldValue(entry, gear.Index(type, name));
}

std::string Pad(std::string text, size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;  // a longer name is kept whole
}

// The fields of a row between TABs, laid out in one piece.
template <class Fields>
std::string JoinFields(const Fields& fields) {
    size_t size = 0;
    for (const auto& f : fields) size += f.size() + 1;
    std::string row;
    row.reserve(size);
    bool first = true;
    for (const auto& f : fields) {
        if (!first) row += '\t';
        first = false;
        row += f;
    }
    return row;
}
std::string Join(const std::vector<std::string>& fields) { return JoinFields(fields); }
std::string Join(std::initializer_list<std::string_view> fields) { return JoinFields(fields); }

const std::string kBlanks80(80, ' ');

// One gear entry into its row; false with `error` set for an entry of no known form.
bool AddGear(CharacterRead& read, GearColumns& gear, const std::string& entry, int number,
             std::string* error) {
    size_t tab = entry.find('\t');
    if (tab == std::string::npos) {
        *error = "gear entry Gear" + std::to_string(number) + " has no TAB";
        return false;
    }
    // The name before the first TAB; the type leads the field after it, up to a bar.
    const std::string_view after = std::string_view(entry).substr(tab + 1);
    const std::string_view typeField = after.substr(0, std::min(after.find('\t'), after.find('|')));
    double typeValue = RoundHalfEven(LeadingNumber(typeField));
    if (typeValue < 1 || typeValue > kMaxGearType) {
        *error = "gear entry Gear" + std::to_string(number) + " has type " +
                 PlainDecimal(typeValue) + ", outside 1 to 64";
        return false;
    }
    const int type = static_cast<int>(typeValue);
    const std::string name = Trim(std::string_view(entry).substr(0, tab));
    auto col = [&](std::string_view column) { return Column(gear, type, entry, column); };
    CharacterSheet& sheet = read.Sheet;

    std::string first, second, fourth, namePart = name + kBlanks80;
    switch (type) {
        case 1:
            first = col("Damage");
            second = col("Concealability") + "/" + col("Reach");
            break;
        case 2:
            first = col("Damage");
            second = col("Concealability") + "/" + col("Str.Min.");
            break;
        case 3:
            namePart += " " + col("Accessories");
            first = col("Damage");
            second = col("Concealability") + "/" + col("Mode");
            fourth = col("Ammunition");
            break;
        case 4:
            first = col("Damage");
            second = col("Intelligence") + "/" + col("Blast");
            fourth = col("Scatter");
            break;
        case 5:
            first = col("Damage");
            second = col("Concealability");
            break;
        case 6:
            first = col("Mount");
            second = col("Concealability") + "/" + col("Rating");
            break;
        case 8:
            read.ArmorList.push_back(
                Join({Pad(name, Contains(entry, "X:") ? 40 : 37), col("Concealability"),
                      col("Ballistic"), col("Impact"), col("Weight")}));
            return true;
        case 26:
            return true;  // not shown anywhere
        default:
            sheet.GearList.push_back(Join({namePart, col("Weight")}));
            return true;
    }
    sheet.WeaponList.push_back(Join({namePart, first, second, "", fourth, col("Weight")}));
    return true;
}

// The bone-lacing kind named by a cyberware entry; a later material test wins.
int BoneLaceKind(const std::string& entry, int kind) {
    // The array order decides when an entry names several materials: one with both "Tita" and
    // "Kevlar" ends as 1. An entry naming none keeps the kind passed in. The numbers index the six
    // weights in ReadFromProfile, so a new kind needs a weight there too.
    static const std::array<std::pair<const char*, int>, 5> materials = {
        {{"Cera", 4}, {"Tita", 5}, {"Alum", 3}, {"Plastic", 2}, {"Kevlar", 1}}};
    for (const auto& [material, k] : materials)
        if (Contains(entry, material)) kind = k;
    return kind;
}

// Only tests the range; the sheet keeps the pool as text, and ImportCharacter converts it again
// when it fills a player.
bool CheckPool(const std::string& text, const char* name, std::string* error) {
    if (ToInt16(LeadingNumber(text))) return true;
    *error = std::string(name) + " pool " + text + " is outside -32768..32767";
    return false;
}

// The whole read of one parsed file; the import hands in the file it has already opened.
std::optional<CharacterRead> ReadFromProfile(const ProfileFile& file, const std::string& path,
                                             GearColumns& gear, std::string* error) {
    CharacterRead read;
    CharacterSheet& sheet = read.Sheet;
    sheet.Path = path;

    std::array<std::string*, 10> attributes = {
        &sheet.Body,      &sheet.Quickness, &sheet.Strength, &sheet.Charisma, &sheet.Intelligence,
        &sheet.Willpower, &sheet.Essence,   &sheet.Magic,    &sheet.Reaction, &sheet.Initiative};
    for (size_t i = 0; i < kAttributeKeys.size(); ++i) {
        if (!CheckAttribute(file, kAttributeKeys[i], error)) return std::nullopt;
        *attributes[i] = FormatAttribute(file.Get("Attributes", kAttributeKeys[i]));
    }
    // The import turns initiative and reaction into record counts.
    if (!Sums(file, "Initiative", error) || !Sums(file, "Reaction", error)) return std::nullopt;

    sheet.RunMult = file.Get("Race", "RunMult");
    sheet.RaceName = file.Get("Race", "RaceName");
    if (file.Get("System", "Generator") == "Critters")
        sheet.Attacks = file.Get("Attributes", "Attacks");

    sheet.CombatPool = file.Get("Pools", "Combat");
    sheet.ControlPool = file.Get("Pools", "Control");
    sheet.HackingPool = file.Get("Pools", "Hacking");
    sheet.SpellPool = file.Get("Pools", "Spell");
    sheet.TaskPool = file.Get("Pools", "Task");
    sheet.CombatPoolMod = file.Get("Pools", "CombatPoolMod");
    sheet.KarmaPool = file.Get("Karma", "KarmaPool");
    sheet.SpellPool = file.Get("Magic", "DicePoolSpell");
    sheet.AstralPool = file.Get("Magic", "DicePoolAstral");
    // The import turns these into record counts.
    if (!CheckPool(sheet.CombatPool, "Combat", error) ||
        !CheckPool(sheet.SpellPool, "Spell", error) ||
        !CheckPool(sheet.AstralPool, "Astral", error) ||
        !CheckPool(sheet.KarmaPool, "Karma", error))
        return std::nullopt;

    sheet.WeaponList.push_back("Unarmed" + kBlanks80 + "\t(STR)M Stun\t\t\t\t");

    int number = 0;
    for (const std::string& entry : ReadList(file, "Gear", "Gear", 0))
        if (!AddGear(read, gear, entry, number++, error)) return std::nullopt;

    number = 0;
    for (const std::string& entry : ReadList(file, "Skills", "Skill", 0)) {
        size_t tab = entry.find('\t');
        size_t equals = entry.find('=');
        if (tab == std::string::npos || (equals != std::string::npos && equals < tab)) {
            *error = "skill entry Skill" + std::to_string(number) +
                     (tab == std::string::npos ? " has no TAB" : " has \"=\" before its TAB");
            return std::nullopt;
        }
        sheet.SkillList.push_back(entry.substr(0, equals));
        ++number;
    }

    sheet.EdgeList = ReadList(file, "Edges", "Edge", 0);
    for (const std::string& entry : ReadList(file, "Magic", "Spell", 0))
        sheet.MagicList.push_back("SPL: " + entry);
    for (const std::string& entry : ReadList(file, "Magic", "Power", 0)) {
        auto fields = SplitAt(entry, '\t');
        std::string rest;
        if (fields[0].size() > 27) {
            rest = fields[0].substr(27);
            fields[0].resize(27);
        }
        sheet.MagicList.push_back("ADP: " + Join(fields));
        if (!rest.empty()) sheet.MagicList.push_back("    " + rest);
    }
    for (const std::string& entry : ReadList(file, "Magic", "Geas", 1))
        sheet.MagicList.push_back("GEA: " + entry);

    // Vision: race and bioware give natural vision, cyberware then moves it to augmented.
    sheet.RaceDescList = ReadList(file, "Race", "RaceDesc", 1);
    for (const std::string& entry : sheet.RaceDescList) {
        if (Contains(entry, "Thermographic")) read.natThermographic = true;
        if (Contains(entry, "Low Light")) read.natLowLight = true;
    }
    for (const std::string& entry : ReadList(file, "Bioware", "Bio", 0)) {
        sheet.ImplantList.push_back("BIO: " + entry);
        if (Contains(entry, "Cat's Eyes")) read.natLowLight = true;
    }
    int laceKind = 0;
    for (const std::string& entry : ReadList(file, "Cyberware", "Cyber", 0)) {
        sheet.ImplantList.push_back("CYB: " + entry);
        if (Contains(entry, "Bone Lace")) laceKind = BoneLaceKind(entry, laceKind);
        if (Contains(entry, "Low-Light")) {
            read.augLowLight = true;
            read.natLowLight = false;
        }
        if (Contains(entry, "Thermographic")) {
            read.augThermographic = true;
            read.natThermographic = false;
        }
    }

    const std::string impact = file.Get("Attributes", "e_armor_impactArmorMod");
    const std::string ballistic = file.Get("Attributes", "e_armor_ballisticArmorMod");
    if (RoundHalfEven(LeadingNumber(ballistic)) != 0 || LeadingNumber(impact) > 0) {
        static const std::array<const char*, 6> weights = {"0", "5", "5", "10", "15", "15"};
        read.ArmorList.push_back(Join({" Cyber:Bone Lace" + std::string(25, ' '), "-", ballistic,
                                       impact, weights[laceKind]}));
    }

    sheet.ContactList = ReadList(file, "Contacts", "Contact", 0);

    auto totals = ComputeArmor(read.ArmorList, sheet, DefaultWornMarks(read.ArmorList, sheet));
    if (!totals) {
        *error = "the worn armor adds up to a value outside -32768..32767";
        return std::nullopt;
    }
    read.Armor = *totals;
    return read;
}

}  // namespace

std::optional<CharacterRead> ReadCharacterFile(const std::string& path, const GearTypeTable& gear,
                                               std::string* error) {
    std::string reason;
    if (!error) error = &reason;
    if (!FileExists(path)) {
        *error = "the file cannot be read";
        return std::nullopt;
    }
    GearColumns columns{gear, {}};
    return ReadFromProfile(*OpenProfile(path), path, columns, error);
}

// A name with a colon or an absolute path is used as it is; others are taken relative to sr3Dir.
// The resulting text is also what sheets and combatants are matched by, so the same file spelled
// in two ways counts as two.
std::string CharacterPath(const std::string& sr3Dir, const std::string& fileName) {
    if (fileName.find(':') != std::string::npos || IsAbsolutePath(fileName)) return fileName;
    return JoinPath(sr3Dir, fileName);
}

namespace {

int16_t FindSheet(const SheetTable& sheets, const std::string& path) {
    // SheetCount is the highest index in use, not a number of entries, hence the <=. Entries
    // marked Missing are passed over: they hold a path but no parsed data, so a later import of
    // that path reads the file.
    for (int i = 0; i <= sheets.SheetCount && i <= kMaxSheet; ++i)
        if (sheets.Sheets[i].Path == path && !sheets.Sheets[i].Missing)
            return static_cast<int16_t>(i);
    return -1;
}

// Where a newly read file goes: after the highest sheet in use, or, once all 50 entries have
// been used, into an entry that was freed when its last combatant left the roster.
int16_t NewSheetIndex(const SheetTable& sheets) {
    // With SheetCount at 7 the answer is 8, even if entry 3 is free; freed entries are searched
    // only once the top is reached. The search starts at 1 because 0 is the answer for a full
    // table.
    if (sheets.SheetCount < kMaxSheet) return static_cast<int16_t>(sheets.SheetCount + 1);
    for (int i = 1; i <= kMaxSheet; ++i)
        if (sheets.Sheets[i].Path.empty()) return static_cast<int16_t>(i);
    return 0;
}

// What only the first combatant read from a file receives: its armor rows and vision flags,
// its armor totals.
struct FirstRead {
    std::vector<std::string> ArmorList;
    bool natThermographic = false, natLowLight = false;
    bool augThermographic = false, augLowLight = false;
    ArmorTotals Armor;
};
FirstRead FirstOf(CharacterRead& read) {
    return {std::move(read.ArmorList), read.natThermographic, read.natLowLight,
            read.augThermographic,     read.augLowLight,      read.Armor};
}

void GiveFirstRead(Player& player, const FirstRead& read) {
    player.natThermographic = read.natThermographic;
    player.natLowLight = read.natLowLight;
    player.augThermographic = read.augThermographic;
    player.augLowLight = read.augLowLight;
    player.ArmorList = read.ArmorList;
    player.ArmorBAL = read.Armor.BAL;
    player.ArmorIMP = read.Armor.IMP;
    player.ArmorCPmod = read.Armor.CPmod;
    player.ArmorQCKmod = read.Armor.QCKmod;
}

const char* kSheetsFull = "all 50 character sheets are in use";

// The name a file gives its character: "(NF)" after it while the file is not finalized.
std::string CharacterName(const ProfileFile& file) {
    std::string name = file.Get("General", "CharName");
    if (file.Get("System", "Finalize") != "True") name += "(NF)";
    return name;
}

// The last good read of each file, while the cache keeps the same parse of it: a fight that
// is loaded again shares its sheets instead of reading them again.
struct ReadMemo {
    std::weak_ptr<const ProfileFile> file;
    std::vector<GearColumns::Used> columns;
    std::shared_ptr<const CharacterSheet> sheet;
    FirstRead first;
    AttributeSums initiative, reaction;  // the good read checked them
    std::string name;
};
std::unordered_map<std::string, ReadMemo>& Memos() {
    static std::unordered_map<std::string, ReadMemo> memos;
    return memos;
}
// The memo of this very parse of `path`, or nullptr.
const ReadMemo* MemoOf(const std::shared_ptr<const ProfileFile>& file, const std::string& path) {
    auto memo = Memos().find(path);
    return memo != Memos().end() && memo->second.file.lock() == file ? &memo->second : nullptr;
}

// The one parse of a character file into a sheet, in two steps so that the import can check
// everything before it changes anything. First: the sheet already read from `path`, or a
// fresh read (of `file` when the caller has opened it) with room for it.
struct SheetStep {
    int16_t found = -1;
    std::shared_ptr<const CharacterSheet> sheet;  // a fresh read's, held with its memo
    const FirstRead* memoFirst = nullptr;         // the rest of it: the memo's,
    std::optional<FirstRead> first;               // or its own
    const CharacterSheet& Sheet(const SheetTable& sheets) const {
        return sheet ? *sheet : sheets.Sheets[found];
    }
};

// A read of an opened file into `step`: the memo's when it was read from this very parse and
// the gear table still gives every column it used.
bool ReadOpened(const std::shared_ptr<const ProfileFile>& file, const std::string& path,
                const GearTypeTable& gear, const ReadMemo* memo, SheetStep& step,
                std::string* error) {
    if (memo) {
        bool same = true;
        for (const GearColumns::Used& u : memo->columns)
            if (ColumnIndex(gear, u.type, u.name) != u.index) same = false;
        if (same) {
            step.sheet = memo->sheet;
            step.memoFirst = &memo->first;
            return true;
        }
    }
    GearColumns columns{gear, {}};
    auto read = ReadFromProfile(*file, path, columns, error);
    if (!read) return false;
    ReadMemo& kept = Memos()[path];
    kept = ReadMemo{file,
                    std::move(columns.used),
                    std::make_shared<CharacterSheet>(std::move(read->Sheet)),
                    FirstOf(*read),
                    *Sums(*file, "Initiative", error),
                    *Sums(*file, "Reaction", error),
                    CharacterName(*file)};
    step.sheet = kept.sheet;
    step.memoFirst = &kept.first;
    return true;
}

// The initiative and reaction sums of an opened file: the memo's when it holds a good read of
// this very parse, which checked them.
struct InitiativeSums {
    AttributeSums initiative, reaction;
};
std::optional<InitiativeSums> OpenedSums(const ProfileFile& file, const ReadMemo* memo,
                                         std::string* error) {
    if (memo) return InitiativeSums{memo->initiative, memo->reaction};
    auto initiative = Sums(file, "Initiative", error);
    if (!initiative) return std::nullopt;
    auto reaction = Sums(file, "Reaction", error);
    if (!reaction) return std::nullopt;
    return InitiativeSums{*initiative, *reaction};
}

std::optional<SheetStep> ReadSheet(const SheetTable& sheets, const GearTypeTable& gear,
                                   const std::string& path,
                                   const std::shared_ptr<const ProfileFile>& file,
                                   const ReadMemo* memo, std::string* error) {
    SheetStep step;
    step.found = FindSheet(sheets, path);
    if (step.found >= 0) return step;
    if (NewSheetIndex(sheets) == 0) {
        *error = kSheetsFull;
        return std::nullopt;
    }
    if (file) {
        if (!ReadOpened(file, path, gear, memo, step, error)) return std::nullopt;
        return step;
    }
    auto read = ReadCharacterFile(path, gear, error);
    if (!read) return std::nullopt;
    step.sheet = std::make_shared<CharacterSheet>(std::move(read->Sheet));
    step.first = FirstOf(*read);
    return step;
}

// Second: a fresh read goes into its new sheet and gives `player` what only the first
// combatant of a file receives. Returns the sheet's index.
int16_t StoreSheet(SheetTable& sheets, SheetStep& step, Player& player) {
    if (!step.sheet) return step.found;
    const int16_t index = NewSheetIndex(sheets);
    GiveFirstRead(player, step.first ? *step.first : *step.memoFirst);
    sheets.Sheets.Share(static_cast<size_t>(index), std::move(step.sheet));
    sheets.SheetCount = std::max(sheets.SheetCount, index);
    return index;
}

}  // namespace

int16_t ParseCharacter(SheetTable& sheets, const GearTypeTable& gear, const std::string& path,
                       Player& player, std::string* error) {
    std::string reason;
    if (!error) error = &reason;
    auto step = ReadSheet(sheets, gear, path, nullptr, nullptr, error);
    return step ? StoreSheet(sheets, *step, player) : 0;
}

int16_t ImportCharacter(Roster& roster, OrderTable& order, SheetTable& sheets,
                        const ReferenceTables& tables, const Settings& settings,
                        const std::string& fileName, Prompter& prompter, UniformSource& random) {
    const std::string path = CharacterPath(settings.SR3Dir, fileName);
    const auto profile = OpenProfileIfFile(path);
    return ImportOpenedCharacter(roster, order, sheets, tables, path, profile, prompter, random);
}

int16_t ImportOpenedCharacter(Roster& roster, OrderTable& order, SheetTable& sheets,
                              const ReferenceTables& tables, const std::string& path,
                              const std::shared_ptr<const ProfileFile>& opened, Prompter& prompter,
                              UniformSource& random, int16_t sameFile) {
    auto refuse = [&](const std::string& why) -> int16_t {
        prompter.Message("Cannot import " + MessageText(path) + ": " + why + ".");
        return 0;
    };

    const int16_t slot = FirstFreeSlot(roster);
    if (slot == 0) return refuse("the roster is full (100 combatants)");

    // Everything is read and checked before the roster, the order table or the sheets
    // change, so a refused file leaves them exactly as they were.
    std::string error;
    if (!opened) return refuse("the file cannot be read");
    const ProfileFile& file = *opened;
    const ReadMemo* memo = MemoOf(opened, path);
    auto sums = OpenedSums(file, memo, &error);
    if (!sums) return refuse(error);
    const AttributeSums* initiative = &sums->initiative;
    const AttributeSums* reaction = &sums->reaction;

    auto step = ReadSheet(sheets, tables.Gear, path, opened, memo, &error);
    if (!step) return refuse(error);
    const CharacterSheet& sheet = step->Sheet(sheets);

    // A new combatant starts blank: nothing of the slot's earlier holder carries over.
    Player player;
    auto asCount = [](const std::string& text) { return ToInt16(LeadingNumber(text)); };
    auto kp = asCount(sheet.KarmaPool);
    auto as = asCount(sheet.AstralPool);
    auto cp = asCount(sheet.CombatPool);
    auto sp = ToInt16(LeadingNumber(sheet.SpellPool) - player.SD);
    if (!kp || !as || !cp || !sp) return refuse("a pool is outside -32768..32767");

    const int16_t duplicates = sameFile >= 0 ? sameFile : CountByFilename(roster, path);
    player.Name = memo ? memo->name : CharacterName(file);
    // A nameless combatant would hold a slot and a sheet while the roster counts it as free.
    if (player.Name.empty()) return refuse("the file names no character (CharName is empty)");
    if (duplicates > 0) player.Name += "::" + std::to_string(duplicates);
    player.CurInitMode = 0;
    player.CurInitNatural = initiative->natural;
    player.CurInitAugmented = initiative->augmented;
    player.CurReactNatural = reaction->natural;
    player.CurReactAugmented = reaction->augmented;
    player.CurDamPhysical = 0;
    player.CurDamStun = 0;
    player.DamCode = "00";
    player.TNDamMod = 0;
    player.RRSLT = RollInitiative(player, random);
    player.Random = RandomInt(1000, random);
    player.Filename = path;
    player.NotesText = "Notes";
    // Only the first combatant read from a file gets its vision and armor rows.
    player.natThermographic = player.natLowLight = false;
    player.augThermographic = player.augLowLight = false;
    player.KP = *kp;
    player.AS = *as;
    player.CP = *cp;
    player.SP = *sp;

    player.SheetIndex = StoreSheet(sheets, *step, player);
    roster.InfoCnt = sheets.SheetCount;
    roster.Players[slot] = std::move(player);
    AddToOrder(order, slot);
    roster.CurrentPCpointer = slot;
    return slot;
}

int16_t AddWithoutFile(Roster& roster, OrderTable& order, SheetTable& sheets,
                       const std::string& path, const std::string& name, std::string* error) {
    const int16_t slot = FirstFreeSlot(roster);
    if (slot == 0) {
        *error = "the roster is full (100 combatants)";
        return 0;
    }
    const int16_t index = NewSheetIndex(sheets);
    if (index == 0) {
        *error = kSheetsFull;
        return 0;
    }
    sheets.Sheets.Reset(static_cast<size_t>(index));
    CharacterSheet& sheet = sheets.Sheets[index];
    sheet.Path = path;
    sheet.Missing = true;
    sheets.SheetCount = std::max(sheets.SheetCount, index);
    Player player;
    player.Name = name;
    player.Filename = path;
    player.DamCode = "00";
    player.NotesText = "Notes";
    player.SheetIndex = index;
    roster.InfoCnt = sheets.SheetCount;
    roster.Players[slot] = std::move(player);
    AddToOrder(order, slot);
    roster.CurrentPCpointer = slot;
    return slot;
}

}  // namespace tw
