#pragma once
// A page of the detail panes that shows the combatant's name in its bold label (lblName,
// lblName2, ...) above whatever the page adds to Body(). The view of a plain PageForm.

#include <QWidget>

#include "core/page_form.h"

class QLabel;
class QVBoxLayout;

namespace tw {

class NamePageWidget : public QWidget {
    Q_OBJECT
public:
    NamePageWidget(const char* labelName, const PageForm& page, QWidget* parent = nullptr);
    // The layout below the name label, for the page's own controls.
    QVBoxLayout* Body() { return body_; }
    void Render();

private:
    const PageForm& page_;
    QLabel* name_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

// The bold name label every page carries.
QLabel* NameLabel(const char* name, QWidget* parent);

}  // namespace tw
