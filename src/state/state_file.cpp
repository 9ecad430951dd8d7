#include "state/state_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/dialog_folders.h"
#include "core/escaping.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/settings.h"
#include "import/character_file.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"
#include "initiative/combat_table.h"
#include "initiative/initiative.h"
#include "state/notes.h"

namespace tw {

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be visible in this source file alone.
const char* const kStateSaveTitle = "Save State File";
const char* const kStateOpenTitle = "Open State File";
const char* const kStateFilter = "State File (*.srt)|*.srt";

namespace {

constexpr const char* kSystem = "SystemState";
constexpr const char* kCharacterFilter = "SR3 Files (*.sr3)|*.sr3";

// One line per key in the forms of the file.
class Writer {
public:
    void Section(const std::string& name) { Line("[" + name + "]"); }
    void Number(const char* key, double value) { Line(std::string(key) + "=" + FreeNumber(value)); }
    void Number(const std::string& key, double value) { Number(key.c_str(), value); }
    void Strict(const char* key, double value) { Number(key, value); }
    void Flag(const char* key, bool value) { Line(std::string(key) + (value ? "=1" : "=0")); }
    void Text(const char* key, const std::string& value) { Line(std::string(key) + "=" + value); }
    // EncodeSR3 here and DecodeSR3 in SlotReader::Escaped form a pair: a key moved between Text
    // and Escaped in SlotKeys changes on both sides at once, but files already saved would be read
    // differently.
    void Escaped(const char* key, const std::string& value) { Text(key, EncodeSR3(value)); }
    // Moves the buffer out, so this has to be the last call on a Writer.
    std::string Take() { return std::move(bytes_); }

private:
    void Line(const std::string& line) {
        bytes_ += line;
        bytes_ += "\r\n";
    }
    std::string bytes_;
};

// A history slot as the file's section number: the end marker and empty entries as they are.
int16_t SlotToSection(int16_t slot, int16_t pass, const std::map<int, int>& sectionOf) {
    // The marker counts as such only together with pass 0; with another pass value the same number
    // is looked up like a slot.
    if (slot == kEndOfTurnMarker && pass == 0) return slot;
    // With slots 2 and 5 in use as sections 1 and 2, slot 5 is written as 2, while slot 3, which
    // has no section, is written as 0.
    auto it = sectionOf.find(slot);
    return it == sectionOf.end() ? 0 : static_cast<int16_t>(it->second);
}

// The keys of a combatant's section after Name and Filename, in the file's order: one list
// for the writer and the reader. Strict keys are written as numbers; read back, a missing or
// non-numeric one is reported and the imported value kept.
template <class Io, class P>
void SlotKeys(Io& io, P& p) {
    // P is const Player for the writer and Player for the reader. The type of a field picks the
    // reader's Number overload and with it the range check, so changing a field's type in Player
    // also changes what is accepted here.
    io.Flag("Delay", p.Delay);
    io.Flag("inactive", p.inactive);
    io.Flag("SetGreen", p.SetGreen);
    io.Number("roundcnt", p.roundcnt);
    io.Number("CurInitMode", p.CurInitMode);
    io.Number("CurInitNatural", p.CurInitNatural);
    io.Number("CurInitAugmented", p.CurInitAugmented);
    io.Number("CurReactNatural", p.CurReactNatural);
    io.Number("CurReactAugmented", p.CurReactAugmented);
    io.Number("CurDamPhysical", p.CurDamPhysical);
    io.Number("CurDamStun", p.CurDamStun);
    io.Number("CurDamOver", p.CurDamOver);
    io.Number("TNDamMod", p.TNDamMod);
    io.Escaped("PrimHand", p.PrimHand);
    io.Escaped("PrimAmmo", p.PrimAmmo);
    io.Escaped("SecHand", p.SecHand);
    io.Escaped("SecAmmo", p.SecAmmo);
    io.Text("PrimWeapStatDamage", p.PrimWeapStatDamage);
    io.Text("PrimWeapStatCclrch", p.PrimWeapStatCclrch);
    io.Text("PrimWeapStatRng1", p.PrimWeapStatRng1);
    io.Text("PrimWeapStatRng2", p.PrimWeapStatRng2);
    io.Text("PrimWeapStatRng3", p.PrimWeapStatRng3);
    io.Text("PrimWeapStatRng4", p.PrimWeapStatRng4);
    io.Text("PrimWeapStatAmmo", p.PrimWeapStatAmmo);
    io.Text("SecWeapStatDamage", p.SecWeapStatDamage);
    io.Text("SecWeapStatCclrch", p.SecWeapStatCclrch);
    io.Text("SecWeapStatRng1", p.SecWeapStatRng1);
    io.Text("SecWeapStatRng2", p.SecWeapStatRng2);
    io.Text("SecWeapStatRng3", p.SecWeapStatRng3);
    io.Text("SecWeapStatRng4", p.SecWeapStatRng4);
    io.Text("SecWeapStatAmmo", p.SecWeapStatAmmo);
    io.Number("RRSLT", p.RRSLT);
    io.Number("FRSLT", p.FRSLT);
    io.Number("Random", p.Random);
    io.Number("PhaseNum", p.PhaseNum);
    io.Number("lastTab", p.lastTab);
    io.Escaped("Skill", p.Skill);
    io.Text("LastWeight", p.LastWeight);
    io.Flag("TurnDone", p.TurnDone);
    io.Escaped("Race", p.Race);
    io.Escaped("TBTTPrim", p.TBTTPrim);
    io.Escaped("RCPrim", p.RCPrim);
    io.Escaped("GyroPrim", p.GyroPrim);
    io.Escaped("URCPrim", p.URCPrim);
    io.Strict("SmLPrim", p.SmLPrim);
    io.Strict("LaserPrim", p.LaserPrim);
    io.Strict("SmtGogPrim", p.SmtGogPrim);
    io.Escaped("TBTTSec", p.TBTTSec);
    io.Escaped("RCSec", p.RCSec);
    io.Escaped("GyroSec", p.GyroSec);
    io.Escaped("URCSec", p.URCSec);
    io.Strict("SmLSec", p.SmLSec);
    io.Strict("LaserSec", p.LaserSec);
    io.Strict("SmtGogSec", p.SmtGogSec);
    io.Strict("TwoGuns", p.TwoGuns);
    io.Strict("PainResistance", p.PainResistance);
    io.Strict("ArmorCPmod", p.ArmorCPmod);
    io.Strict("ArmorQCKmod", p.ArmorQCKmod);
    io.Strict("ArmorBAL", p.ArmorBAL);
    io.Strict("ArmorIMP", p.ArmorIMP);
    io.Escaped("SkillPrimaryName", p.SkillPrimaryName);
    io.Strict("SkillPrimaryValue", p.SkillPrimaryValue);
    io.Escaped("SkillSecondaryName", p.SkillSecondaryName);
    io.Strict("SkillSecondaryValue", p.SkillSecondaryValue);
    io.Escaped("SkillUnarmedName", p.SkillUnarmedName);
    io.Strict("SkillUnarmedValue", p.SkillUnarmedValue);
    io.Escaped("SkillLastName", p.SkillLastName);
    io.Strict("SkillLastValue", p.SkillLastValue);
    io.Strict("SkillWeapType", p.SkillWeapType);
    io.Text("NoteFileName", p.NoteFileName);
    io.Flag("natThermographic", p.natThermographic);
    io.Flag("natLowLight", p.natLowLight);
    io.Flag("augThermographic", p.augThermographic);
    io.Flag("augLowLight", p.augLowLight);
    io.Strict("CP", p.CP);
    io.Strict("SP", p.SP);
    io.Strict("SD", p.SD);
    io.Strict("AS", p.AS);
    io.Strict("KP", p.KP);
}

// A name is one line of the file and comes back through NameFromFile. A TAB is carried as
// "~"; what the file cannot carry in a name, a line break or a "~" of its own, is written as
// a blank or a "-". "^" and the grave accent (an apostrophe in many names) stay as they are.
std::string NameForFile(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Drops the CR of a CR LF pair, so that the pair becomes one blank instead of two.
        if (c == '\r' && i + 1 < name.size() && name[i + 1] == '\n') continue;
        // A name "a~b", TAB, "c" is written as "a-b~c": its own "~" has to give way because "~" in
        // the file stands for the TAB.
        out += c == '\t' ? '~' : c == '\r' || c == '\n' ? ' ' : c == '~' ? '-' : c;
    }
    return out;
}

// A saved name: "_" reads as a blank and "~" as a TAB, as the files have always carried
// them; no character of a name becomes a line break.
std::string NameFromFile(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == '_')
            c = ' ';
        else if (c == '~')
            c = '\t';
    }
    return out;
}

