#pragma once
// Scripted seams for tests: prompts answered from a queue, a fixed random sequence and
// in-memory user settings. An unexpected prompt fails the test.

#ifdef TW_QT_TEST
#include <QTest>
#define TW_SCRIPT_FAILURE(text) QTest::qFail((text).c_str(), __FILE__, __LINE__)
#else
#include <gtest/gtest.h>
#define TW_SCRIPT_FAILURE(text) ADD_FAILURE() << (text)
#endif

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/seams.h"

namespace tw::testing {

// The messages a prompter showed. Reading them in any way (size, empty, an element, a
// comparison, clear) counts as checking every message shown so far.
class MessageLog {
public:
    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;
    void push_back(const std::string& text) { shown_.push_back(text); }
    size_t size() const { return Seen().size(); }
    bool empty() const { return Seen().empty(); }
    const std::string& operator[](size_t i) const { return Seen()[i]; }
    const std::string& front() const { return Seen().front(); }
    const std::string& back() const { return Seen().back(); }
    const_iterator begin() const { return Seen().begin(); }
    const_iterator end() const { return Seen().end(); }
    void clear() {
        shown_.clear();
        checked_ = 0;
    }
    operator const std::vector<std::string>&() const { return Seen(); }
    friend bool operator==(const MessageLog& log, const std::vector<std::string>& v) {
        return log.Seen() == v;
    }
    // The messages shown since the last look, without looking.
    std::vector<std::string> Unchecked() const {
        return {shown_.begin() + static_cast<std::ptrdiff_t>(checked_), shown_.end()};
    }

private:
    const std::vector<std::string>& Seen() const {
        checked_ = shown_.size();
        return shown_;
    }
    std::vector<std::string> shown_;
    mutable size_t checked_ = 0;
};

// Answers prompts from its queues. An unexpected prompt fails the test; so does, in the
// engine tests, a message that the test never looked at.
class ScriptedPrompter : public Prompter {
public:
#ifndef TW_QT_TEST
    ~ScriptedPrompter() override {
        for (const std::string& text : messages.Unchecked())
            ADD_FAILURE() << "a message was shown and never checked: " << text;
    }
#endif
    MessageLog messages;                             // every message shown, in order
    std::vector<std::string> prompts;                // every input-box prompt, in order
    std::vector<std::string> informations;           // the messages shown with an information icon
    std::deque<std::string> inputs;                  // next answers of input boxes
    std::deque<std::string> files;                   // next answers of open/save dialogs
    std::deque<std::vector<std::string>> fileLists;  // next answers of multi-file picks
    std::deque<std::string> pickFolders;  // the folder each pick shows at its close ("" if none)
    std::vector<FileDialogRequest> dialogs;
    std::vector<std::string> questions;  // every question asked (save, yes/no), in order
    std::deque<SaveAnswer> saveAnswers;  // next answers of the "Save changes?" questions
    std::deque<bool> yesNo;              // next answers of yes/no questions
    std::deque<int> choices;             // next answers of Choose: a button's index, -1 closed
    std::vector<std::string> documents;  // every document opened, in order
    bool documentsOpen = true;           // what opening a document answers
    int beeps = 0;

    void Message(const std::string& text) override { messages.push_back(text); }
    void InformationMessage(const std::string& text) override {
        informations.push_back(text);
        messages.push_back(text);
    }
    std::string Input(const std::string& prompt, const std::string& = {}) override {
        prompts.push_back(prompt);
        if (inputs.empty()) {
            TW_SCRIPT_FAILURE("unexpected input box: " + prompt);
            return {};
        }
        std::string answer = inputs.front();
        inputs.pop_front();
        return answer;
    }
    std::string OpenFile(const FileDialogRequest& request) override { return NextFile(request); }
    std::string SaveFile(const FileDialogRequest& request) override { return NextFile(request); }
    FilePick OpenFiles(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (fileLists.empty()) {
            TW_SCRIPT_FAILURE("unexpected file dialog: " + request.title);
            return {};
        }
        FilePick answer{fileLists.front(), {}};
        fileLists.pop_front();
        if (!pickFolders.empty()) {
            answer.folder = pickFolders.front();
            pickFolders.pop_front();
        }
        return answer;
    }
    void Beep() override { ++beeps; }
    SaveAnswer AskSave(const std::string& text) override {
        questions.push_back(text);
        if (saveAnswers.empty()) {
            TW_SCRIPT_FAILURE("unexpected save question: " + text);
            return SaveAnswer::Cancel;
        }
        SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    bool OpenDocument(const std::string& path) override {
        documents.push_back(path);
        return documentsOpen;
    }
    bool AskYesNo(const std::string& question) override {
        questions.push_back(question);
        if (yesNo.empty()) {
            TW_SCRIPT_FAILURE("unexpected question: " + question);
            return false;
        }
        bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }

    int Choose(const std::string& question, const std::vector<std::string>&) override {
        questions.push_back(question);
        if (choices.empty()) {
            TW_SCRIPT_FAILURE("unexpected question: " + question);
            return -1;
        }
        int answer = choices.front();
        choices.pop_front();
        return answer;
    }

    std::string LastMessage() const { return messages.empty() ? std::string() : messages.back(); }

private:
    std::string NextFile(const FileDialogRequest& request) {
        dialogs.push_back(request);
        if (files.empty()) {
            TW_SCRIPT_FAILURE("unexpected file dialog: " + request.title);
            return {};
        }
        std::string answer = files.front();
        files.pop_front();
        return answer;
    }
};

// The one way to script a die: the draw that makes RandomInt(n) (RollDie for n = 6) come out
// as `face` (1-based) for every n of at least `face`. The draw times 2,000,000,000, rounded,
// is face - 1.
inline float DieDraw(int face) { return static_cast<float>((face - 1) / 2e9); }

// Returns the scripted values in order; running past the end fails the test.
class ScriptedUniform : public UniformSource {
public:
    ScriptedUniform() = default;
    explicit ScriptedUniform(std::vector<float> values) : values_(values.begin(), values.end()) {}
    void Push(float v) { values_.push_back(v); }
    // Dice that come out as these faces, in order (DieDraw).
    void PushFaces(std::initializer_list<int> faces) {
        for (int face : faces) values_.push_back(DieDraw(face));
    }
    // `count` dice that all come out as `face`.
    void PushFaces(int count, int face) {
        for (int i = 0; i < count; ++i) values_.push_back(DieDraw(face));
    }
    float Next() override {
        if (values_.empty()) {
            TW_SCRIPT_FAILURE(std::string("random sequence ran out"));
            return 0.0f;
        }
        float v = values_.front();
        values_.pop_front();
        return v;
    }
    size_t Left() const { return values_.size(); }

private:
    std::deque<float> values_;
};

class MemorySettings : public UserSettings {
public:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
    std::string Get(const std::string& a, const std::string& s, const std::string& k) override {
        auto it = values.find({a, s, k});
        return it == values.end() ? std::string() : it->second;
    }
    bool Has(const std::string& a, const std::string& s, const std::string& k) override {
        return values.count({a, s, k}) > 0;
    }
    void Set(const std::string& a, const std::string& s, const std::string& k,
             const std::string& v) override {
        values[{a, s, k}] = v;
    }
};

}  // namespace tw::testing
