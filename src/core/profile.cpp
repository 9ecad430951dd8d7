#include "core/profile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/numbers.h"
#include "core/paths.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tw {

namespace fs = std::filesystem;

namespace {
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// ASCII lower case by table: names are hashed and compared a character at a time.
struct LowerTable {
    unsigned char to[256];
    constexpr LowerTable() : to() {
        for (int c = 0; c < 256; ++c)
            to[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
};
constexpr LowerTable kLower;
unsigned char Lower(char c) { return kLower.to[static_cast<unsigned char>(c)]; }

constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;

// Up to eight bytes of a name, ASCII capitals as small letters.
uint64_t FoldedWord(const char* bytes, size_t count) {
    uint64_t word = 0;
    if (count == 8)
        std::memcpy(&word, bytes, 8);
    else  // the tail of a name, a byte at a time rather than through a call
        for (size_t k = 0; k < count; ++k)
            word |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    const uint64_t low7 = word & ~kHighs;
    const uint64_t atLeastA = low7 + kOnes * (0x80 - 'A');
    const uint64_t pastZ = low7 + kOnes * (0x80 - 'Z' - 1);
    const uint64_t capitals = atLeastA & ~pastZ & ~word & kHighs;
    return word | (capitals >> 2);  // 0x80 >> 2 is the bit between a capital and its small letter
}

// Names match without regard to ASCII case; hashed eight bytes at a time.
size_t NameHash(uint32_t section, std::string_view name) {
    uint64_t h = 1469598103934665603ull ^ section ^ (static_cast<uint64_t>(name.size()) << 40);
    for (size_t i = 0; i < name.size(); i += 8) {
        h = (h ^ FoldedWord(name.data() + i, std::min<size_t>(8, name.size() - i))) *
            0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    return static_cast<size_t>(h ^ (h >> 33));
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;  // most often written as asked for
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}
}  // namespace

namespace {
// A slot holds an entry's index + 1 and the high half of its hash, so a search passes over
// other names without reading their entries.
uint64_t SlotOf(uint32_t index, size_t hash) {
    return (static_cast<uint64_t>(hash >> 32) << 32) | (index + 1u);
}
bool SameTag(uint64_t slot, size_t hash) { return (slot >> 32) == (hash >> 32); }
}  // namespace

ProfileFile::Entry ProfileFile::EntryOf(size_t hash, uint32_t section, uint32_t number,
                                        std::string_view name, std::string_view value) const {
    const char* base = text_->data();
    auto at = [base](std::string_view part) {
        return part.empty() ? 0u : static_cast<uint32_t>(part.data() - base);
    };
    return {static_cast<uint32_t>(hash >> 32),
            section,
            number,
            at(name),
            static_cast<uint32_t>(name.size()),
            at(value),
            static_cast<uint32_t>(value.size())};
}

const ProfileFile::Entry* ProfileFile::Find(uint32_t section, std::string_view name,
                                            size_t hash) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const uint64_t slot = slots_[i];
        if (slot == 0) return nullptr;
        if (!SameTag(slot, hash)) continue;
        const Entry& e = entries_[static_cast<uint32_t>(slot) - 1];
        if (e.section == section && SameName(NameOf(e), name)) return &e;
    }
}

bool ProfileFile::Add(const Entry& entry, size_t hash) {
    // Kept at most three quarters full, so a search ends at a free slot soon.
    if ((entries_.size() + 1) * 4 > slots_.size() * 3) {
        std::vector<uint64_t> grown(std::max<size_t>(64, slots_.size() * 2), 0);
        const size_t mask = grown.size() - 1;
        for (uint32_t k = 0; k < entries_.size(); ++k) {
            const size_t h = NameHash(entries_[k].section, NameOf(entries_[k]));
            size_t i = h & mask;
            while (grown[i]) i = (i + 1) & mask;
            grown[i] = SlotOf(k, h);
        }
        slots_ = std::move(grown);
    }
    // One search: the name already there, or the free slot that takes it.
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    const std::string_view name = NameOf(entry);
    for (; slots_[i]; i = (i + 1) & mask) {
        if (!SameTag(slots_[i], hash)) continue;
        const Entry& e = entries_[static_cast<uint32_t>(slots_[i]) - 1];
        if (e.section == entry.section && SameName(NameOf(e), name)) return false;
    }
    entries_.push_back(entry);
    slots_[i] = SlotOf(static_cast<uint32_t>(entries_.size() - 1), hash);
    return true;
}

bool ProfileLines::Next(ProfileLine& out) {
    if (done_) return false;
    const std::string_view text = text_;
    const size_t pos = pos_;
    // CR LF, LF or a lone CR ends a line.
    size_t nl = ProfileLineEnd(text, pos);
    std::string_view line = TrimView(text.substr(pos, nl - pos));
    if (nl == text.size()) {
        done_ = true;
    } else {
        if (text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n') ++nl;
        pos_ = nl + 1;
    }
    out.kind = ProfileLine::Other;
    if (line.empty() || line.front() == ';') return true;
    if (line.front() == '[') {
        const size_t close = line.find(']');
        out.kind = ProfileLine::Section;
        out.name =
            TrimView(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
        return true;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return true;
    std::string_view value = TrimView(line.substr(eq + 1));
    if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                              (value.front() == '\'' && value.back() == '\'')))
        value = value.substr(1, value.size() - 2);
    if (value.size() > kProfileValueLimit) value = value.substr(0, kProfileValueLimit);
    out.kind = ProfileLine::Key;
    out.name = TrimView(line.substr(0, eq));
    out.value = value;
    return true;
}

ProfileFile ProfileFile::Parse(std::string_view text) { return ParseOwned(std::string(text)); }

ProfileFile ProfileFile::ParseOwned(std::string&& owned) {
    ProfileFile file;
    file.text_ = std::make_shared<const std::string>(std::move(owned));
    // Places in the text are 32-bit: a text past 4 GiB is read up to there.
    const std::string_view text =
        std::string_view(*file.text_).substr(0, std::numeric_limits<uint32_t>::max());
    // Room for about a name a line (a line of these files is rarely shorter than 12 bytes), so
    // the table is laid out once.
    const size_t lines = text.size() / 12 + 8;
    file.entries_.reserve(lines);
    size_t slots = 64;
    while (slots * 3 < lines * 4) slots *= 2;
    file.slots_.assign(slots, 0);
    uint32_t sections = 0;
    uint32_t current = 0;  // the section the lines belong to, 0 before any (or a repeated one)
    ProfileLines reader(text);
    ProfileLine line;
    while (reader.Next(line)) {
        if (line.kind == ProfileLine::Section) {
            const size_t hash = NameHash(0, line.name);
            // A repeated section adds nothing: the first one answers.
            current =
                file.Add(file.EntryOf(hash, 0, sections + 1, line.name, {}), hash) ? ++sections : 0;
        } else if (current && line.kind == ProfileLine::Key) {
            // A repeated key adds nothing either.
            const size_t hash = NameHash(current, line.name);
            file.Add(file.EntryOf(hash, current, 0, line.name, line.value), hash);
        }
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
    return std::string(View(section, key));
}

std::string_view ProfileFile::View(std::string_view section, std::string_view key) const {
    const Entry* s = Find(0, section, NameHash(0, section));
    const Entry* k = s ? Find(s->number, key, NameHash(s->number, key)) : nullptr;
    return k ? ValueOf(*k) : std::string_view();
}

ProfileFile::SectionReader ProfileFile::Section(std::string_view section) const {
    SectionReader r;
    r.file_ = this;
    if (const Entry* s = Find(0, section, NameHash(0, section))) {
        r.number_ = s->number;
        r.next_ = static_cast<size_t>(s - entries_.data()) + 1;
    }
    return r;
}

const ProfileFile::Entry* ProfileFile::SectionReader::Look(std::string_view key) {
    if (number_ == 0) return nullptr;
    // A section's keys follow its own entry in the file's order, each name once.
    const std::vector<Entry>& entries = file_->entries_;
    if (next_ < entries.size() && entries[next_].section == number_ &&
        SameName(file_->NameOf(entries[next_]), key))
        return &entries[next_++];
    if (next_ > 0 && entries[next_ - 1].section == number_ &&
        SameName(file_->NameOf(entries[next_ - 1]), key))
        return &entries[next_ - 1];
    const Entry* e = file_->Find(number_, key, NameHash(number_, key));
    if (e) next_ = static_cast<size_t>(e - entries.data()) + 1;
    return e;
}

std::optional<std::string_view> ProfileFile::SectionReader::Find(std::string_view key) {
    const Entry* e = Look(key);
    if (!e) return std::nullopt;
    return file_->ValueOf(*e);
}

std::string_view ProfileFile::SectionReader::Get(std::string_view key) {
    const Entry* e = Look(key);
    return e ? file_->ValueOf(*e) : std::string_view();
}

bool ProfileFile::Has(std::string_view section, std::string_view key) const {
    const Entry* s = Find(0, section, NameHash(0, section));
    return s && Find(s->number, key, NameHash(s->number, key));
}

namespace {
// What tells a file changed: its size and modification time, in one look where the system
// has it.
struct Stamp {
    uintmax_t size = 0;
    long long seconds = 0, nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
};
bool StampOf(const std::string& native, Stamp& stamp) {
#ifndef _WIN32
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0) return false;
    stamp.size = static_cast<uintmax_t>(st.st_size);
    stamp.seconds = st.st_mtim.tv_sec;
    stamp.nanoseconds = st.st_mtim.tv_nsec;
    return true;
#else
    std::error_code ec;
    const fs::path p = FsPath(native);
    stamp.size = fs::file_size(p, ec);
    if (ec) return false;
    stamp.seconds = fs::last_write_time(p, ec).time_since_epoch().count();
    return !ec;
#endif
}

struct CacheEntry {
    Stamp stamp;
    std::shared_ptr<const ProfileFile> file;
};
std::unordered_map<std::string, CacheEntry>& Cache() {
    static std::unordered_map<std::string, CacheEntry> cache;
    return cache;
}

const std::shared_ptr<const ProfileFile>& EmptyProfile() {
    static const auto empty = std::make_shared<const ProfileFile>();
    return empty;
}

// The cached or freshly read file for a path whose stamp was just taken.
std::shared_ptr<const ProfileFile> Opened(const std::string& path, const std::string& native,
                                          const Stamp& stamp) {
    auto& entry = Cache()[path];
    if (entry.file && entry.stamp == stamp) return entry.file;
    auto bytes = ReadAll(native);
    if (!bytes) {
        Cache().erase(path);
        return EmptyProfile();
    }
    entry.stamp = stamp;
    entry.file = std::make_shared<const ProfileFile>(ProfileFile::ParseOwned(std::move(*bytes)));
    return entry.file;
}
}  // namespace

std::shared_ptr<const ProfileFile> OpenProfile(const std::string& path) {
    const std::string native = NativePath(path);
    Stamp stamp;
    if (!StampOf(native, stamp)) {
        Cache().erase(path);
        return EmptyProfile();
    }
    return Opened(path, native, stamp);
}

std::shared_ptr<const ProfileFile> OpenProfileIfFile(const std::string& path) {
#ifndef _WIN32
    // The kind and the stamp in one look.
    const std::string native = NativePath(path);
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        Cache().erase(path);
        return nullptr;
    }
    Stamp stamp;
    stamp.size = static_cast<uintmax_t>(st.st_size);
    stamp.seconds = st.st_mtim.tv_sec;
    stamp.nanoseconds = st.st_mtim.tv_nsec;
    return Opened(path, native, stamp);
#else
    return FileExists(path) ? OpenProfile(path) : nullptr;
#endif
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
