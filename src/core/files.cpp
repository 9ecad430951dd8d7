#include "core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace tw {

namespace fs = std::filesystem;

std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(fs::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    auto bytes = ReadAll(path);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    const std::string& b = *bytes;
    size_t start = 0;
    while (start < b.size()) {
        size_t nl = b.find('\n', start);
        size_t end = nl == std::string::npos ? b.size() : nl;
        size_t stop = end;
        if (stop > start && b[stop - 1] == '\r') --stop;
        lines.emplace_back(b, start, stop - start);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

bool WriteAllAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    static std::mt19937 names{std::random_device{}()};
    fs::path temp =
        folder / (target.filename().string() + ".tmp" + std::to_string(names() % 1000000));
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    };
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail(std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return fail(std::strerror(errno));
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) return fail(ec.message());
    return true;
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
    return fs::is_regular_file(fs::path(path), ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

}  // namespace tw
