/*
 * Checks that showing the user guide either opens the installed page or explains in a message why
 * it cannot, and that the guide's Markdown blocks become the expected HTML. The first test points
 * the program's data folder at a temporary one and goes through a missing page, an installed page
 * and a page that will not open. The second converts one text and looks for pieces of the result.
 */
#include "core/user_guide.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/markdown_html.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw::testing {
namespace {

TEST(UserGuide, OpensTheInstalledPageOrSaysWhyNot) {
    TempDir dir;
    // ProgramDataDir gives a reference to a shared value from which UserGuidePath is built, so the
    // old folder is kept here and put back at the end.
    const std::string saved = ProgramDataDir();
    ProgramDataDir() = dir.Path();
    const std::string page = JoinPath(JoinPath(dir.Path(), "guide"), "guide.html");
    EXPECT_EQ(UserGuidePath(), page);

    ScriptedPrompter prompter;
    ShowUserGuide(prompter);  // not installed
    EXPECT_TRUE(prompter.documents.empty());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("The user guide " + page + " is not there"),
              std::string::npos)
        << prompter.messages[0];

    ASSERT_TRUE(MakeFolders(JoinPath(dir.Path(), "guide")));
    ASSERT_TRUE(WriteAllAtomic(page, "<html></html>"));
    prompter.messages.clear();
    ShowUserGuide(prompter);
    EXPECT_EQ(prompter.documents, std::vector<std::string>{page});
    EXPECT_TRUE(prompter.messages.empty());

    // The page still exists, so this reaches the other message; the count of one holds because the
    // successful call before it left none.
    prompter.documentsOpen = false;  // no browser
    ShowUserGuide(prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("could not be opened"), std::string::npos);
    ProgramDataDir() = saved;
}

TEST(MarkdownToHtml, TheGuidesBlocks) {
    const std::string md =
        "# Guide & more\n"
        "\n"
        "Text with `code <x>` and **bold**,\n"
        "a [link](other.html).\n"
        "\n"
        "    cmake -S . -B build\n"
        "    ninja\n"
        "\n"
        "1. **First.** One\n"
        "   line two.\n"
        "\n"
        "   ![A picture](pictures/a.png)\n"
        "\n"
        "2. Second.\n"
        "\n"
        "- a\n"
        "- b\n"
        "\n"
        "![Last](pictures/b.png)\n";
    const std::string html = MarkdownToHtml(md, "The guide");
    // The pieces are searched for separately, so the order of the blocks is not checked. The last
    // piece includes the closing body tag, which pins that picture as the final block.
    for (const char* piece : {
             "<title>The guide</title>",
             "<meta charset=\"utf-8\">",
             "<h1>Guide &amp; more</h1>\n",
             "<p>Text with <code>code &lt;x&gt;</code> and <strong>bold</strong>,\na <a "
             "href=\"other.html\">link</a>.</p>\n",
             "<pre><code>cmake -S . -B build\nninja\n</code></pre>\n",
             "<ol>\n<li><p><strong>First.</strong> One\nline two.</p>\n<p><img "
             "src=\"pictures/a.png\" alt=\"A picture\"></p>\n</li>\n<li><p>Second.</p>\n</li>\n"
             "</ol>\n",
             "<ul>\n<li><p>a</p>\n</li>\n<li><p>b</p>\n</li>\n</ul>\n",
             "<p><img src=\"pictures/b.png\" alt=\"Last\"></p>\n</body>",
         })
        EXPECT_NE(html.find(piece), std::string::npos) << piece << "\nin\n" << html;
    EXPECT_EQ(html.find("**"), std::string::npos);
    EXPECT_EQ(html.find("!["), std::string::npos);
}

}  // namespace
}  // namespace tw::testing
