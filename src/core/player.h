#pragma once
// The combatant record and the roster that holds up to 100 of them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

constexpr int16_t kTrue = -1;  // Booleans are stored as 16-bit values
constexpr int16_t kFalse = 0;
constexpr int kMaxSlot = 100;  // slots 1..100 hold combatants, slot 0 is a spare

// Something that lasts a while on a combatant ("Stunned", 2 passes), counted down by the turn
// loop (initiative/effects.h).
struct Effect {
    std::string Name;
    int16_t Count = 1;   // what is left of it
    bool Turns = false;  // counted in combat turns; else in the combatant's passes
    bool Board = false;  // shown on the players' board
    bool operator==(const Effect&) const = default;
};

struct Player {
    std::string Name;  // empty: the slot is not used
    bool Delay = false;
    bool inactive = false;
    bool SetGreen = false;
    std::string PendingEvents;  // grenade lines, each ended by CR LF
    int16_t roundcnt = 0;
    int32_t CurInitMode = 0;  // 0 Physical, 1 Astral
    int16_t CurInitNatural = 0;
    int16_t CurInitAugmented = 0;
    int16_t CurReactNatural = 0;
    int16_t CurReactAugmented = 0;
    int16_t CurDamPhysical = 0;
    int16_t CurDamOver = 0;
    int16_t CurDamStun = 0;
    std::string DamCode;
    int16_t TNDamMod = 0;
    std::string PrimHand, SecHand;
    std::string PrimAmmo, SecAmmo;
    std::string PrimWeapStatDamage, PrimWeapStatCclrch, PrimWeapStatRng1, PrimWeapStatRng2,
        PrimWeapStatRng3, PrimWeapStatRng4, PrimWeapStatAmmo;
    std::string SecWeapStatDamage, SecWeapStatCclrch, SecWeapStatRng1, SecWeapStatRng2,
        SecWeapStatRng3, SecWeapStatRng4, SecWeapStatAmmo;
    int16_t RRSLT = 0;
    int16_t FRSLT = 0;
    int16_t Random = 0;
    int16_t PhaseNum = 0;
    std::string Filename;
    int16_t SheetIndex = 0;  // 1..50; 0 = slot free for a new combatant
    int16_t lastTab = 0;
    std::string Skill;
    std::string LastWeight;
    bool TurnDone = false;
    std::string Race;
    std::string TBTTPrim, TBTTSec;
    std::string RCPrim, RCSec;
    std::string GyroPrim, GyroSec;
    std::string URCPrim, URCSec;
    int16_t SmLPrim = 0, SmLSec = 0, LaserPrim = 0, LaserSec = 0, SmtGogPrim = 0, SmtGogSec = 0;
    int16_t TwoGuns = 0;
    int16_t PainResistance = 0;
    bool Fired = false;
    std::vector<std::string> ArmorList;
    int16_t ArmorCPmod = 0, ArmorQCKmod = 0, ArmorBAL = 0, ArmorIMP = 0;
    std::string SkillPrimaryName;
    int16_t SkillPrimaryValue = 0;
    std::string SkillSecondaryName;
    int16_t SkillSecondaryValue = 0;
    std::string SkillUnarmedName;
    int16_t SkillUnarmedValue = 0;
    std::string SkillLastName;
    int16_t SkillLastValue = 0;
    int16_t SkillWeapType = 0;
    std::string NotesText;
    std::string NoteFileName;
    bool natThermographic = false, natLowLight = false, augThermographic = false,
         augLowLight = false;
    int16_t RangeSel = 0;
    int16_t CP = 0, SP = 0, SD = 0, AS = 0, KP = 0;
    bool HideBoard = false;  // kept off the players' board (mnuPHideBoard)
    // On the board without its condition cell (mnuPHideConditions).
    bool HideConditions = false;
    std::vector<Effect> Effects;  // in the order they were added

    bool Used() const { return !Name.empty(); }
    bool operator==(const Player&) const = default;
};

// The roster and the program-wide values that go with it.
struct Roster {
    std::array<Player, kMaxSlot + 1> Players{};
    int16_t CurrentPCpointer = 0;
    int16_t RoundCount = 1;
    std::string EndOfTurnText;  // rocket lines, each ended by CR LF
    int16_t NumPlayers = -1;
    int16_t InfoCnt = 0;
    int16_t InitPhase = 0;

    // Used slots 1..100 in ascending order, wherever they lie.
    std::vector<int> UsedSlots() const {
        std::vector<int> used;  // not "slots": Qt views include this header
        for (int i = 1; i <= kMaxSlot; ++i)
            if (Players[i].Used()) used.push_back(i);
        return used;
    }
    Player& Current() { return Players[CurrentPCpointer]; }
    const Player& Current() const { return Players[CurrentPCpointer]; }
    bool operator==(const Roster&) const = default;
};

}  // namespace tw
