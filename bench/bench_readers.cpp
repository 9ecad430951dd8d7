// Reading broken data files: a gear.dat of 10 MB of line feeds keeps nothing and reads in one
// pass; one of 16 MB and a byte is refused without being read.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"
#include "import/reference_tables.h"
#include "quiet_prompter.h"

namespace {

namespace fs = std::filesystem;

struct BlankDesk {
    fs::path folder;
    explicit BlankDesk(size_t bytes) {
        folder = fs::temp_directory_path() / ("tarnwick-bench-readers-" + std::to_string(bytes));
        fs::create_directories(folder);
        std::ofstream out(folder / "gear.dat", std::ios::binary);
        out << std::string(bytes, '\n');
    }
    ~BlankDesk() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_GearOfTenMegabytesOfLineFeeds(benchmark::State& state) {
    BlankDesk desk(10u * 1024u * 1024u);
    for (auto _ : state) {
        tw::bench::QuietPrompter prompter;
        tw::GearTypeTable table;
        benchmark::DoNotOptimize(tw::LoadGearTypes(table, desk.folder.string(), prompter));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 10 * 1024 * 1024);
}
BENCHMARK(BM_GearOfTenMegabytesOfLineFeeds)->Unit(benchmark::kMillisecond);

void BM_OversizedFileIsRefused(benchmark::State& state) {
    BlankDesk desk(tw::kMaxDataFileBytes + 1);
    for (auto _ : state) {
        tw::bench::QuietPrompter prompter;
        tw::GearTypeTable table;
        benchmark::DoNotOptimize(tw::LoadGearTypes(table, desk.folder.string(), prompter));
    }
}
BENCHMARK(BM_OversizedFileIsRefused)->Unit(benchmark::kMicrosecond);

}  // namespace
