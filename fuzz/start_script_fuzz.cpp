// The start-up script: any bytes as the script a process test names; read, or refused with
// the line that was not understood.

#include <cstdlib>
#include <string>

#include "desk/start_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = tw::fuzz::WriteInput("script.txt", data, size);
    tw::StartScript script;
    std::string error;
    if (!tw::ReadStartScript(path, script, &error) && error.empty()) std::abort();
    return 0;
}
