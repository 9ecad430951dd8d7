// Dropped file lists: any bytes as the paths of a drop (split at NUL bytes), the first byte
// choosing how many files the window takes.

#include <string>
#include <vector>

#include "core/dropped_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    size_t most = data[0] % 3;
    std::string_view text = tw::fuzz::Text(data + 1, size - 1);
    std::vector<std::string> paths;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        paths.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string refusal = tw::DropRefusal(paths, most);
    // A drop that is taken holds only character files, each named.
    if (refusal.empty())
        for (const std::string& path : paths)
            if (!tw::IsCharacterFileName(path)) __builtin_trap();
    return 0;
}
