/*
 * Puts the notes box, the file name box and two buttons over a form that the widget only reads. An
 * edit or click goes to the desk as an act, and the pane callback runs Render, which copies the
 * form back into the boxes. The form and the desk are held by reference, so both must outlive the
 * widget.
 */
#include "state/notes_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desk/desk_entry.h"
#include "desk/pane_view_widget.h"
#include "qt/qt_paths.h"
#include "qt/qt_text.h"
#include "ui/name_page_widget.h"

namespace tw {

NotesWidget::NotesWidget(const NotesPageForm& form, DeskEntry& desk, QWidget* parent)
    : QWidget(parent), form_(form), desk_(desk) {
    lblNameZ_ = NameLabel("lblNameZ", this);
    // Qt's default tab order follows creation: notes, file name, Save, Load.
    txtNotes_ = new QPlainTextEdit(this);
    txtNotes_->setObjectName("txtNotes");
    txtNotes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the file box and the buttons; a TAB in the notes comes by pasting.
    txtNotes_->setTabChangesFocus(true);
    txtNoteFileName_ = new QLineEdit(this);
    txtNoteFileName_->setObjectName("txtNoteFileName");
    cmdNoteSave_ = new QPushButton("Save", this);
    cmdNoteSave_->setObjectName("cmdNoteSave");
    cmdNoteLoad_ = new QPushButton("Load", this);
    cmdNoteLoad_->setObjectName("cmdNoteLoad");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNameZ_);
    layout->addWidget(txtNotes_, 1);
    // The box holds the shown combatant's own file: its label says so.
    auto* fileLabel = new QLabel("Note file:", this);
    fileLabel->setObjectName("lblNoteFileName");
    fileLabel->setBuddy(txtNoteFileName_);
    auto* row = new QHBoxLayout;
    row->addWidget(fileLabel);
    row->addWidget(txtNoteFileName_, 1);
    row->addWidget(cmdNoteSave_);
    row->addWidget(cmdNoteLoad_);
    layout->addLayout(row);

    // textChanged also fires when code sets the text, hence the check; textEdited below fires only
    // for the user's typing.
    connect(txtNotes_, &QPlainTextEdit::textChanged, this, [this] {
        if (!rendering_) desk_.Do({Act::TypeNotes, 0, 0, ToBytes(txtNotes_->toPlainText())});
    });
    // The file name box holds a path: it crosses as a path, not as text.
    connect(txtNoteFileName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        desk_.Do({Act::TypeNoteFileName, 0, 0, PathFromQt(text)});
    });
    // The act carries no text or path: Save works from the form, so edits must reach the desk
    // beforehand.
    connect(cmdNoteSave_, &QPushButton::clicked, this, [this] { desk_.Do({Act::NoteSave}); });
    connect(cmdNoteLoad_, &QPushButton::clicked, this, [this] { desk_.Do({Act::NoteLoad}); });
    new PaneView(this, desk_, kPaneNotes, [this] { Render(); });
    Render();
}

void NotesWidget::Render() {
    const NotesPageForm& page = form_;
    rendering_ = true;
    const QSignalBlocker blockNotes(txtNotes_);
    const QSignalBlocker blockName(txtNoteFileName_);
    lblNameZ_->setText(FromBytes(page.lblName));
    QString notes = FromBytes(page.NotesViewText());
    // Setting equal text would still reset the cursor and undo history while the user types. Both
    // sides use LF: a record's "a", CR LF, "b" compares as "a", LF, "b".
    if (txtNotes_->toPlainText() != notes) txtNotes_->setPlainText(notes);
    QString file = PathToQt(page.txtNoteFileName);
    if (txtNoteFileName_->text() != file) txtNoteFileName_->setText(file);
    rendering_ = false;
}

}  // namespace tw
