#pragma once
// The engine's only ways out to the platform: prompts, randomness and per-user settings.
// The program plugs in Qt services; tests plug in scripted ones.

#include <string>
#include <vector>

namespace tw {

struct FileDialogRequest {
    std::string title;
    std::string startFolder;
    std::string filter;            // e.g. "State Files (*.srt)|*.srt"
    std::string defaultExtension;  // without the dot
    std::string fileName;          // suggested name
};

// What a multi-file pick answers: the full paths picked (none after Cancel) and the folder
// on display when the dialog closed, by either button ("" when the dialog cannot tell).
struct FilePick {
    std::vector<std::string> files;
    std::string folder;
};

// The answer to "Save changes to ...?".
enum class SaveAnswer { Save, Discard, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;
    // Modal message box with the program title as caption and one OK button.
    virtual void Message(const std::string& text) = 0;
    // The same with an information icon (the Help menu's answer). Prompters without icons
    // show it as a plain message.
    virtual void InformationMessage(const std::string& text) { Message(text); }
    // Input box; Cancel answers the empty text.
    virtual std::string Input(const std::string& prompt, const std::string& defaultText = {}) = 0;
    // File dialogs; the empty text when the user cancels.
    virtual std::string OpenFile(const FileDialogRequest& request) = 0;
    virtual FilePick OpenFiles(const FileDialogRequest& request) = 0;
    virtual std::string SaveFile(const FileDialogRequest& request) = 0;
    virtual void Beep() = 0;
    // "Save changes?" with Save, Discard and Cancel; closing the box answers Cancel.
    virtual SaveAnswer AskSave(const std::string& text) = 0;
    // Opens a local document (the user guide) with the desktop's viewer; false when none
    // could be started.
    virtual bool OpenDocument(const std::string& path) = 0;
    // A question with Yes and No; whether the answer is Yes. Prompters without the two
    // buttons show it as a message, and the answer is No.
    virtual bool AskYesNo(const std::string& question) {
        Message(question);
        return false;
    }
    // A question with the buttons given, in order; the index of the one pressed, -1 when the
    // box was closed without one. Prompters without such boxes show it as a message and
    // answer -1.
    virtual int Choose(const std::string& question, const std::vector<std::string>& buttons) {
        (void)buttons;
        Message(question);
        return -1;
    }
};

// Uniform values in [0, 1) at single precision.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual float Next() = 0;
};

// Per-user text values by application, section and key.
class UserSettings {
public:
    virtual ~UserSettings() = default;
    // The empty text when the key is missing.
    virtual std::string Get(const std::string& app, const std::string& section,
                            const std::string& key) = 0;
    virtual bool Has(const std::string& app, const std::string& section,
                     const std::string& key) = 0;
    virtual void Set(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
    // Whether every Set since the last call reached the store's file; when one did not, the
    // file in `file` and the reason in `why`. Stores without a file answer true.
    virtual bool Written(std::string* /*file*/, std::string* /*why*/) { return true; }
};

}  // namespace tw
