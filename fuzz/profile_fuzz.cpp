// The profile reader: any bytes as an INI file, asked for the keys the desk reads, and a value
// written as the settings file writes it must read back as it was.

#include <string>

#include "core/profile.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = tw::fuzz::Text(data, size);
    tw::ProfileFile profile = tw::ProfileFile::Parse(text);
    for (const char* section : {"Tarnwick", "General", "Attributes", "SystemState", "Slot1", ""})
        for (const char* key : {"SR3Dir", "CharName", "Body", "NumPlayers", "Filename", ""}) {
            profile.Get(section, key);
            profile.Has(section, key);
        }
    // The first line names a section and key of its own.
    std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    profile.Get(first, first);

    // Through the file and its cache, as every reader of the desk does.
    tw::ClearProfileCache();
    std::string path = tw::fuzz::WriteInput("input.ini", data, size);
    tw::ReadProfileString(path, "Tarnwick", "SR3Dir");
    tw::ReadProfileString(path, first, first);

    // A one-line value carried by QuotedProfileValue comes back whole.
    if (first.size() <= tw::kProfileValueLimit - 2 && first.find('\0') == std::string_view::npos) {
        std::string line = "[S]\r\nK=" + tw::QuotedProfileValue(first) + "\r\n";
        if (tw::ProfileFile::Parse(line).Get("S", "K") != first) __builtin_trap();
    }
    return 0;
}
