#include "qt/qt_accessible.h"

#include <QByteArray>
#include <QWidget>
#include <string_view>

#include "qt/qt_text.h"

namespace tw {

namespace {

void Apply(QWidget* widget, const AccessibleNames& names) {
    // Object names are ASCII: no conversion of their bytes is needed for the look-up.
    const QByteArray object = widget->objectName().toLatin1();
    if (!object.isEmpty()) {
        auto it = names.find(std::string_view(object.constData(), size_t(object.size())));
        if (it != names.end()) {
            // Setting a text sends a change event: only a new one is set.
            const QString name = FromBytes(it->second.name);
            if (!name.isEmpty() && widget->accessibleName() != name)
                widget->setAccessibleName(name);
            const QString description = FromBytes(it->second.description);
            if (!description.isEmpty() && widget->accessibleDescription() != description)
                widget->setAccessibleDescription(description);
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
