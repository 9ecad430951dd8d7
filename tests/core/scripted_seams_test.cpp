// The scripted seams hold the tests to account: a message nobody looked at fails the test.

#include "support/scripted_seams.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/random.h"

namespace tw::testing {
namespace {

// The failure is raised when the prompter is destroyed at the inner closing brace, so it has to
// live inside the checked block. Asking for the size clears "first", which leaves "second" as the
// one failure expected.
TEST(ScriptedPrompter, AMessageNeverLookedAtFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.Message("first");
            EXPECT_EQ(prompter.messages.size(), 1u);
            prompter.Message("second");
        },
        "never checked: second");
}

// Comparing the list, taking its last entry and clearing it all count, so this prompter must be
// destroyed without a failure.
TEST(ScriptedPrompter, EveryWayOfLookingCountsAsChecking) {
    ScriptedPrompter prompter;
    prompter.Message("a");
    EXPECT_EQ(prompter.LastMessage(), "a");
    prompter.Message("b");
    EXPECT_EQ(prompter.messages, (std::vector<std::string>{"a", "b"}));
    prompter.InformationMessage("c");
    EXPECT_EQ(prompter.messages.back(), "c");
    prompter.Message("dropped on purpose");
    prompter.messages.clear();
    EXPECT_TRUE(prompter.messages.Unchecked().empty());
}

// A die turns a uniform draw into a face by its own size, yet the same pushed faces must come out
// for 6, 10 and 1000.
TEST(ScriptedUniform, PushFacesGivesThoseFacesForEveryDieSize) {
    for (int16_t n : {6, 10, 1000}) {
        ScriptedUniform random;
        random.PushFaces({1, 4, 6});
        // Two draws of face 3. With the three above, five draws are queued for five rolls, and
        // none may be left over.
        random.PushFaces(2, 3);
        for (int face : {1, 4, 6, 3, 3}) EXPECT_EQ(RandomInt(n, random), face) << n;
        EXPECT_EQ(random.Left(), 0u);
    }
}

}  // namespace
}  // namespace tw::testing
