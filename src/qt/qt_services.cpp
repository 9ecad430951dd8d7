/*
 * Answers the engine's requests for messages, file choices and settings with Qt, and keeps the
 * program running when an event handler throws. Text crosses through FromBytes and ToBytes, paths
 * through PathToQt and PathFromQt, and the two pairs must not be mixed. The dialogs block until
 * they are answered. QtUserSettings keeps one open QSettings per application name; a failed write
 * drops that object and leaves a note, which Written hands over once.
 */
#include "qt/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <clocale>
#include <exception>

#include "qt/qt_paths.h"
#include "qt/qt_text.h"

namespace tw {

QString QtFilter(const std::string& filter) {
    // "A (*.a)|*.a|B (*.b)|*.b": the descriptions are every other field.
    QStringList parts = FromBytes(filter).split('|');
    // Qt reads the patterns from the brackets in the description, so "Text (*.txt)|*.txt|All
    // (*)|*" becomes "Text (*.txt);;All (*)".
    QStringList out;
    for (int i = 0; i < parts.size(); i += 2) out << parts[i];
    return out.join(";;");
}

void QtPrompter::Message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, title_, FromBytes(text), QMessageBox::Ok, parent_);
    box.exec();
}

void QtPrompter::InformationMessage(const std::string& text) {
    QMessageBox box(QMessageBox::Information, title_, FromBytes(text), QMessageBox::Ok, parent_);
    box.exec();
}

std::string QtPrompter::Input(const std::string& prompt, const std::string& defaultText) {
    bool ok = false;
    QString answer = QInputDialog::getText(parent_, title_, FromBytes(prompt), QLineEdit::Normal,
                                           FromBytes(defaultText), &ok);
    // A cancelled box and an empty answer look the same to the caller.
    return ok ? ToBytes(answer) : std::string();
}

// The callers take ownership at once in a unique_ptr; otherwise each dialog would live on until
// its parent is deleted.
static QFileDialog* MakeDialog(QWidget* parent, const FileDialogRequest& r) {
    auto* dialog =
        new QFileDialog(parent, FromBytes(r.title), PathToQt(r.startFolder), QtFilter(r.filter));
    dialog->setObjectName("dlgCommonDialog");
    if (!r.defaultExtension.empty()) dialog->setDefaultSuffix(FromBytes(r.defaultExtension));
    if (!r.fileName.empty()) dialog->selectFile(PathToQt(r.fileName));
    return dialog;
}

std::string QtPrompter::OpenFile(const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(MakeDialog(parent_, request));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return PathFromQt(QDir::toNativeSeparators(dialog->selectedFiles().first()));
}

FilePick QtPrompter::OpenFiles(const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(MakeDialog(parent_, request));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    FilePick pick;
    bool accepted = dialog->exec() == QDialog::Accepted;
    // Read before the test for Cancel, so the caller learns the folder the user ended in even when
    // no file was picked.
    pick.folder = PathFromQt(QDir::toNativeSeparators(dialog->directory().absolutePath()));
    if (!accepted) return pick;
    for (const QString& f : dialog->selectedFiles())
        pick.files.push_back(PathFromQt(QDir::toNativeSeparators(f)));
    return pick;
}

// In save mode QFileDialog itself asks before an existing file is replaced, so no such question is
// put here.
std::string QtPrompter::SaveFile(const FileDialogRequest& request) {
    std::unique_ptr<QFileDialog> dialog(MakeDialog(parent_, request));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return PathFromQt(QDir::toNativeSeparators(dialog->selectedFiles().first()));
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Must come after the QApplication constructor, which sets the locale on Unix. Under a locale
    // with a decimal comma the C functions would read "2.5" as 2.
    std::setlocale(LC_NUMERIC, "C");
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // An exception must not unwind through Qt's event loop. Caught here, it ends only the handling
    // of the current event.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::warning(
            activeWindow(), applicationName(),
            QString("The last command stopped: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        QMessageBox::warning(activeWindow(), applicationName(), "The last command stopped.");
    }
    // Reached only after an exception: the event is reported as not handled.
    return false;
}

