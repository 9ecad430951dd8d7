#pragma once
// A start-up script: what the program's own process tests have a real run do, named by
// TARNWICK_TEST_SCRIPT. It holds only what a game master could do at the desk: the answers to
// the yes/no questions, in order, and actions for the entry point; then where the fight and
// the prompts are written, and whether the run then exits as File, Exit does.
//
// One line each: "yes", "no", "File PATH" (the next file dialog's answer), "Drop PATH",
// "Menu NAME" (a menu item's name), "Toolbar KEY", "Grid ROW", "Damage BUTTON TRACK",
// "Dump PATH", "Quit", "Wait MS" (the Quit comes that long after the actions, 0 to 60000).
// Blank lines are skipped.

#include <deque>
#include <string>
#include <vector>

#include "core/seams.h"
#include "desk/action.h"

namespace tw {

struct StartScript {
    std::deque<bool> answers;
    std::deque<std::string> files;  // the answers of the file dialogs, in order
    std::vector<Action> actions;
    std::string dumpPath;  // the fight file; the prompts go to the same path with ".log"
    bool quit = false;
    int quitAfterMs = 0;
};
// False, with `error` naming the line, when a line is none of the above.
bool ReadStartScript(const std::string& path, StartScript& script, std::string* error);

// The prompter of a scripted run: it shows nothing, writes down every message and question,
// answers the questions and the file dialogs from the script (No and Cancel when it has no
// more) and cancels every other box.
class ScriptPrompter : public Prompter {
public:
    explicit ScriptPrompter(std::deque<bool> answers, std::deque<std::string> files = {})
        : answers_(std::move(answers)), files_(std::move(files)) {}
    std::vector<std::string> shown;  // "message: ...", "question: ..."

    void Message(const std::string& text) override { shown.push_back("message: " + text); }
    std::string Input(const std::string& prompt, const std::string& = {}) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    FilePick OpenFiles(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;
    void Beep() override {}
    bool AskYesNo(const std::string& question) override;
    SaveAnswer AskSave(const std::string& text) override {
        shown.push_back("question: " + text);
        return SaveAnswer::Cancel;
    }
    // The first button unless the script's next answer is "no" (then Cancel, the last).
    int AskChoice(const std::string& question, const std::vector<std::string>& buttons) override;
    bool OpenDocument(const std::string& path) override {
        shown.push_back("document: " + path);
        return false;
    }

private:
    std::string NextFile();

    std::deque<bool> answers_;
    std::deque<std::string> files_;
};

}  // namespace tw
