#pragma once
// The real Tarnwick started as a child process (POSIX only) for the process tests: offscreen,
// its per-user data and settings folders under `home`, driven by the script file `script`,
// with `args` on its command line. The system's reasons (strerror) come in English, whatever
// the machine's language. The child's id, or 0 when it could not be started.

#ifndef _WIN32
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "core/paths.h"

extern char** environ;

namespace tw::testing {

inline pid_t StartTarnwick(const std::string& home, const std::string& script,
                           std::vector<std::string> args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        if (var.rfind("LC_ALL=", 0) != 0 && var.rfind("LC_MESSAGES=", 0) != 0 &&
            var.rfind("LANGUAGE=", 0) != 0)
            env.push_back(var);
    }
    env.push_back("LC_MESSAGES=C");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_DATA_HOME=" + JoinPath(home, "data"));
    env.push_back("XDG_CONFIG_HOME=" + JoinPath(home, "config"));
    env.push_back("TARNWICK_TEST_SCRIPT=" + script);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = TARNWICK_PROGRAM;
    std::vector<char*> argv = {program.data()};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return 0;
    return pid;
}

}  // namespace tw::testing
#endif
