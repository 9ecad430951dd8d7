#pragma once
// Files dropped on a window: only character files are taken, and a drop holding anything else
// is refused whole, so a stray file never half-changes the desk.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Whether the name ends in ".sr3", in any case.
bool IsCharacterFileName(std::string_view path);
// The message refusing a drop, or the empty text when the drop is taken. A drop holding an
// empty path is refused. `most` is the number
// of files a drop may hold (0: any number).
std::string DropRefusal(const std::vector<std::string>& paths, size_t most = 0);

}  // namespace tw
