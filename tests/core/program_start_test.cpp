// The start requests, where the settings and the program's own files are found, and which
// dropped files are taken.

#include "core/program_start.h"

#include <gtest/gtest.h>

#include <map>

#include "core/dropped_files.h"
#include "core/paths.h"
#include "support/temp_dir.h"

using namespace tw;

// A request counts only as the one argument after the program name, spelled in lower case.
// Anything else starts the program as usual.
TEST(StartRequest, OnlyASoleHelpOrVersionIsARequest) {
    struct Case {
        std::vector<const char*> args;
        StartRequest want;
    };
    const Case cases[] = {
        {{"tarnwick"}, StartRequest::Run},
        {{"tarnwick", "--help"}, StartRequest::Help},
        {{"tarnwick", "--version"}, StartRequest::Version},
        {{"tarnwick", "my", "--help"}, StartRequest::Run},  // a settings path with blanks
        {{"tarnwick", "--help", "x"}, StartRequest::Run},
        {{"tarnwick", "tarnwick.ini"}, StartRequest::Run},
        {{"tarnwick", "--HELP"}, StartRequest::Run},
    };
    // Unlike a real argv, the vector has no null pointer after its last entry, so the reader has
    // to go by the count it is given. That count includes the program name.
    for (const Case& c : cases)
        EXPECT_EQ(ReadStartRequest(static_cast<int>(c.args.size()), c.args.data()), c.want)
            << c.args.back();
}

