#pragma once
// The critter record and the critter file Marrowfen writes into the character folder, in the
// character-file syntax Tarnwick imports.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Prompter;

// Every field is text as the user typed it, except the two lists.
struct Critter {
    std::string Type = "Type";  // creature type; also the file name stem
    std::string Body = "0", Quickness = "0", Strength = "0", Charisma = "0", Intelligence = "0",
                Willpower = "0";
    std::string Essence = "0";
    std::string ReactionNatural = "0", ReactionAugmented = "0";
    std::string InitiativeDice = "0";
    std::string Attacks;
    std::string RunMult = "0";
    std::string Combat = "0", DicePoolAstral = "0", DicePoolSpell = "0", KarmaPool = "0";
    std::vector<std::string> Powers;  // TAB-separated fields each
    std::vector<std::string> Weaknesses;
    std::string Description;  // line breaks as CR LF

    // The six attributes by index, Body (0) to Willpower (5).
    std::string& Attribute(int index);
    const std::string& Attribute(int index) const;

    bool operator==(const Critter&) const = default;
};

constexpr int kAttributeCount = 6;
// The attribute keys of the file, in the order of the indices.
extern const char* const kAttributeKeys[kAttributeCount];
// Description pieces are cut to this length.
constexpr size_t kDescriptionPiece = 40;

// A fresh critter: Type "Type", attacks and description empty, no lists, every other field "0".
void ClearCritter(Critter& critter);

// The reaction difference of the file: augmented minus natural, rounded halves to even, as a
// plain decimal.
std::string ReactionDifference(const Critter& critter);
// The description with CR LF turned into ">" and cut into pieces of 40 characters, unescaped.
std::vector<std::string> DescriptionPieces(std::string_view description);

// The lines of the critter file, without line ends.
std::vector<std::string> CritterFileLines(const Critter& critter);

// Why a type cannot be the stem of a file inside the character folder, or empty when it can.
// A type holding a path separator, a character no file name may hold, or a name that is empty
// or only dots would make the save land elsewhere or nowhere.
std::string CritterTypeProblem(std::string_view type);
// SR3Dir joined with Type ".sr3"; empty when the type cannot be a file name.
std::string CritterFilePath(const std::string& sr3Dir, std::string_view type);

// Why the file could not carry the critter as it is (a line break in a one-line value, an
// entry over 4,095 characters); empty when it can. Saving refuses such a critter.
std::string CritterSaveProblem(const Critter& critter);
// Writes the critter file to `path`, replacing any file there, atomically. A failed write says
// so in a message and leaves the old file as it was; returns whether the file was written.
// A critter with a CritterSaveProblem is refused with that message and nothing written.
bool WriteCritterFile(const Critter& critter, const std::string& path, Prompter& prompter);
// Writes the critter to SR3Dir under its type's name, without asking. A type that cannot be a
// file name is refused with a message and nothing is written.
bool SaveCritter(const Critter& critter, const std::string& sr3Dir, Prompter& prompter);

// Reads a critter file as it stands. A file that is not marked as a critter file (or cannot be
// read) gives "Invalid Critters file" and no critter.
std::optional<Critter> LoadSR3(const std::string& path, Prompter& prompter);

}  // namespace tw
