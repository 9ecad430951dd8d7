/*
 * Builds an empty label in bold, owned by its parent and findable by object name.
 */
#include "ui/name_page_widget.h"

#include <QLabel>

namespace tw {

QLabel* NameLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace tw