void WriteSlot(Writer& w, const Player& p) {
    w.Text("Name", NameForFile(p.Name));
    w.Text("Filename", p.Filename);
    SlotKeys(w, p);
    // An extra key that older readers pass over; a fight with nobody hidden writes none.
    if (p.HideBoard) w.Flag("HideBoard", true);
    if (p.HideConditions) w.Flag("HideConditions", true);
    // The effects likewise: a count, then each effect's name, count, unit and board mark.
    if (p.Effects.empty()) return;
    w.Text("Effects", std::to_string(p.Effects.size()));
    for (size_t i = 0; i < p.Effects.size(); ++i) {
        const Effect& e = p.Effects[i];
        const std::string key = "Effect" + std::to_string(i + 1);
        w.Escaped((key + "Name").c_str(), e.Name);
        w.Text((key + "Count").c_str(), std::to_string(e.Count));
        w.Flag((key + "Turns").c_str(), e.Turns);
        w.Flag((key + "Board").c_str(), e.Board);
    }
}

// A whole number of one to four digits, maybe after a "-", and nothing else: most values of
// the file. The general rules read it the same (a number as a whole, its leading number), so
// it is read without them.
bool PlainWhole(std::string_view v, int& out) {
    const bool negative = !v.empty() && v.front() == '-';
    const size_t digits = v.size() - (negative ? 1 : 0);
    if (digits == 0 || digits > 4) return false;
    int n = 0;
    for (size_t i = negative ? 1 : 0; i < v.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(v[i]) - unsigned{'0'};
        if (d > 9) return false;
        n = n * 10 + static_cast<int>(d);
    }
    out = negative ? -n : n;
    return true;
}

