#include "qt/qt_accessible.h"

#include <QByteArray>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <string_view>

#include "qt/qt_text.h"

namespace tw {

namespace {

const AccessibleText* Find(const QObject* object, const AccessibleNames& names) {
    // Object names are ASCII: no conversion of their bytes is needed for the look-up.
    const QByteArray name = object->objectName().toLatin1();
    if (name.isEmpty()) return nullptr;
    auto it = names.find(std::string_view(name.constData(), size_t(name.size())));
    return it == names.end() ? nullptr : &it->second;
}

void Apply(QWidget* widget, const AccessibleNames& names) {
    // Setting a text sends a change event: only a new one is set.
    if (const AccessibleText* text = Find(widget, names)) {
        const QString name = FromBytes(text->name);
        if (!name.isEmpty() && widget->accessibleName() != name) widget->setAccessibleName(name);
        const QString description = FromBytes(text->description);
        if (!description.isEmpty() && widget->accessibleDescription() != description)
            widget->setAccessibleDescription(description);
    }
    // A tab is named by its page's entry, so the name follows the page wherever it moves.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const AccessibleText* text = Find(tabs->widget(i), names);
            if (!text || text->name.empty()) continue;
            const QString name = FromBytes(text->name);
            if (tabs->tabBar()->accessibleTabName(i) != name)
                tabs->tabBar()->setAccessibleTabName(i, name);
        }
    }
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow()) Apply(w, names);
    }
}

}  // namespace

void ApplyAccessibleNames(QWidget* root, const AccessibleNames& names) {
    if (root && !names.empty()) Apply(root, names);
}

}  // namespace tw
