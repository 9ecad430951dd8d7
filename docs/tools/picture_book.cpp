// Renders the pictures of the user guide from the real windows on the demo desk, offscreen:
// picture_book OUT-FOLDER [DEMO-FOLDER]. Every window is shown, each page of each of its tab
// sets in turn, and grabbed as OUT-FOLDER/<window>[-<tabs>-<page>].png. The dice come from a
// fixed sequence, so the pictures change only when the windows do.

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/effect_dialog.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "critters/critter_window.h"
#include "desk/autosave.h"
#include "desk/board_window.h"
#include "desk/desk_insides.h"
#include "desk/log_window.h"
#include "desk/main_form.h"
#include "desk/net_board_window.h"
#include "import/loader_dialog.h"
#include "qt/about_dialog.h"
#include "qt/qt_board_server.h"
#include "qt/qt_text.h"
#include "roller/roller_window.h"
#include "ui/display_dialog.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/splash_window.h"

namespace {

using namespace tw;

// Answers the one file pick of the first fight and keeps every message off the screen.
class BookPrompter : public Prompter {
public:
    std::vector<std::string> picks;
    void Message(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void InformationMessage(const std::string& text) override { Message(text); }
    std::string Input(const std::string&, const std::string& defaultText) override {
        return defaultText;
    }
    std::string OpenFile(const FileDialogRequest&) override { return {}; }
    FilePick OpenFiles(const FileDialogRequest&) override {
        FilePick pick;
        pick.files = std::exchange(picks, {});
        return pick;
    }
    std::string SaveFile(const FileDialogRequest&) override { return {}; }
    void Beep() override {}
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::Discard; }
    bool OpenDocument(const std::string&) override { return false; }
};

// A fixed sequence of fair-looking dice.
class FixedDice : public UniformSource {
public:
    float Next() override {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<float>((state_ >> 8) % 1000) / 1000.0f;
    }

private:
    uint32_t state_ = 20261221u;
};

class NoStore : public UserSettings {
public:
    std::string Get(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    bool Has(const std::string&, const std::string&, const std::string&) override { return false; }
    void Set(const std::string&, const std::string&, const std::string&,
             const std::string&) override {}
};

class Book {
public:
    explicit Book(QString folder) : folder_(std::move(folder)) {}
    int failures = 0;
    int pictures = 0;

    void Shoot(QWidget* w, const QString& name) {
        w->show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        QString file = folder_ + "/" + name + ".png";
        if (!w->grab().save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
            return;
        }
        ++pictures;
        std::printf("%s\n", qPrintable(file));
    }
    // The window, then every page of each tab set in it, the other tab sets as they are.
    void ShootPages(QWidget* w, const QString& name) {
        Shoot(w, name);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (tabs->window() != w) continue;  // a window of its own, shot by itself
            int was = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == was) continue;
                tabs->setCurrentIndex(page);
                Shoot(w, QString("%1-%2-%3").arg(name, tabs->objectName()).arg(page));
            }
            tabs->setCurrentIndex(was);
        }
    }

