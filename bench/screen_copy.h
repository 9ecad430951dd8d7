#pragma once
// A copy of what a main window shows at its first paint, and a window built from the copy with
// nothing behind it: the start-up benchmark's same-screen floor. The copy holds the widget tree
// (each widget's nearest Qt class, name, geometry and the properties that decide its picture),
// the menus, the toolbar with its icons as raw pixels and the status bar. The floor places
// every widget at its copied geometry instead of running the window's layouts.

#include <QByteArray>
#include <QStringList>

class QMainWindow;
class QWidget;

namespace tw::bench {

// The copy of a shown window, as bytes for a file.
QByteArray CopyScreen(const QMainWindow& window);

// Builds the copied screen into an empty window; false for bytes that are not a copy.
bool BuildScreen(const QByteArray& copy, QMainWindow& window);

// One line per widget, depth first: its path of names, nearest Qt class, geometry, shown or
// hidden and its texts; what a floor must share with the window it copies.
QStringList DescribeTree(const QWidget& window);

}  // namespace tw::bench
