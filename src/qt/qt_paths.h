#pragma once
// The one pair of crossings for file and folder paths between Qt and the engine. The engine
// keeps paths as the platform's file-name bytes (UTF-8 on Linux and macOS, the ANSI code page
// on Windows), never as the Windows-1252 text of file contents.

#include <QString>
#include <string>
#include <string_view>

namespace tw {

QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);
// A path the command line gave, made absolute against the current folder.
std::string AbsoluteArgumentPath(const std::string& path);

// A path or an operating-system text in the platform's encoding, as message text.
std::string PlatformTextToMessage(std::string_view platformText);
// Lets the engine's messages show paths and system error texts through the pair above; both
// programs call it once at start.
void InstallPathServices();

}  // namespace tw
