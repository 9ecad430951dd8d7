/*
 * Carries paths between QString and the engine's byte strings with Qt's file-name coding, and
 * registers PlatformTextToMessage so that the engine's messages can show them.
 */
#include "qt/qt_paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/paths.h"
#include "qt/qt_text.h"

namespace tw {

QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path) {
    QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Goes from platform bytes to Unicode and on to Windows-1252, where a character outside that set
// becomes "?": the result is for showing, not for opening a file.
std::string PlatformTextToMessage(std::string_view platformText) {
    return ToBytes(PathToQt(std::string(platformText)));
}

void InstallPathServices() { SetPlatformTextConverter(&PlatformTextToMessage); }

std::string AbsoluteArgumentPath(const std::string& path) {
    return PathFromQt(QDir::toNativeSeparators(QFileInfo(PathToQt(path)).absoluteFilePath()));
}

}  // namespace tw
