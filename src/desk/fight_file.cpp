#include "desk/fight_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/field_count.h"
#include "core/files.h"

namespace tw {

const char* const kFightFileHeader = "Tarnwick fight 1";

namespace {

// ---------------------------------------------------------------- the fields, in order

#define TW_FIELD(x) v(#x, o.x)

template <class V>
void Fields(V& v, Effect& o) {
    TW_FIELD(Name), TW_FIELD(Count), TW_FIELD(Turns), TW_FIELD(Board);
}

template <class V>
void Fields(V& v, Player& o) {
    TW_FIELD(Name), TW_FIELD(Delay), TW_FIELD(inactive), TW_FIELD(SetGreen);
    TW_FIELD(PendingEvents), TW_FIELD(roundcnt), TW_FIELD(CurInitMode);
    TW_FIELD(CurInitNatural), TW_FIELD(CurInitAugmented), TW_FIELD(CurReactNatural);
    TW_FIELD(CurReactAugmented), TW_FIELD(CurDamPhysical), TW_FIELD(CurDamOver);
    TW_FIELD(CurDamStun), TW_FIELD(DamCode), TW_FIELD(TNDamMod);
    TW_FIELD(PrimHand), TW_FIELD(SecHand), TW_FIELD(PrimAmmo), TW_FIELD(SecAmmo);
    TW_FIELD(PrimWeapStatDamage), TW_FIELD(PrimWeapStatCclrch), TW_FIELD(PrimWeapStatRng1);
    TW_FIELD(PrimWeapStatRng2), TW_FIELD(PrimWeapStatRng3), TW_FIELD(PrimWeapStatRng4);
    TW_FIELD(PrimWeapStatAmmo);
    TW_FIELD(SecWeapStatDamage), TW_FIELD(SecWeapStatCclrch), TW_FIELD(SecWeapStatRng1);
    TW_FIELD(SecWeapStatRng2), TW_FIELD(SecWeapStatRng3), TW_FIELD(SecWeapStatRng4);
    TW_FIELD(SecWeapStatAmmo);
    TW_FIELD(RRSLT), TW_FIELD(FRSLT), TW_FIELD(Random), TW_FIELD(PhaseNum);
    TW_FIELD(Filename), TW_FIELD(SheetIndex), TW_FIELD(lastTab), TW_FIELD(Skill);
    TW_FIELD(LastWeight), TW_FIELD(TurnDone), TW_FIELD(Race);
    TW_FIELD(TBTTPrim), TW_FIELD(TBTTSec), TW_FIELD(RCPrim), TW_FIELD(RCSec);
    TW_FIELD(GyroPrim), TW_FIELD(GyroSec), TW_FIELD(URCPrim), TW_FIELD(URCSec);
    TW_FIELD(SmLPrim), TW_FIELD(SmLSec), TW_FIELD(LaserPrim), TW_FIELD(LaserSec);
    TW_FIELD(SmtGogPrim), TW_FIELD(SmtGogSec), TW_FIELD(TwoGuns), TW_FIELD(PainResistance);
    TW_FIELD(Fired), TW_FIELD(ArmorList);
    TW_FIELD(ArmorCPmod), TW_FIELD(ArmorQCKmod), TW_FIELD(ArmorBAL), TW_FIELD(ArmorIMP);
    TW_FIELD(SkillPrimaryName), TW_FIELD(SkillPrimaryValue);
    TW_FIELD(SkillSecondaryName), TW_FIELD(SkillSecondaryValue);
    TW_FIELD(SkillUnarmedName), TW_FIELD(SkillUnarmedValue);
    TW_FIELD(SkillLastName), TW_FIELD(SkillLastValue), TW_FIELD(SkillWeapType);
    TW_FIELD(NotesText), TW_FIELD(NoteFileName);
    TW_FIELD(natThermographic), TW_FIELD(natLowLight), TW_FIELD(augThermographic);
    TW_FIELD(augLowLight), TW_FIELD(RangeSel);
    TW_FIELD(CP), TW_FIELD(SP), TW_FIELD(SD), TW_FIELD(AS), TW_FIELD(KP);
    TW_FIELD(HideBoard), TW_FIELD(HideConditions), TW_FIELD(Effects);
}
// The lists of the plain records name every field: a field added to one fails here until
// the list above names it too.
static_assert(FieldCount<Effect>() == 4, "a field of the effect is missing from the list");
static_assert(FieldCount<Player>() == 91, "a field of the record is missing from the list");
static_assert(FieldCount<Roster>() == 7, "a field of the roster is missing from the list");

template <class V>
void Fields(V& v, Roster& o) {
    TW_FIELD(Players), TW_FIELD(CurrentPCpointer), TW_FIELD(RoundCount);
    TW_FIELD(EndOfTurnText), TW_FIELD(NumPlayers), TW_FIELD(InfoCnt), TW_FIELD(InitPhase);
}

template <class V>
void Fields(V& v, CharacterSheet& o) {
    TW_FIELD(Path), TW_FIELD(Body), TW_FIELD(Quickness), TW_FIELD(Strength);
    TW_FIELD(Charisma), TW_FIELD(Intelligence), TW_FIELD(Willpower), TW_FIELD(Essence);
    TW_FIELD(Magic), TW_FIELD(Reaction), TW_FIELD(Initiative), TW_FIELD(RunMult);
    TW_FIELD(CombatPool), TW_FIELD(ControlPool), TW_FIELD(HackingPool), TW_FIELD(SpellPool);
    TW_FIELD(TaskPool), TW_FIELD(CombatPoolMod), TW_FIELD(AstralPool), TW_FIELD(KarmaPool);
    TW_FIELD(SkillList), TW_FIELD(MagicList), TW_FIELD(EdgeList), TW_FIELD(RaceName);
    TW_FIELD(Attacks), TW_FIELD(ImplantList), TW_FIELD(GearList), TW_FIELD(WeaponList);
    TW_FIELD(ContactList), TW_FIELD(RaceDescList);
}

template <class V>
void Fields(V& v, SheetTable& o) {
    TW_FIELD(Sheets), TW_FIELD(SheetCount);
}

template <class V>
void Fields(V& v, OrderTable& o) {
    TW_FIELD(Order);
}

template <class V>
void Fields(V& v, TurnState& o) {
    TW_FIELD(PhaseCnt), TW_FIELD(SeqNum), TW_FIELD(TurnNum), TW_FIELD(LTurn);
    TW_FIELD(grenadeCnt), TW_FIELD(lastGreen), TW_FIELD(CurGreen), TW_FIELD(Turn);
    TW_FIELD(Turn2), TW_FIELD(RecoilPrim), TW_FIELD(RecoilSec);
}

template <class V>
void Fields(V& v, Rgb& o) {
    TW_FIELD(R), TW_FIELD(G), TW_FIELD(B);
}

template <class V>
void Fields(V& v, GridCell& o) {
    TW_FIELD(Text), TW_FIELD(Back);
}

template <class V>
void Fields(V& v, GridModel& o) {
    TW_FIELD(Rows), TW_FIELD(ColumnWidthsTwips), TW_FIELD(Centred), TW_FIELD(CurrentRow);
    TW_FIELD(CurrentCol), TW_FIELD(LastEditedRow);
}

template <class V>
void Fields(V& v, TableState& o) {
    TW_FIELD(Order), TW_FIELD(State), TW_FIELD(lblPhase), TW_FIELD(Grid);
    TW_FIELD(Ended);
}

template <class V>
void Fields(V& v, WeaponSlotForm& o) {
    TW_FIELD(lblWeapon), TW_FIELD(lblDamage), TW_FIELD(lblConceal), TW_FIELD(lblAmmo);
    TW_FIELD(lblRng);
}

template <class V>
void Fields(V& v, WeaponSlotsForm& o) {
    TW_FIELD(slot), TW_FIELD(optRangeSel), TW_FIELD(lblSkill), TW_FIELD(lblTNMod);
}

template <class V>
void Fields(V& v, FiringForm& o) {
    TW_FIELD(txtShots), TW_FIELD(RecoilPrim), TW_FIELD(RecoilSec), TW_FIELD(ShotsNow);
    TW_FIELD(BurstFlag);
}

template <class V>
void Fields(V& v, PoolBoxes& o) {
    TW_FIELD(CP), TW_FIELD(SP), TW_FIELD(SD), TW_FIELD(AS), TW_FIELD(KP);
}

template <class V>
void Fields(V& v, BaseStatsPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lblRace2), TW_FIELD(weapons), TW_FIELD(firing);
    TW_FIELD(pools);
}

template <class V>
void Fields(V& v, DamagePageForm& o) {
    TW_FIELD(lblName), TW_FIELD(arPBDamage), TW_FIELD(lblPhysical), TW_FIELD(lblStun);
    TW_FIELD(lblPDam), TW_FIELD(lblSDam), TW_FIELD(lblOverDamage), TW_FIELD(lblDamMod);
}

template <class V>
void Fields(V& v, InitPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(txtReac), TW_FIELD(txtInit), TW_FIELD(txtRRSLT);
    TW_FIELD(optInitMode);
    TW_FIELD(lstEffects), TW_FIELD(lstEffectsIndex);
}

template <class V>
void Fields(V& v, RecoilRowForm& o) {
    TW_FIELD(txtTBTT), TW_FIELD(txtRC), TW_FIELD(txtGyro), TW_FIELD(txtURC), TW_FIELD(chk);
}

template <class V>
void Fields(V& v, WeaponModsForm& o) {
    TW_FIELD(row), TW_FIELD(chkTwoGuns), TW_FIELD(sightingEnabled), TW_FIELD(lblWPrim);
    TW_FIELD(lblWSec);
}

template <class V>
void Fields(V& v, WeaponModsPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(mods), TW_FIELD(txtPainResistance);
}

template <class V>
void Fields(V& v, NotesPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(txtNotes), TW_FIELD(txtNoteFileName);
}

template <class V>
void Fields(V& v, SheetList& o) {
    TW_FIELD(rows), TW_FIELD(checked), TW_FIELD(selected);
}

template <class V>
void Fields(V& v, AttrPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lblAttr), TW_FIELD(lblPool), TW_FIELD(lblRunMult);
}

