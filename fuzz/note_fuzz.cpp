// The note file: any bytes as a note file, decoded, and the notes written back must read the
// same.

#include <string>

#include "fuzz_support.h"
#include "state/notes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = tw::fuzz::WriteInput("input.txt", data, size);
    std::optional<std::string> notes = tw::ReadNoteFile(path);
    if (!notes) return 0;
    std::string copy = (tw::fuzz::ScratchFolder() / "copy.txt").string();
    std::string error;
    if (!tw::WriteNoteFile(copy, *notes, &error)) __builtin_trap();
    if (tw::ReadNoteFile(copy) != notes) __builtin_trap();
    return 0;
}
