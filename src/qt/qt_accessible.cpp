#include "qt/qt_accessible.h"

#include <QByteArray>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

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

struct Walk {
    const AccessibleNames& names;
    std::vector<QLabel*> labels;                                   // met on the way
    std::vector<std::pair<QWidget*, const AccessibleText*>> tied;  // controls with a label

    void Apply(QWidget* widget) {
        // Setting a text sends a change event: only a new one is set.
        if (const AccessibleText* text = Find(widget, names)) {
            const QString name = FromBytes(text->name);
            if (!name.isEmpty() && widget->accessibleName() != name)
                widget->setAccessibleName(name);
            const QString description = FromBytes(text->description);
            if (!description.isEmpty() && widget->accessibleDescription() != description)
                widget->setAccessibleDescription(description);
            if (!text->label.empty()) tied.emplace_back(widget, text);
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) labels.push_back(label);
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
            if (w && !w->isWindow()) Apply(w);
        }
    }

    // A window ties a few dozen labels at most: a search of the labels met is cheaper than an
    // index of them all.
    void TieLabels() {
        for (auto [widget, text] : tied) {
            const QLatin1String name(text->label.data(), qsizetype(text->label.size()));
            for (QLabel* label : labels) {
                if (label->objectName() != name) continue;
                if (label->buddy() != widget) label->setBuddy(widget);
                break;
            }
        }
    }
};

}  // namespace

void ApplyAccessibleNames(QWidget* root, const AccessibleNames& names) {
    if (!root || names.empty()) return;
    Walk walk{names, {}, {}};
    walk.Apply(root);
    walk.TieLabels();
}

}  // namespace tw