template <class V>
void Fields(V& v, GearPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lstWeapon), TW_FIELD(lstGear), TW_FIELD(lblWeight);
    TW_FIELD(lblTitle);
}

template <class V>
void Fields(V& v, SkillsPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lstActive), TW_FIELD(lstOther);
}

template <class V>
void Fields(V& v, MagicPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lstMagic);
}

template <class V>
void Fields(V& v, EdgeRacePageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lstEdges), TW_FIELD(lstRace), TW_FIELD(lblrace);
}

template <class V>
void Fields(V& v, AugmentsPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lstAugments);
}

template <class V>
void Fields(V& v, ContactsPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lstContacts);
}

template <class V>
void Fields(V& v, ArmorPageForm& o) {
    TW_FIELD(lblName), TW_FIELD(lstArmor), TW_FIELD(lblBAL), TW_FIELD(lblIMP);
    TW_FIELD(lblCPmod), TW_FIELD(lblQCKmod), TW_FIELD(lblWeight2);
}

template <class V>
void Fields(V& v, SheetPages& o) {
    TW_FIELD(CurrentSheet), TW_FIELD(attr), TW_FIELD(gear), TW_FIELD(skills);
    TW_FIELD(magic), TW_FIELD(edgeRace), TW_FIELD(augments), TW_FIELD(contacts);
    TW_FIELD(armor), TW_FIELD(lblLWght);
}

