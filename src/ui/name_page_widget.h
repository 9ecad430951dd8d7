#pragma once
// The bold name label (lblName, lblName2, ...) every page of the detail panes carries above
// its own controls.

#include <QWidget>

class QLabel;

namespace tw {

QLabel* NameLabel(const char* name, QWidget* parent);

}  // namespace tw
