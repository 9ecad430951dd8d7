#pragma once
// The user guide as a web page: the small part of Markdown the guide is written in (headings,
// paragraphs, numbered and bulleted lists, indented code, inline code, bold, images and
// links) turned into one HTML page, so the installed guide reads in any browser.

#include <string>
#include <string_view>

namespace tw {

// A whole HTML page, UTF-8, titled `title`; pictures keep their relative paths.
std::string MarkdownToHtml(std::string_view markdown, std::string_view title);

}  // namespace tw
