/*
 * Turns a fight into the text of a fight file and back, and into packed bytes and back. Both forms
 * rest on one list of members per type, the Fields functions. Walk steps through members, lists
 * and tables in that order and asks the walker in use what to do: Writer and Reader handle the
 * text, Packer and Unpacker the bytes, and Patterns gathers the keys Reader knows. The text names
 * each value by its path; the bytes carry no names, so they can be read back only with the same
 * lists in the same order.
 */
#include "desk/fight_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/field_count.h"
#include "core/files.h"

namespace tw {

// FightText writes this as the first line and ParseFight compares the whole line, so a header with
// any other number is refused.
const char* const kFightFileHeader = "Tarnwick fight 2";
// The first version: every place of every table written, empty or not.
const char* const kFirstFightFileHeader = "Tarnwick fight 1";

namespace {

// ---------------------------------------------------------------- the fields, in order

#define TW_FIELD(x) v(#x, o.x)

// TW_FIELD makes the member's name the key in the file, so renaming a member changes the format:
// older files then lack the expected key. The order of a list is the order of the lines and of the
// packed bytes, and readers rely on it.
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
// The check counts members and does not look at their order or names. A new member also needs a
// place in the list that matches what older files hold, or an entry in Reader::Added.
static_assert(FieldCount<Player>() == 91, "a field of the record is missing from the list");
static_assert(FieldCount<Roster>() == 7, "a field of the roster is missing from the list");

template <class V>
void Fields(V& v, Roster& o) {
    TW_FIELD(Players), TW_FIELD(CurrentPCpointer), TW_FIELD(RoundCount);
    TW_FIELD(EndOfTurnText), TW_FIELD(NumPlayers), TW_FIELD(InfoCnt), TW_FIELD(InitPhase);
}

// No count check stands beside this list, so a new member of the sheet reaches the file only once
// it is named here.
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

// A colour is one line, "255 255 255"; the first version wrote three.
template <class V>
void Fields(V& v, Rgb& o) {
    // The first version's keys end in ".R", ".G" and ".B". The commas make the three calls one
    // statement, which is what lets the if and else go without braces.
    if (v.FirstVersion())
        TW_FIELD(R), TW_FIELD(G), TW_FIELD(B);
    else
        v.Leaf(o);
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
void Fields(V& v, GMLogForm& o) {
    TW_FIELD(lstGMinfo), TW_FIELD(kept);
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
    // The sheets go through a call of their own because the table may be shared between fights.
    // Writer reads it, Reader and Patterns edit a table, and the packed walkers pass it by.
    v.Sheets("sheets", o.sheets);
    TW_FIELD(table), TW_FIELD(basePage), TW_FIELD(damagePage), TW_FIELD(initPage);
    TW_FIELD(weaponModsPage), TW_FIELD(notesPage), TW_FIELD(sheetPages), TW_FIELD(mnuPDelay);
    TW_FIELD(mnuPInactive), TW_FIELD(mnuPHideBoard), TW_FIELD(mnuPHideConditions);
    TW_FIELD(mnuViewStatusBar);
    TW_FIELD(TabPlayer), TW_FIELD(TabInfo), TW_FIELD(roller);
    // The first version kept no log.
    if (!v.FirstVersion()) TW_FIELD(gmLog);
}
static_assert(FieldCount<Fight>() == 18, "a field of the fight is missing from the list");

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

// The kinds that take one value each. Rgb is not among them, since its own Fields list chooses
// between one line and three.
template <class T>
constexpr bool kLeaf = std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                       std::is_integral_v<T> || std::is_same_v<T, double>;

// A fixed table longer than this (the roster's slots, the sheets, the order, the turn's
// history) is written as the places that hold something: "path[]=1 4", then those places. A
// place not named holds the empty value of its kind.
constexpr size_t kPlacesFrom = 8;
template <class T>
constexpr bool kByPlaces = false;
// An array of 8 is still written in full; one of 9 is written by the places that hold something.
template <class T, size_t N>
constexpr bool kByPlaces<std::array<T, N>> = (N > kPlacesFrom);
// SheetSlots is named outright, so it is written by places whatever its length.
template <>
constexpr bool kByPlaces<SheetSlots> = true;

// The most records a list of them holds when read (the grid's rows are at most the slots).
constexpr long long kMaxRecords = 4096;

// Walks the fields, keeping each one's path ("roster.Players[3].Name"); `Self` is told of
// each value (Leaf), of each list's length (Length) and of the places of a table (Places).
template <class Self>
class Walk {
public:
    // A Fields list calls this for each member it names: the name goes onto the path, the value is
    // walked, and the path is cut back to its old length, ready for the next member.
    template <class T>
    void operator()(const char* name, T& x) {
        const size_t mark = Enter(name);
        // Patterns notes the path here; the other walkers do nothing with it.
        if constexpr (!kLeaf<T>) Me().Record();
        Item(x);
        Leave(mark);
    }
    void Sheets(const char* name, SharedSheets& sheets) { Self::WalkSheets(Me(), name, sheets); }

protected:
    // The path of the value being walked. Enter and Index return its length before they add to it,
    // and Leave needs that number to undo the step, so the calls have to be paired.
    std::string path_;

private:
    // The walker names itself as Self, so the cast reaches its own Leaf, Length and Places without
    // virtual calls.
    Self& Me() { return static_cast<Self&>(*this); }
    void Leave(size_t mark) {
        if constexpr (Self::kPaths) path_.resize(mark);
    }
    size_t Enter(const char* name) {
        const size_t mark = path_.size();
        // The packed walkers write no names, so they are spared the building of paths.
        if constexpr (!Self::kPaths) return mark;
        if (!path_.empty()) path_ += '.';
        path_ += name;
        return mark;
    }
    size_t Index(size_t i) {
        const size_t mark = path_.size();
        if constexpr (!Self::kPaths) return mark;
        char digits[24];
        auto r = std::to_chars(digits, digits + sizeof digits, i);
        path_ += '[';
        // to_chars puts no zero at the end of the digits; r.ptr marks where they stop.
        path_.append(digits, r.ptr);
        path_ += ']';
        return mark;
    }
    // Picks the way to walk a value by its type. The order of the branches matters: a long array
    // fits both the places test and the plain array test, and has to be caught by the first.
    template <class T>
    void Item(T& x) {
        if constexpr (kLeaf<T>) {
            Me().Leaf(x);
        } else if constexpr (kByPlaces<T>) {
            std::vector<size_t> places;
            // False ends the walk of this table, and x keeps what it held.
            if (!Me().Places(x, places)) return;
            for (size_t i : places) {
                const size_t mark = Index(i);
                if constexpr (std::is_same_v<T, SheetSlots> && Self::kReadOnly)
                    // A walk that only reads leaves shared sheets shared.
                    Item(const_cast<CharacterSheet&>(std::as_const(x)[i]));
                else
                    Item(x[i]);
                Leave(mark);
            }
        } else if constexpr (IsArray<T>::value) {
            // The length is fixed by the type, so no length is written and each place appears,
            // empty or not.
            for (size_t i = 0; i < x.size(); ++i) {
                const size_t mark = Index(i);
                Item(x[i]);
                Leave(mark);
            }
        } else if constexpr (IsVector<T>::value) {
            using E = typename T::value_type;
            // A list of plain values carries each entry in turn; a list of records carries its
            // length and then only the records that hold something.
            constexpr bool records = !kLeaf<E> && !std::is_same_v<T, std::vector<bool>>;
            size_t n = x.size();
            if (!Me().Length(n, records)) return;
            // A reader makes room here before the entries are walked. For a writer n is the length
            // the list already has, so nothing changes.
            x.resize(n);
            if constexpr (records) {
                // A list of records, as a table: its length, then the places that hold one.
                std::vector<size_t> places;
                if (!Me().Places(x, places)) return;
                for (size_t i : places) {
                    const size_t mark = Index(i);
                    Item(x[i]);
                    Leave(mark);
                }
                return;
            }
            for (size_t i = 0; i < n; ++i) {
                const size_t mark = Index(i);
                if constexpr (std::is_same_v<T, std::vector<bool>>) {
                    // std::vector<bool> packs its entries into bits and has no bool to refer to,
                    // so the value goes through a local and is put back afterwards.
                    bool b = x[i];
                    Me().Leaf(b);
                    x[i] = b;
                } else {
                    Item(x[i]);
                }
                Leave(mark);
            }
        } else {
            // A record has a Fields list of its own, which calls back into operator() for its
            // members. That is how the walk goes down as deep as the types are nested.
            Fields(Me(), x);
        }
    }
};

// Builds the text in `out`. With records in slots 1 and 4, the table begins with the line
// "roster.Players[]=1 4", followed by the lines under "roster.Players[1]" and then those under
// "roster.Players[4]".
class Writer : public Walk<Writer> {
public:
    static constexpr bool kPaths = true;
    static constexpr bool kReadOnly = true;  // changes nothing it walks
    std::string out;

    void Record() {}
    bool FirstVersion() const { return false; }
    static void WalkSheets(Writer& w, const char* name, SharedSheets& sheets) {
        w(name, const_cast<SheetTable&>(*sheets));  // read only: the writer changes nothing
    }
    bool Length(size_t n, bool) {
        // A list of three gives "path#=3". It stands before the entries because the reader has to
        // size the list first.
        Line("#", n);
        return true;
    }
    template <class C>
    bool Places(const C& x, std::vector<size_t>& places) {
        // The same empty value that Reader puts into a place that is not named, so leaving an
        // empty place out loses nothing.
        static const typename C::value_type empty{};
        Key("[]");
        for (size_t i = 0; i < x.size(); ++i) {
            if (x[i] == empty) continue;
            // `places` is still empty at the first number, so spaces come between the numbers and
            // not before them.
            if (!places.empty()) out += ' ';
            Number(i);
            places.push_back(i);
        }
        out += "\r\n";
        return true;
    }
    void Leaf(const std::string& s) {
        Key("");
        size_t from = 0;
        // Bytes below 32 and the backslash become \x and two hex digits, so no text can break its
        // line or look like an escape. A text of "a", a line feed and "b" is written as a\x0Ab,
        // and a backslash as \x5C.
        for (size_t i = 0; i < s.size(); ++i) {
            // Without the cast, a byte from 128 up could be negative as a char and would pass for
            // a control character.
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 32 && c != '\\') continue;
            static const char hex[] = "0123456789ABCDEF";
            // Copies the run of plain characters since the last escape in one go; `from` then
            // moves past the escaped byte.
            out.append(s, from, i - from);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            from = i + 1;
        }
        out.append(s, from, std::string::npos);
        out += "\r\n";
    }
    void Leaf(bool b) {
        Key("");
        out += b ? "1\r\n" : "0\r\n";
    }
    void Leaf(const Rgb& c) {
        Key("");
        // to_chars writes a uint8_t as a number, whereas a stream would write it as a character.
        Number(c.R);
        out += ' ';
        Number(c.G);
        out += ' ';
        Number(c.B);
        out += "\r\n";
    }
    void Leaf(double d) {
        Key("");
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, d);  // the shortest text that reads back
        out.append(buf, r.ptr);
        out += "\r\n";
    }
    template <class T>
    void Leaf(T n) {
        Line("", n);
    }

private:
    void Key(const char* suffix) {
        out += path_;
        out += suffix;
        out += '=';
    }
    template <class T>
    void Number(T n) {
        // Room for the longest 64-bit number, which takes 20 characters with its sign.
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, n);
        out.append(buf, r.ptr);
    }
    template <class T>
    void Line(const char* suffix, T n) {
        Key(suffix);
        Number(n);
        out += "\r\n";
    }
};

