#pragma once
// A named pipe where a file should be. Only POSIX systems put pipes in the file system; on
// Windows the pipe cases of a test have nothing to place and are left out.

#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tw::testing {

#ifdef _WIN32
constexpr bool kHaveNamedPipes = false;
inline bool MakeNamedPipe(const std::string&) { return false; }
#else
constexpr bool kHaveNamedPipes = true;
inline bool MakeNamedPipe(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
#endif

}  // namespace tw::testing
