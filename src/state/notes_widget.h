#pragma once
// The "Notes" page: renders its form and hands its edits and buttons to the desk.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tw {

class DeskEntry;
struct NotesPageForm;

class NotesWidget : public QWidget {
    Q_OBJECT
public:
    NotesWidget(const NotesPageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    // Shows the form; the boxes do not echo back while it renders.
    void Render();

private:
    const NotesPageForm& form_;
    DeskEntry& desk_;
    QLabel* lblNameZ_ = nullptr;
    QPlainTextEdit* txtNotes_ = nullptr;
    QLineEdit* txtNoteFileName_ = nullptr;
    QPushButton* cmdNoteSave_ = nullptr;
    QPushButton* cmdNoteLoad_ = nullptr;
    bool rendering_ = false;
};

}  // namespace tw
