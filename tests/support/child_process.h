#pragma once
// A body run in a forked child process (POSIX only), for faults that must not touch the test
// process: a file-size limit, a kill part-way. The child ends with _exit, so nothing of the
// test's own state (guards, leak checks, failures) runs twice.

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace tw::testing {

struct ChildResult {
    std::string answer;   // what the body returned
    bool exited = false;  // ended by itself and handed the whole answer back
};

inline ChildResult RunInChild(const std::function<std::string()>& body) {
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string answer = body();
        ssize_t sent = write(fds[1], answer.data(), answer.size());
        _exit(sent == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    close(fds[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) result.answer.append(buffer, got);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace tw::testing
#endif
