#include "ui/name_page_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "qt/qt_text.h"

namespace tw {

QLabel* NameLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

NamePageWidget::NamePageWidget(const char* labelName, const PageForm& page, QWidget* parent)
    : QWidget(parent), page_(page) {
    auto* l = new QVBoxLayout(this);
    name_ = NameLabel(labelName, this);
    l->addWidget(name_);
    body_ = new QVBoxLayout;
    l->addLayout(body_);
    l->addStretch();
}

void NamePageWidget::Render() { name_->setText(FromBytes(page_.lblName)); }

}  // namespace tw
