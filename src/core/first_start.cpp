#include "core/first_start.h"

#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/paths.h"
#include "core/seams.h"

namespace tw {

namespace fs = std::filesystem;

std::string MissingTables(const std::string& dataFolder) {
    std::string missing;
    for (const char* table : kDeskTables) {
        if (FileExists(JoinPath(dataFolder, table))) continue;
        if (!missing.empty()) missing += ", ";
        missing += table;
    }
    return missing;
}

DeskFolders OfferDemoDesk(const std::string& installedDemo, const std::string& userDemo,
                          Prompter& prompter) {
    DeskFolders copy{JoinPath(userDemo, "sr3"), JoinPath(userDemo, "data")};
    if (DirectoryExists(copy.sr3) && DirectoryExists(copy.data)) return copy;
    const std::string fromSr3 = JoinPath(installedDemo, "sr3");
    const std::string fromData = JoinPath(installedDemo, "data");
    if (!DirectoryExists(fromSr3) || !DirectoryExists(fromData)) return {};
    std::error_code error;
    for (const auto& [from, to] : {std::pair{fromSr3, copy.sr3}, std::pair{fromData, copy.data}}) {
        fs::create_directories(FsPath(to), error);
        if (!error)
            fs::copy(FsPath(from), FsPath(to),
                     fs::copy_options::recursive | fs::copy_options::skip_existing, error);
        if (error) {
            prompter.Message("The demo desk could not be copied to " + MessageText(userDemo) +
                             " (" + MessageText(error.message()) +
                             "). Choose the folders of your own desk.");
            return {};
        }
    }
    return copy;
}

DeskFolders FirstStartOffer(bool installed, const std::string& installedDemo,
                            const std::string& userDemo, Prompter& prompter) {
    if (!installed) return {};
    if (DirectoryExists(GeneratorFolder("SR3")) && DirectoryExists(GeneratorFolder("DATA")))
        return {};
    return OfferDemoDesk(installedDemo, userDemo, prompter);
}

}  // namespace tw
