/*
 * Holds the critter form's state and carries out what the user does to it, without drawing
 * anything. Each user action opens a Command, changes `form_`, and the listener hears of it when
 * the outermost Command ends. Box edits pass through SetText, which applies the rules that derive
 * pools and tidy integers; loading a file uses the same path. `saved_` keeps a copy of the critter
 * as last written, loaded or cleared, and must be renewed at each of those points. Questions and
 * failures go through the prompter.
 */
#include "critters/critter_editor.h"

#include <cmath>

#include "core/dropped_files.h"
#include "core/key_codes.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/seams.h"
#include "core/user_guide.h"

namespace tw {

// Maps a box to its field by reference, so SetText both compares and writes through the result. A
// new box needs its case here.
std::string& BoxText(Critter& c, CritterBox box) {
    switch (box) {
        case CritterBox::Type:
            return c.Type;
        case CritterBox::Attr0:
            return c.Body;
        case CritterBox::Attr1:
            return c.Quickness;
        case CritterBox::Attr2:
            return c.Strength;
        case CritterBox::Attr3:
            return c.Charisma;
        case CritterBox::Attr4:
            return c.Intelligence;
        case CritterBox::Attr5:
            return c.Willpower;
        case CritterBox::Essence:
            return c.Essence;
        case CritterBox::Reaction0:
            return c.ReactionNatural;
        case CritterBox::Reaction1:
            return c.ReactionAugmented;
        case CritterBox::Initiative:
            return c.InitiativeDice;
        case CritterBox::Attacks:
            return c.Attacks;
        case CritterBox::RunMult:
            return c.RunMult;
        case CritterBox::Combat:
            return c.Combat;
        case CritterBox::Astral:
            return c.DicePoolAstral;
        case CritterBox::Spell:
            return c.DicePoolSpell;
        case CritterBox::Karma:
            return c.KarmaPool;
        case CritterBox::Notes:
            return c.Description;
    }
    // Reached only by a value outside the listed boxes; it gives the function a valid reference to
    // return.
    return c.Type;
}

// The cast is harmless because the other overload only picks a field and writes nothing.
const std::string& BoxText(const Critter& c, CritterBox box) {
    return BoxText(const_cast<Critter&>(c), box);
}

bool SelectsAllOnFocus(CritterBox box) { return box != CritterBox::Notes; }

namespace {

// The range test relies on Attr0 to Attr5 being consecutive in the enum.
bool DerivesPools(CritterBox box) {
    return (box >= CritterBox::Attr0 && box <= CritterBox::Attr5) || box == CritterBox::Essence;
}

bool IsIntegerBox(CritterBox box) {
    return box == CritterBox::Reaction0 || box == CritterBox::Reaction1 ||
           box == CritterBox::Initiative || box == CritterBox::RunMult;
}

// The multi-line boxes hold their line breaks as CR LF, whatever the view hands in.
std::string CrLfLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Skips the LF of a pair already written, so CR LF stays one break while a lone CR or
            // LF becomes a full one. Running the function on its own result changes nothing.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Floor goes towards minus infinity, so -0.5 becomes -1, not 0.
std::string RoundedDown(double value) { return PlainDecimal(std::floor(value)); }

}  // namespace

// Falls back to "0" both for text that is not a number and for a number ToInt16 gives no value
// for.
std::string NormalizeInteger(std::string_view text) {
    if (!IsNumeric(text)) return "0";
    std::optional<int16_t> value = ToInt16(LeadingNumber(text));
    return value ? PlainDecimal(*value) : "0";
}

// Overwrites all three pools, including values typed by hand. With Quickness 5, Charisma 2,
// Intelligence 3, Willpower 4 and Essence 6, Combat is 12 / 2 = 6, the astral pool 9 / 2 rounded
// down to 4, and the spell pool 13 / 3 rounded down to 4.
void RecalcPools(Critter& c) {
    double qck = LeadingNumber(c.Quickness), cha = LeadingNumber(c.Charisma),
           intel = LeadingNumber(c.Intelligence), wil = LeadingNumber(c.Willpower),
           ess = LeadingNumber(c.Essence);
    c.Combat = RoundedDown((qck + intel + wil) / 2);
    c.DicePoolAstral = RoundedDown((intel + wil + cha) / 2);
    c.DicePoolSpell = RoundedDown((intel + wil + ess) / 3);
}

Placement LoadCritterPlacement(UserSettings& settings) {
    return OpeningPlacement(settings, kCritterProgramTitle, kCritterWindowWidth,
                            kCritterWindowHeight);
}

void StoreCritterPlacement(UserSettings& settings, const Placement& p, bool minimised,
                           Prompter* prompter) {
    StorePlacement(settings, kCritterProgramTitle, p, minimised, prompter);
}

// The prompter is kept by reference and must outlive the editor.
CritterEditor::CritterEditor(Settings settings, Prompter& prompter)
    : settings_(std::move(settings)), prompter_(prompter) {}

// Tells the listener once the outermost command is done, so the window draws once.
class CritterEditor::Command {
public:
    explicit Command(CritterEditor& e) : e_(e) { ++e_.depth_; }
    // Runs on early returns too, so a command that changed nothing still notifies. FileNew calling
    // MayDiscard calling FileSave counts up to 3 and notifies once. The count is already back at 0
    // when the listener runs, so a command started from inside the listener would notify again.
    ~Command() {
        if (--e_.depth_ == 0 && e_.listener_) e_.listener_();
    }
    // A copy would count down without having counted up, and the listener would fire too early.
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

private:
    CritterEditor& e_;
};

void CritterEditor::Init() {
    Command c(*this);
    ReferenceList powers = LoadPowerList(settings_.DatDir, prompter_);
    ReferenceList weaknesses = LoadWeaknessList(settings_.DatDir, prompter_);
    // The columns are kept apart from the form because AddPower needs them later to turn an entry
    // into a row.
    powerColumns_ = powers.columns;
    weaknessColumns_ = weaknesses.columns;
    form_.powerCatalogue = std::move(powers.entries);
    form_.weaknessCatalogue = std::move(weaknesses.entries);
    form_.selectedPower = form_.selectedWeakness = -1;
    form_.tab = CritterTab::Attributes;
}

void CritterEditor::SetText(CritterBox box, std::string text) {
    Command c(*this);
    // Done before the comparison below, so the same text handed in with bare LF breaks counts as
    // unchanged.
    if (box == CritterBox::Attacks || box == CritterBox::Notes) text = CrLfLines(text);
    std::string& field = BoxText(form_.critter, box);
    // This also protects the pools: setting an attribute to the value it already has does not
    // recalculate over a hand-typed pool.
    if (field == text) return;  // no change, nothing runs
    field = std::move(text);
    if (DerivesPools(box)) RecalcPools(form_.critter);
    // Tidied after storing, so "abc" in a reaction box ends up as "0".
    if (IsIntegerBox(box)) field = NormalizeInteger(field);
}

void CritterEditor::SelectTab(CritterTab tab) {
    Command c(*this);
    form_.tab = tab;
}

namespace {
// Does not move to the nearest row: anything outside the list becomes -1, no selection. Adding and
// removing rely on this when they test only for a negative row.
int Clamp(int row, size_t size) { return row >= 0 && static_cast<size_t>(row) < size ? row : -1; }
}  // namespace

void CritterEditor::SelectPower(int row) {
    Command c(*this);
    form_.selectedPower = Clamp(row, form_.powerCatalogue.size());
}
void CritterEditor::SelectOwnPower(int row) {
    Command c(*this);
    form_.selectedOwnPower = Clamp(row, form_.critter.Powers.size());
}
void CritterEditor::SelectWeakness(int row) {
    Command c(*this);
    form_.selectedWeakness = Clamp(row, form_.weaknessCatalogue.size());
}
void CritterEditor::SelectOwnWeakness(int row) {
    Command c(*this);
    form_.selectedOwnWeakness = Clamp(row, form_.critter.Weaknesses.size());
}

// Opens no Command, as FileNew and LoadSR3 already hold one, and leaves `saved_` to them. The
// own-list selections must go because those lists are now empty; the catalogue selections stay
// valid.
void CritterEditor::Clear() {
    ClearCritter(form_.critter);
    form_.selectedOwnPower = form_.selectedOwnWeakness = -1;
}

bool CritterEditor::MayDiscard() {
    Command c(*this);
    if (!Modified()) return true;
    switch (prompter_.AskSave("Save changes to " + form_.critter.Type + "?")) {
        case SaveAnswer::Save:
            // A refused or failed save answers false, so the caller stops and the critter stays in
            // the form.
            return FileSave();
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

void CritterEditor::FileNew() {
    Command c(*this);
    if (!MayDiscard()) return;
    Clear();
    saved_ = form_.critter;
}

void CritterEditor::FileOpen() {
    Command c(*this);
    // Asked before the file dialog. Nothing is cleared yet, so cancelling the dialog after Discard
    // still leaves the critter as it was.
    if (!MayDiscard()) return;
    FileDialogRequest request;
    request.title = "Open";
    request.startFolder = settings_.SR3Dir;
    request.filter = kCritterFileFilter;
    request.defaultExtension = "sr3";
    std::string path = prompter_.OpenFile(request);
    if (path.empty()) return;
    LoadSR3(path);
}

namespace {
std::string SavedText(const std::string& path) { return "Saved to " + MessageText(path); }
}  // namespace

bool CritterEditor::FileSave() {
    Command c(*this);
    if (!SaveCritter(form_.critter, settings_.SR3Dir, prompter_)) return false;
    // Only after a successful write; a failed one must leave the old copy in place.
    saved_ = form_.critter;
    // Save asks for no name: the status bar says where the file went.
    form_.statusText = SavedText(CritterFilePath(settings_.SR3Dir, form_.critter.Type));
    return true;
}

// The picked path is not remembered: a later FileSave again writes to SR3Dir under the critter's
// type. A false answer means cancelled or not written.
bool CritterEditor::FileSaveAs() {
    Command c(*this);
    FileDialogRequest request;
    request.title = "Save As";
    request.startFolder = settings_.SR3Dir;
    request.filter = kCritterFileFilter;
    request.defaultExtension = "sr3";
    // A type that cannot be a file name suggests no name: the user names the file.
    request.fileName = CritterFilePath(settings_.SR3Dir, form_.critter.Type);
    std::string path = prompter_.SaveFile(request);
    if (path.empty()) return false;
    if (!WriteCritterFile(form_.critter, path, prompter_)) return false;
    saved_ = form_.critter;
    form_.statusText = SavedText(path);
    return true;
}

// The Save button goes through the dialog, unlike FileSave; an unknown key does nothing.
void CritterEditor::ToolbarButton(const std::string& key) {
    Command c(*this);
    if (key == "New")
        FileNew();
    else if (key == "Open")
        FileOpen();
    else if (key == "Save")
        FileSaveAs();
}

void CritterEditor::FillFrom(const Critter& c) {
    // Through the boxes, in the order the file is read, so their change rules run as they
    // would for typed text; the stored pools come last and stand.
    SetText(CritterBox::Type, c.Type);
    SetText(CritterBox::RunMult, c.RunMult);
    // The two lists have no box and no change rule, so they are copied directly.
    form_.critter.Weaknesses = c.Weaknesses;
    form_.critter.Powers = c.Powers;
    // Relies on the boxes Attr0 to Attr5 standing in the same order as the attribute indices.
    for (int i = 0; i < kAttributeCount; ++i)
        SetText(static_cast<CritterBox>(static_cast<int>(CritterBox::Attr0) + i), c.Attribute(i));
    SetText(CritterBox::Essence, c.Essence);
    SetText(CritterBox::Initiative, c.InitiativeDice);
    SetText(CritterBox::Attacks, c.Attacks);
    SetText(CritterBox::Reaction0, c.ReactionNatural);
    SetText(CritterBox::Reaction1, c.ReactionAugmented);
    // Must follow the attributes and Essence, each of which may recalculate the pools: a stored
    // Combat of 9 set earlier would be replaced by the derived value.
    SetText(CritterBox::Combat, c.Combat);
    SetText(CritterBox::Karma, c.KarmaPool);
    SetText(CritterBox::Astral, c.DicePoolAstral);
    SetText(CritterBox::Spell, c.DicePoolSpell);
    SetText(CritterBox::Notes, c.Description);
}

bool CritterEditor::LoadSR3(const std::string& path) {
    Command c(*this);
    // Cleared before reading, so a file that cannot be loaded leaves a fresh critter in the form,
    // not the previous one.
    Clear();
    saved_ = form_.critter;
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    std::optional<Critter> loaded = tw::LoadSR3(path, prompter_);
    if (!loaded) return false;
    FillFrom(*loaded);
    // Taken from the form, not from `loaded`, so values the boxes tidied on the way in are part of
    // the copy.
    saved_ = form_.critter;
    return true;
}

bool CritterEditor::DropFiles(const std::vector<std::string>& paths) {
    Command c(*this);
    // Checked before MayDiscard, so a drop that is refused anyway does not first ask about saving.
    std::string refusal = DropRefusal(paths, 1);
    if (!refusal.empty()) {
        prompter_.Message(refusal);
        return false;
    }
    if (!MayDiscard()) return false;
    return LoadSR3(paths.front());
}

void CritterEditor::ToggleToolbar() {
    Command c(*this);
    form_.toolbarVisible = !form_.toolbarVisible;
}
void CritterEditor::ToggleStatusBar() {
    Command c(*this);
    form_.statusBarVisible = !form_.statusBarVisible;
}
void CritterEditor::HelpContents() {
    Command c(*this);
    ShowUserGuide(prompter_);
}

// Prompts only for an entry with an arrow. Cancel gives the empty text, which is filled in like
// any other answer.
std::string CritterEditor::Specific(const std::string& entry) {
    if (!HasArrow(entry)) return entry;
    return FillArrow(entry, prompter_.Input(kSpecificPrompt));
}

// The catalogue selection stays, and duplicates are not checked, so repeating the command adds the
// power again.
void CritterEditor::AddPower() {
    Command c(*this);
    if (form_.selectedPower < 0) return;
    std::string entry = Specific(form_.powerCatalogue[form_.selectedPower]);
    std::optional<std::string> row = PowerRow(entry, powerColumns_);
    if (!row) {
        prompter_.Message(kBadEntryMessage);
        return;
    }
    form_.critter.Powers.push_back(*row);
}

void CritterEditor::RemovePower() {
    Command c(*this);
    if (form_.selectedOwnPower < 0) return;
    form_.critter.Powers.erase(form_.critter.Powers.begin() + form_.selectedOwnPower);
    // Later rows have moved up by one, so the old index would name the next power, or lie past the
    // end if the last one was removed.
    form_.selectedOwnPower = -1;
}

// Works like AddPower, except that the row is built without the catalogue's columns.
void CritterEditor::AddWeakness() {
    Command c(*this);
    if (form_.selectedWeakness < 0) return;
    std::string entry = Specific(form_.weaknessCatalogue[form_.selectedWeakness]);
    std::optional<std::string> row = WeaknessRow(entry);
    if (!row) {
        prompter_.Message(kBadEntryMessage);
        return;
    }
    form_.critter.Weaknesses.push_back(*row);
}

void CritterEditor::RemoveWeakness() {
    Command c(*this);
    if (form_.selectedOwnWeakness < 0) return;
    form_.critter.Weaknesses.erase(form_.critter.Weaknesses.begin() + form_.selectedOwnWeakness);
    // Reset for the same reason as in RemovePower: the index no longer names the removed row.
    form_.selectedOwnWeakness = -1;
}

void CritterEditor::ClearKey() {
    Command c(*this);
    form_.key.clear();
    // Only notes the wish; the view collects it through TakeFocusRequest.
    focusRequest_ = "lstPowers";
}

// The full stop is tested before the printable range, so it clears the key and never becomes part
// of it. Codes 32 to 255 are added as one byte each; other codes are ignored, as is Backspace on
// an empty key.
void CritterEditor::KeyInPowers(int code) {
    Command c(*this);
    if (code == kKeyEnter || code == '.')
        form_.key.clear();
    else if (code == kKeyBackspace) {
        if (!form_.key.empty()) form_.key.pop_back();
    } else if (code > 31 && code < 256)
        form_.key += static_cast<char>(code);
}

std::string CritterEditor::TakeFocusRequest() {
    std::string request = std::move(focusRequest_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; a second call
    // then answers the empty text. No Command is opened, so collecting the request does not notify
    // the listener.
    focusRequest_.clear();
    return request;
}

}  // namespace tw
