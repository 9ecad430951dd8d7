#pragma once
// What every fuzz target shares: prompts answered without a window, a fixed random source, and
// one scratch folder per process where an input becomes the file a reader opens.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/seams.h"

namespace tw::fuzz {

// Every prompt is answered as a cancelled one; messages are counted, and printed when
// FUZZ_MESSAGES is set (to see how far a seed gets).
class QuietPrompter : public Prompter {
public:
    int messages = 0;
    void Message(const std::string& text) override {
        ++messages;
        static const bool show = std::getenv("FUZZ_MESSAGES") != nullptr;
        if (show) std::fprintf(stderr, "message: %s\n", text.c_str());
    }
    std::string Input(const std::string&, const std::string&) override { return {}; }
    std::string OpenFile(const FileDialogRequest&) override { return {}; }
    FilePick OpenFiles(const FileDialogRequest&) override { return {}; }
    std::string SaveFile(const FileDialogRequest&) override { return {}; }
    void Beep() override {}
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::Cancel; }
    bool OpenDocument(const std::string&) override { return false; }
};

// The same value every time, so a run depends on the input alone.
class FixedUniform : public UniformSource {
public:
    float Next() override { return 0.5f; }
};

// A folder of this process, removed at exit.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarnwick-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Writes the bytes as the file `name` of the scratch folder (or of `folder`) and returns its
// path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size,
                              const std::filesystem::path& folder = ScratchFolder()) {
    std::filesystem::path path = folder / name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
    return path.string();
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tw::fuzz
