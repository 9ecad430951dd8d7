#pragma once
// Reading and writing 8-bit text files line by line.

#include <optional>
#include <string>
#include <vector>

namespace tw {

// The lines of a file, CR LF or LF endings removed; empty when the file cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
// The whole file as bytes; empty when it cannot be read.
std::optional<std::string> ReadAll(const std::string& path);

// Writes every line ended by CR LF to a temporary file beside `path`, then renames it over
// `path`. On failure the old file is left as it was, and `error` says why.
bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                      std::string* error = nullptr);
// The same with bytes already laid out.
bool WriteAllAtomic(const std::string& path, const std::string& bytes,
                    std::string* error = nullptr);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

}  // namespace tw