// The key names a combatant's section carries after Name and Filename, in the file's order.
struct KeyNames {
    std::vector<std::string_view> names;
    template <class T>
    void Note(const char* key, const T&) {
        names.emplace_back(key);
    }
    template <class T>
    void Flag(const char* key, const T& v) {
        Note(key, v);
    }
    template <class T>
    void Number(const char* key, const T& v) {
        Note(key, v);
    }
    template <class T>
    void Strict(const char* key, const T& v) {
        Note(key, v);
    }
    template <class T>
    void Text(const char* key, const T& v) {
        Note(key, v);
    }
    template <class T>
    void Escaped(const char* key, const T& v) {
        Note(key, v);
    }
};
const std::vector<std::string_view>& SlotKeyNames() {
    static const std::vector<std::string_view> names = [] {
        KeyNames k;
        const Player blank;
        SlotKeys(k, blank);
        return k.names;
    }();
    return names;
}

// The state file's text, answered as the general profile reader answers it. A file laid out
// as this program writes it ([SystemState], then [Slot1], [Slot2], ... each with its keys in
// the written order, so no name is there twice) is read in one pass over the text into its
// keys in file order; any other layout goes through the general reader.
class StateText {
public:
    // A key of a laid-out text as places in it, small as a file holds thousands: the name
    // starts the line, and the value starts `skip` bytes after the "=".
    struct Pair {
        uint32_t at;
        uint16_t valueSize;
        uint8_t nameSize, skip;
    };
    struct Section {
        std::string_view name;
        size_t begin, end;  // its keys in pairs_
        bool slot;          // a combatant's: the written list, then the keys only some write
    };

    explicit StateText(std::string&& bytes) : text_(std::move(bytes)) {
        if (!ReadLaidOut()) {
            sections_.clear();
            pairs_.clear();
            general_.emplace(ProfileFile::ParseOwned(std::move(text_)));
        }
    }

    // One section's keys, asked for mostly in the file's order.
    class Keys {
    public:
        std::optional<std::string_view> Find(std::string_view key) {
            if (general_) return general_->Find(key);
            // Where the last one ended, or one further (Filename after Name).
            for (const Pair* p : {next_, next_ + 1})
                if (p < end_ && NameOf(*p) == key) return Take(p);
            const Pair* from = begin_;
            if (slot_) {
                // Each key of the written list is at its own place; any other can only be
                // among the ones after them.
                if (std::optional<size_t> at = SlotKeyPlace(key)) return Take(begin_ + *at);
                from = begin_ + SlotKeyCount();
            }
            for (const Pair* p = from; p < end_; ++p)
                if (IEquals(NameOf(*p), key)) return Take(p);
            return std::nullopt;
        }
        std::string_view Get(std::string_view key) {
            return Find(key).value_or(std::string_view());
        }
        // The key at `place` of the written list (Name, Filename, SlotKeys): in a laid-out
        // combatant's section that place holds it.
        std::optional<std::string_view> Listed(size_t place, std::string_view key) {
            if (!slot_) return Find(key);
            return Take(begin_ + place);
        }

    private:
        friend class StateText;
        std::string_view NameOf(const Pair& p) const { return {text_ + p.at, p.nameSize}; }
        std::string_view ValueOf(const Pair& p) const {
            return {text_ + p.at + p.nameSize + 1 + p.skip, p.valueSize};
        }
        std::string_view Take(const Pair* p) {
            next_ = p + 1;
            return ValueOf(*p);
        }
        std::optional<ProfileFile::SectionReader> general_;
        const char* text_ = nullptr;
        const Pair *begin_ = nullptr, *end_ = nullptr, *next_ = nullptr;
        bool slot_ = false;
    };

