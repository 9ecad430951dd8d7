/*
 * Checks how INI text is parsed into sections and keys, and how the readers by path find and
 * refresh a file. Parsing works on text alone, while the path readers share a cache that has to
 * notice when a file is rewritten or removed. The settings file is looked up through the program
 * folder and command line, which a scoped guard sets for one test.
 */
#include "core/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "core/paths.h"
#include "support/program_folder.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

TEST(Profile, LoneCarriageReturnsEndLines) {
    ProfileFile file = ProfileFile::Parse("; note\r[Tarnwick]\rSR3Dir=/a\rDatDir=/b\r\n");
    EXPECT_EQ(file.Get("Tarnwick", "SR3Dir"), "/a");
    EXPECT_EQ(file.Get("Tarnwick", "DatDir"), "/b");
}

TEST(Profile, CaseBlanksFirstOccurrenceAndLineEnds) {
    // Section and key names match in any case, and the first one wins: "NAME=second" loses to
    // "name", and "Late" sits in a second [general] that is not searched. Blanks around keys and
    // values are dropped.
    auto f = ProfileFile::Parse(
        "[Other]\r\nName=wrong\r\n[GENERAL]\r\n  name =  Kessa Voll  \r\nNAME=second\n"
        "Empty=\nnoequals\n[general]\nLate=1\n");
    EXPECT_EQ(f.Get("general", "Name"), "Kessa Voll");
    EXPECT_EQ(f.Get("General", "empty"), "");
    EXPECT_TRUE(f.Has("General", "empty"));
    EXPECT_FALSE(f.Has("General", "Missing"));
    EXPECT_EQ(f.Get("General", "Late"), "");  // a repeated section adds nothing
    EXPECT_EQ(f.Get("Missing", "Name"), "");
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
    // The new value is longer too, so the file's size differs even if both writes get the same
    // time stamp.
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
    // A file named on the command line replaces the one in the program folder, although that one
    // still exists.
    program.Set(dir.Path() + "/", other);
    EXPECT_EQ(GetINIString("tarnwick.ini", "Tarnwick", "SR3Dir"), "from-argument");
    program.Set(dir.Path() + "/");
    EXPECT_EQ(INIFilePath("tarnwick.ini"), dir.Path() + "/tarnwick.ini");
}

}  // namespace
}  // namespace tw
