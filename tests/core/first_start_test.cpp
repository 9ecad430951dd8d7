/*
 * Builds a small installed demo desk in a temporary folder and checks when it is offered, what is
 * copied and what the user is told. An offer hands back the two folders of the user's own copy, or
 * empty paths when there is nothing to use. The copy is made on the first offer and then found
 * again, so a second call with the same target meets the state the first one left on disk.
 * Messages go to a scripted prompter, which shows whether a call stayed silent or reported a
 * failure.
 */
#include "core/first_start.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/files.h"
#include "core/paths.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw::testing {
namespace {

// An installed demo desk with a character and the four tables.
struct Installed {
    // Must stay the first member: the two paths below are built from it, and members are
    // initialised in the order they are declared.
    TempDir dir;
    std::string demo = JoinPath(dir.Path(), "share-demo");
    // Only a path. Neither this folder nor its parent is created here, so the first offer has to
    // make both.
    std::string user = JoinPath(JoinPath(dir.Path(), "user"), "demo");
    Installed() {
        dir.Write("share-demo/sr3/vesna.sr3", "[General]\r\nCharName=Vesna\r\n");
        for (const char* table : kDeskTables)
            dir.Write(std::string("share-demo/data/") + table, "x");
    }
};

TEST(FirstStart, TheDemoDeskIsCopiedOnceIntoTheUsersFolder) {
    Installed i;
    ScriptedPrompter prompter;
    DeskFolders offer = OfferDemoDesk(i.demo, i.user, prompter);
    EXPECT_EQ(offer.sr3, JoinPath(i.user, "sr3"));
    EXPECT_EQ(offer.data, JoinPath(i.user, "data"));
    EXPECT_EQ(ReadAll(JoinPath(offer.sr3, "vesna.sr3")).value_or(""),
              "[General]\r\nCharName=Vesna\r\n");
    EXPECT_EQ(MissingTables(offer.data), "");
    // What the user changed in the copy stays: the next offer copies nothing.
    ASSERT_TRUE(WriteAllAtomic(JoinPath(offer.sr3, "vesna.sr3"), "mine"));
    // Added to the installed demo after the copy was made. It would turn up in the user's folder
    // if the second offer copied again.
    ASSERT_TRUE(WriteAllAtomic(JoinPath(i.demo, "sr3/new.sr3"), "new"));
    DeskFolders again = OfferDemoDesk(i.demo, i.user, prompter);
    EXPECT_EQ(again.sr3, offer.sr3);
    EXPECT_EQ(ReadAll(JoinPath(offer.sr3, "vesna.sr3")).value_or(""), "mine");
    EXPECT_FALSE(FileExists(JoinPath(offer.sr3, "new.sr3")));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(FirstStart, NoInstalledDemoOffersNothing) {
    TempDir dir;
    ScriptedPrompter prompter;
    DeskFolders offer = OfferDemoDesk(dir.File("none"), dir.File("user"), prompter);
    EXPECT_TRUE(offer.sr3.empty() && offer.data.empty());
    EXPECT_FALSE(DirectoryExists(dir.File("user")));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(FirstStart, ACopyThatFailsSaysSoAndOffersNothing) {
    Installed i;
    // A regular file now holds the name of the parent folder, so "user/demo" cannot be created
    // beneath it.
    i.dir.Write("user", "a file where the folder would go");
    ScriptedPrompter prompter;
    DeskFolders offer = OfferDemoDesk(i.demo, i.user, prompter);
    EXPECT_TRUE(offer.sr3.empty());
    // An assertion that ends the test, because the next check indexes the first message.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("The demo desk could not be copied to " + i.user),
              std::string::npos)
        << prompter.messages[0];
}

TEST(FirstStart, OnlyAnInstalledProgramWithoutTheGeneratorIsOffered) {
    Installed i;
    ScriptedPrompter prompter;
    // The demo is there to be copied, so the empty answer comes from the first argument alone.
    EXPECT_TRUE(FirstStartOffer(false, i.demo, i.user, prompter).sr3.empty());
#ifndef _WIN32
    // The generator's folders live under HOME here.
    const char* home = std::getenv("HOME");
    // Copied into a string at once, since setenv may invalidate the pointer getenv returned.
    const std::string savedHome = home ? home : "";
    setenv("HOME", i.dir.Path().c_str(), 1);
    EXPECT_EQ(FirstStartOffer(true, i.demo, i.user, prompter).sr3, JoinPath(i.user, "sr3"));
    i.dir.Write(".wine/drive_c/Program Files/KOVRAX/SR3/a.sr3", "");
    i.dir.Write(".wine/drive_c/Program Files/KOVRAX/DATA/gear.dat", "");
    // A target not used before, so the copy made by the offer above plays no part in this answer.
    EXPECT_TRUE(
        FirstStartOffer(true, i.demo, JoinPath(i.dir.Path(), "other"), prompter).sr3.empty());
    setenv("HOME", savedHome.c_str(), 1);
#endif
}

TEST(FirstStart, MissingTablesNamesEachInOrder) {
    TempDir dir;
    EXPECT_EQ(MissingTables(dir.Path()), "gear.dat, range.dat, skilconv.dat, info.dat");
    // An empty file is enough: a table counts as present by its name, whatever it holds.
    dir.Write("range.dat", "");
    dir.Write("info.dat", "");
    EXPECT_EQ(MissingTables(dir.Path()), "gear.dat, skilconv.dat");
}

}  // namespace
}  // namespace tw::testing
