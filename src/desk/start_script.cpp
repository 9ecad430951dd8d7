/*
 * Turns a script file into the answers, files, actions and end-of-run settings of a StartScript,
 * and stands in for the user at prompts. ReadStartScript hands each line that is not blank to
 * ParseLine and stops at the first one it refuses. ScriptPrompter records each prompt in shown and
 * takes replies from the front of its queues, so answers and files must be listed in the order the
 * run asks for them.
 */
#include "desk/start_script.h"

#include <charconv>

#include "core/files.h"
#include "desk/main_form.h"

namespace tw {

namespace {

// The whole text must be one number in int range: "12" and "-3" pass, while "12x", " 12", "+12"
// and an empty text fail.
bool Int(std::string_view text, int& n) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

// The name must match exactly, case included; the first item that has it wins, and its command
// travels as the action's number.
bool MenuAction(const std::string& name, Action& action) {
    for (const Menu& menu : MainMenus())
        for (const MenuItem& item : menu.Items)
            if (name == item.Name) {
                action = {Act::Menu, static_cast<int>(item.Command)};
                return true;
            }
    return false;
}

// Splits at the first blank only, so "File my fight.txt" keeps "my fight.txt" whole. Answers,
// files and settings return early; only desk actions reach the end and are queued. A refused line
// leaves the script unchanged.
bool ParseLine(std::string_view line, StartScript& script) {
    const size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const std::string rest(blank == std::string_view::npos ? "" : line.substr(blank + 1));
    Action action;
    if (line == "yes" || line == "no") {
        script.answers.push_back(line == "yes");
        return true;
    }
    if (line == "Quit") {
        script.quit = true;
        return true;
    }
    if (word == "Dump" && !rest.empty()) {
        script.dumpPath = rest;
        return true;
    }
    if (word == "File" && !rest.empty()) {
        script.files.push_back(rest);
        return true;
    }
    if (word == "Wait") {
        int ms = 0;
        // Accepts 0 to 60000 milliseconds; "Wait" alone leaves an empty text, which Int refuses.
        if (!Int(rest, ms) || ms < 0 || ms > 60000) return false;
        script.quitAfterMs = ms;
        return true;
    }
    if (word == "Drop" && !rest.empty()) {
        action.act = Act::Drop;
        action.paths = {rest};
    } else if (word == "Menu") {
        if (!MenuAction(rest, action)) return false;
    } else if (word == "Toolbar" && !rest.empty()) {
        const std::optional<MainCommand> command = ToolbarCommand(rest);
        if (!command) return false;
        // A toolbar key becomes the same kind of action as a menu item, so both are carried out
        // alike.
        action = {Act::Menu, static_cast<int>(*command)};
    } else if (word == "Grid") {
        action.act = Act::GridClick;
        if (!Int(rest, action.a)) return false;
    } else if (word == "Damage") {
        // "Damage 2 5" gives a = 2 and b = 5. A second blank between the numbers would lead the
        // last one and be refused.
        const size_t gap = rest.find(' ');
        action.act = Act::Damage;
        if (gap == std::string::npos || !Int(std::string_view(rest).substr(0, gap), action.a) ||
            !Int(std::string_view(rest).substr(gap + 1), action.b))
            return false;
    } else {
        return false;
    }
    script.actions.push_back(std::move(action));
    return true;
}

}  // namespace

// Lines are parsed straight into the script, so after a failure it still holds what came before
// the bad line.
bool ReadStartScript(const std::string& path, StartScript& script, std::string* error) {
    ReadFailure failure = ReadFailure::None;
    bool ok = true;
    bool read = ForEachLine(
        path,
        [&](size_t number, std::string_view line) {
            if (line.empty() || ParseLine(line, script)) return true;
            if (error) *error = path + ", line " + std::to_string(number) + ": not understood";
            ok = false;
            return false;
        },
        &failure);
    if (!read && error) *error = path + ": " + ReadFailureText(failure);
    return read && ok;
}

std::string ScriptPrompter::Input(const std::string& prompt, const std::string&) {
    shown.push_back("input: " + prompt);
    return {};
}

// Open and save dialogs share this queue. Once it is empty they get an empty path, as from a
// cancelled dialog.
std::string ScriptPrompter::NextFile() {
    if (files_.empty()) return {};
    std::string path = std::move(files_.front());
    files_.pop_front();
    return path;
}

std::string ScriptPrompter::OpenFile(const FileDialogRequest& request) {
    shown.push_back("dialog: " + request.title);
    return NextFile();
}

// Takes nothing from the file queue; the pick is always empty.
FilePick ScriptPrompter::OpenFiles(const FileDialogRequest& request) {
    shown.push_back("dialog: " + request.title);
    return {};
}

std::string ScriptPrompter::SaveFile(const FileDialogRequest& request) {
    shown.push_back("dialog: " + request.title);
    return NextFile();
}

// Yes picks the first button, and no, or no answer left, the last: with three buttons that is 0 or
// 2, never the middle one.
int ScriptPrompter::AskChoice(const std::string& question,
                              const std::vector<std::string>& buttons) {
    shown.push_back("question: " + question);
    const int cancel = static_cast<int>(buttons.size()) - 1;
    if (answers_.empty()) return cancel;
    const bool first = answers_.front();
    answers_.pop_front();
    return first ? 0 : cancel;
}

// Draws on the same answers as AskChoice, so one list must cover both kinds of question in the
// order they come.
bool ScriptPrompter::AskYesNo(const std::string& question) {
    shown.push_back("question: " + question);
    if (answers_.empty()) return false;
    bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace tw
