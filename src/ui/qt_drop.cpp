/*
 * Turns a drag's URL list into local file paths, with the same test deciding whether a drag is
 * welcome and what a drop yields.
 */
#include "ui/qt_drop.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace tw {

std::vector<std::string> DroppedPaths(const QMimeData* mime) {
    std::vector<std::string> paths;
    if (!mime || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls()) {
        // Web links are skipped: one link and one file give one path, and links alone give none,
        // so the drag is not accepted.
        if (!url.isLocalFile()) continue;
        QByteArray path = QFile::encodeName(QDir::toNativeSeparators(url.toLocalFile()));
        paths.emplace_back(path.constData(), static_cast<size_t>(path.size()));
    }
    return paths;
}

void AcceptFileDrag(QDragEnterEvent* event) {
    if (!DroppedPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

std::vector<std::string> TakeDrop(QDropEvent* event) {
    std::vector<std::string> paths = DroppedPaths(event->mimeData());
    if (!paths.empty()) event->acceptProposedAction();
    return paths;
}

}  // namespace tw