void QtPrompter::Beep() { QApplication::beep(); }

SaveAnswer QtPrompter::AskSave(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, title_, FromBytes(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setObjectName("msgAskSave");
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the close box thus answer Cancel, so closing the question never discards the
    // work.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        default:
            return SaveAnswer::Cancel;
    }
}

bool QtPrompter::OpenDocument(const std::string& path) {
    // fromLocalFile encodes characters such as "#", which a URL parsed from plain text would take
    // as the start of a fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(PathToQt(path)));
}

bool QtPrompter::AskYesNo(const std::string& question) {
    QMessageBox box(QMessageBox::Question, title_, FromBytes(question),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    // Anything but Yes counts as no, Escape included.
    return box.exec() == QMessageBox::Yes;
}

// Gives the index of the pressed button. With "Now", "Later" and "Cancel", Return gives 0 and
// Escape gives 2. A single button is both the default and the one Escape presses.
int QtPrompter::AskChoice(const std::string& question, const std::vector<std::string>& buttons) {
    QMessageBox box(QMessageBox::Question, title_, FromBytes(question), QMessageBox::NoButton,
                    parent_);
    box.setObjectName("msgAskChoice");
    std::vector<QAbstractButton*> pressed;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The last is Cancel: Escape and the close box press it.
        const auto role =
            i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* b = box.addButton(FromBytes(buttons[i]), role);
        b->setObjectName(QString("cmdChoice_%1").arg(i));
        if (i == 0) box.setDefaultButton(b);
        if (i + 1 == buttons.size()) box.setEscapeButton(b);
        pressed.push_back(b);
    }
    box.exec();
    // The value of exec() has no fixed meaning for buttons added by hand, so the pressed one is
    // found by its pointer.
    for (size_t i = 0; i < pressed.size(); ++i)
        if (box.clickedButton() == pressed[i]) return static_cast<int>(i);
    // No listed button was pressed: the answer is that of the last one, or -1 for an empty list.
    return static_cast<int>(buttons.size()) - 1;
}

QSettings& QtUserSettings::For(const std::string& app) {
    // The first use of a name adds an empty entry, filled on the next line. The reference handed
    // out is good until Set erases the entry after a failed write.
    std::unique_ptr<QSettings>& settings = open_[app];
    if (!settings) settings = std::make_unique<QSettings>(FromBytes(app), "Settings");
    return *settings;
}

std::string QtUserSettings::Get(const std::string& app, const std::string& section,
                                const std::string& key) {
    // A missing key reads as empty text; only Has tells it from a stored empty value.
    return ToBytes(For(app).value(FromBytes(section) + "/" + FromBytes(key)).toString());
}

bool QtUserSettings::Has(const std::string& app, const std::string& section,
                         const std::string& key) {
    return For(app).contains(FromBytes(section) + "/" + FromBytes(key));
}

void QtUserSettings::Set(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& value) {
    QSettings& s = For(app);
    s.setValue(FromBytes(section) + "/" + FromBytes(key), FromBytes(value));
    // QSettings writes through a temporary file and a rename, and says only that it failed.
    s.sync();
    if (s.status() == QSettings::NoError) return;
    // The file name and the reason are copied out now, since s is destroyed when its entry is
    // erased below. A later failure does not replace the first.
    if (failedFile_.empty()) {
        failedFile_ = PathFromQt(QDir::toNativeSeparators(s.fileName()));
        failure_ = s.status() == QSettings::AccessError ? "the file cannot be written"
                                                        : "the file is not a settings file";
    }
    // Its status keeps the failure, and its values the ones never written.
    open_.erase(app);
}

// Reports a failure once: the note is cleared as it is handed over, so the next call returns true
// unless another write has failed. Either pointer may be null.
bool QtUserSettings::Written(std::string* file, std::string* why) {
    if (failedFile_.empty()) return true;
    if (file) *file = failedFile_;
    if (why) *why = failure_;
    failedFile_.clear();
    failure_.clear();
    return false;
}

}  // namespace tw
