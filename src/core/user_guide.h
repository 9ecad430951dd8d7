#pragma once
// Help, Contents of both programs: the user guide, a web page among the program's own files.

#include <string>

namespace tw {

class Prompter;

// guide/guide.html in the folder of the program's own files (ProgramDataFolder).
std::string UserGuidePath();
// Opens the guide with the desktop's viewer; a guide that is not there, or no viewer, is
// said in a message naming the file.
void ShowUserGuide(Prompter& prompter);

}  // namespace tw