    Keys SectionKeys(std::string_view section) const {
        Keys k;
        if (general_) {
            k.general_.emplace(general_->Section(section));
        } else if (const Section* s = Find(section)) {
            k.text_ = text_.data();
            k.begin_ = k.next_ = pairs_.data() + s->begin;
            k.end_ = pairs_.data() + s->end;
            k.slot_ = s->slot;
        }
        return k;
    }
    std::string_view View(std::string_view section, std::string_view key) const {
        return SectionKeys(section).Get(key);
    }
    std::string Get(std::string_view section, std::string_view key) const {
        return std::string(View(section, key));
    }
    bool Has(std::string_view section, std::string_view key) const {
        return SectionKeys(section).Find(key).has_value();
    }

private:
    // The keys every combatant's section starts with: Name, Filename, then SlotKeys.
    static const std::vector<std::string>& SlotKeysWritten() {
        static const std::vector<std::string> keys = [] {
            std::vector<std::string> keys{"Name", "Filename"};
            for (std::string_view key : SlotKeyNames()) keys.emplace_back(key);
            return keys;
        }();
        return keys;
    }
    static size_t SlotKeyCount() { return SlotKeysWritten().size(); }
    // The place of a key of that list, found as the general reader finds names (the first
    // of a name written twice in any case).
    static std::optional<size_t> SlotKeyPlace(std::string_view key) {
        // The lengths of the list's names by their first letter: most other keys are told
        // from them without a look-up.
        static const std::array<uint64_t, 256> lengths = [] {
            std::array<uint64_t, 256> lengths{};
            for (const std::string& name : SlotKeysWritten())
                lengths[FoldedByte(name[0])] |= uint64_t{1} << (name.size() & 63);
            return lengths;
        }();
        if (key.empty() || !(lengths[FoldedByte(key[0])] >> (key.size() & 63) & 1))
            return std::nullopt;
        static const std::unordered_map<std::string, size_t> places = [] {
            std::unordered_map<std::string, size_t> places;
            const std::vector<std::string>& keys = SlotKeysWritten();
            for (size_t i = 0; i < keys.size(); ++i) places.emplace(Folded(keys[i]), i);
            return places;
        }();
        auto it = places.find(Folded(key));
        if (it == places.end()) return std::nullopt;
        return it->second;
    }
    static unsigned char FoldedByte(char c) {
        return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    static std::string Folded(std::string_view name) {
        std::string folded(name);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }

    // The sections are asked for in the file's order too.
    const Section* Find(std::string_view name) const {
        for (size_t i : {hint_, hint_ + 1})
            if (i < sections_.size() && sections_[i].name == name) return &sections_[(hint_ = i)];
        for (size_t i = 0; i < sections_.size(); ++i)
            if (IEquals(sections_[i].name, name)) return &sections_[(hint_ = i)];
        return nullptr;
    }

    // The text a line at a time, each line matched against the one the writer puts there.
    struct Scan {
        std::string_view text;
        size_t pos = 0;
        bool AtEnd() const { return pos == text.size(); }
        // Past the line's end: CR LF, or the end of the text.
        bool EndLine(size_t end) {
            if (end == text.size()) {
                pos = end;
                return true;
            }
            if (text[end] != '\r' || end + 1 == text.size() || text[end + 1] != '\n') return false;
            pos = end + 2;
            return true;
        }
        // "[name]" as the whole line; `name` is how the general reader names it.
        bool Header(std::string_view bracketed, std::string_view& name) {
            if (!At(bracketed)) return false;
            name = text.substr(pos + 1, bracketed.size() - 2);
            return EndLine(pos + bracketed.size());
        }
        // Whether the text at `pos` starts with `part`; a word at a time, the last word laid
        // over the one before, as the names are short.
        bool At(std::string_view part) const {
            const size_t n = part.size();
            if (text.size() - pos < n) return false;
            const char* a = text.data() + pos;
            const char* b = part.data();
            auto same = [&](size_t at, auto word) {
                decltype(word) x, y;
                std::memcpy(&x, a + at, sizeof x);
                std::memcpy(&y, b + at, sizeof y);
                return x == y;
            };
            if (n >= 8) {
                for (size_t at = 0; at + 8 < n; at += 8)
                    if (!same(at, uint64_t{})) return false;
                return same(n - 8, uint64_t{});
            }
            if (n >= 4) return same(0, uint32_t{}) && same(n - 4, uint32_t{});
            for (size_t i = 0; i < n; ++i)
                if (a[i] != b[i]) return false;
            return true;
        }
        // "key=value" with the key written so: the key and the value as the general reader
        // gives them (blanks and enclosing quotes dropped, cut to 4,095). A line a pair cannot
        // hold (a text past 4 GB, a name or a run of blanks past 255) is left to that reader.
        bool Key(std::string_view keyEquals, std::vector<Pair>& pairs) {
            if (!At(keyEquals)) return false;
            const size_t start = pos + keyEquals.size();
            const size_t end = ProfileLineEnd(text, start);
            size_t from = start, to = end;
            auto blank = [](char c) { return c == ' ' || c == '\t'; };
            while (from < to && blank(text[from])) ++from;
            while (to > from && blank(text[to - 1])) --to;
            if (to - from >= 2 && ((text[from] == '"' && text[to - 1] == '"') ||
                                   (text[from] == '\'' && text[to - 1] == '\''))) {
                ++from;
                --to;
            }
            to = std::min(to, from + kProfileValueLimit);
            if (end > std::numeric_limits<uint32_t>::max() || keyEquals.size() > 256 ||
                from - start > 255)
                return false;
            const uint32_t at = static_cast<uint32_t>(pos);
            if (!EndLine(end)) return false;
            // Built in place: a pair written in parts and read back whole would stall.
            pairs.push_back({at, static_cast<uint16_t>(to - from),
                             static_cast<uint8_t>(keyEquals.size() - 1),
                             static_cast<uint8_t>(from - start)});
            return true;
        }
    };

    // Whether the text is laid out as written, each name once; its keys are read meanwhile.
    bool ReadLaidOut() {
        static const std::vector<std::string> systemKeys = [] {
            std::vector<std::string> keys;
            for (const char* key :
                 {"NumPlayers", "InfoCnt", "InitPhase", "RoundCount", "CurrentPCpointer",
                  "PhaseCnt", "SeqNum", "TurnNum", "LTurn", "grenadeCnt"})
                keys.push_back(std::string(key) + "=");
            return keys;
        }();
        static const std::vector<std::string> slotKeys = [] {
            std::vector<std::string> keys;
            for (const std::string& key : SlotKeysWritten()) keys.push_back(key + "=");
            return keys;
        }();
        // Room for lines of 12 bytes, shorter than most the program writes.
        pairs_.reserve(text_.size() / 12 + 16);
        Scan scan{text_};
        auto take = [&](std::string_view keyEquals) { return scan.Key(keyEquals, pairs_); };
        std::string_view name;
        if (!scan.Header("[SystemState]", name)) return false;
        sections_.push_back({name, 0, 0, false});
        for (const std::string& key : systemKeys)
            if (!take(key)) return false;
        for (int i = 0; i <= kHistoryLast; ++i) {
            const std::string turn = "Turn" + std::to_string(i) + "=";
            if (!take(turn)) break;
            if (!take("2" + turn)) return false;
        }
        if (!take("CurGreen=") || !take("lastGreen=")) return false;
        sections_.back().end = pairs_.size();
        for (size_t k = 1; !scan.AtEnd(); ++k) {
            if (!scan.Header("[Slot" + std::to_string(k) + "]", name)) return false;
            sections_.push_back({name, pairs_.size(), 0, true});
            for (const std::string& key : slotKeys)
                if (!take(key)) return false;
            take("HideBoard=");
            take("HideConditions=");
            if (take("Effects="))
                for (int i = 1; !scan.AtEnd() && scan.text[scan.pos] != '['; ++i) {
                    const std::string key = "Effect" + std::to_string(i);
                    if (!take(key + "Name=") || !take(key + "Count=") || !take(key + "Turns=") ||
                        !take(key + "Board="))
                        return false;
                }
            sections_.back().end = pairs_.size();
            if (!scan.AtEnd() && scan.text[scan.pos] != '[') return false;
        }
        return true;
    }

    std::string text_;
    std::vector<Section> sections_;
    std::vector<Pair> pairs_;
    mutable size_t hint_ = 0;
    std::optional<ProfileFile> general_;
};

// Reads one section's keys into a record, collecting what could not be read.
class SlotReader {
public:
    SlotReader(const StateText& file, std::string section, std::vector<std::string>& problems)
        : keys_(file.SectionKeys(section)), section_(std::move(section)), problems_(problems) {}

