/*
 * Turns a Critter into the lines of a critter file and back, and refuses beforehand what the file
 * could not hold. CritterFileLines lays the file out; CritterSaveProblem measures its lines and
 * WriteCritterFile writes them. LoadSR3 reads the same keys, so a change to key names, first
 * numbers or the order of "|" fields must be made on both sides. SaveCritter derives the path from
 * the type, while WriteCritterFile takes the path as given and does not check the type as a file
 * name.
 */
#include "critters/critter.h"

#include <utility>

#include "core/escaping.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/seams.h"

namespace tw {

const char* const kAttributeKeys[kAttributeCount] = {"Body",     "Quickness",    "Strength",
                                                     "Charisma", "Intelligence", "Willpower"};

std::string& Critter::Attribute(int index) {
    // The order must match kAttributeKeys, since the file code uses one index for both. The index
    // is not checked: it must lie in 0 to 5.
    std::string* fields[kAttributeCount] = {&Body,     &Quickness,    &Strength,
                                            &Charisma, &Intelligence, &Willpower};
    return *fields[index];
}

const std::string& Critter::Attribute(int index) const {
    // The cast is sound because the other overload only picks a field and writes nothing.
    return const_cast<Critter*>(this)->Attribute(index);
}

void ClearCritter(Critter& critter) { critter = Critter{}; }

std::string ReactionDifference(const Critter& critter) {
    // A natural "4" and an augmented "6.5" differ by 2.5, which rounds to the even "2".
    double d = LeadingNumber(critter.ReactionAugmented) - LeadingNumber(critter.ReactionNatural);
    return PlainDecimal(RoundHalfEven(d));
}

std::vector<std::string> DescriptionPieces(std::string_view description) {
    // The break becomes a single character before the cut, so no piece can end between CR and LF.
    // A marked text of 85 characters gives pieces of 40, 40 and 5; an empty one gives none.
    std::string marked = ReplaceAll(description, "\r\n", ">");
    std::vector<std::string> pieces;
    for (size_t at = 0; at < marked.size(); at += kDescriptionPiece)
        pieces.push_back(marked.substr(at, kDescriptionPiece));
    return pieces;
}

namespace {

// A value written as it stands must stay on its line: a line break in it would end the entry
// and turn the rest of the text into stray keys or sections of the file.
std::string OneLine(std::string_view value) {
    // The pair goes first so that it leaves one blank, not two; the loop then catches a lone CR or
    // LF.
    std::string s = ReplaceAll(value, "\r\n", " ");
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

std::string Entry(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + QuotedProfileValue(OneLine(value));
}

// A list entry or description piece, its blanks and breaks escaped.
std::string Encoded(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + QuotedProfileValue(EncodeSR3(value));
}

// The last "|" field of a value, or the whole value when it has none.
std::string LastField(const std::string& value) {
    // "0|0|0|0|5" gives "5".
    size_t bar = value.rfind('|');
    return bar == std::string::npos ? value : value.substr(bar + 1);
}

// Without a bar, find returns npos and substr keeps the whole value.
std::string FirstField(const std::string& value) { return value.substr(0, value.find('|')); }

}  // namespace

std::vector<std::string> CritterFileLines(const Critter& c) {
    std::vector<std::string> lines;
    lines.push_back("[System]");
    lines.push_back("Generator=Critters");
    lines.push_back("Finalize=True");
    lines.push_back("[Race]");
    lines.push_back(Entry("RaceName", c.Type));
    std::vector<std::string> pieces = DescriptionPieces(c.Description);
    // Description pieces count from 1, edges and spells from 0; LoadSR3 starts its lists at the
    // same numbers.
    for (size_t n = 0; n < pieces.size(); ++n)
        lines.push_back(Encoded("RaceDesc" + std::to_string(n + 1), pieces[n]));
    lines.push_back(Entry("RunMult", c.RunMult));
    lines.push_back("[General]");
    lines.push_back(Entry("CharName", c.Type));
    lines.push_back("[Edges]");
    for (size_t n = 0; n < c.Weaknesses.size(); ++n)
        lines.push_back(Encoded("Edge" + std::to_string(n), c.Weaknesses[n]));
    lines.push_back("[Attributes]");
    // The value sits in the last of five fields, the one LoadSR3 takes back; the zeros before it
    // are not read there.
    for (int i = 0; i < kAttributeCount; ++i)
        lines.push_back(Entry(kAttributeKeys[i], "0|0|0|0|" + c.Attribute(i)));
    lines.push_back("Magic=0|0|0|0|0");
    lines.push_back(Entry("Essence", "0|0|0|0|" + c.Essence));
    // Natural 4 and augmented 6 give "4|0|0|2|6". Loading takes the first and last fields and
    // drops the difference, which is worked out anew at each save.
    lines.push_back(Entry("Reaction", c.ReactionNatural + "|0|0|" + ReactionDifference(c) + "|" +
                                          c.ReactionAugmented));
    lines.push_back(Entry("Initiative", c.InitiativeDice + "|0|0|0|" + c.InitiativeDice));
    lines.push_back(Entry("Attacks", c.Attacks));
    lines.push_back("[Pools]");
    lines.push_back(Entry("Combat", c.Combat));
    lines.push_back("[Magic]");
    lines.push_back(Entry("DicePoolSpell", c.DicePoolSpell));
    lines.push_back(Entry("DicePoolAstral", c.DicePoolAstral));
    for (size_t n = 0; n < c.Powers.size(); ++n)
        lines.push_back(Encoded("Spell" + std::to_string(n), c.Powers[n]));
    lines.push_back("[Karma]");
    lines.push_back(Entry("KarmaPool", c.KarmaPool));
    return lines;
}

std::string CritterTypeProblem(std::string_view type) {
    // True for an empty type as well as for one made only of dots, because neither holds another
    // character.
    if (type.find_first_not_of('.') == std::string_view::npos)
        return "The critter type \"" + std::string(type) +
               "\" cannot be used as a file name. Give the critter a type with letters or "
               "digits and save again.";
    static constexpr std::string_view kForbidden = "/\\:*?\"<>|";
    for (char c : type) {
        // Where char is signed, bytes above 127 are negative and would pass for control
        // characters; the cast lets accented letters through.
        unsigned char u = static_cast<unsigned char>(c);
        if (kForbidden.find(c) != std::string_view::npos || u < 32) {
            std::string shown = u < 32 ? "a control character" : "\"" + std::string(1, c) + "\"";
            // The type may itself hold a line break, which OneLine keeps out of the message.
            return "The critter type \"" + OneLine(type) +
                   "\" cannot be used as a file name: " + "it holds " + shown +
                   ". A type may not hold / \\ : * ? \" < > |. Change the type and save again.";
        }
    }
    return {};
}

std::string CritterFilePath(const std::string& sr3Dir, std::string_view type) {
    if (!CritterTypeProblem(type).empty()) return {};
    return JoinPath(sr3Dir, std::string(type) + ".sr3");
}

std::string CritterSaveProblem(const Critter& c) {
    // One-line values: a line break cannot be carried, and changing it would change the value.
    const std::pair<const char*, const std::string*> oneLine[] = {
        {"The type", &c.Type},
        {"Body", &c.Body},
        {"Quickness", &c.Quickness},
        {"Strength", &c.Strength},
        {"Charisma", &c.Charisma},
        {"Intelligence", &c.Intelligence},
        {"Willpower", &c.Willpower},
        {"Essence", &c.Essence},
        {"The natural reaction", &c.ReactionNatural},
        {"The augmented reaction", &c.ReactionAugmented},
        {"The initiative dice", &c.InitiativeDice},
        {"The attacks", &c.Attacks},
        {"The run multiplier", &c.RunMult},
        {"The combat pool", &c.Combat},
        {"The astral pool", &c.DicePoolAstral},
        {"The spell pool", &c.DicePoolSpell},
        {"The karma pool", &c.KarmaPool},
    };
    // The description and the two lists are not in the table because they are written through
    // Encoded, which escapes their breaks.
    for (const auto& [name, value] : oneLine)
        if (value->find_first_of("\r\n") != std::string::npos)
            return std::string(name) +
                   " holds a line break, which the critter file cannot carry in one line. "
                   "Remove it and save again.";
    // The reader keeps 4,095 characters of a value; a longer one would lose its end.
    for (const std::string& line : CritterFileLines(c)) {
        // The first "=" ends the key, as the value may hold more of them. What counts is the value
        // as written, after escaping and any quoting, so text within the limit can still be
        // refused if these lengthen it. Section lines have no "=" and are skipped.
        size_t eq = line.find('=');
        if (eq != std::string::npos && line.size() - eq - 1 > kProfileValueLimit)
            return "The entry " + line.substr(0, eq) +
                   " would be longer than the 4,095 characters the critter file carries. "
                   "Shorten it and save again.";
    }
    return {};
}

bool WriteCritterFile(const Critter& critter, const std::string& path, Prompter& prompter) {
    // Checked before the file is touched, so a refused critter leaves an earlier file as it was.
    std::string problem = CritterSaveProblem(critter);
    if (!problem.empty()) {
        prompter.Message(problem + " The critter was not saved.");
        return false;
    }
    std::string error;
    if (WriteLinesAtomic(path, CritterFileLines(critter), &error)) return true;
    prompter.Message("The critter could not be saved to " + MessageText(path) + ": " +
                     MessageText(error) + ". Any earlier file of that name is unchanged.");
    return false;
}

bool SaveCritter(const Critter& critter, const std::string& sr3Dir, Prompter& prompter) {
    // Has to come before the path is built: CritterFilePath returns an empty path for a type that
    // fails this check.
    std::string problem = CritterTypeProblem(critter.Type);
    if (!problem.empty()) {
        prompter.Message(problem);
        return false;
    }
    return WriteCritterFile(critter, CritterFilePath(sr3Dir, critter.Type), prompter);
}

std::optional<Critter> LoadSR3(const std::string& path, Prompter& prompter) {
    // One parse of the file as it is now, so a file saved a moment ago is never read stale.
    std::optional<std::string> bytes = ReadAll(path);
    // An unreadable file is parsed as empty text, so it fails the Generator test below and needs
    // no message of its own.
    ProfileFile file = ProfileFile::Parse(bytes ? *bytes : std::string());
    if (file.Get("System", "Generator") != "Critters") {
        prompter.Message("Invalid Critters file");
        return std::nullopt;
    }
    Critter c;
    c.Type = file.Get("General", "CharName");
    c.RunMult = file.Get("Race", "RunMult");
    auto readList = [&](std::string_view section, const std::string& prefix, int first) {
        std::vector<std::string> list;
        // Reads numbered keys until one decodes to nothing, so the numbering must have no gaps:
        // with Edge0 and Edge2 but no Edge1, only Edge0 is loaded.
        for (int n = first;; ++n) {
            std::string value = DecodeSR3(file.Get(section, prefix + std::to_string(n)));
            if (value.empty()) break;
            list.push_back(std::move(value));
        }
        return list;
    };
    c.Weaknesses = readList("Edges", "Edge", 0);
    c.Powers = readList("Magic", "Spell", 0);
    for (int i = 0; i < kAttributeCount; ++i)
        c.Attribute(i) = LastField(file.Get("Attributes", kAttributeKeys[i]));
    c.Essence = LastField(file.Get("Attributes", "Essence"));
    c.InitiativeDice = LastField(file.Get("Attributes", "Initiative"));
    c.Attacks = LastField(file.Get("Attributes", "Attacks"));
    std::string reaction = file.Get("Attributes", "Reaction");
    // A reaction without bars gives the same text for both the natural and the augmented value.
    c.ReactionNatural = FirstField(reaction);
    c.ReactionAugmented = LastField(reaction);
    c.Combat = file.Get("Pools", "Combat");
    c.KarmaPool = file.Get("Karma", "KarmaPool");
    c.DicePoolAstral = file.Get("Magic", "DicePoolAstral");
    c.DicePoolSpell = file.Get("Magic", "DicePoolSpell");
    // Each piece was escaped by itself, so each is decoded by itself and joined with nothing
    // between.
    for (const std::string& piece : readList("Race", "RaceDesc", 1)) c.Description += piece;
    return c;
}

}  // namespace tw