private:
    QString folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: picture_book OUT-FOLDER [DEMO-FOLDER]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProgramTitle);
    QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    std::string demo = argc > 2 ? argv[2] : TARNWICK_DEMO_DIR;
    Program() = {demo, ""};
    ProgramDataDir() = demo;

    Book book(out);
    BookPrompter prompter;
    FixedDice dice;
    NoStore store;

    SplashWindow splash;
    book.Shoot(&splash, "splash");
    splash.close();

    MainForm form(prompter, dice, store);
    form.Options().SR3Dir = JoinPath(demo, "sr3");
    form.Options().DatDir = JoinPath(demo, "data");
    {
        OptionsDialog options(form.Options(), prompter);
        book.ShootPages(&options, "options");
    }
    MainWindow window(form, prompter);
    window.LoadWindow();
    book.Shoot(&window, "main-empty");
    {
        FileDialogRequest request;
        request.title = kLoaderTitle;
        request.startFolder = form.Options().SR3Dir;
        request.filter = "SR3 Files (*.sr3)|*.sr3";
        LoaderDialog loader(request, &window);
        book.Shoot(&loader, "loader");
    }
    // The first fight of the guide: three characters and a creature, then two steps.
    for (const char* name :
         {"vesna_kroll.sr3", "brekka_stone.sr3", "jory_fenn.sr3", "Giant Spider.sr3"})
        prompter.picks.push_back(JoinPath(form.Options().SR3Dir, name));
    window.RunCommand(MainCommand::FileOpen);
    book.ShootPages(&window, "main-imported");
    window.RunCommand(MainCommand::TurnNext);
    window.RunCommand(MainCommand::TurnNext);
    book.Shoot(&window, "main-turn");
    // The File menu with the fight file's commands, and the questions the guide shows.
    if (auto* file = window.findChild<QMenu*>("mnuFile")) {
        file->popup(window.mapToGlobal(QPoint(0, 0)));
        book.Shoot(file, "menu-file");
        file->hide();
    }
    for (const auto& [name, text, buttons] :
         std::vector<std::tuple<QString, const char*, QStringList>>{
             {"question-replace-add", kReplaceOrAdd, {"Replace", "Add", "Cancel"}},
             {"question-restore", kRestoreQuestion, {"Yes", "No"}}}) {
        QMessageBox box(QMessageBox::Question, kProgramTitle, FromBytes(text),
                        QMessageBox::NoButton, &window);
        for (const QString& caption : buttons) box.addButton(caption, QMessageBox::AcceptRole);
        book.Shoot(&box, name);
    }
    // The players' boards on the same step; the network board on the loopback address only.
    window.RunCommand(MainCommand::ViewBoard);
    if (auto* board = window.findChild<BoardWindow*>("frmBoard")) {
        board->resize(800, 460);
        book.Shoot(board, "board");
        board->hide();
    }
    {
        form.Options().NetBoardPort = 0;
        NetBoardWindow net(form, form.Options(), prompter, nullptr, "127.0.0.1", MakeBoardServer);
        net.Start();
        book.Shoot(&net, "net-board");
        net.Stop();
    }
    // The guide's burst: the first actor of a new pass readies her smartlinked pistol (the
    // specialization answered) and fires three rounds.
    window.RunCommand(MainCommand::TurnReset);
    window.RunCommand(MainCommand::TurnNext);
    {
        const std::vector<std::string>& rows = form.Current().sheetPages.gear.lstWeapon.rows;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].find("(HPist)") != std::string::npos)
                form.Do(
                    {Act::SelectRow, static_cast<int>(SheetListId::Weapon), static_cast<int>(i)});
        auto ask = Insides(form).onSkillLevel;
        Insides(form).onSkillLevel = [](SkillLevelForm& dialog) { dialog.Select(1); };
        Insides(form).combat.cmdSetPrim();
        Insides(form).onSkillLevel = ask;
        Insides(form).combat.cmdShots3(0);
        form.Do({Act::InfoPage, 1});
        window.Render();
        window.Roller()->hide();
        book.Shoot(&window, "main-burst");
    }
    window.Roller()->ShowRoller();
    book.ShootPages(window.Roller(), "roller");
    window.Roller()->hide();
    {
        DisplayDialog display(form.InformationText(), &window);
        book.Shoot(&display, "information");
    }
    {
        AboutDialog about(kProgramTitle, QString("About ") + kProgramTitle, &window);
        book.Shoot(&about, "about");
    }
    // Effects on the combatant of the burst: the dialog, and the page that lists them; then
    // the combat log of the whole fight so far.
    {
        EffectForm stunned{"Stunned", "2", 0, true};
        EffectDialog dialog(stunned, &window);
        book.Shoot(&dialog, "effect");
        auto ask = Insides(form).onEffectDialog;
        for (const EffectForm& effect : {stunned, EffectForm{"Smoke", "3", 1, false}}) {
            Insides(form).onEffectDialog = [effect](EffectForm& f) {
                f = effect;
                return true;
            };
            window.RunCommand(MainCommand::PlayerAddEffect);
        }
        Insides(form).onEffectDialog = ask;
        form.Do({Act::PlayerPage, 1});
        book.Shoot(&window, "main-effects");
        window.RunCommand(MainCommand::TurnNext);
        if (LogWindow* log = LogWindow::Open(form, &window)) {
            log->resize(720, 300);
            book.Shoot(log, "log");
            log->hide();
        }
    }
    window.hide();

    Settings critterSettings{JoinPath(demo, "sr3"), JoinPath(demo, "data")};
    CritterWindow critters(critterSettings, prompter, store);
    critters.Editor().LoadSR3(JoinPath(critterSettings.SR3Dir, "Giant Spider.sr3"));
    critters.Render();
    book.ShootPages(&critters, "marrowfen");

    std::fprintf(stderr, "%d pictures, %d failures\n", book.pictures, book.failures);
    return book.failures == 0 && book.pictures > 0 ? 0 : 1;
}
