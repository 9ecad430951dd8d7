#include "state/notes_widget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace tw {

namespace {
// The file name box holds a path: it crosses in the platform file-name encoding.
QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }
}  // namespace

NotesWidget::NotesWidget(NotesPageForm& form, Prompter& prompter, std::function<Player*()> selected,
                         QWidget* parent)
    : QWidget(parent), form_(form), prompter_(prompter), selected_(std::move(selected)) {
    lblNameZ_ = new QLabel(this);
    lblNameZ_->setObjectName("lblNameZ");
    txtNotes_ = new QPlainTextEdit(this);
    txtNotes_->setObjectName("txtNotes");
    txtNotes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNoteFileName_ = new QLineEdit(this);
    txtNoteFileName_->setObjectName("txtNoteFileName");
    cmdNoteSave_ = new QPushButton("Save", this);
    cmdNoteSave_->setObjectName("cmdNoteSave");
    cmdNoteLoad_ = new QPushButton("Load", this);
    cmdNoteLoad_->setObjectName("cmdNoteLoad");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNameZ_);
    layout->addWidget(txtNotes_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(txtNoteFileName_, 1);
    row->addWidget(cmdNoteSave_);
    row->addWidget(cmdNoteLoad_);
    layout->addLayout(row);

    connect(txtNotes_, &QPlainTextEdit::textChanged, this, [this] {
        if (!rendering_) form_.EditNotes(ToBytes(txtNotes_->toPlainText()));
    });
    connect(txtNoteFileName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.txtNoteFileName = PathFromQt(text); });
    connect(cmdNoteSave_, &QPushButton::clicked, this, &NotesWidget::Save);
    connect(cmdNoteLoad_, &QPushButton::clicked, this, &NotesWidget::Load);
    Render();
}

void NotesWidget::Render() {
    rendering_ = true;
    const QSignalBlocker blockNotes(txtNotes_);
    const QSignalBlocker blockName(txtNoteFileName_);
    lblNameZ_->setText(FromBytes(form_.lblNameZ));
    QString notes = FromBytes(form_.NotesViewText());
    if (txtNotes_->toPlainText() != notes) txtNotes_->setPlainText(notes);
    QString file = PathToQt(form_.txtNoteFileName);
    if (txtNoteFileName_->text() != file) txtNoteFileName_->setText(file);
    rendering_ = false;
}

void NotesWidget::Save() {
    form_.Save(selected_ ? selected_() : nullptr, prompter_);
    Render();
}

void NotesWidget::Load() {
    form_.Load(selected_ ? selected_() : nullptr, prompter_);
    Render();
}

}  // namespace tw
