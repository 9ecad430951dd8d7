#include "core/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/fs_path.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tw {

namespace fs = std::filesystem;

namespace {

int SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file));
#else
    return fsync(fileno(file));
#endif
}

// The folder's entry for a renamed file reaches the disk only with the folder: a power loss
// right after the rename could otherwise lose the new name. Where a file system cannot sync a
// folder the write has still happened, so the outcome is not changed by it.
void SyncFolder(const fs::path& folder) {
#ifndef _WIN32
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#else
    (void)folder;
#endif
}

}  // namespace

long CurrentProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

namespace {

// Whether the process that named a temporary file may still be writing it. Elsewhere than
// POSIX only this process is known to be alive.
bool ProcessMayBeRunning(long pid) {
    if (pid == CurrentProcessId()) return true;
#ifdef _WIN32
    return false;
#else
    if (pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

// The process id of `name` when it is a temporary file of `target` ("<target>.tw-tmp-<pid>-<n>").
std::optional<long> TemporaryFileOwner(const std::string& name, const std::string& target) {
    const std::string prefix = target + kTemporaryFileMark;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    size_t dash = rest.find('-');
    // Nine digits at most for the id, so it fits a long everywhere.
    auto digits = [](std::string_view text, size_t most) {
        return !text.empty() && text.size() <= most &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash), 9) ||
        !digits(rest.substr(dash + 1), 20))
        return std::nullopt;
    return std::stol(std::string(rest.substr(0, dash)));
}

}  // namespace

std::string ReadFailureText(ReadFailure failure) {
    switch (failure) {
        case ReadFailure::None:
            return {};
        case ReadFailure::Missing:
            return "the file is missing";
        case ReadFailure::NotAFile:
            return "it is not a file";
        case ReadFailure::Unreadable:
            return "the file cannot be read";
        case ReadFailure::TooLarge:
            return "the file is larger than 16 MB";
    }
    return {};
}

namespace {

// A regular file open for reading; a folder, a pipe or a device is never opened, so a read
// can neither throw nor wait for a writer. On POSIX it costs one look, one open, the reads
// and a close.
class RegularFile {
public:
    RegularFile() = default;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile() {
#ifndef _WIN32
        if (fd_ >= 0) ::close(fd_);
#else
        if (file_) std::fclose(file_);
#endif
    }

    // False, with `failure` set, when the path names no readable regular file within the
    // bound. `size` is the file's size at the look.
    bool Open(const std::string& path, ReadFailure* failure) {
        auto fail = [&](ReadFailure why) {
            if (failure) *failure = why;
            return false;
        };
        if (failure) *failure = ReadFailure::None;
        const fs::path file = FsPath(path);
#ifndef _WIN32
        // The kind and the size in one look.
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0)
            return fail(errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing
                                                            : ReadFailure::Unreadable);
        if (!S_ISREG(st.st_mode)) return fail(ReadFailure::NotAFile);
        size = static_cast<std::uintmax_t>(st.st_size);
        if (size > kMaxDataFileBytes) return fail(ReadFailure::TooLarge);
        // Not waiting either should a pipe have taken the file's place since the look.
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) return fail(ReadFailure::Unreadable);
#else
        std::error_code ec;
        fs::file_status status = fs::status(file, ec);
        if (ec || !fs::exists(status)) return fail(ReadFailure::Missing);
        if (!fs::is_regular_file(status)) return fail(ReadFailure::NotAFile);
        size = fs::file_size(file, ec);
        if (ec) return fail(ReadFailure::Unreadable);
        if (size > kMaxDataFileBytes) return fail(ReadFailure::TooLarge);
        file_ = OpenPath(file, "rb");
        if (!file_) return fail(ReadFailure::Unreadable);
#endif
        return true;
    }

    // Up to `count` bytes; 0 at the end, -1 when the file cannot be read.
    long long Read(char* into, size_t count) {
#ifndef _WIN32
        for (;;) {
            const ssize_t got = ::read(fd_, into, count);
            if (got >= 0) return got;
            if (errno != EINTR) return -1;
        }
#else
        const size_t got = std::fread(into, 1, count, file_);
        return got == 0 && std::ferror(file_) ? -1 : static_cast<long long>(got);
#endif
    }

    // Whether a read of `got` bytes of the `asked` ended the file as the look measured it: a
    // regular file's read stops short only at its end, so no further read is needed.
    bool EndedAsMeasured(long long got, size_t asked, std::uintmax_t total) const {
        return static_cast<size_t>(got) < asked && total == size;
    }

    std::uintmax_t size = 0;

private:
#ifndef _WIN32
    int fd_ = -1;
#else
    std::FILE* file_ = nullptr;
#endif
};

// Hands the bytes of a regular file within the bound to `chunk`, block by block, until it
// answers false. False (and `failure` set) when the file cannot be read.
bool ForEachChunk(const std::string& path, ReadFailure* failure,
                  const std::function<bool(std::string_view bytes)>& chunk) {
    RegularFile file;
    if (!file.Open(path, failure)) return false;
    std::uintmax_t total = 0;
    char buffer[65536];
    for (;;) {
        const long long got = file.Read(buffer, sizeof buffer);
        if (got < 0) {
            if (failure) *failure = ReadFailure::Unreadable;
            return false;
        }
        if (got == 0) return true;
        total += static_cast<std::uintmax_t>(got);
        if (total > kMaxDataFileBytes) {
            // The file grew after it was measured.
            if (failure) *failure = ReadFailure::TooLarge;
            return false;
        }
        if (!chunk(std::string_view(buffer, static_cast<size_t>(got)))) return true;
        if (file.EndedAsMeasured(got, sizeof buffer, total)) return true;
    }
}

}  // namespace

