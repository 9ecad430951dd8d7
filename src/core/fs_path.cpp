/*
 * Two sets of the same three functions, one chosen by _WIN32 at compile time. The Windows set
 * converts between CP_ACP and UTF-16, with Wide as its helper; the other hands the bytes on
 * unchanged, since native paths there are narrow already.
 */
#include "core/fs_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tw {

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string& bytes) {
    // A length of zero makes the Windows call fail, so empty text is answered first.
    if (bytes.empty()) return {};
    // The first call, with no buffer, only measures. The length is passed explicitly, so n counts
    // no terminator and the string needs no trimming.
    const int n =
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
    return wide;
}

}  // namespace

std::filesystem::path FsPath(const std::string& path) { return std::filesystem::path(Wide(path)); }

std::string FsBytes(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), n,
                        nullptr, nullptr);
    return bytes;
}

std::FILE* OpenPath(const std::filesystem::path& path, const char* mode) {
    return _wfopen(path.c_str(), Wide(mode).c_str());
}

#else

std::filesystem::path FsPath(const std::string& path) { return std::filesystem::path(path); }

std::string FsBytes(const std::filesystem::path& path) { return path.native(); }

std::FILE* OpenPath(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

#endif

}  // namespace tw
