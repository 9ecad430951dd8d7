#include <gtest/gtest.h>

#include "core/files.h"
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
