#pragma once
// The first start of an installed Tarnwick without the generator's folders: the demo desk
// that came with the program, copied once into the user's own data folder, so that a fight
// and a critter save work at once without writing where the program is installed.

#include <string>

namespace tw {

class Prompter;

struct DeskFolders {
    std::string sr3;   // the character folder
    std::string data;  // the data folder
};

// The tables a desk's data folder must hold for a fight.
inline constexpr const char* kDeskTables[] = {"gear.dat", "range.dat", "skilconv.dat", "info.dat"};

// The tables of kDeskTables that `dataFolder` lacks, in that order, joined as "gear.dat,
// info.dat"; empty when it holds them all.
std::string MissingTables(const std::string& dataFolder);

// The folders the first Options offer: the user's copy of the demo desk under `userDemo`,
// made from `installedDemo` (its sr3 and data folders) when it is not there yet. A copy that
// was made once is used as it is, whatever was changed in it since. Empty folders when there
// is no installed demo or the copy fails; the failure is said in a message.
DeskFolders OfferDemoDesk(const std::string& installedDemo, const std::string& userDemo,
                          Prompter& prompter);

// What the first Options offer: for an installed program whose generator folders
// (GeneratorFolder "SR3" and "DATA") do not both exist, the demo desk's copy; else nothing.
DeskFolders FirstStartOffer(bool installed, const std::string& installedDemo,
                            const std::string& userDemo, Prompter& prompter);

}  // namespace tw
