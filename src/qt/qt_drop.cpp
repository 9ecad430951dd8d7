/*
 * Turns the local-file URLs of a drag into engine paths, and a drag counts as a file drag only
 * when that list is not empty. The accept, drop and text-box filter code share this test, so they
 * agree on which drags the window gets.
 */
#include "qt/qt_drop.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>

#include "qt/qt_paths.h"

namespace tw {

std::vector<std::string> DroppedPaths(const QMimeData* mime) {
    std::vector<std::string> paths;
    if (!mime || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls()) {
        // A drag of one file and one web link yields one path; links alone yield none, so text
        // boxes still handle them.
        if (!url.isLocalFile()) continue;
        paths.push_back(PathFromQt(QDir::toNativeSeparators(url.toLocalFile())));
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

namespace {

// Ignores file drags on a text box, so they travel on to its window.
class FileDragPassOn : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        // Enter and move events derive from QDropEvent, so the cast holds for all three types.
        auto* drop = static_cast<QDropEvent*>(event);
        if (DroppedPaths(drop->mimeData()).empty()) return false;
        // Returning true keeps the box's own handler from running and accepting the drag after
        // this.
        drop->ignore();
        return true;
    }
};

}  // namespace

void RouteFileDropsToWindow(QWidget* window) {
    auto* filter = new FileDragPassOn(window);
    auto route = [filter](QWidget* box) {
        box->installEventFilter(filter);
        // Scrolling editors receive drags on their viewport, which a filter on the box alone would
        // miss.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
            area->viewport()->installEventFilter(filter);
    };
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) route(box);
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) route(box);
    for (QTextEdit* box : window->findChildren<QTextEdit*>()) route(box);
}

}  // namespace tw
