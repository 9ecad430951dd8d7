#pragma once
// A scoped program folder and command line: set for one test, put back as they were when the
// guard goes, also when the test stops at a failed assertion.

#include <string>

#include "core/paths.h"

namespace tw::testing {

class ScopedProgramFolder {
public:
    ScopedProgramFolder() : saved_(Program()) {}
    explicit ScopedProgramFolder(const std::string& folder, const std::string& commandLine = {})
        : ScopedProgramFolder() {
        Set(folder, commandLine);
    }
    ~ScopedProgramFolder() { Program() = saved_; }
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

    void Set(const std::string& folder, const std::string& commandLine = {}) {
        Program() = {folder, commandLine};
    }

private:
    ProgramContext saved_;
};

}  // namespace tw::testing
