#pragma once
// Paths: the files carry Windows paths, the programs run everywhere.

#include <string>
#include <string_view>

namespace tw {

// The platform's separator.
char PathSeparator();
// Backslashes become the platform separator (and the reverse nowhere).
std::string NativePath(std::string_view path);
// folder + separator + name, with no doubled separator when the folder already ends in one.
std::string JoinPath(std::string_view folder, std::string_view name);
// What "a name holding a drive letter and colon" means on this platform: an absolute path.
bool IsAbsolutePath(std::string_view path);
// The last path component (after the last "\" or "/").
std::string FileNamePart(std::string_view path);
// Everything before the last separator, without it.
std::string FolderPart(std::string_view path);

// Paths and operating-system texts are bytes in the platform's file-name encoding; messages are
// Windows-1252 text. The program plugs in the conversion once at start; without one (engine
// tests) the bytes pass unchanged.
using PlatformTextConverter = std::string (*)(std::string_view platformText);
void SetPlatformTextConverter(PlatformTextConverter converter);
// A path or a system error text as it goes into a message.
std::string MessageText(std::string_view platformText);

// The generator's default folders: its Windows folders on Windows, the same folders in the
// default Wine prefix elsewhere. `leaf` is "SR3", "DATA" or "Data".
std::string GeneratorFolder(std::string_view leaf);

// Where the program runs from and what its command line said; set once at start.
struct ProgramContext {
    std::string programDir;
    std::string commandLine;
};
ProgramContext& Program();
// The command line as the programs keep it: the arguments after the program's own name, joined
// by single blanks (a settings file named with blanks in it comes back whole).
std::string CommandLineText(int argc, const char* const* argv);

}  // namespace tw
