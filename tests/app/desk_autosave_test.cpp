// The autosave of a running desk and the commands around it: a write falls between commands,
// never inside one whose question is open, and a run with no step writes none.

#include "app/desk_autosave.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/files.h"
#include "core/paths.h"
#include "core/profile.h"
#include "desk/fight_file.h"
#include "qt/qt_paths.h"
#include "support/demo_desk.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"

namespace tw {

namespace {

// Keeps each input box open for a second of the event loop, noting whether an autosave was
// there when it closed.
class SlowPrompter : public testing::ScriptedPrompter {
public:
    std::string autosave;
    std::vector<bool> writtenWhileOpen;
    std::string Input(const std::string& prompt, const std::string& initial = {}) override {
        QTest::qWait(1000);
        writtenWhileOpen.push_back(FileExists(autosave));
        return ScriptedPrompter::Input(prompt, initial);
    }
};

}  // namespace

class DeskAutosaveTest : public QObject {
    Q_OBJECT

    std::optional<testing::ScopedProgramFolder> program;
    std::unique_ptr<QTemporaryDir> folder;
    SlowPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    std::unique_ptr<MainForm> form;

private slots:
    void init() {
        program.emplace(TARNWICK_EXAMPLES);
        folder = std::make_unique<QTemporaryDir>();
        random.PushFaces(200, 6);
        form = std::make_unique<MainForm>(prompter, random, store);
        form->Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form->Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        form->Load();
    }
    void cleanup() {
        form.reset();
        folder.reset();
        program.reset();
        ClearProfileCache();
    }

    void aQuestionOpenInACommandHoldsTheWriteUntilTheCommandEnds() {
        DeskAutosave autosave(PathFromQt(folder->path()));
        QVERIFY(autosave.HasPlace());
        prompter.autosave = autosave.AutosaveFile();
        autosave.Watch(*form);
        // A view of the desk before any step writes nothing.
        form->Do({Act::PlayerPage, 2});
        QTest::qWait(500);
        QVERIFY(!FileExists(autosave.AutosaveFile()));

        Action drop{Act::Drop};
        drop.paths = {testing::Demo("vesna_kroll.sr3")};
        form->Do(drop);  // a step: the write is due in a moment
        form->Do({Act::GridClick, 1, 1});
        prompter.inputs.push_back("2");
        form->Do({Act::Menu, static_cast<int>(MainCommand::PlayerMultiply)});
        QCOMPARE(prompter.writtenWhileOpen, std::vector<bool>{false});
        QTRY_VERIFY_WITH_TIMEOUT(FileExists(autosave.AutosaveFile()), 2000);
        // What was written is the fight after the whole command: the two copies made.
        Fight written;
        QVERIFY(ReadFightFile(autosave.AutosaveFile(), written));
        QCOMPARE(written.roster.Players[2].Name, std::string("Vesna Kroll::1"));
        QVERIFY(written == form->Current());
        autosave.CleanExit(prompter);
    }
};

}  // namespace tw

QTEST_MAIN(tw::DeskAutosaveTest)
#include "desk_autosave_test.moc"