    // The keys are asked for in the order they are written, so each is found where the last
    // one ended; those of the written list by their place.
    std::string_view Raw(std::string_view key) const {
        return Look(key).value_or(std::string_view());
    }
    template <class P>
    void Listed(P& p) const {
        place_ = 2;  // after Name and Filename
        SlotKeys(*this, p);
        place_.reset();
    }
    void Text(std::string_view key, std::string& field) const { field.assign(Raw(key)); }
    void Escaped(std::string_view key, std::string& field) const { DecodeSR3Into(Raw(key), field); }
    void Flag(std::string_view key, bool& field) const {
        const std::string_view v = Raw(key);
        int n = 0;
        field = PlainWhole(v, n) ? n == 1 : IsNumeric(v) && LeadingNumber(v) == 1.0;
    }
    // A leading number (0 when none); a value beyond the field keeps the old one.
    void Number(std::string_view key, int16_t& field) const {
        const std::string_view v = Raw(key);
        int plain = 0;
        if (PlainWhole(v, plain)) {
            field = static_cast<int16_t>(plain);
        } else if (auto n = ToInt16(LeadingNumber(v))) {
            field = *n;
        } else {
            Problem(key, "is outside -32768..32767 (" + Trim(v) + ")");
        }
    }
    void Number(std::string_view key, int32_t& field) const {
        const std::string_view v = Raw(key);
        int plain = 0;
        if (PlainWhole(v, plain)) {
            field = plain;
            return;
        }
        double n = RoundHalfEven(LeadingNumber(v));
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            Problem(key, "is out of range (" + Trim(v) + ")");
        else
            field = static_cast<int32_t>(n);
    }
    // A strict number: missing or not a number is a read error; the field keeps its value.
    void Strict(std::string_view key, int16_t& field) const {
        const std::optional<std::string_view> found = Look(key);
        if (!found) return Problem(key, "is missing");
        const std::string_view v = *found;
        int plain = 0;
        if (PlainWhole(v, plain)) {
            field = static_cast<int16_t>(plain);
            return;
        }
        if (!IsNumeric(v)) return Problem(key, "is not a number (" + Trim(v) + ")");
        if (auto n = ToInt16(LeadingNumber(v)))
            field = *n;
        else
            Problem(key, "is outside -32768..32767 (" + Trim(v) + ")");
    }
    void Problem(std::string_view key, const std::string& what) const {
        problems_.push_back(section_ + ": " + std::string(key) + " " + what +
                            "; the imported value is kept.");
    }

private:
    std::optional<std::string_view> Look(std::string_view key) const {
        return place_ ? keys_.Listed((*place_)++, key) : keys_.Find(key);
    }
    mutable StateText::Keys keys_;
    mutable std::optional<size_t> place_;
    std::string section_;
    std::vector<std::string>& problems_;
};

// The effects a section holds; one that cannot be read is reported and left out.
void ReadEffects(const SlotReader& r, Player& p) {
    const std::string countText(r.Raw("Effects"));
    if (Trim(countText).empty()) return;
    const double n = LeadingNumber(countText);
    if (!IsNumeric(Trim(countText)) || n < 0 || n > 99) {
        r.Problem("Effects", "is not a count 0..99 (" + Trim(countText) + "); no effects read");
        return;
    }
    p.Effects.clear();
    for (int i = 1; i <= static_cast<int>(n); ++i) {
        const std::string key = "Effect" + std::to_string(i);
        Effect e;
        r.Escaped(key + "Name", e.Name);
        const std::string count(r.Raw(key + "Count"));
        const double c = LeadingNumber(count);
        if (e.Name.empty() || !IsNumeric(Trim(count)) || c < 1 || c > 99) {
            r.Problem(key, "cannot be read; left out");
            continue;
        }
        e.Count = static_cast<int16_t>(c);
        r.Flag(key + "Turns", e.Turns);
        r.Flag(key + "Board", e.Board);
        p.Effects.push_back(std::move(e));
    }
}

void ReadSlot(const SlotReader& r, Player& p) {
    std::string name = NameFromFile(std::string(r.Raw("Name")));
    // An empty name would make the slot look free while it holds a sheet.
    if (name.empty())
        r.Problem("Name", "is empty");
    else
        p.Name = std::move(name);
    r.Listed(p);
    r.Flag("HideBoard", p.HideBoard);
    r.Flag("HideConditions", p.HideConditions);
    ReadEffects(r, p);
}

// The section's values on top of the imported record, then the notes of its note file.
void LoadSlotValues(const SlotReader& r, Player& p, const std::string& section,
                    std::vector<std::string>& problems) {
    // This has to come first, since NoteFileName is itself one of the values read from the
    // section. When it is empty, NotesText stays as it was.
    ReadSlot(r, p);
    if (p.NoteFileName.empty()) return;
    ReadFailure why = ReadFailure::None;
    if (auto notes = ReadNoteFile(p.NoteFileName, &why))
        p.NotesText = *notes;
    else
        problems.push_back(section + ": the note file " + MessageText(p.NoteFileName) +
                           " cannot be read (" + ReadFailureText(why) +
                           "); the notes stay as imported.");
}

// Asks where a character file named in the state file has gone.
FileDialogRequest MissingCharacterDialog(const Settings& settings, const std::string& missing) {
    FileDialogRequest r;
    r.title = "Where is " + MessageText(FileNamePart(missing)) + "?";
    // Starts in the folder the file was expected in as long as that folder exists, otherwise in
    // the character folder of the settings.
    r.startFolder = DirectoryExists(FolderPart(missing)) ? FolderPart(missing) : settings.SR3Dir;
    r.filter = kCharacterFilter;
    r.defaultExtension = "sr3";
    r.fileName = FileNamePart(missing);
    return r;
}

// Keeps the import's messages for the load's own report instead of one box per file.
class CollectingPrompter : public Prompter {
public:
    explicit CollectingPrompter(Prompter& inner) : inner_(inner) {}
    std::vector<std::string> messages;
    // Messages alone are held back. Questions and file dialogs still go to the inner prompter,
    // because the import needs their answers before it can go on.
    void Message(const std::string& text) override { messages.push_back(text); }
    std::string Input(const std::string& p, const std::string& d) override {
        return inner_.Input(p, d);
    }
    std::string OpenFile(const FileDialogRequest& r) override { return inner_.OpenFile(r); }
    FilePick OpenFiles(const FileDialogRequest& r) override { return inner_.OpenFiles(r); }
    std::string SaveFile(const FileDialogRequest& r) override { return inner_.SaveFile(r); }
    void Beep() override { inner_.Beep(); }
    SaveAnswer AskSave(const std::string& text) override { return inner_.AskSave(text); }
    bool OpenDocument(const std::string& path) override { return inner_.OpenDocument(path); }

private:
    Prompter& inner_;
};

int16_t SystemNumber(const StateText& file, const char* key) {
    return TextToInt16Clamped(file.Get(kSystem, key));
}

}  // namespace

