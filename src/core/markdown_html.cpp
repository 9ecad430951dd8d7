/*
 * Turns Markdown text into one HTML page in two levels. MarkdownToHtml cuts the text into lines,
 * and Blocks walks them with one index, choosing heading, code, list or paragraph by how the line
 * at that index begins. Headings and paragraphs go on to Inline for code, bold, images and links,
 * while list items go back into Blocks with their indent removed, which is how nesting works. Text
 * from the document reaches the page through Escape at the innermost step, so that the tags added
 * around it stay tags.
 */
#include "core/markdown_html.h"

#include <vector>

namespace tw {

namespace {

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// "[text](target)" at `i` (after an optional "!"): the text and the target, and the end.
bool Bracketed(std::string_view s, size_t i, std::string& text, std::string& target, size_t& end) {
    // For "[a](b.png)" at 0, close is 2 and paren is 9, so text is "a", target "b.png" and end 10.
    // The outputs are written only once all the parts are found.
    if (i >= s.size() || s[i] != '[') return false;
    size_t close = s.find("](", i);
    if (close == std::string_view::npos) return false;
    size_t paren = s.find(')', close + 2);
    if (paren == std::string_view::npos) return false;
    text = std::string(s.substr(i + 1, close - i - 1));
    target = std::string(s.substr(close + 2, paren - close - 2));
    end = paren + 1;
    return true;
}

std::string Inline(std::string_view s) {
    std::string out;
    bool bold = false;
    // Each branch that matches moves i past what it used and continues; a backtick or bracket
    // without its partner falls through to the plain output at the bottom.
    for (size_t i = 0; i < s.size();) {
        std::string text, target;
        size_t end = 0;
        if (s[i] == '`') {
            size_t close = s.find('`', i + 1);
            if (close != std::string_view::npos) {
                // Code is only escaped, not passed through Inline, so asterisks and brackets
                // inside it stay as typed.
                out += "<code>" + Escape(s.substr(i + 1, close - i - 1)) + "</code>";
                i = close + 1;
                continue;
            }
        } else if (s[i] == '*' && i + 1 < s.size() && s[i + 1] == '*') {
            out += bold ? "</strong>" : "<strong>";
            bold = !bold;
            i += 2;
            continue;
        } else if (s[i] == '!' && Bracketed(s, i + 1, text, target, end)) {
            out += "<img src=\"" + Escape(target) + "\" alt=\"" + Escape(text) + "\">";
            i = end;
            continue;
        } else if (Bracketed(s, i, text, target, end)) {
            out += "<a href=\"" + Escape(target) + "\">" + Inline(text) + "</a>";
            i = end;
            continue;
        }
        // One byte at a time is enough: the four escaped characters are ASCII, so the bytes of a
        // UTF-8 sequence pass through unchanged and in order.
        out += Escape(s.substr(i, 1));
        ++i;
    }
    // An unpaired ** would otherwise leave the tag open beyond this piece of text.
    if (bold) out += "</strong>";
    return out;
}

size_t Indent(std::string_view line) {
    size_t n = 0;
    while (n < line.size() && line[n] == ' ') ++n;
    return n;
}

bool Blank(std::string_view line) { return Indent(line) == line.size(); }

// The width of a list marker ("1. ", "- ", "* ") at the start of `line`; 0 when none.
size_t Marker(std::string_view line, bool& ordered) {
    size_t i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    // The dot and the blank both have to be there: "12. x" gives i = 2 and a width of 4, while
    // "1.5" is no marker.
    if (i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ') {
        ordered = true;
        return i + 2;
    }
    if (line.size() > 2 && (line[0] == '-' || line[0] == '*') && line[1] == ' ') {
        ordered = false;
        return 2;
    }
    return 0;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // With <= a text ending in a newline still yields a last empty line, and an empty text yields
    // one empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line =
            text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The blocks of `lines` (already without their common indent).
std::string Blocks(const std::vector<std::string>& lines) {
    std::string out;
    size_t i = 0;
    while (i < lines.size()) {
        const std::string& line = lines[i];
        if (Blank(line)) {
            ++i;
            continue;
        }
        if (line[0] == '#') {
            size_t level = 0;
            while (level < line.size() && line[level] == '#') ++level;
            if (level <= 6 && level < line.size() && line[level] == ' ') {
                std::string h = "h" + std::to_string(level);
                out += "<" + h + ">" + Inline(std::string_view(line).substr(level + 1)) + "</" + h +
                       ">\n";
                ++i;
                continue;
            }
        }
        if (Indent(line) >= 4) {
            std::string code;
            while (i < lines.size() && (Indent(lines[i]) >= 4 || Blank(lines[i]))) {
                // j looks past blank lines to the next text. Blank lines join the code only when
                // more code follows; otherwise they are left for the outer loop to skip.
                size_t j = i;
                while (j < lines.size() && Blank(lines[j])) ++j;
                if (j == lines.size() || Indent(lines[j]) < 4) break;
                for (; i <= j; ++i)
                    code +=
                        Escape(Blank(lines[i]) ? "" : std::string_view(lines[i]).substr(4)) + "\n";
            }
            out += "<pre><code>" + code + "</code></pre>\n";
            continue;
        }
        bool ordered = false;
        if (Marker(line, ordered)) {
            const bool kind = ordered;
            out += kind ? "<ol>\n" : "<ul>\n";
            while (i < lines.size()) {
                bool itemOrdered = false;
                size_t width = Marker(lines[i], itemOrdered);
                if (!width || itemOrdered != kind) break;
                // width is the column where the text starts: 3 for "1. ", 2 for "- ". Continuation
                // lines lose that many blanks, so a nested marker can land at column 0, where
                // Marker looks for it.
                std::vector<std::string> item{lines[i].substr(width)};
                ++i;
                // The item goes on while its lines are indented, blank lines between them too.
                while (i < lines.size()) {
                    if (Blank(lines[i])) {
                        size_t j = i;
                        while (j < lines.size() && Blank(lines[j])) ++j;
                        if (j == lines.size() || Indent(lines[j]) < width) break;
                        // A run of blank lines becomes one, enough to part the paragraphs of an
                        // item.
                        item.emplace_back();
                        i = j;
                        continue;
                    }
                    if (Indent(lines[i]) < width) break;
                    item.push_back(lines[i].substr(width));
                    ++i;
                }
                out += "<li>" + Blocks(item) + "</li>\n";
                while (i < lines.size() && Blank(lines[i])) ++i;
            }
            out += kind ? "</ol>\n" : "</ul>\n";
            continue;
        }
        std::string paragraph;
        while (i < lines.size() && !Blank(lines[i]) && Indent(lines[i]) < 4 && lines[i][0] != '#') {
            bool o = false;
            // A list may follow a paragraph directly, without a blank line between.
            if (!paragraph.empty() && Marker(lines[i], o)) break;
            // The lines are joined before Inline sees them, so bold text or a link may run over a
            // line end.
            if (!paragraph.empty()) paragraph += '\n';
            paragraph += lines[i].substr(Indent(lines[i]));
            ++i;
        }
        out += "<p>" + Inline(paragraph) + "</p>\n";
    }
    return out;
}

}  // namespace

std::string MarkdownToHtml(std::string_view markdown, std::string_view title) {
    std::vector<std::string> lines;
    for (std::string_view line : Lines(markdown)) lines.emplace_back(line);
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           Escape(title) +
           "</title>\n<style>body{max-width:50em;margin:auto;padding:1em;font-family:sans-serif;"
           "line-height:1.4}img{max-width:100%;display:block;margin:0.5em "
           "0}pre{background:#f4f4f4;padding:0.5em;overflow:auto}</style>\n</head>\n<body>\n" +
           Blocks(lines) + "</body>\n</html>\n";
}

}  // namespace tw