bool ForEachLine(const std::string& path,
                 const std::function<bool(size_t number, std::string_view line)>& line,
                 ReadFailure* failure) {
    std::string current;
    size_t number = 0;
    bool afterCr = false;  // a LF right after a CR ends nothing more
    bool open = false;     // bytes since the last ending
    bool go = true;
    // A line wholly inside a block is handed over where it lies; only a line that a block's
    // end cuts is gathered in `current`.
    auto split = [&](std::string_view bytes) {
        size_t i = 0;
        if (afterCr && !bytes.empty() && bytes[0] == '\n') i = 1;
        afterCr = false;
        while (i < bytes.size() && go) {
            size_t end = i;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
            if (end == bytes.size()) {
                current.append(bytes.substr(i));
                open = true;
                break;
            }
            const std::string_view text = bytes.substr(i, end - i);
            if (current.empty()) {
                go = line(++number, text);
            } else {
                current.append(text);
                go = line(++number, current);
                current.clear();
            }
            open = false;
            i = end + 1;
            if (bytes[end] == '\r') {
                if (i == bytes.size())
                    afterCr = true;
                else if (bytes[i] == '\n')
                    ++i;
            }
        }
        return go;
    };
    if (!ForEachChunk(path, failure, split)) return false;
    if (go && open) line(++number, current);
    return true;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path, ReadFailure* failure) {
    std::vector<std::string> lines;
    if (!ForEachLine(
            path,
            [&](size_t, std::string_view text) {
                lines.emplace_back(text);
                return true;
            },
            failure))
        return std::nullopt;
    return lines;
}

std::optional<std::string> ReadAll(const std::string& path, ReadFailure* failure) {
    RegularFile file;
    if (!file.Open(path, failure)) return std::nullopt;
    // Straight into the text, laid out once for the size measured; one byte more tells that
    // the file ends there (a file that grew since still reads whole, within the bound).
    std::string bytes(static_cast<size_t>(file.size) + 1, '\0');
    size_t total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > kMaxDataFileBytes) {
                if (failure) *failure = ReadFailure::TooLarge;
                return std::nullopt;
            }
            bytes.resize(std::min<size_t>(bytes.size() * 2, kMaxDataFileBytes + 1));
        }
        const size_t asked = bytes.size() - total;
        const long long got = file.Read(bytes.data() + total, asked);
        if (got < 0) {
            if (failure) *failure = ReadFailure::Unreadable;
            return std::nullopt;
        }
        total += static_cast<size_t>(got);
        if (got == 0 || file.EndedAsMeasured(got, asked, total)) break;
    }
    bytes.resize(total);
    return bytes;
}

std::string TemporaryFileName(const std::string& target) {
    static std::atomic<unsigned long> count{0};
    return target + kTemporaryFileMark + std::to_string(CurrentProcessId()) + "-" +
           std::to_string(++count);
}

void RemoveLeftoverTemporaries(const std::string& path) {
    fs::path target = FsPath(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string name = FsBytes(target.filename());
    if (name.empty()) return;
    // A folder that cannot be listed keeps its leftovers; the save itself goes on.
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::optional<long> owner = TemporaryFileOwner(FsBytes(it->path().filename()), name);
        std::error_code kind;
        if (owner && !ProcessMayBeRunning(*owner) && it->is_regular_file(kind))
            leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

bool WriteAllAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    fs::path target = FsPath(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // A save killed part-way by an earlier run left its temporary file; this one clears it.
    RemoveLeftoverTemporaries(path);
    fs::path temp = folder / FsPath(TemporaryFileName(FsBytes(target.filename())));
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    };
    {
        std::FILE* out = OpenPath(temp, "wb");
        if (!out) return fail(std::strerror(errno));
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                       std::fflush(out) == 0;
        int why = errno;
        // On the disk before the rename, so a crash leaves the old file or the new, never
        // an empty one.
        if (written && SyncToDisk(out) != 0) {
            written = false;
            why = errno;
        }
        if (std::fclose(out) != 0 && written) {
            written = false;
            why = errno;
        }
        if (!written) return fail(std::strerror(why));
    }
    // The new file keeps the permissions the old one had.
    std::error_code permissionError;
    fs::file_status old = fs::status(target, permissionError);
    if (!permissionError && fs::is_regular_file(old))
        fs::permissions(temp, old.permissions(), permissionError);
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) return fail(ec.message());
    SyncFolder(folder);
    return true;
}

void FailWritesPastTheSizeLimit() {
#ifndef _WIN32
    signal(SIGXFSZ, SIG_IGN);
#endif
}

bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                      std::string* error) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return WriteAllAtomic(path, bytes, error);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(FsPath(path), ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(FsPath(path), ec);
}

}  // namespace tw