FileDialogRequest StateFileDialog(bool save) {
    FileDialogRequest r;
    r.title = save ? kStateSaveTitle : kStateOpenTitle;
    r.startFolder = DialogStartFolder(FileKind::State);
    r.filter = kStateFilter;
    r.defaultExtension = "srt";
    return r;
}

std::string StateFileText(const Roster& roster, const CombatTable& table,
                          const SheetTable& sheets) {
    const std::vector<int> used = roster.UsedSlots();
    std::map<int, int> sectionOf;
    // Sections are numbered without gaps: if the used slots are 2, 5 and 9, the map holds 2 to 1,
    // 5 to 2 and 9 to 3.
    for (size_t k = 0; k < used.size(); ++k) sectionOf[used[k]] = static_cast<int>(k + 1);
    const TurnState& s = table.State;

    Writer w;
    w.Section(kSystem);
    // Counted from the used slots and not taken from roster.NumPlayers, which SaveStateFile brings
    // up to date after a successful write.
    w.Number("NumPlayers", static_cast<int16_t>(used.size()));
    w.Number("InfoCnt", sheets.SheetCount);
    w.Number("InitPhase", roster.InitPhase);
    w.Number("RoundCount", roster.RoundCount);
    auto current = sectionOf.find(roster.CurrentPCpointer);
    // A selection that points at no used slot is written as 0, which the load takes as no
    // selection.
    w.Number("CurrentPCpointer", current == sectionOf.end() ? 0 : current->second);
    w.Number("PhaseCnt", s.PhaseCnt);
    w.Number("SeqNum", s.SeqNum);
    w.Number("TurnNum", s.TurnNum);
    // LTurn is a position in the combat order and not a slot, so it is written without
    // translation.
    w.Number("LTurn", s.LTurn);
    w.Number("grenadeCnt", s.grenadeCnt);
    // Bounds the index into the history arrays whatever TurnNum holds. A TurnNum of 3 writes four
    // pairs, Turn0 with 2Turn0 up to Turn3 with 2Turn3; a TurnNum of 0 still writes the first
    // pair.
    const int last = std::clamp<int>(s.TurnNum, 0, kHistoryLast);
    for (int i = 0; i <= last; ++i) {
        w.Number("Turn" + std::to_string(i), SlotToSection(s.Turn[i], s.Turn2[i], sectionOf));
        w.Number("2Turn" + std::to_string(i), s.Turn2[i]);
    }
    w.Number("CurGreen", s.CurGreen);
    w.Number("lastGreen", s.lastGreen);
    for (size_t k = 0; k < used.size(); ++k) {
        w.Section("Slot" + std::to_string(k + 1));
        WriteSlot(w, roster.Players[used[k]]);
    }
    return w.Take();
}

