#include "core/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/fs_path.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/program_start.h"
#include "support/named_pipe.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

TEST(Files, LinesWithEitherEnding) {
    testing::TempDir dir;
    auto path = dir.Write("a.txt", "one\r\ntwo\nthree");
    auto lines = ReadLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(ReadLines(dir.File("missing.txt")));
}

TEST(Files, LoneCarriageReturnsEndLinesToo) {
    testing::TempDir dir;
    auto path = dir.Write("cr.dat", "! comment\rone\r\rtwo\r\nthree\n\rfour");
    auto lines = ReadLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines,
              (std::vector<std::string>{"! comment", "one", "", "two", "three", "", "four"}));
}

// The file is read in blocks of 64 KiB: a line, or a CR LF, that a block's end cuts in two is
// still one line.
TEST(Files, LinesCutByTheReadersBlocksStayWhole) {
    constexpr size_t kBlock = 65536;
    const std::string a(kBlock - 1, 'a'), longer(kBlock + 4464, 'l');
    std::string many;
    for (int i = 0; i < 40000; ++i) many += i % 2 ? "xy\r\n" : "z\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"CR LF cut between its two bytes", a + "\r\nb", {a, "b"}},
        {"CR LF just before the cut", a.substr(1) + "\r\nb", {a.substr(1), "b"}},
        {"CR at the cut, then a CR", a + "\r\rb", {a, "", "b"}},
        {"CR at the cut, then text", a + "\rb\n", {a, "b"}},
        {"LF just after the cut", a + "x\n", {a + "x"}},
        {"a line longer than a block", longer + "\nc", {longer, "c"}},
    };
    testing::TempDir dir;
    for (const Case& c : cases) {
        const auto lines = ReadLines(dir.Write("cut.dat", c.text));
        ASSERT_TRUE(lines) << c.what;
        EXPECT_TRUE(*lines == c.lines) << c.what << ": " << lines->size() << " lines";
    }
    size_t count = 0;
    bool same = true;
    EXPECT_TRUE(ForEachLine(dir.Write("many.dat", many), [&](size_t number, std::string_view line) {
        same = same && line == (number % 2 ? "z" : "xy");
        count = number;
        return true;
    }));
    EXPECT_EQ(count, 40000u);
    EXPECT_TRUE(same);
}

// A folder, a pipe or a device where a file should be reads as a missing file, at once.
TEST(Files, OnlyRegularFilesAreRead) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir.File("folder.dat"));
    if (testing::kHaveNamedPipes) {
        ASSERT_TRUE(testing::MakeNamedPipe(dir.File("pipe.dat")));
    }
    for (const std::string& path : {dir.File("folder.dat"), dir.File("pipe.dat"),
                                    std::string("/dev/zero"), dir.File("missing.dat")}) {
        ReadFailure why = ReadFailure::None;
        EXPECT_FALSE(ReadLines(path, &why)) << path;
        EXPECT_NE(why, ReadFailure::None) << path;
        EXPECT_FALSE(ReadAll(path)) << path;
        EXPECT_FALSE(ForEachLine(path, [](size_t, std::string_view) { return true; })) << path;
    }
}

TEST(Files, BlankLinesAreNotKeptAndLargeFilesAreRefused) {
    testing::TempDir dir;
    auto blank = dir.Write("blank.dat", std::string(1'000'000, '\n'));
    size_t count = 0, kept = 0;
    EXPECT_TRUE(ForEachLine(blank, [&](size_t number, std::string_view line) {
        count = number;
        kept += line.size();
        return true;
    }));
    EXPECT_EQ(count, 1'000'000u);
    EXPECT_EQ(kept, 0u);
    auto large = dir.Write("large.dat", std::string(kMaxDataFileBytes + 1, 'x'));
    ReadFailure why = ReadFailure::None;
    EXPECT_FALSE(ForEachLine(
        large, [](size_t, std::string_view) { return true; }, &why));
    EXPECT_EQ(why, ReadFailure::TooLarge);
    EXPECT_FALSE(ReadAll(large));
    auto fits = dir.Write("fits.dat", std::string(kMaxDataFileBytes, 'x'));
    EXPECT_TRUE(ReadAll(fits));
}

