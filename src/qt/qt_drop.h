#pragma once
// Files dragged onto a window: the window takes any drag of local files and hands their paths
// to its engine, which decides what a drop does.

#include <string>
#include <vector>

class QDragEnterEvent;
class QWidget;
class QDropEvent;
class QMimeData;

namespace tw {

// The local files a drag carries, as engine paths (platform file-name encoding).
std::vector<std::string> DroppedPaths(const QMimeData* mime);
// Accepts a drag that carries at least one local file.
void AcceptFileDrag(QDragEnterEvent* event);
// The paths of a drop, accepting the drop when it carries any.
std::vector<std::string> TakeDrop(QDropEvent* event);
// Files dragged over the window's text boxes go to the window, not into the box as text.
// Call once the window's controls exist.
void RouteFileDropsToWindow(QWidget* window);

}  // namespace tw