bool SaveStateFile(StateDesk& desk, const std::string& path) {
    // With a pointer below 1 nobody is selected and the panes have no record to go into. The call
    // must come before StateFileText, or edits still in the panes would be left out of the file.
    if (desk.storePC && desk.roster.CurrentPCpointer >= 1) desk.storePC();
    std::string error;
    bool written = false;
    // A folder at the path is caught before the write, so that the message can give a plain
    // reason.
    if (DirectoryExists(path)) {
        error = "it is a folder";
    } else {
        std::string bytes = StateFileText(desk.roster, desk.table, *desk.sheets);
        written = WriteAllAtomic(path, bytes, &error);
    }
    if (written) desk.roster.NumPlayers = static_cast<int16_t>(CountPlayers(desk.roster));
    if (!written) {
        desk.prompter.Message("The state file " + MessageText(path) + " could not be written (" +
                              MessageText(error) + "); the old file is unchanged.");
        return false;
    }
    std::string changed;
    for (int slot : desk.roster.UsedSlots()) {
        const std::string& name = desk.roster.Players[slot].Name;
        const std::string saved = NameForFile(name);
        // Compares what the names read back as, so that harmless changes stay quiet. A TAB is
        // saved as "~" but comes back as a TAB and is not reported; a name "A~B" is saved as
        // "A-B", which reads back differently, and is.
        if (saved != name && NameFromFile(saved) != NameFromFile(name))
            changed += "\r\n\"" + name + "\" is saved as \"" + saved + "\"";
    }
    if (!changed.empty())
        desk.prompter.Message("The state file " + MessageText(path) +
                              " was written. It cannot carry a line break or a \"~\" in a name: "
                              "a line break is saved as a blank, a \"~\" as a \"-\"." +
                              changed);
    return true;
}

