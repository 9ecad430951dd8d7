#pragma once
// Reading and writing 8-bit text files line by line.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// No data file of a desk comes near this; a larger one is refused rather than read.
constexpr std::uintmax_t kMaxDataFileBytes = 16u * 1024u * 1024u;

// Why a file could not be read.
enum class ReadFailure { None, Missing, NotAFile, Unreadable, TooLarge };
// A short text for a failure, to follow the file's name in a message.
std::string ReadFailureText(ReadFailure failure);

// Calls `line` with each line (numbered from 1) of a regular file, without its CR LF, LF or
// lone CR ending; stops early when `line` answers false. Only the current line is held.
// False (and `failure` set) when the path is not a readable regular file within the bound.
bool ForEachLine(const std::string& path,
                 const std::function<bool(size_t number, std::string_view line)>& line,
                 ReadFailure* failure = nullptr);
// The lines of a file, endings removed; empty when the file cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path,
                                                  ReadFailure* failure = nullptr);
// The whole file as bytes; empty when it is not a readable regular file within the bound.
std::optional<std::string> ReadAll(const std::string& path, ReadFailure* failure = nullptr);

// The temporary file of a write is "<target>.tw-tmp-<process id>-<n>" beside the target.
constexpr const char* kTemporaryFileMark = ".tw-tmp-";
// This process's id, as temporary file names carry it.
long CurrentProcessId();
// The name of a new temporary file for the file name `target`.
std::string TemporaryFileName(const std::string& target);
// Removes the temporary files of `path` that earlier runs left (killed part-way through a
// write); those of a process still running are kept.
void RemoveLeftoverTemporaries(const std::string& path);

// Writes every line ended by CR LF to a temporary file beside `path`, then renames it over
// `path`, and syncs the folder on POSIX so the new name survives a power loss. On failure the
// old file is left as it was, no temporary file stays, and `error` says why. Leftover temporaries
// of earlier runs for `path` are removed first.
bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                      std::string* error = nullptr);
// The same with bytes already laid out.
bool WriteAllAtomic(const std::string& path, const std::string& bytes,
                    std::string* error = nullptr);

// A file-size limit (ulimit -f) makes a write past it fail with its reason, instead of ending
// the program (SIGXFSZ); once at start.
void FailWritesPastTheSizeLimit();

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

}  // namespace tw