template <class V>
void Fields(V& v, OddsForm& o) {
    TW_FIELD(lblOddsAny), TW_FIELD(lblOddsMean), TW_FIELD(lblOddsOne), TW_FIELD(picOdds);
}

template <class V>
void Fields(V& v, RollerForm& o) {
    TW_FIELD(tabTest), TW_FIELD(lblName), TW_FIELD(lblSkill), TW_FIELD(txtNumDice);
    TW_FIELD(txtTargetNum), TW_FIELD(txtCPx), TW_FIELD(txtResult), TW_FIELD(txtSuccess);
    TW_FIELD(txtHighNumber), TW_FIELD(lblRuleOfOneVisible), TW_FIELD(odds);
    TW_FIELD(txtRVar), TW_FIELD(captionStruck), TW_FIELD(txtRangeTargetNumber);
    TW_FIELD(txtMeleeNumber), TW_FIELD(cmbVisability), TW_FIELD(cmbVisabilityIndex);
    TW_FIELD(cmbVisability2Index), TW_FIELD(cmbAttackerMove), TW_FIELD(cmbAttackerMoveIndex);
    TW_FIELD(optDifficulty), TW_FIELD(txtDamCode), TW_FIELD(txtLastSuccesses);
    TW_FIELD(optArmorBAL), TW_FIELD(lblArmorBAL), TW_FIELD(lblArmorIMP), TW_FIELD(lblBody);
}

template <class V>
void Fields(V& v, RollerState& o) {
    TW_FIELD(form), TW_FIELD(damageCode), TW_FIELD(bulletCount), TW_FIELD(urcPrimary);
    TW_FIELD(urcSecondary), TW_FIELD(vNumDice), TW_FIELD(damagePower);
}