// A key with every place number taken out ("roster.Players[].Name"): the same for every
// record of a table or a list.
std::string KeyPattern(std::string_view key) {
    // For "Players[12].Name" the copy runs up to and including "[", the digits are skipped, and it
    // goes on from "]", giving "Players[].Name".
    std::string pattern;
    pattern.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        pattern += key[i];
        if (key[i] != '[') continue;
        size_t j = i + 1;
        while (j < key.size() && key[j] >= '0' && key[j] <= '9') ++j;
        // Stops one short of the bracket, since the loop's own step then lands on it. Brackets
        // with anything but digits inside are copied as they stand.
        if (j < key.size() && key[j] == ']') i = j - 1;
    }
    return pattern;
}

// Every key this version reads, as patterns, and the paths of its records: a line whose key is
// none of them was written by a later version and is passed over.
class Patterns : public Walk<Patterns> {
public:
    static constexpr bool kPaths = true;
    static constexpr bool kReadOnly = false;
    std::unordered_set<std::string> known;

    // The bare path of a record or a list counts as known too, so a line with that key is not
    // passed over.
    void Record() { known.insert(KeyPattern(path_)); }
    bool FirstVersion() const { return false; }
    static void WalkSheets(Patterns& p, const char* name, SharedSheets& sheets) {
        p(name, sheets.Edit());
    }
    bool Length(size_t& n, bool) {
        // The same suffixes as in Writer and Reader, "#" for a length and "[]" for places, or the
        // lines of lists and tables would count as unknown.
        known.insert(KeyPattern(path_ + "#"));
        n = 1;  // one entry stands for all
        return true;
    }
    template <class C>
    bool Places(C&, std::vector<size_t>& places) {
        known.insert(KeyPattern(path_ + "[]"));
        // One place is enough, because KeyPattern takes the number out of its path. Length has
        // made sure that a list has a place 0.
        places = {0};
        return true;
    }
    template <class T>
    void Leaf(T&) {
        known.insert(KeyPattern(path_));
    }
};

