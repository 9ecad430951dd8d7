// The critter file: any bytes as a critter file, read by Marrowfen, checked and laid out as a
// save would write it.

#include <string>

#include "core/profile.h"
#include "critters/critter.h"
#include "critters/critter_editor.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tw::ClearProfileCache();
    std::string path = tw::fuzz::WriteInput("input.sr3", data, size);
    tw::fuzz::QuietPrompter prompter;
    std::optional<tw::Critter> critter = tw::LoadSR3(path, prompter);
    if (!critter) return 0;
    tw::CritterTypeProblem(critter->Type);
    tw::CritterFilePath(tw::fuzz::ScratchFolder().string(), critter->Type);
    if (tw::CritterSaveProblem(*critter).empty()) tw::CritterFileLines(*critter);
    tw::ReactionDifference(*critter);
    tw::DescriptionPieces(critter->Description);
    return 0;
}
