/*
 * Answers single keys of INI files from parsed copies held in memory. GetINIString completes a
 * bare file name, ReadProfileString looks the key up, and OpenProfile decides whether the cached
 * parse still holds or the file must be read again. Names are lower-cased both in parsing and in
 * lookup, so the two sides have to change together. The cache is one map for the whole process,
 * keyed by the path text as given, so two spellings of one file are parsed separately.
 */
#include "core/profile.h"

#include <filesystem>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/numbers.h"
#include "core/paths.h"

namespace tw {

namespace fs = std::filesystem;

namespace {
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

// `current` points at the section being filled; it is null before the first header and inside a
// repeated section, where key lines are skipped. Elements of an unordered_map stay in place when
// it grows, so the pointer survives later sections being added.
ProfileFile ProfileFile::Parse(std::string_view text) {
    ProfileFile file;
    std::unordered_map<std::string, std::string>* current = nullptr;
    size_t pos = 0;
    while (pos <= text.size()) {
        // CR LF, LF or a lone CR ends a line.
        // A plain scan: find_first_of searches its set once for every character.
        size_t nl = pos;
        while (nl < text.size() && text[nl] != '\r' && text[nl] != '\n') ++nl;
        // From here npos marks the last line, the one without a line end, and stops the loop
        // below.
        if (nl == text.size()) nl = std::string_view::npos;
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
        // Steps onto the LF of a CR LF pair, so that the pair ends one line and not two.
        if (nl != std::string_view::npos && text[nl] == '\r' && nl + 1 < text.size() &&
            text[nl + 1] == '\n')
            ++nl;
        line = TrimView(line);
        if (!line.empty() && line.front() == '[') {
            size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name: "[Tarnwick" opens the
            // same section as "[Tarnwick]".
            std::string name = ToLower(TrimView(
                line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            auto [it, fresh] = file.sections_.try_emplace(name);
            // A repeated section adds nothing: the first one answers.
            current = fresh ? &it->second : nullptr;
        } else if (current && !line.empty() && line.front() != ';') {
            size_t eq = line.find('=');
            if (eq != std::string_view::npos) {
                std::string key = ToLower(TrimView(line.substr(0, eq)));
                std::string_view value = TrimView(line.substr(eq + 1));
                // Only one matching outer pair goes, and blanks inside it stay; the size test
                // keeps a lone quote from counting as both ends.
                if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                                          (value.front() == '\'' && value.back() == '\'')))
                    value = value.substr(1, value.size() - 2);
                if (value.size() > kProfileValueLimit) value = value.substr(0, kProfileValueLimit);
                current->try_emplace(std::move(key), value);
            }
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return file;
}

// Parse removes one pair of quotes after trimming, so one added pair brings the value back
// exactly: 'x' with its single quotes is written as "'x'" and reads as 'x' again.
std::string QuotedProfileValue(std::string_view value) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    bool needs =
        !value.empty() && (blank(value.front()) || blank(value.back()) ||
                           (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                            value.back() == value.front()));
    return needs ? "\"" + std::string(value) + "\"" : std::string(value);
}

std::string ProfileFile::Get(std::string_view section, std::string_view key) const {
    auto s = sections_.find(ToLower(section));
    if (s == sections_.end()) return {};
    auto k = s->second.find(ToLower(key));
    return k == s->second.end() ? std::string() : k->second;
}

bool ProfileFile::Has(std::string_view section, std::string_view key) const {
    auto s = sections_.find(ToLower(section));
    return s != sections_.end() && s->second.count(ToLower(key)) > 0;
}

namespace {
struct CacheEntry {
    uintmax_t size = 0;
    fs::file_time_type mtime{};
    std::shared_ptr<const ProfileFile> file;
};
std::unordered_map<std::string, CacheEntry>& Cache() {
    static std::unordered_map<std::string, CacheEntry> cache;
    return cache;
}
}  // namespace

// Size and time are taken before the file is read, so a change of either during the read shows as
// a difference on the next call.
std::shared_ptr<const ProfileFile> OpenProfile(const std::string& path) {
    static const auto empty = std::make_shared<const ProfileFile>();
    std::error_code ec;
    const std::string native = NativePath(path);
    const fs::path p = FsPath(native);
    auto size = fs::file_size(p, ec);
    if (ec) {
        Cache().erase(path);
        return empty;
    }
    auto mtime = fs::last_write_time(p, ec);
    if (ec) return empty;
    // This may create an entry with no parse in it yet, hence the null test that follows and the
    // erase when the read fails. Nothing may use `entry` after that erase.
    auto& entry = Cache()[path];
    if (entry.file && entry.size == size && entry.mtime == mtime) return entry.file;
    auto bytes = ReadAll(native);
    if (!bytes) {
        Cache().erase(path);
        return empty;
    }
    entry.size = size;
    entry.mtime = mtime;
    // A new object replaces the old one, so a caller still holding the earlier pointer keeps an
    // unchanged parse.
    entry.file = std::make_shared<const ProfileFile>(ProfileFile::Parse(*bytes));
    return entry.file;
}

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    return OpenProfile(path)->Get(section, key);
}

void ClearProfileCache() { Cache().clear(); }

std::string INIFilePath(std::string_view name) {
    const auto& program = Program();
    if (!program.commandLine.empty()) return program.commandLine;
    return JoinPath(program.programDir, name);
}

std::string GetINIString(std::string_view file, std::string_view section, std::string_view key) {
    std::string path(file);
    if (path.find('\\') == std::string::npos && path.find('/') == std::string::npos)
        path = INIFilePath(path);
    return ReadProfileString(path, section, key);
}

}  // namespace tw
