/*
 * Turns the backslash paths of the data files into ones the running platform can open, and joins
 * or splits them as plain text without touching the disk. Splitting accepts both separators on
 * every platform, while only builds outside Windows rewrite backslashes. The message converter and
 * the program context sit in function-local statics that are meant to be set at start; until then
 * texts pass unchanged and the context holds empty strings.
 */
#include "core/paths.h"

#include <cstdlib>

namespace tw {

char PathSeparator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

static bool IsSep(char c) { return c == '\\' || c == '/'; }

std::string NativePath(std::string_view path) {
    std::string s(path);
#ifndef _WIN32
    for (char& c : s)
        if (c == '\\') c = '/';
#endif
    return s;
}

// Leading separators of the name go first, so "a/" and "/b" give "a/b" and not "a//b"; an empty
// folder adds none, which leaves the result relative.
std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string s = NativePath(folder);
    while (!name.empty() && IsSep(name.front())) name.remove_prefix(1);
    if (!s.empty() && !IsSep(s.back())) s += PathSeparator();
    s += NativePath(name);
    return s;
}

bool IsAbsolutePath(std::string_view path) {
#ifdef _WIN32
    return (path.size() >= 2 && path[1] == ':') ||
           (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1]));
#else
    return !path.empty() && IsSep(path[0]);
#endif
}

std::string FileNamePart(std::string_view path) {
    size_t i = path.find_last_of("\\/");
    return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string FolderPart(std::string_view path) {
    size_t i = path.find_last_of("\\/");
    return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i));
}

namespace {
// Held inside a function so that it exists before its first use, even from another file's static
// initialiser.
PlatformTextConverter& Converter() {
    static PlatformTextConverter converter = nullptr;
    return converter;
}
}  // namespace

void SetPlatformTextConverter(PlatformTextConverter converter) { Converter() = converter; }

std::string MessageText(std::string_view platformText) {
    return Converter() ? Converter()(platformText) : std::string(platformText);
}

std::string GeneratorFolder(std::string_view leaf) {
#ifdef _WIN32
    return std::string("c:\\Program Files\\KOVRAX\\") + std::string(leaf);
#else
    const char* home = std::getenv("HOME");
    std::string base = home ? home : "";
    return base + "/.wine/drive_c/Program Files/KOVRAX/" + std::string(leaf);
#endif
}

ProgramContext& Program() {
    static ProgramContext context;
    return context;
}

std::string CommandLineText(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace tw
