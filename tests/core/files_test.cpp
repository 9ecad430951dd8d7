#include "core/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/paths.h"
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
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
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

TEST(Paths, JoinWithoutDoubledSeparators) {
    EXPECT_EQ(JoinPath("/a", "b.dat"), "/a/b.dat");
    EXPECT_EQ(JoinPath("/a/", "b.dat"), "/a/b.dat");
    EXPECT_EQ(JoinPath("/a", "\\info.dat"), "/a/info.dat");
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
