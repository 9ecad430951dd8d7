/*
 * Checks the INI reader from text in memory up to the settings file the program picks.
 * ProfileFile::Parse turns text into sections that Get, Has and a SectionReader look up without
 * regard to case; the first of several equal keys wins, and a missing key reads as an empty
 * string, so Has is needed to tell it from an empty value. The tests that need real files write
 * them into a TempDir and go through OpenProfileIfFile, ReadProfileString or GetINIString, which
 * have to notice when a file changes or goes.
 */
#include "core/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "core/paths.h"
#include "support/program_folder.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

TEST(Profile, LoneCarriageReturnsEndLines) {
    // The lone CR has to end the note: the only LF is at the very end, so otherwise the whole text
    // would be one comment line and both keys would be lost.
    ProfileFile file = ProfileFile::Parse("; note\r[Tarnwick]\rSR3Dir=/a\rDatDir=/b\r\n");
    EXPECT_EQ(file.Get("Tarnwick", "SR3Dir"), "/a");
    EXPECT_EQ(file.Get("Tarnwick", "DatDir"), "/b");
}

TEST(Profile, CaseBlanksFirstOccurrenceAndLineEnds) {
    auto f = ProfileFile::Parse(
        "[Other]\r\nName=wrong\r\n[GENERAL]\r\n  name =  Kessa Voll  \r\nNAME=second\n"
        "Empty=\nnoequals\n[general]\nLate=1\n");
    // Blanks around the key and the value are dropped while the one inside the value stays.
    // NAME=second is the same key in another case, so it doesn't replace the first.
    EXPECT_EQ(f.Get("general", "Name"), "Kessa Voll");
    EXPECT_EQ(f.Get("General", "empty"), "");
    EXPECT_TRUE(f.Has("General", "empty"));
    EXPECT_FALSE(f.Has("General", "Missing"));
    EXPECT_EQ(f.Get("General", "Late"), "");  // a repeated section adds nothing
    EXPECT_EQ(f.Get("Missing", "Name"), "");
}

// Line ends found anywhere in a long line, whichever of CR LF, LF or a lone CR ends it.
TEST(Profile, LineEndsAtEveryPositionOfALongLine) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        // Each step moves the line ends by one character. At length 0 the line is just "Key=",
        // which must read as empty without taking in the line below.
        for (size_t length = 0; length < 20; ++length) {
            const std::string value(length, 'v');
            // Last=1 has no line end, so the end of the text must close a line too.
            auto f = ProfileFile::Parse(std::string("[Section]") + end + "Key=" + value + end +
                                        "Next=" + value + "x" + end + "Last=1");
            EXPECT_EQ(f.Get("Section", "Key"), value) << length;
            EXPECT_EQ(f.Get("Section", "Next"), value + "x") << length;
            EXPECT_EQ(f.Get("Section", "Last"), "1") << length;
        }
    }
}

// Lines shorter than the parse expects make its table grow; every key is still found.
TEST(Profile, ManyShortLinesAreAllFound) {
    // i % 7 gives neighbouring keys different values: k10 holds 3 and k11 holds 4, so a key paired
    // with the next one's value shows up.
    std::string text = "[S]\n";
    for (int i = 0; i < 3000; ++i)
        text += "k" + std::to_string(i) + "=" + std::to_string(i % 7) + "\n";
    auto f = ProfileFile::Parse(text);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(f.Get("s", "K" + std::to_string(i)), std::to_string(i % 7)) << i;
    EXPECT_FALSE(f.Has("S", "k3000"));
}

