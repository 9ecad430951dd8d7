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

#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/seams.h"

namespace tw::testing {

class ScriptedPrompter : public Prompter {
public:
    std::vector<std::string> messages;  // every message shown, in order
    std::vector<std::string> prompts;   // every input-box prompt, in order
    std::vector<std::string> informations;  // the messages shown with an information icon
    std::deque<std::string> inputs;     // next answers of input boxes
    std::deque<std::string> files;      // next answers of open/save dialogs
    std::deque<std::vector<std::string>> fileLists;  // next answers of multi-file picks
    std::deque<std::string> pickFolders;  // the folder each pick shows at its close ("" if none)
    std::vector<FileDialogRequest> dialogs;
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
