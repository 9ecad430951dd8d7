#pragma once
// The "Notes" page of the detail panes: renders NotesPageForm and forwards its events.

#include <QWidget>
#include <functional>

#include "core/player.h"
#include "core/seams.h"
#include "state/notes.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tw {

class NotesWidget : public QWidget {
    Q_OBJECT
public:
    // `selected` answers the selected combatant (nullptr when none).
    NotesWidget(NotesPageForm& form, Prompter& prompter, std::function<Player*()> selected,
                QWidget* parent = nullptr);
    // Shows the form; the boxes do not echo back while it renders.
    void Render();

private:
    void Save();
    void Load();

    NotesPageForm& form_;
    Prompter& prompter_;
    std::function<Player*()> selected_;
    QLabel* lblNameZ_;
    QPlainTextEdit* txtNotes_;
    QLineEdit* txtNoteFileName_;
    QPushButton* cmdNoteSave_;
    QPushButton* cmdNoteLoad_;
    bool rendering_ = false;
};

}  // namespace tw