// The sheets are written as the table they share; the reader builds a table of its own.
template <class V>
void Fields(V& v, Fight& o) {
    TW_FIELD(roster);
    v.Sheets("sheets", o.sheets);
    TW_FIELD(table), TW_FIELD(basePage), TW_FIELD(damagePage), TW_FIELD(initPage);
    TW_FIELD(weaponModsPage), TW_FIELD(notesPage), TW_FIELD(sheetPages), TW_FIELD(mnuPDelay);
    TW_FIELD(mnuPInactive), TW_FIELD(mnuPHideBoard), TW_FIELD(mnuPHideConditions);
    TW_FIELD(mnuViewStatusBar);
    TW_FIELD(TabPlayer), TW_FIELD(TabInfo), TW_FIELD(roller);
}
static_assert(FieldCount<Fight>() == 17, "a field of the fight is missing from the list");

#undef TW_FIELD

// ---------------------------------------------------------------- walking the fields

template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
constexpr bool kLeaf = std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                       std::is_integral_v<T> || std::is_same_v<T, double>;

// Walks the fields, keeping each one's path ("roster.Players[3].Name"); `Self` is told of
// each value (Leaf) and of each list's length (Length).
template <class Self>
class Walk {
public:
    template <class T>
    void operator()(const char* name, T& x) {
        const size_t mark = Enter(name);
        Item(x);
        path_.resize(mark);
    }
    void Sheets(const char* name, SharedSheets& sheets) { Self::WalkSheets(Me(), name, sheets); }

protected:
    std::string path_;

private:
    Self& Me() { return static_cast<Self&>(*this); }
    size_t Enter(const char* name) {
        const size_t mark = path_.size();
        if (!path_.empty()) path_ += '.';
        path_ += name;
        return mark;
    }
    size_t Index(size_t i) {
        const size_t mark = path_.size();
        path_ += '[';
        path_ += std::to_string(i);
        path_ += ']';
        return mark;
    }
    template <class T>
    void Item(T& x) {
        if constexpr (kLeaf<T>) {
            Me().Leaf(x);
        } else if constexpr (IsArray<T>::value) {
            for (size_t i = 0; i < x.size(); ++i) {
                const size_t mark = Index(i);
                Item(x[i]);
                path_.resize(mark);
            }
        } else if constexpr (IsVector<T>::value) {
            size_t n = x.size();
            if (!Me().Length(n)) return;
            x.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const size_t mark = Index(i);
                if constexpr (std::is_same_v<T, std::vector<bool>>) {
                    bool b = x[i];
                    Me().Leaf(b);
                    x[i] = b;
                } else {
                    Item(x[i]);
                }
                path_.resize(mark);
            }
        } else {
            Fields(Me(), x);
        }
    }
};

class Writer : public Walk<Writer> {
public:
    std::string out;

    static void WalkSheets(Writer& w, const char* name, SharedSheets& sheets) {
        w(name, const_cast<SheetTable&>(*sheets));  // read only: the writer changes nothing
    }
    bool Length(size_t n) {
        Line("#", std::to_string(n));
        return true;
    }
    void Leaf(const std::string& s) {
        out += path_;
        out += '=';
        for (unsigned char c : s) {
            if (c < 32 || c == '\\') {
                static const char hex[] = "0123456789ABCDEF";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        out += "\r\n";
    }
    void Leaf(bool b) { Line("", b ? "1" : "0"); }
    void Leaf(double d) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, d);  // the shortest text that reads back
        Line("", std::string(buf, r.ptr));
    }
    template <class T>
    void Leaf(T n) {
        Line("", std::to_string(static_cast<long long>(n)));
    }

private:
    void Line(const char* suffix, const std::string& value) {
        out += path_;
        out += suffix;
        out += '=';
        out += value;
        out += "\r\n";
    }
};

class Reader : public Walk<Reader> {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    std::string error;
    size_t lineNumber = 0;

    bool Ok() const { return error.empty(); }
    // The next line, without its ending; false at the end of the text.
    bool NextLine(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        pos_ = end;
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++lineNumber;
        return true;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }

