#pragma once
// A prompter that answers without a window, for the benchmarks: it counts messages and
// answers every input box with the same text; and a settings store that keeps nothing.

#include <string>
#include <vector>

#include "core/seams.h"

namespace tw::bench {

class QuietPrompter : public Prompter {
public:
    explicit QuietPrompter(std::string inputAnswer = {}) : inputAnswer_(std::move(inputAnswer)) {}
    int messages = 0;
    std::string last;  // the last message
    void Message(const std::string& text) override {
        ++messages;
        last = text;
    }
    std::string Input(const std::string&, const std::string&) override { return inputAnswer_; }
    std::string OpenFile(const FileDialogRequest&) override { return {}; }
    FilePick OpenFiles(const FileDialogRequest&) override { return {}; }
    std::string SaveFile(const FileDialogRequest&) override { return {}; }
    void Beep() override {}
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::Discard; }
    bool OpenDocument(const std::string&) override { return false; }

private:
    std::string inputAnswer_;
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

}  // namespace tw::bench
