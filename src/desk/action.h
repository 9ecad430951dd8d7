#pragma once
// Every user action of the main window and the dice roller, as one value: the windows build
// an Action from the event and hand it to the desk's one entry point, MainForm::Do, which
// runs it as one command. `a` and `b` are the action's numbers (an element, row, slot, track
// or index, as each kind says), `text` its typed text, `paths` the files of a drop.

#include <string>
#include <utility>
#include <vector>

namespace tw {

// Every command that a menu item or a toolbar button runs.
enum class MainCommand {
    FileNew,
    FileOpen,
    FileLoad,
    FileSave,
    FileExit,
    ViewGM,
    ShowRoller,
    ViewStatusBar,
    ViewOptions,
    TurnReRoll,
    TurnReset,
    TurnPrevious,
    TurnNext,
    TurnClear,
    PlayerDelay,
    PlayerGrenade,
    PlayerRocket,
    PlayerInactive,
    PlayerMultiply,
    PlayerRemove,
    HelpContents,
    HelpSearch,
    HelpAbout,
    EditUndo,
    EditRedo,
    FileReopen,
    PlayerHideBoard,       // mnuPHideBoard
    PlayerHideConditions,  // mnuPHideConditions
    ViewBoard,             // the players' board window
    ViewNetBoard,          // the board on the network
    BoardConditions,       // the board's "Show Conditions"
};

enum class Act {
    // Menus and toolbar
    Menu,            // a: MainCommand (a menu item, a toolbar button, a key)
    Drop,            // paths
    OptionsApplied,  // the Options dialog's OK wrote the settings: they are used from now on
    GMAddNote,       // the GM window's "Add Note"
    GMPrint,         // its "Print to File"
    // The grid
    GridClick,   // a: row, b: column
    GridCell,    // a: row, b: column; the current cell moved
    GridKey,     // a: key code
    GridArrow,   // a: -1 up, +1 down
    PlayerPage,  // a: page of TabPlayer
    InfoPage,    // a: page of TabInfo
    // "Base Stats"
    RangeSel,     // a: option 0..3
    WeaponLabel,  // a: slot
    TypeShots,    // a: slot, text
    FireOne,      // a: slot
    FireThree,    // a: slot
    FireFull,     // a: slot
    Reload,       // a: slot
    Unarmed,
    TypePool,  // a: 0 CP .. 4 KP, text
    Pool,      // a: PoolButton
    Damage,    // a: DamageButton, b: track
    // "Initiative / Mods"
    TypeReac,   // a: element, text
    TypeInit,   // a: element, text
    TypeRRSLT,  // text
    InitMode,   // a: element
    InitApply,
    InitCancel,
    InitReRollMe,
    // "Weapon Mods"
    TypeTBTT,  // a: slot, text
    TypeRC,    // a: slot, text
    TypeGyro,  // a: slot, text
    Aid,       // a: SightingAid, b: slot
    TwoGuns,
    TypePainResistance,  // text
    // "Notes"
    TypeNotes,         // text, line breaks as the box gives them (LF)
    TypeNoteFileName,  // text: a path in the engine's form
    NoteSave,
    NoteLoad,
    // The character-sheet pages
    SelectRow,   // a: SheetListId, b: row
    CheckRow,    // a: SheetListId (armor, weapons, gear), b: row; text "1" checked, "" not
    InfoButton,  // a: SheetListId of the list it answers for
    Inventory,   // the gear page's "+" and "-"
    SetPrimary,
    SetSecondary,
    Disarm,
    SkillPrimary,
    SkillSecondary,
    MeleeSkill,
    ActiveSkillTest,  // a: row of lstActive (double-click)
    OtherSkillTest,   // a: row of lstOther (click)
    BodyTest,
    PerceptionTest,
    // The dice roller
    RollerTab,           // a: tab
    RollerText,          // a: RollerText, text
    RollerModifier,      // a: box, text
    RollerCaption,       // a: box
    RollerVisibility,    // a: list, b: index
    RollerAttackerMove,  // a: index
    RollerRoll,
    RollerDice,        // a: 0 "+", 1 "-"
    RollerTarget,      // a: 0 "+", 1 "-"
    RollerCP,          // a: 0 "+", 1 "-"
    RollerDifficulty,  // a: index
    RollerZero,        // a: index
    RollerDodgeSet,
    RollerBodySet,
    RollerArmor,  // a: 1 ballistic, 0 impact
};

// The lists of the character-sheet pages.
enum class SheetListId {
    Weapon,
    Gear,
    Active,
    Other,
    Edges,
    Race,
    Magic,
    Augments,
    Contacts,
    Armor
};

class Roller;

struct Action {
    Action(Act act = Act::Menu, int a = 0, int b = 0, std::string text = {},
           std::vector<std::string> paths = {})
        : act(act), a(a), b(b), text(std::move(text)), paths(std::move(paths)) {}
    Act act;
    int a;
    int b;
    std::string text;
    std::vector<std::string> paths;
};

// A roller action (Act::RollerTab and after) on the roller's engine; others do nothing.
void RunRollerAction(Roller& roller, const Action& action);

}  // namespace tw
