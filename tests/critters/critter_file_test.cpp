/*
 * Checks the critter file format in both directions: the lines made from a critter, the file
 * written from them, and the critter read back. Writing goes from CritterFileLines through
 * WriteCritterFile, with SaveCritter in front to derive the file name from the type, and LoadSR3
 * reads the result. Values the format can hold must survive the trip exactly, while a refused save
 * or load gives one message and leaves existing files alone. The tests use temporary folders and a
 * scripted prompter, apart from the last one, which reads the demo files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/files.h"
#include "critters/critter.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;

// Sample critter shared by several tests. Its powers and weakness are tab-separated rows of ten
// and six fields, the form the editor builds. Magic is left at its default, which the file shows
// as 0.
Critter Spider() {
    Critter c;
    c.Type = "Giant Spider";
    c.Body = "6";
    c.Quickness = "5";
    c.Strength = "5";
    c.Charisma = "1";
    c.Intelligence = "2";
    c.Willpower = "3";
    c.Essence = "6";
    c.ReactionNatural = "4";
    c.ReactionAugmented = "6";
    c.InitiativeDice = "2";
    c.Attacks = "Bite 6M, venom";
    c.RunMult = "3";
    c.Combat = "5";
    c.DicePoolAstral = "2";
    c.DicePoolSpell = "3";
    c.KarmaPool = "1";
    c.Powers = {"Venom Bite\tP\t\tInstant\tTouch\tExclusive\t\t\t\tParalysing venom",
                "Silk Snare\tP\t\tSustained\tLOS\tComplex\t\t\t\tEntangles"};
    c.Weaknesses = {"Allergy (Fire)\t\t\t\tTakes damage\t"};
    c.Description = "Eight legs,\r\nwaits in its web";
    return c;
}

TEST(CritterFile, WritesTheLinesInOrder) {
    // In the description and the lists a blank is written as an underscore, a tab as a tilde and a
    // line break as a greater-than sign, while names and attacks stay as typed. An attribute's
    // value stands in the last of five fields. Reaction holds the natural value first, the
    // difference 6-4 = 2 fourth and the augmented value last.
    std::vector<std::string> expected = {
        "[System]",
        "Generator=Critters",
        "Finalize=True",
        "[Race]",
        "RaceName=Giant Spider",
        "RaceDesc1=Eight_legs,>waits_in_its_web",
        "RunMult=3",
        "[General]",
        "CharName=Giant Spider",
        "[Edges]",
        "Edge0=Allergy_(Fire)~~~~Takes_damage~",
        "[Attributes]",
        "Body=0|0|0|0|6",
        "Quickness=0|0|0|0|5",
        "Strength=0|0|0|0|5",
        "Charisma=0|0|0|0|1",
        "Intelligence=0|0|0|0|2",
        "Willpower=0|0|0|0|3",
        "Magic=0|0|0|0|0",
        "Essence=0|0|0|0|6",
        "Reaction=4|0|0|2|6",
        "Initiative=2|0|0|0|2",
        "Attacks=Bite 6M, venom",
        "[Pools]",
        "Combat=5",
        "[Magic]",
        "DicePoolSpell=3",
        "DicePoolAstral=2",
        "Spell0=Venom_Bite~P~~Instant~Touch~Exclusive~~~~Paralysing_venom",
        "Spell1=Silk_Snare~P~~Sustained~LOS~Complex~~~~Entangles",
        "[Karma]",
        "KarmaPool=1",
    };
    EXPECT_EQ(CritterFileLines(Spider()), expected);
}

TEST(CritterFile, SaveCritterNamesTheFileAfterTheTypeInsideTheCharacterFolder) {
    TempDir dir;
    ScriptedPrompter prompter;
    ASSERT_TRUE(SaveCritter(Spider(), dir.Path(), prompter));
    EXPECT_TRUE(prompter.messages.empty());
    std::string bytes = dir.Read("Giant Spider.sr3");
    EXPECT_NE(bytes.find("\r\nRaceName=Giant Spider\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nCharName=Giant Spider\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 13), "KarmaPool=1\r\n");
    // Every line ends with CR LF; nothing else lies in the folder.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 32);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 32);
    // A single entry shows that a successful save leaves no temporary file beside the result.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(CritterFile, DescriptionPieces) {
    struct Case {
        std::string description;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {}},
        {std::string(90, 'x'), {std::string(40, 'x'), std::string(40, 'x'), std::string(10, 'x')}},
        {"ab\r\ncd", {"ab>cd"}},
        {std::string(39, 'y') + "\r\nz", {std::string(39, 'y') + ">", "z"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescriptionPieces(c.description), c.pieces) << c.description;
        Critter critter;
        critter.Description = c.description;
        std::vector<std::string> descLines;
        for (const std::string& line : CritterFileLines(critter))
            if (line.rfind("RaceDesc", 0) == 0) descLines.push_back(line);
        // An empty description must give no line at all. This stops the test on a mismatch because
        // the loop below uses the same index for both lists.
        ASSERT_EQ(descLines.size(), c.pieces.size());
        for (size_t n = 0; n < descLines.size(); ++n)
            EXPECT_EQ(descLines[n], "RaceDesc" + std::to_string(n + 1) + "=" + c.pieces[n]);
    }
}

TEST(CritterFile, ReactionDifference) {
    // The difference alone is rounded. Both values are written as typed, even the x that counts as
    // 0 in the subtraction, and a lower augmented value gives a negative difference: 3-4 = -1.
    struct Case {
        const char *natural, *augmented, *line;
    } cases[] = {
        {"4", "6", "Reaction=4|0|0|2|6"},     {"4", "3", "Reaction=4|0|0|-1|3"},
        {"2", "4.5", "Reaction=2|0|0|2|4.5"},  // 2.5 rounds to the even 2
        {"2", "5.5", "Reaction=2|0|0|4|5.5"},  // 3.5 rounds to the even 4
        {"x", "3", "Reaction=x|0|0|3|3"},      // no number counts as 0
    };
    for (const Case& c : cases) {
        Critter critter;
        critter.ReactionNatural = c.natural;
        critter.ReactionAugmented = c.augmented;
        std::vector<std::string> lines = CritterFileLines(critter);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
    }
}

TEST(CritterFile, ReadsBackWhatWasSaved) {
    TempDir dir;
    ScriptedPrompter prompter;
    Critter saved = Spider();
    // This row has three fields instead of ten: the file keeps however many tabs a row has and
    // does not fill it up.
    saved.Powers.push_back("Two words\tand a\ttab");
    // 45 letters make pieces of 40 and 5, which must be joined again with nothing between them.
    // The sample's own description has a line break, which would come back as its mark and not
    // compare equal.
    saved.Description = std::string(45, 'd');
    ASSERT_TRUE(WriteCritterFile(saved, dir.File("spider.sr3"), prompter));
    EXPECT_NE(dir.Read("spider.sr3").find("Spell2=Two_words~and_a~tab\r\n"), std::string::npos);

    std::optional<Critter> loaded = LoadSR3(dir.File("spider.sr3"), prompter);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, saved);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(CritterFile, ReaderExceptions) {
    // The description keeps ">" for its line breaks, an attack text with "|" keeps the part
    // after the last bar, and markers typed into a list come back as what they stand for.
    TempDir dir;
    ScriptedPrompter prompter;
    // These values hold characters that are marks in the file. An underscore typed by hand looks
    // the same as a written blank, so the reader cannot tell them apart, and it takes the part
    // after the last bar for the attacks as it does for attributes.
    Critter saved;
    saved.Description = "ab\r\ncd";
    saved.Attacks = "Claws|Bite";
    saved.Weaknesses = {"snake_case"};
    ASSERT_TRUE(WriteCritterFile(saved, dir.File("c.sr3"), prompter));
    std::optional<Critter> loaded = LoadSR3(dir.File("c.sr3"), prompter);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Description, "ab>cd");
    EXPECT_EQ(loaded->Attacks, "Bite");
    EXPECT_EQ(loaded->Weaknesses, std::vector<std::string>{"snake case"});
}

TEST(CritterFile, AttackLineBreaksCannotBreakTheFile) {
    // A line break written as it stands would end the entry and make the rest of the text
    // a section or key of its own; turned into a blank it would change the value. The save
    // says so and writes nothing.
    TempDir dir;
    ScriptedPrompter prompter;
    // The earlier content shows that the refusal comes before the file is touched.
    dir.Write("c.sr3", "old");
    Critter saved;
    saved.Attacks = "Bite\r\n[Pools]\r\nCombat=99";
    saved.Combat = "4";
    EXPECT_FALSE(WriteCritterFile(saved, dir.File("c.sr3"), prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("The attacks holds a line break"), std::string::npos);
    EXPECT_EQ(dir.Read("c.sr3"), "old");
    // The lines themselves still stay one entry each.
    EXPECT_EQ(CritterFileLines(saved).size(), CritterFileLines(Critter{}).size());
}

// Save, open, save: the same values and the same bytes, for awkward values of every kind.
TEST(CritterFile, SaveOpenSaveKeepsEveryValue) {
    struct Case {
        const char* what;
        void (*set)(Critter&);
    };
    // Each case sets one field of a new critter, so a failure points at that field. Quotes and
    // outer blanks are here because a reader that trimmed or unquoted values would change them.
    const Case cases[] = {
        {"quoted description", [](Critter& c) { c.Description = "\"Beware the fen.\""; }},
        {"single-quoted piece", [](Critter& c) { c.Description = "'x'"; }},
        {"quoted power", [](Critter& c) { c.Powers = {"\"Howl\""}; }},
        {"quoted weakness", [](Critter& c) { c.Weaknesses = {"'Iron'"}; }},
        {"blanks around attacks", [](Critter& c) { c.Attacks = "  Bite 6M  "; }},
        {"quoted attacks", [](Critter& c) { c.Attacks = "\"Bite\""; }},
        {"blank type ends", [](Critter& c) { c.Type = " Bog Lurker "; }},
        {"blanks around a pool", [](Critter& c) { c.KarmaPool = " 3 "; }},
        {"long attribute", [](Critter& c) { c.Body = std::string(4087, '7'); }},
        {"long attacks", [](Critter& c) { c.Attacks = std::string(4095, 'a'); }},
        {"long description", [](Critter& c) { c.Description = std::string(5000, 'd'); }},
        {"equals and semicolons", [](Critter& c) { c.Attacks = "a=b; c"; }},
        {"high bytes", [](Critter& c) { c.Attacks = "J\xF6rg \x80 \xFF"; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TempDir dir;
        ScriptedPrompter prompter;
        Critter typed;
        k.set(typed);
        ASSERT_TRUE(WriteCritterFile(typed, dir.File("a.sr3"), prompter)) << prompter.LastMessage();
        std::optional<Critter> opened = LoadSR3(dir.File("a.sr3"), prompter);
        ASSERT_TRUE(opened);
        EXPECT_EQ(*opened, typed);
        ASSERT_TRUE(WriteCritterFile(*opened, dir.File("b.sr3"), prompter));
        // Comparing the bytes also catches a value that is read back equal but written in another
        // form the second time.
        EXPECT_EQ(dir.Read("b.sr3"), dir.Read("a.sr3"));
        EXPECT_TRUE(prompter.messages.empty());
    }
}

// Values the file cannot carry are refused at save, never changed.
TEST(CritterFile, ValuesTheFileCannotCarryAreRefused) {
    struct Case {
        const char* what;
        void (*set)(Critter&);
        const char* message;
    };
    // A lone LF and a lone CR are refused just like a full line break. The two long values are one
    // character over the limit: 8+4088 and 4096 both exceed 4095.
    const Case cases[] = {
        {"break in a pool", [](Critter& c) { c.Combat = "4\n5"; }, "The combat pool"},
        {"break in the type", [](Critter& c) { c.Type = "Bog\rLurker"; }, "The type"},
        {"too long attribute", [](Critter& c) { c.Body = std::string(4088, '7'); }, "Body"},
        {"too long attacks", [](Critter& c) { c.Attacks = std::string(4096, 'a'); }, "Attacks"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TempDir dir;
        ScriptedPrompter prompter;
        Critter typed;
        k.set(typed);
        EXPECT_FALSE(WriteCritterFile(typed, dir.File("a.sr3"), prompter));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].find(k.message), std::string::npos) << prompter.messages[0];
        // The values are checked before writing starts, so not even an empty file may appear.
        EXPECT_FALSE(FileExists(dir.File("a.sr3")));
    }
}

TEST(CritterFile, OnlyCritterFilesAreRead) {
    TempDir dir;
    // The generator must match exactly, including its capital letter, and must be present. A
    // missing file, tried after the loop, gives the same message as a foreign one.
    const char* texts[] = {
        "[System]\r\nGenerator=critters\r\n[General]\r\nCharName=Wolf\r\n",
        "[System]\r\nGenerator=Other\r\n[General]\r\nCharName=Wolf\r\n",
        "[General]\r\nCharName=Wolf\r\n",
    };
    for (const char* text : texts) {
        ScriptedPrompter prompter;
        EXPECT_FALSE(LoadSR3(dir.Write("w.sr3", text), prompter));
        EXPECT_EQ(prompter.messages, std::vector<std::string>{"Invalid Critters file"});
    }
    ScriptedPrompter prompter;
    EXPECT_FALSE(LoadSR3(dir.File("missing.sr3"), prompter));
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Invalid Critters file"});
}

TEST(CritterFile, AListEndsAtItsFirstGap) {
    TempDir dir;
    ScriptedPrompter prompter;
    // The lists are read by counting up from their first number until a key is missing or empty.
    // Edge1 is missing, Spell1 is empty and RaceDesc2 is missing, so the entries after them are
    // not reached, although they are in the file.
    std::string path = dir.Write("gap.sr3",
                                 "[System]\r\nGenerator=Critters\r\n"
                                 "[Edges]\r\nEdge0=Slow\r\nEdge2=Blind\r\n"
                                 "[Magic]\r\nSpell0=Hide\r\nSpell1=\r\nSpell2=Roar\r\n"
                                 "[Race]\r\nRaceDesc1=One\r\nRaceDesc3=Three\r\n");
    std::optional<Critter> c = LoadSR3(path, prompter);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Weaknesses, std::vector<std::string>{"Slow"});
    EXPECT_EQ(c->Powers, std::vector<std::string>{"Hide"});
    EXPECT_EQ(c->Description, "One");
}

TEST(CritterFile, ReadsFieldsOfHandWrittenValues) {
    TempDir dir;
    ScriptedPrompter prompter;
    // Lines that end in LF alone are accepted too. A value is the text after the last bar, however
    // many fields there are, so six fields give 6 and a value without bars stands for itself. The
    // single 3 is therefore both the first and the last field of the reaction.
    std::string path = dir.Write("hand.sr3",
                                 "[System]\nGenerator=Critters\n[Attributes]\nBody=7\n"
                                 "Quickness=1|2|3|4|5|6\nReaction=3\nInitiative=1|0|0|0|3\n");
    std::optional<Critter> c = LoadSR3(path, prompter);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Body, "7");
    EXPECT_EQ(c->Quickness, "6");
    EXPECT_EQ(c->ReactionNatural, "3");
    EXPECT_EQ(c->ReactionAugmented, "3");
    EXPECT_EQ(c->InitiativeDice, "3");
    // A key that is not in the file reads as empty, not as the default of a new critter.
    EXPECT_EQ(c->Strength, "");
}

TEST(CritterFile, TypesThatCannotNameAFileAreRefused) {
    // Besides separators and characters that file names cannot hold, the list has the empty name,
    // names made of dots alone and a control character.
    const char* bad[] = {"../Spider", "inner/Spider", "a/b",      "a\\b",    "C:Spider", "Sp*der",
                         "Spider?",   "\"Spider\"",   "<Spider>", "Spi|der", "",         ".",
                         "..",        "...",          "Tab\tbed"};
    auto entries = [](const std::string& folder) {
        return std::distance(std::filesystem::directory_iterator(folder),
                             std::filesystem::directory_iterator());
    };
    for (const char* type : bad) {
        TempDir dir;
        // The inner folder exists so that inner/Spider would be a path that can be written. It is
        // the check of the type that must refuse it, not a missing folder.
        std::filesystem::create_directories(dir.File("sr3/inner"));
        ScriptedPrompter prompter;
        Critter c;
        c.Type = type;
        EXPECT_FALSE(CritterTypeProblem(type).empty()) << type;
        EXPECT_FALSE(SaveCritter(c, dir.File("sr3"), prompter)) << type;
        ASSERT_EQ(prompter.messages.size(), 1u) << type;
        EXPECT_NE(prompter.messages[0].find("cannot be used as a file name"), std::string::npos);
        // Nothing was written, inside the character folder or beside it.
        EXPECT_EQ(entries(dir.Path()), 1) << type;
        EXPECT_EQ(entries(dir.File("sr3")), 1) << type;
        EXPECT_EQ(entries(dir.File("sr3/inner")), 0) << type;
    }
    // Dots are allowed when other characters stand with them, and so is the default type, so a
    // critter nobody has named can still be saved.
    for (const char* good : {"Giant Spider", "Bog-Lurker (young)", ".hidden", "a.b", "Type"})
        EXPECT_EQ(CritterTypeProblem(good), "") << good;
}

TEST(CritterFile, FailedWriteSaysSoAndKeepsTheOldFile) {
    TempDir dir;
    ScriptedPrompter prompter;
    // A folder that does not exist.
    EXPECT_FALSE(SaveCritter(Spider(), dir.File("no-such-folder"), prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("could not be saved"), std::string::npos);

    // A target that cannot be replaced: what stands there stays as it was.
    dir.Write("Giant Spider.sr3/keep.txt", "old");
    EXPECT_FALSE(SaveCritter(Spider(), dir.Path(), prompter));
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(dir.Read("Giant Spider.sr3/keep.txt"), "old");

    // An existing file is replaced whole by a write that works.
    dir.Write("old.sr3", std::string(5000, '#'));
    ASSERT_TRUE(WriteCritterFile(Critter{}, dir.File("old.sr3"), prompter));
    EXPECT_EQ(dir.Read("old.sr3").find('#'), std::string::npos);
    EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST(CritterFile, DemoCrittersAreTheWritersOwnOutput) {
    for (const char* name : {"Giant Spider.sr3", "Bog Lurker.sr3"}) {
        std::string path = std::string(TARNWICK_EXAMPLES) + "/sr3/" + name;
        ScriptedPrompter prompter;
        std::optional<Critter> c = LoadSR3(path, prompter);
        ASSERT_TRUE(c) << name;
        // With empty lists the comparison below would say nothing about how powers and weaknesses
        // are written.
        EXPECT_FALSE(c->Powers.empty());
        EXPECT_FALSE(c->Weaknesses.empty());
        std::vector<std::string> lines = CritterFileLines(*c);
        // The reader gives ">" back for line breaks, which writes the same pieces again.
        EXPECT_EQ(*ReadLines(path), lines) << name;
    }
}

}  // namespace
}  // namespace tw
