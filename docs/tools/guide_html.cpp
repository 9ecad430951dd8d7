// Builds the user guide's web page: guide_html GUIDE.md OUT.html TITLE.

#include <cstdio>
#include <string>

#include "core/files.h"
#include "core/markdown_html.h"

// Reads the Markdown whole, converts it with the given title and writes the page through
// WriteAllAtomic. The exit code is 2 for a wrong argument count, 1 for a failed read or write,
// otherwise 0.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: guide_html GUIDE.md OUT.html TITLE\n", stderr);
        return 2;
    }
    auto markdown = tw::ReadAll(argv[1]);
    if (!markdown) {
        std::fprintf(stderr, "guide_html: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string error;
    if (!tw::WriteAllAtomic(argv[2], tw::MarkdownToHtml(*markdown, argv[3]), &error)) {
        std::fprintf(stderr, "guide_html: cannot write %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
