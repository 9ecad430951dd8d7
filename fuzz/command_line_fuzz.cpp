// The command line: any bytes as the arguments (split at NUL bytes) of either program.

#include <string>
#include <vector>

#include "core/paths.h"
#include "core/profile.h"
#include "core/program_start.h"
#include "core/settings.h"
#include "fuzz_support.h"

// Turns the input into an argument list behind a fixed program name and runs it through start
// request parsing, settings lookup and folder location. Program() is filled from it before the
// settings calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"tarnwick"};
    std::string_view text = tw::fuzz::Text(data, size);
    // The <= keeps a trailing empty piece: "a" and a NUL give "a" and "". Even empty input yields
    // one argument, so args[1] below exists.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    tw::ReadStartRequest(argc, argv.data());
    tw::Program().programDir = tw::fuzz::ScratchFolder().string();
    tw::Program().commandLine = tw::CommandLineText(argc, argv.data());
    tw::ClearProfileCache();
    tw::INIFilePath(tw::kSettingsFileName);
    tw::SettingsFolder();
    tw::ResolveSettingsFolder("sr3");
    tw::GetINIString(tw::kSettingsFileName, tw::kSettingsSection, "SR3Dir");
    // Every variable asked for gets the second piece of input, or its own name if there is none.
    auto environment = [&](const char* name) -> std::string {
        return args.size() > 2 ? args[2] : std::string(name);
    };
    tw::LocateProgramFolders(args[1], environment);
    tw::UserSettingsFolder(environment);
    return 0;
}