    static void WalkSheets(Reader& r, const char* name, SharedSheets& sheets) {
        sheets = SharedSheets();
        r(name, sheets.Edit());
    }
    bool Length(size_t& n) {
        std::string_view value;
        long long count = 0;
        // An added list an older file lacks stays empty.
        if (!Value("#", value)) return false;
        // A list can hold no more entries than there are lines left.
        if (!Number(value, count) || count < 0 ||
            static_cast<size_t>(count) > text_.size() - pos_) {
            Fail("a list length");
            return false;
        }
        n = static_cast<size_t>(count);
        return true;
    }
    void Leaf(std::string& s) {
        std::string_view value;
        if (!Value("", value)) return;
        s.clear();
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '\\') {
                s += value[i];
                continue;
            }
            int code = 0;
            if (i + 3 >= value.size() || value[i + 1] != 'x' ||
                std::from_chars(value.data() + i + 2, value.data() + i + 4, code, 16).ptr !=
                    value.data() + i + 4) {
                Fail("a text");
                return;
            }
            s += static_cast<char>(code);
            i += 3;
        }
    }
    void Leaf(bool& b) {
        std::string_view value;
        if (!Value("", value)) return;
        if (value == "1" || value == "0")
            b = value == "1";
        else
            Fail("a yes or no");
    }
    void Leaf(double& d) {
        std::string_view value;
        if (!Value("", value)) return;
        auto r = std::from_chars(value.data(), value.data() + value.size(), d);
        if (r.ec != std::errc() || r.ptr != value.data() + value.size()) Fail("a number");
    }
    template <class T>
    void Leaf(T& n) {
        std::string_view value;
        long long v = 0;
        if (!Value("", value)) return;
        if (!Number(value, v) || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max())) {
            Fail("a whole number");
            return;
        }
        n = static_cast<T>(v);
    }

private:
    // The value of the next line, which must be this field's. A field added since the first
    // fight files may be missing: the line is left to the next field and this one keeps its
    // default, so the last fight of an earlier version still opens.
    bool Value(const char* suffix, std::string_view& value) {
        if (!Ok()) return false;
        const size_t pos = pos_;
        const size_t lineNumber0 = lineNumber;
        std::string_view line;
        const std::string key = path_ + suffix + "=";
        if (!NextLine(line) || line.substr(0, key.size()) != key) {
            if (Added()) {
                pos_ = pos;
                lineNumber = lineNumber0;
            } else if (pos >= text_.size()) {
                error = "the file ends before " + path_ + suffix;
            } else {
                Fail("");
            }
            return false;
        }
        value = line.substr(key.size());
        return true;
    }
    // Whether the field now read is one the first fight files did not have.
    bool Added() const {
        static constexpr std::string_view kAdded[] = {"HideConditions", "mnuPHideConditions",
                                                      "Effects",        "Ended",
                                                      "lstEffects",     "lstEffectsIndex"};
        const size_t dot = path_.rfind('.');
        const std::string_view last = dot == std::string::npos
                                          ? std::string_view(path_)
                                          : std::string_view(path_).substr(dot + 1);
        for (std::string_view name : kAdded)
            if (last == name) return true;
        return false;
    }
    static bool Number(std::string_view text, long long& n) {
        auto r = std::from_chars(text.data(), text.data() + text.size(), n);
        return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
    }
    void Fail(const char* what) {
        if (!Ok()) return;
        error = "line " + std::to_string(lineNumber) + ": expected " + path_;
        if (*what) error += std::string(" as ") + what;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::string FightText(const Fight& fight) {
    Writer w;
    w.out.reserve(1 << 20);
    w.out += kFightFileHeader;
    w.out += "\r\n";
    Fields(w, const_cast<Fight&>(fight));  // read only: the writer changes nothing
    w.out += "end\r\n";
    return std::move(w.out);
}

bool ParseFight(std::string_view text, Fight& fight, std::string* error) {
    Reader r(text);
    std::string_view line;
    Fight read;
    if (!r.NextLine(line) || line != kFightFileHeader) {
        if (error) *error = "not a fight file of this version";
        return false;
    }
    Fields(r, read);
    if (r.Ok() && (!r.NextLine(line) || line != "end" || !r.AtEnd()))
        r.error = "line " + std::to_string(r.lineNumber) + ": expected the end";
    if (!r.Ok()) {
        if (error) *error = r.error;
        return false;
    }
    fight = std::move(read);
    return true;
}

bool WriteFightFile(const std::string& path, const Fight& fight, std::string* error) {
    return WriteAllAtomic(path, FightText(fight), error);
}

bool ReadFightFile(const std::string& path, Fight& fight, std::string* error) {
    ReadFailure failure = ReadFailure::None;
    std::optional<std::string> bytes = ReadAll(path, &failure);
    if (!bytes) {
        if (error) *error = ReadFailureText(failure);
        return false;
    }
    return ParseFight(*bytes, fight, error);
}

}  // namespace tw
