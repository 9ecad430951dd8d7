#pragma once
// The engine's path bytes as the standard library's paths, and back. The bytes are the
// platform's file-name encoding: passed through on Linux and macOS, the ANSI code page on
// Windows (what the file dialogs hand over and the generator's files carry), where the
// standard library would otherwise read narrow text as UTF-8.

#include <cstdio>
#include <filesystem>
#include <string>

namespace tw {

std::filesystem::path FsPath(const std::string& path);
std::string FsBytes(const std::filesystem::path& path);
// std::fopen on such a path; mode as for std::fopen ("rb", "wb").
std::FILE* OpenPath(const std::filesystem::path& path, const char* mode);

}  // namespace tw
