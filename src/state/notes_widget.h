#pragma once
// The "Notes" page: renders MainForm::notesPage and forwards its edits and buttons to the
// main form. Changed() asks the main window to render again.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tw {

class MainForm;

class NotesWidget : public QWidget {
    Q_OBJECT
public:
    explicit NotesWidget(MainForm& form, QWidget* parent = nullptr);
    // Shows the form; the boxes do not echo back while it renders.
    void Render();

signals:
    void Changed();

private:
    MainForm& form_;
    QLabel* lblNameZ_ = nullptr;
    QPlainTextEdit* txtNotes_ = nullptr;
    QLineEdit* txtNoteFileName_ = nullptr;
    QPushButton* cmdNoteSave_ = nullptr;
    QPushButton* cmdNoteLoad_ = nullptr;
    bool rendering_ = false;
};

}  // namespace tw
