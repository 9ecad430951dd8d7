#pragma once
// The floors the engine's file benchmarks stand beside: the same bytes read or written with
// nothing else done, timed on the steady clock inside the same benchmark loop, so each ratio
// compares figures of the same run.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tw::bench {

// The whole file into memory in one read; the number of bytes read.
inline size_t ReadBytes(const std::filesystem::path& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return 0;
    std::string bytes(std::filesystem::file_size(path), '\0');
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    return read;
}

// The bytes written in one call and closed: no temporary file, no sync.
inline bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

template <class F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tw::bench
