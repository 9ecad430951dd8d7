// The fight file: any bytes as a fight file, read by the readers' rules. A fight it keeps is
// written again and read back equal, and what was written reads back to the same text.

#include <cstdlib>
#include <string>

#include "desk/fight_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = tw::fuzz::WriteInput("input.fight", data, size);
    tw::Fight fight;
    std::string error;
    if (!tw::ReadFightFile(path, fight, &error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string text = tw::FightText(fight);
    tw::Fight again;
    if (!tw::ParseFight(text, again, &error)) std::abort();
    if (!(again == fight)) std::abort();
    if (tw::FightText(again) != text) std::abort();
    return 0;
}