TEST(StartRequest, FilesByKindAndTheRestNameTheSettingsFile) {
    using V = std::vector<std::string>;
    struct Case {
        std::vector<const char*> args;
        std::string settings;
        V fights, states, characters;
    };
    // The ending gives the kind, in upper or lower case, and files of one kind keep their order:
    // b.sr3 stays ahead of d.sr3 although c.Fight stands between them. An ending inside a name
    // doesn't count, so .fight.txt is a settings file.
    const Case cases[] = {
        {{"tarnwick"}, "", {}, {}, {}},
        {{"tarnwick", "/home/j\xC3\xB6rg/Ambush at the Docks.fight"},
         "",
         {"/home/j\xC3\xB6rg/Ambush at the Docks.fight"},
         {},
         {}},
        {{"tarnwick", "a.SRT", "b.sr3", "c.Fight", "d.sr3"},
         "",
         {"c.Fight"},
         {"a.SRT"},
         {"b.sr3", "d.sr3"}},
        // A settings path stays one path, blanks and all, even when a part looks like a file.
        {{"tarnwick", "my", "desk.sr3", "settings.ini"}, "my desk.sr3 settings.ini", {}, {}, {}},
        {{"tarnwick", "TARNWICK.INI"}, "TARNWICK.INI", {}, {}, {}},
        {{"tarnwick", "other.cfg"}, "other.cfg", {}, {}, {}},
        {{"tarnwick", "other.cfg", "x.srt"}, "other.cfg", {}, {"x.srt"}, {}},
        {{"tarnwick", ".fight.txt"}, ".fight.txt", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const StartFiles f = ReadStartFiles(static_cast<int>(c.args.size()), c.args.data());
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(f.settingsFile, c.settings);
        EXPECT_EQ(f.fights, c.fights);
        EXPECT_EQ(f.states, c.states);
        EXPECT_EQ(f.characters, c.characters);
        // Any speaks of files to open only: with nothing but a settings file it is false.
        EXPECT_EQ(f.Any(), !c.fights.empty() || !c.states.empty() || !c.characters.empty());
    }
}

TEST(StartRequest, TextsNameTheProgramAndVersion) {
    // The version is spelled out here, so a new program version needs this line changed as well.
    EXPECT_EQ(VersionText("Tarnwick"), "Tarnwick 1.0.6\n");
    std::string usage = UsageText("marrowfen", "Marrowfen");
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this line.
    EXPECT_EQ(usage.rfind("Usage: marrowfen [SETTINGS-FILE]\n", 0), 0u);
    EXPECT_NE(usage.find("--version"), std::string::npos);
}

namespace {

// Stands in for the process environment, so the tests don't depend on the machine's own variables.
// The map is copied into the lambda because the returned lookup outlives the argument. An unset
// variable reads as an empty string.
EnvironmentLookup Env(std::map<std::string, std::string> values) {
    return [values](const char* name) {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

}  // namespace

TEST(ProgramFolders, BuiltTheProgramFolderHoldsEverything) {
    tw::testing::TempDir dir;
    std::string bin = JoinPath(dir.Path(), "app");
    // The text file lies right beside the program and there is no share folder, so both folders
    // are the program's own even though HOME is known.
    dir.Write("app/tarnwick.txt", "x");
    ProgramFolders f = LocateProgramFolders(bin, Env({{"HOME", dir.Path()}}));
    EXPECT_FALSE(f.installed);
    EXPECT_EQ(f.settingsDir, bin);
    EXPECT_EQ(f.dataDir, bin);
}

TEST(ProgramFolders, InstalledTheSettingsGoToTheUsersFolder) {
    tw::testing::TempDir dir;
    std::string bin = JoinPath(dir.Path(), "bin");
    dir.Write("bin/tarnwick", "");
    // An installed program has its data in share/tarnwick next to bin, under the same parent
    // folder, here the temporary one.
    dir.Write("share/tarnwick/tarnwick.txt", "x");
    std::string share = JoinPath(JoinPath(dir.Path(), "share"), "tarnwick");
#ifdef _WIN32
    // On Windows the user's folder comes from APPDATA and is named with a capital T; elsewhere it
    // is a lower-case folder below .config.
    std::string appData = JoinPath(dir.Path(), "roaming");
    ProgramFolders f = LocateProgramFolders(bin, Env({{"APPDATA", appData}}));
    EXPECT_EQ(f.settingsDir, JoinPath(appData, "Tarnwick"));
    EXPECT_EQ(UserSettingsFolder(Env({})), "");
#else
    std::string home = JoinPath(dir.Path(), "home");
    ProgramFolders f = LocateProgramFolders(bin, Env({{"HOME", home}}));
    EXPECT_EQ(f.settingsDir, JoinPath(JoinPath(home, ".config"), "tarnwick"));
    // XDG_CONFIG_HOME wins when absolute; a relative one is ignored, as the basedir rules say.
    EXPECT_EQ(UserSettingsFolder(Env({{"HOME", home}, {"XDG_CONFIG_HOME", "/cfg"}})),
              "/cfg/tarnwick");
    EXPECT_EQ(UserSettingsFolder(Env({{"HOME", home}, {"XDG_CONFIG_HOME", "rel"}})),
              JoinPath(JoinPath(home, ".config"), "tarnwick"));
    EXPECT_EQ(UserSettingsFolder(Env({})), "");
#endif
    EXPECT_TRUE(f.installed);
    EXPECT_EQ(f.dataDir, share);
    // The test has made none of the levels below the temporary folder, so one call has to create
    // several.
    EXPECT_TRUE(MakeFolders(f.settingsDir));
    EXPECT_TRUE(MakeFolders(f.settingsDir));  // already there

    // A settings file beside the installed program stays in use (a portable install).
    dir.Write("bin/tarnwick.ini", "[Tarnwick]\r\n");
    EXPECT_EQ(LocateProgramFolders(bin, Env({})).settingsDir, bin);
    // No user folder known: the program folder, as before.
    tw::testing::TempDir bare;
    // Only share is written. The bin folder doesn't exist, and its path is returned all the same.
    bare.Write("share/tarnwick/x", "");
    EXPECT_EQ(LocateProgramFolders(JoinPath(bare.Path(), "bin"), Env({})).settingsDir,
              JoinPath(bare.Path(), "bin"));
}

TEST(DroppedFiles, OnlyCharacterFilesAreTaken) {
    struct Case {
        const char* path;
        bool taken;
    };
    // A name needs something before the ending, so /x/.sr3 is refused, and the ending must be on
    // the last part of the path, so /x/a.sr3/b is refused too.
    const Case cases[] = {{"/x/a.sr3", true},   {"/x/A.SR3", true},    {"b.Sr3", true},
                          {"/x/a.sr3x", false}, {"/x/a.txt", false},   {"/x/.sr3", false},
                          {"/x/sr3", false},    {"/x/a.sr3/b", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsCharacterFileName(c.path), c.taken) << c.path;

    // An empty answer means the drop is taken; any other text is the reason for refusing it.
    EXPECT_EQ(DropRefusal({"/x/a.sr3", "/y/b.SR3"}), "");
    // One wrong file refuses the whole drop. The text lists just the wrong ones, by name without
    // their folder.
    std::string refusal = DropRefusal({"/x/a.sr3", "/x/notes.txt", "/x/pic.png"});
    EXPECT_NE(refusal.find("notes.txt, pic.png"), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find("a.sr3"), std::string::npos) << refusal;
    EXPECT_NE(DropRefusal({}), "");
    // The second argument limits how many files may come at once: this pair is refused for its
    // number, not its names.
    EXPECT_NE(DropRefusal({"/x/a.sr3", "/x/b.sr3"}, 1), "");
    EXPECT_EQ(DropRefusal({"/x/a.sr3"}, 1), "");
}

// Found by the dropped-files fuzz target (its input, 00 00, is the drop {""}; kept in
// fuzz/seeds/dropped_files/empty_path.bin): a drop of one empty path was taken.
TEST(DroppedFiles, AnEmptyPathIsRefused) {
    // The empty path stands alone, last and first, so a good file on either side must not hide it.
    for (const std::vector<std::string>& drop :
         {std::vector<std::string>{""}, {"/x/a.sr3", ""}, {"", "/x/a.sr3"}}) {
        std::string refusal = DropRefusal(drop);
        EXPECT_NE(refusal.find("empty path"), std::string::npos) << refusal;
        EXPECT_NE(DropRefusal(drop, 1), "");
    }
    // One file is within the limit of 1, so this refusal can only come from the empty path.
    EXPECT_NE(DropRefusal({""}, 1).find("empty path"), std::string::npos);
}