bool KnownKey(std::string_view key) {
    // Built once, at the first question, by walking an empty fight with the same Fields lists that
    // the reader uses. A member added to a list therefore becomes a known key without further
    // work.
    static const std::unordered_set<std::string> known = [] {
        Patterns p;
        Fight scratch;
        Fields(p, scratch);
        return std::move(p.known);
    }();
    return known.count(KeyPattern(key)) > 0;
}

// Goes through the fields in file order and asks Value for the line of each. After the first error
// Value refuses without reading, so the walk runs out harmlessly and the first message is the one
// reported.
class Reader : public Walk<Reader> {
public:
    static constexpr bool kPaths = true;
    static constexpr bool kReadOnly = false;
    // Keeps a view and no copy, so the text has to outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}
    std::string error;
    bool everyPlace = false;  // a file of the first version
    // The number of the line last read, counted from 1, as the messages give it.
    size_t lineNumber = 0;

    bool Ok() const { return error.empty(); }
    // The next line, without its ending; false at the end of the text.
    bool NextLine(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        // CR LF, LF or a lone CR ends a line: the first LF, then a CR before it.
        const char* begin = text_.data() + pos_;
        const size_t left = text_.size() - pos_;
        const void* lf = std::memchr(begin, '\n', left);
        size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : left;
        // Looks for a CR only in front of the LF found. For "a", CR, LF, "b" the LF is at 2 and
        // the CR at 1, so the line is "a" and the LF right after the CR is skipped along with it.
        const void* cr = std::memchr(begin, '\r', length);
        if (cr) {
            length = static_cast<size_t>(static_cast<const char*>(cr) - begin);
            pos_ += length + 1;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        } else {
            // The last line may lack an ending; there is then no extra character to step over.
            pos_ += lf ? length + 1 : length;
        }
        line = std::string_view(begin, length);
        ++lineNumber;
        return true;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The end line, after any lines of a later version.
    bool End() {
        std::string_view line;
        // Stops at the first line that is not an unknown key. It has to be "end" with nothing
        // after it, not even a blank line, so a file that was cut short or added to is refused.
        while (NextLine(line))
            if (!Unknown(line)) return line == "end" && AtEnd();
        return false;
    }

    void Record() {}
    bool FirstVersion() const { return everyPlace; }
    static void WalkSheets(Reader& r, const char* name, SharedSheets& sheets) {
        sheets = SharedSheets();
        r(name, sheets.Edit());
    }
    bool Length(size_t& n, bool records) {
        std::string_view value;
        long long count = 0;
        // An added list an older file lacks stays empty.
        if (!Value("#", value)) return false;
        // A list can hold no more entries than there are lines left; a list of records, whose
        // empty ones take no line, no more than any fight holds.
        if (!Number(value, count) || count < 0 ||
            static_cast<size_t>(count) > text_.size() - pos_ || (records && count > kMaxRecords)) {
            // Refused before the list is resized, so a damaged count does not ask for a huge block
            // of memory. A list of records with a count of 5000 fails here, being over
            // kMaxRecords.
            Fail("a list length");
            return false;
        }
        n = static_cast<size_t>(count);
        return true;
    }
    template <class C>
    bool Places(C& x, std::vector<size_t>& places) {
        // The length of a table is fixed by its type; that of a list has just been set from its
        // length line.
        const size_t N = x.size();
        if (everyPlace) {
            // The first version wrote every place.
            for (size_t i = 0; i < N; ++i) places.push_back(i);
            return true;
        }
        std::string_view value;
        if (!Value("[]", value)) return false;
        std::vector<bool> named(N);
        while (!value.empty()) {
            const size_t gap = value.find(' ');
            long long i = 0;
            // The numbers have to rise: "1 4" is taken, while "4 1" and "1 1" fail, and so does a
            // number at or past the table's length.
            if (!Number(value.substr(0, gap), i) || i < 0 || static_cast<size_t>(i) >= N ||
                (!places.empty() && static_cast<size_t>(i) <= places.back())) {
                Fail("a list of places");
                return false;
            }
            places.push_back(static_cast<size_t>(i));
            named[static_cast<size_t>(i)] = true;
            value = gap == std::string_view::npos ? std::string_view() : value.substr(gap + 1);
        }
        // Places that are not named are emptied here, so what x held before does not show through.
        for (size_t i = 0; i < N; ++i)
            if (!named[i]) x[i] = typename C::value_type{};
        return true;
    }
    void Leaf(std::string& s) {
        std::string_view value;
        // There is no value after an error or when an added field is missing. In both cases s
        // stays as it was.
        if (!Value("", value)) return;
        s.clear();
        size_t from = 0;
        // Undoes the writer's escapes. In a\x0Ab the backslash is at 1, the two digits give 10,
        // and copying goes on from 5, the "b". An escape that is cut short or not followed by "x"
        // fails.
        for (size_t i = value.find('\\'); i != std::string_view::npos; i = value.find('\\', from)) {
            int code = 0;
            if (i + 3 >= value.size() || value[i + 1] != 'x' ||
                std::from_chars(value.data() + i + 2, value.data() + i + 4, code, 16).ptr !=
                    value.data() + i + 4) {
                Fail("a text");
                return;
            }
            s.append(value, from, i - from);
            s += static_cast<char>(code);
            from = i + 4;
        }
        s.append(value, from, std::string_view::npos);
    }
    void Leaf(bool& b) {
        std::string_view value;
        if (!Value("", value)) return;
        // Nothing but "1" and "0" is taken, so a number such as 2 is an error and does not count
        // as true.
        if (value == "1" || value == "0")
            b = value == "1";
        else
            Fail("a yes or no");
    }
    void Leaf(Rgb& c) {
        std::string_view value;
        if (!Value("", value)) return;
        std::array<uint8_t*, 3> parts{&c.R, &c.G, &c.B};
        for (size_t i = 0; i < parts.size(); ++i) {
            // The first two parts end at a space and the third takes all that is left. In "255 128
            // 0" the cuts fall after 255 and after 128, and a fourth number would make the third
            // part unreadable.
            const size_t gap = i + 1 < parts.size() ? value.find(' ') : value.size();
            long long n = 0;
            if (gap == std::string_view::npos || !Number(value.substr(0, gap), n) || n < 0 ||
                n > 255) {
                Fail("a colour");
                return;
            }
            *parts[i] = static_cast<uint8_t>(n);
            // After the last part gap + 1 lies beyond the end, where substr would throw; the min
            // keeps it at the end.
            value = value.substr(std::min(gap + 1, value.size()));
        }
    }
    void Leaf(double& d) {
        std::string_view value;
        if (!Value("", value)) return;
        auto r = std::from_chars(value.data(), value.data() + value.size(), d);
        // The number has to fill the value to its last character, so "1.5x" is refused.
        if (r.ec != std::errc() || r.ptr != value.data() + value.size()) Fail("a number");
    }
    template <class T>
    void Leaf(T& n) {
        std::string_view value;
        long long v = 0;
        if (!Value("", value)) return;
        // Read as a long long first and then held against the limits of the field's own type. A
        // 16-bit field given 40000 fails here where a plain cast would wrap.
        if (!Number(value, v) || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max())) {
            Fail("a whole number");
            return;
        }
        n = static_cast<T>(v);
    }

private:
    // Whether the line is one of a later version: a key this one does not know.
    static bool Unknown(std::string_view line) {
        // A line without "=", such as "end", is not unknown, so the search in Value stops there
        // and does not run past the end of the fight.
        const size_t equals = line.find('=');
        return equals != std::string_view::npos && equals > 0 && !KnownKey(line.substr(0, equals));
    }
    // The value of the next line that this version knows, which must be this field's. A field
    // added since the first fight files may be missing: the line is left to the next field and
    // this one keeps its default, so the last fight of an earlier version still opens.
    bool Value(const char* suffix, std::string_view& value) {
        if (!Ok()) return false;
        const std::string_view s(suffix);
        // Remembered so that the lines read in search of a missing field can be given back to the
        // next one.
        const size_t pos = pos_;
        const size_t lineNumber0 = lineNumber;
        std::string_view line;
        bool ended = false;
        do {
            if (!NextLine(line)) {
                ended = true;
                break;
            }
            // The "=" has to follow the path and suffix directly, or a key that merely begins with
            // this path would match. The length test comes first so that the index in the last
            // test is inside the line.
            if (line.size() > path_.size() + s.size() &&
                line.compare(0, path_.size(), path_) == 0 &&
                line.compare(path_.size(), s.size(), s) == 0 &&
                line[path_.size() + s.size()] == '=') {
                value = line.substr(path_.size() + s.size() + 1);
                return true;
            }
        } while (Unknown(line));
        // Going back also gives up any unknown lines passed on the way; the next field passes over
        // them again.
        if (Added()) {
            pos_ = pos;
            lineNumber = lineNumber0;
        } else if (ended) {
            error = "the file ends before " + path_ + suffix;
        } else {
            Fail("");
        }
        return false;
    }
    // Whether the field now read is one the first fight files did not have.
    bool Added() const {
        static constexpr std::string_view kAdded[] = {"HideConditions", "mnuPHideConditions",
                                                      "Effects",        "Ended",
                                                      "lstEffects",     "lstEffectsIndex"};
        // Only the last part of the path counts, so "roster.Players[3].Effects" is found as
        // "Effects". What lies inside such a list is not excused: "Effects[0].Name" ends in "Name"
        // and has to be there once the list has an entry.
        const size_t dot = path_.rfind('.');
        const std::string_view last = dot == std::string::npos
                                          ? std::string_view(path_)
                                          : std::string_view(path_).substr(dot + 1);
        for (std::string_view name : kAdded)
            if (last == name) return true;
        return false;
    }
    static bool Number(std::string_view text, long long& n) {
        // The whole text has to be the number: "12x", a leading space and an empty text all give
        // false.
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

// ---------------------------------------------------------------- the packed form

// Values alone, in the fields' order, by the same rules of what is written: a number as a
// varint (zigzag for a signed one), a text as its length and bytes, a table as the count of
// its places that hold something and their numbers. The sheets are not in it.
class Packer : public Walk<Packer> {
public:
    static constexpr bool kPaths = false;
    static constexpr bool kReadOnly = false;
    // The bytes so far. They hold neither names nor a version, so whoever reads them has to know
    // which type was packed.
    std::string out;
    // The rest of a fight without its records, its log and its parts (FightPart): packed as
    // if they were empty, so the bytes are those of a fight that holds none of them.
    bool restOnly = false;
    bool noGrid = false;  // the table without its grid, packed on its own

    using Walk<Packer>::operator();
    // Being no template, this overload is chosen over the general one for the roster's table. The
    // lone 0 is right only while that table is long enough to be written by places.
    void operator()(const char* name, std::array<Player, kMaxSlot + 1>& records) {
        // A table of records that holds nothing is its count of places, 0: written as such
        // rather than found by comparing every empty record.
        if (restOnly)
            Varint(0);
        else
            Walk<Packer>::operator()(name, records);
    }
    void operator()(const char* name, GMLogForm& log) {
        // Static, so an empty log is not built on each call, and not const, because the walk takes
        // its values by plain reference.
        static GMLogForm none;
        Walk<Packer>::operator()(name, restOnly ? none : log);
    }
    // Reached when a whole fight is packed. A part packed by itself starts at its Fields list and
    // does not pass through here, so restOnly has no bearing on it.
    void operator()(const char* name, TableState& part) { Part(name, part); }
    void operator()(const char* name, GridModel& grid) {
        // An empty grid still takes its bytes, so the reader finds the members after it where it
        // expects them.
        static GridModel none;
        Walk<Packer>::operator()(name, noGrid ? none : grid);
    }
    void operator()(const char* name, SheetPages& part) { Part(name, part); }
    void operator()(const char* name, BaseStatsPageForm& part) { Part(name, part); }
    void operator()(const char* name, DamagePageForm& part) { Part(name, part); }
    void operator()(const char* name, InitPageForm& part) { Part(name, part); }
    void operator()(const char* name, WeaponModsPageForm& part) { Part(name, part); }
    void operator()(const char* name, NotesPageForm& part) { Part(name, part); }
    void operator()(const char* name, RollerState& part) { Part(name, part); }

    void Record() {}
    bool FirstVersion() const { return false; }
    // Since the sheets are left out, unpacking leaves the fight's own sheets as they are.
    static void WalkSheets(Packer&, const char*, SharedSheets&) {}
    bool Length(size_t n, bool) {
        Varint(n);
        return true;
    }
    template <class C>
    bool Places(const C& x, std::vector<size_t>& places) {
        static const typename C::value_type empty{};
        for (size_t i = 0; i < x.size(); ++i)
            if (!(x[i] == empty)) places.push_back(i);
        Varint(places.size());
        // Each place is stored as its distance from the one before, which keeps the numbers small:
        // places 1 and 4 give the count 2, then 1 and 3.
        size_t last = 0;
        for (size_t i : places) {
            Varint(i - last);
            last = i;
        }
        return true;
    }
    void Leaf(const std::string& t) {
        // With the length in front the text needs no escapes and may hold any byte, zero included.
        Varint(t.size());
        out += t;
    }
    void Leaf(bool b) { out += b ? '\1' : '\0'; }
    void Leaf(const Rgb& c) {
        out += static_cast<char>(c.R);
        out += static_cast<char>(c.G);
        out += static_cast<char>(c.B);
    }
    void Leaf(double d) {
        char bytes[sizeof d];
        // The bytes as the machine holds them, so the value comes back bit for bit on a machine
        // with the same layout.
        std::memcpy(bytes, &d, sizeof d);
        out.append(bytes, sizeof d);
    }
    template <class T>
    void Leaf(T n) {
        if constexpr (std::is_signed_v<T>) {
            const long long v = n;
            // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1,
            // 1 and -2 become 0, 1, 2 and 3. Unshifted, -1 would take the full ten bytes.
            Varint((static_cast<unsigned long long>(v) << 1) ^
                   static_cast<unsigned long long>(v >> 63));
        } else {
            Varint(static_cast<unsigned long long>(n));
        }
    }

private:
    template <class T>
    void Part(const char* name, T& part) {
        // One empty value for each type of part, made at its first use and packed in place of the
        // real one when restOnly is set.
        static T none;
        Walk<Packer>::operator()(name, restOnly ? none : part);
    }
    void Varint(unsigned long long v) {
        if (v < 0x80) {
            out += static_cast<char>(v);
            return;
        }
        // 64 bits at seven to a byte need at most ten bytes.
        char bytes[10];
        size_t n = 0;
        // Seven bits at a time, lowest first, with the top bit saying that more follow. 300
        // becomes 0xAC and then 0x02.
        while (v >= 0x80) {
            bytes[n++] = static_cast<char>((v & 0x7F) | 0x80);
            v >>= 7;
        }
        bytes[n++] = static_cast<char>(v);
        out.append(bytes, n);
    }
};

class Unpacker : public Walk<Unpacker> {
public:
    static constexpr bool kPaths = false;
    static constexpr bool kReadOnly = false;
    // Keeps a view, so the bytes have to outlive the walk.
    explicit Unpacker(std::string_view bytes) : in_(bytes) {}
    // Once false it stays false: Take and Varint both test it first, so nothing more is read while
    // the walk runs to its end.
    bool ok = true;
    bool AtEnd() const { return pos_ == in_.size(); }

    void Record() {}
    bool FirstVersion() const { return false; }
    static void WalkSheets(Unpacker&, const char*, SharedSheets&) {}
    bool Length(size_t& n, bool) {
        unsigned long long v = 0;
        // A plain entry takes at least one byte, so a list cannot be longer than the bytes left;
        // kMaxRecords is allowed on top for empty records, which take none. The test comes before
        // the list is resized.
        if (!Varint(v) || v > in_.size() - pos_ + kMaxRecords) return ok = false;
        n = static_cast<size_t>(v);
        return true;
    }
    template <class C>
    bool Places(C& x, std::vector<size_t>& places) {
        unsigned long long count = 0;
        if (!Varint(count) || count > x.size()) return ok = false;
        std::vector<bool> named(x.size());
        size_t at = 0;
        for (unsigned long long k = 0; k < count; ++k) {
            unsigned long long step = 0;
            if (!Varint(step) || at + step >= x.size()) return ok = false;
            // Adds the distances up again: 1 and 3 lead to places 1 and 4.
            at += static_cast<size_t>(step);
            places.push_back(at);
            named[at] = true;
        }
        // As in Reader, a place that was not named is emptied, so a record left in the target by
        // an earlier state does not survive.
        for (size_t i = 0; i < x.size(); ++i)
            if (!named[i]) x[i] = typename C::value_type{};
        return true;
    }
    void Leaf(std::string& t) {
        unsigned long long n = 0;
        // The length is held against the bytes left before anything is copied.
        if (!Varint(n) || n > in_.size() - pos_) {
            ok = false;
            return;
        }
        t.assign(in_.substr(pos_, static_cast<size_t>(n)));
        pos_ += static_cast<size_t>(n);
    }
    void Leaf(bool& b) {
        if (!Take(1)) return;
        // Take has already moved past the byte, so it lies just behind pos_. The colour and the
        // double below look back in the same way.
        b = in_[pos_ - 1] != 0;
    }
    void Leaf(Rgb& c) {
        if (!Take(3)) return;
        c.R = static_cast<uint8_t>(in_[pos_ - 3]);
        c.G = static_cast<uint8_t>(in_[pos_ - 2]);
        c.B = static_cast<uint8_t>(in_[pos_ - 1]);
    }
    void Leaf(double& d) {
        if (!Take(sizeof d)) return;
        std::memcpy(&d, in_.data() + pos_ - sizeof d, sizeof d);
    }
    template <class T>
    void Leaf(T& n) {
        unsigned long long v = 0;
        if (!Varint(v)) return;
        // Undoes the folding in Packer: 3 has its low bit set, so 1 is flipped to -2, while 2 has
        // it clear and gives 1.
        if constexpr (std::is_signed_v<T>)
            n = static_cast<T>(static_cast<long long>(v >> 1) ^ -static_cast<long long>(v & 1));
        else
            n = static_cast<T>(v);
    }

private:
    bool Take(size_t n) {
        if (!ok || n > in_.size() - pos_) return ok = false;
        pos_ += n;
        return true;
    }
    bool Varint(unsigned long long& v) {
        v = 0;
        // Ends after ten bytes at the latest, when shift reaches 70. A number whose bytes run out
        // or that still asks for more by then is an error.
        for (int shift = 0; ok && shift < 64; shift += 7) {
            if (pos_ >= in_.size()) break;
            const unsigned char c = static_cast<unsigned char>(in_[pos_++]);
            v |= static_cast<unsigned long long>(c & 0x7F) << shift;
            if (!(c & 0x80)) return true;
        }
        return ok = false;
    }

    std::string_view in_;
    size_t pos_ = 0;
};

// Starts at the Fields list of the value itself, so the bytes hold its members with nothing around
// them.
template <class T>
std::string PackedOf(const T& value) {
    Packer p;
    p.out.reserve(256);
    Fields(p, const_cast<T&>(value));  // read only: the packer changes nothing
    return std::move(p.out);
}

// Writes straight into `value`, so after a false it may be partly overwritten. Bytes left over
// count as a failure too, which catches bytes packed from a longer type.
template <class T>
bool UnpackInto(std::string_view bytes, T& value) {
    Unpacker u(bytes);
    Fields(u, value);
    return u.ok && u.AtEnd();
}

}  // namespace

// The "end" line is what lets the reader tell a whole file from one that was cut off between two
// lines.
std::string FightText(const Fight& fight) {
    Writer w;
    w.out.reserve(1 << 16);
    w.out += kFightFileHeader;
    w.out += "\r\n";
    Fields(w, const_cast<Fight&>(fight));  // read only: the writer changes nothing
    w.out += "end\r\n";
    return std::move(w.out);
}

// On failure `fight` is left untouched and `error`, if given, says why.
bool ParseFight(std::string_view text, Fight& fight, std::string* error) {
    Reader r(text);
    std::string_view line;
    if (!r.NextLine(line) || (line != kFightFileHeader && line != kFirstFightFileHeader)) {
        if (error) *error = "not a fight file of this version";
        return false;
    }
    // The header alone decides how tables and colours are read, so this has to be set before the
    // walk begins.
    r.everyPlace = line == kFirstFightFileHeader;
    // Read into a fight of its own and moved over at the end, so a bad line halfway leaves the
    // caller's fight whole. Added fields that the text lacks keep the defaults they have here.
    Fight read;
    Fields(r, read);
    // The end is looked for only after a walk without errors, so this message cannot replace an
    // earlier one.
    if (r.Ok() && !r.End()) r.error = "line " + std::to_string(r.lineNumber) + ": expected the end";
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
    // A file that cannot be read is reported with the text for the failure; one that can be read
    // but not understood gets ParseFight's message.
    if (!bytes) {
        if (error) *error = ReadFailureText(failure);
        return false;
    }
    return ParseFight(*bytes, fight, error);
}

// A record travels alone, without its slot number, so the caller has to know which slot it belongs
// to.
std::string PackedRecord(const Player& record) { return PackedOf(record); }
bool UnpackRecord(std::string_view bytes, Player& record) { return UnpackInto(bytes, record); }
std::string PackedFight(const Fight& fight) { return PackedOf(fight); }
namespace {

// What `f` does to the part of the fight named.
template <class F>
auto OnPart(int part, Fight& fight, F f) {
    // `f` is called with a different type in each case, so it has to be generic and return the
    // same type for all of them. A new FightPart needs a case here, or it would fall through to
    // the roller.
    switch (part) {
        case kPartTable:
            return f(fight.table);
        case kPartGrid:
            return f(fight.table.Grid);
        case kPartSheetPages:
            return f(fight.sheetPages);
        case kPartBasePage:
            return f(fight.basePage);
        case kPartDamagePage:
            return f(fight.damagePage);
        case kPartInitPage:
            return f(fight.initPage);
        case kPartWeaponModsPage:
            return f(fight.weaponModsPage);
        case kPartNotesPage:
            return f(fight.notesPage);
        default:
            return f(fight.roller);
    }
}

}  // namespace

std::string PackedPart(const Fight& fight, int part) {
    // The table is packed with an empty grid in place of its own, as the grid is the separate part
    // kPartGrid.
    if (part == kPartTable) {
        Packer p;
        p.noGrid = true;
        Fields(p, const_cast<TableState&>(fight.table));  // read only
        return std::move(p.out);
    }
    // read only: the packer changes nothing
    return OnPart(part, const_cast<Fight&>(fight), [](auto& x) { return PackedOf(x); });
}
// Unpacking kPartTable also replaces the grid with the empty one that was packed, so kPartGrid has
// to be unpacked after it.
bool UnpackPart(std::string_view bytes, Fight& fight, int part) {
    return OnPart(part, fight, [bytes](auto& x) { return UnpackInto(bytes, x); });
}
// Unpacked with UnpackFight, these bytes empty the records, the log and the parts, so this piece
// has to go in before the others.
std::string PackedRest(const Fight& fight) {
    Packer p;
    p.restOnly = true;
    p.out.reserve(4096);
    Fields(p, const_cast<Fight&>(fight));  // read only: the packer changes nothing
    return std::move(p.out);
}
// Takes the bytes of PackedFight or of PackedRest, which have the same layout. The sheets of
// `fight` are not touched in either case.
bool UnpackFight(std::string_view bytes, Fight& fight) { return UnpackInto(bytes, fight); }

}  // namespace tw