// The section reader answers as Get and Has do, whatever order the keys are asked in.
TEST(Profile, SectionReaderAnswersAsGetInAnyOrder) {
    auto f = ProfileFile::Parse(
        "[A]\nOne=1\nTwo=2\n[S]\nFirst=a\nsecond= b \nfirst=dup\nThird=\"c\"\n"
        "Fourth=\nA Longer Key Of Its Own=9\n[Z]\nLast=z\n[s]\nLate=1\n");
    // The first order follows the file, the second runs backwards with a repeat and a missing key,
    // the third repeats keys in another case. Last, Late and One stand outside the first [S]
    // section and must not be found.
    const std::vector<std::vector<std::string>> orders = {
        {"First", "second", "Third", "Fourth", "Last", "Late", "One"},
        {"Fourth", "Third", "second", "First", "First", "One", "Missing",
         "a longer KEY of its own"},
        {"SECOND", "second", "Fourth", "fourth", "first", "Third", "Two"},
    };
    for (const auto& order : orders) {
        // One reader answers a whole order, so an answer that depended on the key asked before
        // would differ from f.Get.
        ProfileFile::SectionReader r = f.Section("s");
        for (const std::string& key : order) {
            EXPECT_EQ(std::string(r.Get(key)), f.Get("S", key)) << key;
            EXPECT_EQ(r.Has(key), f.Has("S", key)) << key;
        }
    }
    EXPECT_EQ(f.Section("S").Get("first"), "a");  // the first occurrence
    EXPECT_EQ(f.Get("S", "A LONGER KEY OF ITS OWN"), "9");
    // Same length as the stored key and different only in the last letter, so the whole name must
    // be compared.
    EXPECT_EQ(f.Get("S", "A Longer Key Of Its Owm"), "");
    ProfileFile::SectionReader none = f.Section("Missing");
    EXPECT_FALSE(none.Has("A"));  // not the section entry of that name
    EXPECT_EQ(none.Get("One"), "");
}

TEST(Profile, OpenProfileIfFileTellsAFileFromAFolderOrNothing) {
    testing::TempDir dir;
    std::string path = dir.Write("a.ini", "[S]\r\nK=one\r\n");
    auto file = OpenProfileIfFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Get("S", "K"), "one");
    EXPECT_EQ(OpenProfileIfFile(path), file);  // the cached parse while the file is unchanged
    // The folder bears an .ini name and does exist, so existence alone must not count as a file.
    std::filesystem::create_directories(dir.File("folder.ini"));
    EXPECT_FALSE(OpenProfileIfFile(dir.File("folder.ini")));
    EXPECT_FALSE(OpenProfileIfFile(dir.File("missing.ini")));
    std::filesystem::remove(path);
    // The parse was cached above, yet it must not outlive the file.
    EXPECT_FALSE(OpenProfileIfFile(path));
}

TEST(Profile, ValuesAreCutAt4095Characters) {
    std::string longValue(5000, 'x');
    auto f = ProfileFile::Parse("[S]\nK=" + longValue + "\n");
    EXPECT_EQ(f.Get("S", "K").size(), 4095u);
}

TEST(Profile, CacheFollowsChangesOfTheFile) {
    testing::TempDir dir;
    std::string path = dir.Write("a.ini", "[S]\r\nK=one\r\n");
    EXPECT_EQ(ReadProfileString(path, "s", "k"), "one");
    // The new text is two bytes longer, so the files differ in size even if both writes get the
    // same time stamp.
    dir.Write("a.ini", "[S]\r\nK=three\r\n");
    EXPECT_EQ(ReadProfileString(path, "S", "K"), "three");
    std::filesystem::remove(path);
    EXPECT_EQ(ReadProfileString(path, "S", "K"), "");
}

TEST(Profile, SettingsFilePathFollowsTheCommandLine) {
    testing::TempDir dir;
    dir.Write("tarnwick.ini", "[Tarnwick]\r\nSR3Dir=from-program\r\n");
    std::string other = dir.Write("other.ini", "[tarnwick]\r\nsr3dir=from-argument\r\n");
    testing::ScopedProgramFolder program(dir.Path());
    EXPECT_EQ(INIFilePath("tarnwick.ini"), JoinPath(dir.Path(), "tarnwick.ini"));
    EXPECT_EQ(GetINIString("tarnwick.ini", "Tarnwick", "SR3Dir"), "from-program");
    // The call still asks for tarnwick.ini, but the settings file given here takes its place.
    program.Set(dir.Path() + "/", other);
    EXPECT_EQ(GetINIString("tarnwick.ini", "Tarnwick", "SR3Dir"), "from-argument");
    program.Set(dir.Path() + "/");
    // The folder was set with a trailing slash, which must not be doubled in the path.
    EXPECT_EQ(INIFilePath("tarnwick.ini"), dir.Path() + "/tarnwick.ini");
}

}  // namespace
}  // namespace tw
