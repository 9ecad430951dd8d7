// The restore path: any bytes as the autosave a run left, offered at start and taken (Yes),
// put on a desk, which then runs the commands of a turn and takes them back.

#include <filesystem>
#include <string>

#include "core/profile.h"
#include "core/random.h"
#include "desk/autosave.h"
#include "desk/fight_file.h"
#include "desk/main_form.h"
#include "fuzz_support.h"

namespace {

class YesPrompter : public tw::fuzz::QuietPrompter {
public:
    bool AskYesNo(const std::string&) override { return true; }
};

// Settings without a file.
class NoSettings : public tw::UserSettings {
public:
    std::string Get(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    bool Has(const std::string&, const std::string&, const std::string&) override { return false; }
    void Set(const std::string&, const std::string&, const std::string&,
             const std::string&) override {}
};

tw::Action Menu(tw::MainCommand command) { return {tw::Act::Menu, static_cast<int>(command)}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tw::ClearProfileCache();
    const std::filesystem::path folder = tw::fuzz::ScratchFolder() / "data";
    std::filesystem::create_directories(folder);
    const std::string autosave = tw::AutosavePath(folder.string(), 1);
    tw::fuzz::WriteInput("autosave.fight", data, size, folder);
    YesPrompter prompter;
    tw::Fight left;
    const tw::Restore restore = tw::OfferRestore(autosave, "2027-01-04 0500", prompter, left);
    // A file kept aside is not offered again.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove(entry.path(), ec);
    if (restore != tw::Restore::Restored) return 0;

    tw::fuzz::FixedUniform random;
    NoSettings store;
    tw::MainForm form(prompter, random, store);
    form.Options().SR3Dir = TARNWICK_EXAMPLES "/sr3";
    form.Options().DatDir = TARNWICK_EXAMPLES "/data";
    form.Replace(left);
    using C = tw::MainCommand;
    for (C command : {C::TurnNext, C::TurnNext, C::TurnPrevious, C::TurnReRoll, C::TurnNext,
                      C::PlayerDelay, C::EditUndo, C::EditUndo, C::EditRedo})
        form.Do(Menu(command));
    form.Do({tw::Act::GridClick, 1});
    form.Do({tw::Act::Damage, 2, 0});
    tw::FightText(form.Current());
    return 0;
}
