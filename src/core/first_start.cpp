/*
 * Settles which folders to offer at a first start. FirstStartOffer turns away the cases that need
 * no demo, then OfferDemoDesk reuses the user's copy or makes one through CopyTree; an empty
 * DeskFolders means there is nothing to offer. File errors travel in a std::error_code and end as
 * one message, while MissingTables is a separate check on a data folder.
 */
#include "core/first_start.h"

#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/paths.h"
#include "core/seams.h"

namespace tw {

namespace fs = std::filesystem;

namespace {
// Every file below `from` into the same place below `to`, folders made as needed; a file
// already there is kept.
void CopyTree(const fs::path& from, const fs::path& to, std::error_code& error) {
    fs::create_directories(to, error);
    if (error) return;
    // Both the constructor and increment report through error, so a folder that cannot be read
    // ends the loop and leaves the code set for the caller.
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end;
         it.increment(error)) {
        // The path below `from` is kept: from/a/b.dat becomes to/a/b.dat.
        const fs::path target = to / fs::relative(it->path(), from, error);
        if (error) return;
        if (it->is_directory(error))
            fs::create_directories(target, error);
        else if (!error && !fs::exists(target, error) && !error)
            fs::copy_file(it->path(), target, error);
    }
}
}  // namespace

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
    // Both folders must exist to count as a copy; with only one, the copying below runs again and
    // CopyTree keeps the files already there.
    if (DirectoryExists(copy.sr3) && DirectoryExists(copy.data)) return copy;
    const std::string fromSr3 = JoinPath(installedDemo, "sr3");
    const std::string fromData = JoinPath(installedDemo, "data");
    if (!DirectoryExists(fromSr3) || !DirectoryExists(fromData)) return {};
    std::error_code error;
    for (const auto& [from, to] : {std::pair{fromSr3, copy.sr3}, std::pair{fromData, copy.data}}) {
        CopyTree(FsPath(from), FsPath(to), error);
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
