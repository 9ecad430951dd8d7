#pragma once
// A start-up script: what the program's own process tests have a real run do, named by
// TARNWICK_TEST_SCRIPT. It holds only what a game master could do at the desk: the answers to
// the yes/no questions, in order, and actions for the entry point; then where the fight and
// the prompts are written, and whether the run then exits as File, Exit does.
//
// One line each: "yes", "no", "Drop PATH", "Menu NAME" (a menu item's name), "Toolbar KEY",
// "Grid ROW", "Damage BUTTON TRACK", "Dump PATH", "Quit". Blank lines are skipped.

#include <deque>
#include <string>
#include <vector>

#include "core/seams.h"
#include "desk/action.h"

namespace tw {

struct StartScript {
    std::deque<bool> answers;
    std::vector<Action> actions;
    std::string dumpPath;  // the fight file; the prompts go to the same path with ".log"
    bool quit = false;
};
// False, with `error` naming the line, when a line is none of the above.
bool ReadStartScript(const std::string& path, StartScript& script, std::string* error);

// The prompter of a scripted run: it shows nothing, writes down every message and question,
// answers the questions from the script (No when it has no more) and cancels every box.
class ScriptPrompter : public Prompter {
public:
    explicit ScriptPrompter(std::deque<bool> answers) : answers_(std::move(answers)) {}
    std::vector<std::string> shown;  // "message: ...", "question: ..."

    void Message(const std::string& text) override { shown.push_back("message: " + text); }
    std::string Input(const std::string& prompt, const std::string& = {}) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    FilePick OpenFiles(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;
    void Beep() override {}
    bool AskYesNo(const std::string& question) override;
    int Choose(const std::string& question, const std::vector<std::string>&) override {
        shown.push_back("question: " + question);
        return -1;
    }
    SaveAnswer AskSave(const std::string& text) override {
        shown.push_back("question: " + text);
        return SaveAnswer::Cancel;
    }
    bool OpenDocument(const std::string& path) override {
        shown.push_back("document: " + path);
        return false;
    }

private:
    std::deque<bool> answers_;
};

}  // namespace tw
