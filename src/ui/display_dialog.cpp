/*
 * Builds a modal window that lists the given lines, one row each, above a Close button that
 * accepts the dialog; the lines are read once, during construction.
 */
#include "ui/display_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "desk/desk_names.h"
#include "qt/qt_accessible.h"
#include "qt/qt_text.h"

namespace tw {

DisplayDialog::DisplayDialog(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmDisplay");
    setWindowTitle("Information");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* list = new QListWidget(this);
    list->setObjectName("lstDisplay");
    for (const std::string& line : lines) list->addItem(FromBytes(line));
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(list);
    layout->addWidget(close);
    resize(560, 420);
    // Runs last, when the list and the button exist and carry their object names.
    ApplyAccessibleNames(this, DisplayNames());
}

}  // namespace tw