TEST(Files, ReadingStopsWhenTheCallerHasEnough) {
    testing::TempDir dir;
    auto path = dir.Write("a.dat", "a\nb\nc\n");
    std::vector<std::string> seen;
    EXPECT_TRUE(ForEachLine(path, [&](size_t, std::string_view line) {
        seen.emplace_back(line);
        return seen.size() < 2;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(Files, AtomicWriteEndsLinesWithCrLfAndReplacesTheFile) {
    testing::TempDir dir;
    dir.Write("out.txt", "old");
    ASSERT_TRUE(WriteLinesAtomic(dir.File("out.txt"), {"a", "b"}));
    EXPECT_EQ(dir.Read("out.txt"), "a\r\nb\r\n");
    std::string error;
    EXPECT_FALSE(WriteLinesAtomic(dir.File("no/such/out.txt"), {"a"}, &error));
    EXPECT_FALSE(error.empty());
}

// Every name in the folder, to see that no temporary file is left.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder)))
        names.push_back(FsBytes(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, AnAtomicWriteLeavesNoTemporaryFileBehindOnSuccessAndOnFailure) {
    testing::TempDir dir;
    dir.Write("out.txt", "old");
    ASSERT_TRUE(WriteAllAtomic(dir.File("out.txt"), "new"));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"out.txt"}));
    // The temporary file is written, but the rename fails: a folder with something in it
    // stands where the file should go.
    dir.Write("taken/inside.txt", "x");
    std::string error;
    EXPECT_FALSE(WriteAllAtomic(dir.File("taken"), "bytes", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"out.txt", "taken"}));
    EXPECT_EQ(Names(dir.File("taken")), (std::vector<std::string>{"inside.txt"}));
    EXPECT_EQ(dir.Read("out.txt"), "new");
}

// The temporary file is named after its target and this process, so a later run can tell
// which leftovers are whose.
TEST(Files, ATemporaryFileIsNamedAfterItsTargetAndProcess) {
    const std::string name = TemporaryFileName("fight.srt");
    const std::string prefix = std::string("fight.srt") + kTemporaryFileMark;
    ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
    std::string rest = name.substr(prefix.size());
    ASSERT_NE(rest.find('-'), std::string::npos) << name;
    EXPECT_EQ(rest.substr(0, rest.find('-')), std::to_string(CurrentProcessId()));
    EXPECT_NE(TemporaryFileName("fight.srt"), name);
}

// A save killed part-way leaves its temporary file; the next save of that file clears the
// leftovers of dead processes, and nothing else.
TEST(Files, TheNextSaveRemovesLeftoverTemporariesOfItsTargetOnly) {
    testing::TempDir dir;
    dir.Write("fight.srt", "old");
    const std::string mark = kTemporaryFileMark;
    const std::string dead = "99999999";  // beyond any process id in use
    // A name this process handed out (and so will not hand out again) stands for a save of
    // this process under way.
    const std::string mine = TemporaryFileName("fight.srt");
    for (const std::string& name :
         {"fight.srt" + mark + dead + "-1", "fight.srt" + mark + dead + "-22", mine,
          "other.srt" + mark + dead + "-1", "fight.srt" + mark + "x-1", "fight.srt" + mark + dead,
          "fight.srt" + mark + "1234567890-1", std::string("fight.srt.tmp123")})
        dir.Write(name, "partial");
    ASSERT_TRUE(WriteAllAtomic(dir.File("fight.srt"), "new"));
    std::vector<std::string> kept{"fight.srt",
                                  mine,
                                  "fight.srt" + mark + dead,
                                  "fight.srt" + mark + "x-1",
                                  "fight.srt" + mark + "1234567890-1",  // no process id
                                  "fight.srt.tmp123",
                                  "other.srt" + mark + dead + "-1"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(dir.Path()), kept);
    EXPECT_EQ(dir.Read("fight.srt"), "new");
}

// A file the user made private stays private when it is saved over.
TEST(Files, AnAtomicWriteKeepsTheOldFilesPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files carry no owner, group and other bits";
#endif
    testing::TempDir dir;
    const std::string path = dir.Write("private.txt", "old");
    const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::filesystem::permissions(path, mode);
    ASSERT_TRUE(WriteAllAtomic(path, "new"));
    EXPECT_EQ(dir.Read("private.txt"), "new");
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, mode);
}

// A desk under a folder named beyond ASCII, in the platform's file-name bytes (UTF-8 here, the
// ANSI code page on Windows): every reader and writer finds the same files.
TEST(Files, AFolderNamedBeyondAsciiServesEveryReaderAndWriter) {
#ifdef _WIN32
    const std::string name = "J\xF6rg";
#else
    const std::string name = "J\xC3\xB6rg";
#endif
    testing::TempDir dir;
    const std::string folder = JoinPath(dir.Path(), name);
    ASSERT_TRUE(MakeFolders(folder));
    EXPECT_TRUE(DirectoryExists(folder));
    const std::string file = JoinPath(folder, "desk.ini");
    ASSERT_TRUE(WriteAllAtomic(file, "[Tarnwick]\r\nSR3Dir=sr3\r\n"));
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadAll(file).value_or(""), "[Tarnwick]\r\nSR3Dir=sr3\r\n");
    EXPECT_EQ(ReadProfileString(file, "Tarnwick", "SR3Dir"), "sr3");
    ASSERT_TRUE(WriteAllAtomic(file, "[Tarnwick]\r\nSR3Dir=other\r\n"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"desk.ini"}));
}

TEST(Paths, JoinWithoutDoubledSeparators) {
    const std::string sep(1, PathSeparator());  // "\\" on Windows
    EXPECT_EQ(JoinPath("/a", "b.dat"), "/a" + sep + "b.dat");
    EXPECT_EQ(JoinPath("/a/", "b.dat"), "/a/b.dat");
    EXPECT_EQ(JoinPath("/a", "\\info.dat"), "/a" + sep + "info.dat");
    EXPECT_EQ(FileNamePart("c:\\x\\y.sr3"), "y.sr3");
    EXPECT_EQ(FolderPart("/x/y.sr3"), "/x");
}

TEST(Paths, CommandLineJoinsTheArgumentsAfterTheProgramName) {
    const char* none[] = {"tarnwick"};
    const char* spaced[] = {"tarnwick", "/home/gm/my", "desk.ini"};
    const char* one[] = {"tarnwick", "/a/b.ini"};
    EXPECT_EQ(CommandLineText(1, none), "");
    EXPECT_EQ(CommandLineText(0, none), "");
    EXPECT_EQ(CommandLineText(3, spaced), "/home/gm/my desk.ini");
    EXPECT_EQ(CommandLineText(2, one), "/a/b.ini");
}

}  // namespace
}  // namespace tw