StateLoadResult LoadStateFile(StateDesk& desk, const std::string& path) {
    StateLoadResult result;
    Roster& roster = desk.roster;
    CombatTable& table = desk.table;

    ReadFailure failure = ReadFailure::None;
    std::optional<std::string> bytes = ReadAll(path, &failure);
    if (!bytes) {
        desk.prompter.Message("The state file " + MessageText(path) + " cannot be read (" +
                              ReadFailureText(failure) + "); the roster is unchanged.");
        return result;
    }
    const StateText file(std::move(*bytes));
    const std::string numText = file.Get(kSystem, "NumPlayers");
    if (!IsNumeric(numText)) {
        desk.prompter.Message(MessageText(path) +
                              " is not a state file (no number of combatants in "
                              "[SystemState]); the roster is unchanged.");
        return result;
    }
    if (desk.storePC && roster.CurrentPCpointer >= 1) desk.storePC();
    result.read = true;

    int n = TextToInt16Clamped(numText);
    if (n < 0 || n > kMaxSlot) {
        result.problems.push_back("NumPlayers " + Trim(numText) + " is outside 0..100; read as " +
                                  std::to_string(std::clamp(n, 0, kMaxSlot)) + ".");
        n = std::clamp(n, 0, kMaxSlot);
    }
    result.sections = n;
    roster.NumPlayers = static_cast<int16_t>(n);
    result.slotOf.assign(n, 0);

    CollectingPrompter collect(desk.prompter);
    std::unordered_map<std::string, std::shared_ptr<const ProfileFile>> opened;
    // Combatants of the roster by character file, counted once and kept up as slots are added:
    // an import numbers the names of a file's later combatants by it.
    std::unordered_map<std::string, int16_t> fromFile;
    for (int slot : roster.UsedSlots()) ++fromFile[roster.Players[slot].Filename];
    auto added = [&](int16_t slot) { ++fromFile[roster.Players[slot].Filename]; };
    for (int k = 1; k <= n; ++k) {
        const std::string section = "Slot" + std::to_string(k);
        const std::string filename = file.Get(section, "Filename");
        if (filename.empty()) {
            result.problems.push_back(section + ": no character file (Filename is " +
                                      (file.Has(section, "Filename") ? "empty" : "missing") +
                                      "); skipped.");
            continue;
        }
        collect.messages.clear();
        std::string source = filename;
        bool picked = false;  // read from the file picked in place of a missing one
        const std::string missing = CharacterPath(desk.settings.SR3Dir, filename);
        // One look at each character file per load: combatants of the same file share it.
        auto character = opened.find(missing);
        if (character == opened.end())
            character = opened.emplace(missing, OpenProfileIfFile(missing)).first;
        if (!character->second && !DirectoryExists(missing)) {
            source = desk.prompter.OpenFile(MissingCharacterDialog(desk.settings, missing));
            if (source.empty()) {
                std::string error;
                const int16_t slot = AddWithoutFile(roster, table.Order, desk.sheets.Edit(),
                                                    missing, section, &error);
                if (slot == 0) {
                    result.problems.push_back(section + ": the character file " +
                                              MessageText(missing) + " is missing and " + error +
                                              "; skipped.");
                    continue;
                }
                result.problems.push_back(
                    section + ": the character file " + MessageText(missing) +
                    " is missing; the combatant comes back from the state file alone, "
                    "without its character sheet.");
                added(slot);
                result.slotOf[k - 1] = slot;
                LoadSlotValues(SlotReader(file, section, result.problems), roster.Players[slot],
                               section, result.problems);
                if (desk.loaded) desk.loaded(roster.Players[slot]);
                continue;
            }
            result.problems.push_back(section + ": the character file " + MessageText(missing) +
                                      " is missing; read from " + MessageText(source) +
                                      " instead.");
            picked = true;
        }
        auto counted = fromFile.find(missing);
        const int16_t slot =
            !picked ? ImportOpenedCharacter(roster, table.Order, desk.sheets.Edit(), desk.tables,
                                            missing, character->second, collect, desk.random,
                                            counted == fromFile.end() ? 0 : counted->second)
                    : ImportCharacter(roster, table.Order, desk.sheets.Edit(), desk.tables,
                                      desk.settings, source, collect, desk.random);
        if (slot == 0) {
            std::string why = collect.messages.empty()
                                  ? "Cannot import " + MessageText(filename) + "."
                                  : collect.messages.front();
            result.problems.push_back(section + ": " + why + " Skipped.");
            continue;
        }
        for (const std::string& m : collect.messages) result.problems.push_back(section + ": " + m);
        added(slot);
        result.slotOf[k - 1] = slot;
        LoadSlotValues(SlotReader(file, section, result.problems), roster.Players[slot], section,
                       result.problems);
        if (desk.loaded) desk.loaded(roster.Players[slot]);
    }

    // The file's slot numbers are its section numbers; here they live where the imports put them.
    auto mapSection = [&](int k) { return k >= 1 && k <= n ? result.slotOf[k - 1] : 0; };

    // Sheets: the imports already keep SheetCount at the highest sheet in use, which a lower
    // saved InfoCnt would undercut (later imports would reuse sheets still in use).
    roster.InfoCnt = desk.sheets->SheetCount;
    roster.InitPhase = SystemNumber(file, "InitPhase");
    roster.RoundCount = SystemNumber(file, "RoundCount");
    if (int current = mapSection(SystemNumber(file, "CurrentPCpointer")))
        roster.CurrentPCpointer = static_cast<int16_t>(current);
    TurnState& s = table.State;
    s.PhaseCnt = SystemNumber(file, "PhaseCnt");
    s.SeqNum = std::clamp<int16_t>(SystemNumber(file, "SeqNum"), 0, kHistoryLast);
    s.TurnNum = std::clamp<int16_t>(SystemNumber(file, "TurnNum"), 0, kHistoryLast);
    const int16_t fileLTurn = SystemNumber(file, "LTurn");
    s.grenadeCnt = SystemNumber(file, "grenadeCnt");
    s.CurGreen = SystemNumber(file, "CurGreen");
    s.lastGreen = SystemNumber(file, "lastGreen");

    for (int i = 0; i <= kHistoryLast; ++i) {
        const std::string turn = file.Get(kSystem, "Turn" + std::to_string(i));
        if (turn.empty()) break;
        const int16_t value = TextToInt16Clamped(DecodeSR3(turn));
        const int16_t pass = SystemNumber(file, ("2Turn" + std::to_string(i)).c_str());
        s.Turn2[i] = pass;
        s.Turn[i] = (value == kEndOfTurnMarker && pass == 0)
                        ? value
                        : static_cast<int16_t>(mapSection(value));
    }

    table.RefreshGrid();
    int lastLoaded = 0;
    for (int slot : result.slotOf)
        if (slot) lastLoaded = slot;
    if (int shown = mapSection(n) ? mapSection(n) : lastLoaded) {
        roster.CurrentPCpointer = static_cast<int16_t>(shown);
        if (desk.xferPC) desk.xferPC(shown);
    }
    table.Reset();

    // LTurn is a position in the file's own order: the same combatant, found among the file's
    // combatants in the order the reset sorted.
    int position = 0;
    if (fileLTurn >= 1) {
        int seen = 0;
        const int used = CountPlayers(roster);
        for (int p = 1; p <= used && !position; ++p) {
            int slot = table.Order.Order[p];
            if (std::find(result.slotOf.begin(), result.slotOf.end(), slot) !=
                    result.slotOf.end() &&
                slot != 0 && ++seen == fileLTurn)
                position = p;
        }
    }
    s.LTurn = static_cast<int16_t>(position);
    table.MarkCurrent(position);

    if (!result.problems.empty()) {
        int loaded = 0;
        for (int slot : result.slotOf) loaded += slot != 0;
        std::string text = "The state file " + MessageText(path) + " was loaded with problems (" +
                           std::to_string(loaded) + " of " + std::to_string(n) +
                           " combatants loaded):";
        for (const std::string& line : result.problems) text += "\r\n" + line;
        desk.prompter.Message(text);
    }
    return result;
}

bool FileSave(StateDesk& desk) {
    std::string path = desk.prompter.SaveFile(StateFileDialog(true));
    if (path.empty()) return false;
    // The choice is remembered before the write, so it counts for the next dialog even if the save
    // fails.
    RememberDialogFile(FileKind::State, path);
    return SaveStateFile(desk, path);
}

bool FileLoad(StateDesk& desk) {
    std::string path = desk.prompter.OpenFile(StateFileDialog(false));
    if (path.empty()) return false;
    RememberDialogFile(FileKind::State, path);
    // True says that the file was accepted as a state file; it may still have come with problems
    // or with all its sections skipped.
    return LoadStateFile(desk, path).read;
}

}  // namespace tw
