// Start to first paint: Tarnwick and Marrowfen beside two floors, each a child process started
// offscreen on the demo desk and ended by its hook at the first paint of its main window. The
// label floor is a main window holding one label; the same-screen floor builds Tarnwick's first
// screen, copied from the real window at the start of the run (copy_screen), with no program
// behind it. Prints the wall medians of interleaved rounds (each round runs all four, in
// alternating order) with the median of the rounds' ratios, the peak memory of each, and, with
// valgrind on the PATH, the instructions of one run each under callgrind.
//
// A plain driver rather than a Google Benchmark program: the figures are whole processes timed
// from outside in alternating rounds, which the benchmark library's loop of one function in one
// process does not model.
//
//     bench_startup [--pairs N] [--no-valgrind] [--keep DIR]
//
// Every per-user folder (settings, data with the autosave, state, cache) is a scratch folder,
// so that another run's lock or autosave does not change the count. --keep leaves the settings
// file, the screen copy, the programs' output and the callgrind files in DIR.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* title;
    std::string path;
    std::vector<std::string> args;  // before the settings file
};

struct Run {
    double wallMs = 0;
    double peakMiB = 0;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(1);
}

// One child: stdin from /dev/null, its output appended to `log`, started in `dir`. A child that
// never reaches its first paint is ended by the alarm rather than waited on for ever.
Run Start(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& log,
          unsigned timeoutSeconds) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (in < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        alarm(timeoutSeconds);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR) Fail(std::string("wait4: ") + std::strerror(errno));
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(argv[0] + " did not end cleanly at its first paint (" +
             (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                  : "status " + std::to_string(WEXITSTATUS(status))) +
             "); its output is in " + log.string());
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// Callgrind's own total: the "Collected : N" line of its log.
double CollectedInstructions(const fs::path& log) {
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find("Collected :");
        if (at != std::string::npos) return std::strtod(line.c_str() + at + 11, nullptr);
    }
    Fail("no \"Collected\" line in " + log.string());
}

std::string Fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 20;
    bool valgrind = true;
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pairs" && i + 1 < argc) {
            pairs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--no-valgrind") {
            valgrind = false;
        } else if (arg == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--pairs N] [--no-valgrind] [--keep DIR]\n", argv[0]);
            return 2;
        }
    }

    const fs::path root = TARNWICK_ROOT;
    const fs::path examples = root / "examples";
    fs::path work = keep;
    if (work.empty()) {
        char pattern[] = "/tmp/tarnwick-bench-startup-XXXXXX";
        if (!mkdtemp(pattern)) Fail(std::string("mkdtemp: ") + std::strerror(errno));
        work = pattern;
    }
    fs::create_directories(work);
    const fs::path log = work / "programs.log";

    // The demo desk's settings file, made as the demo's own script makes it, named on the
    // command line of both programs; per-user folders are scratch folders.
    Start({"/bin/bash", (root / "scripts" / "demo-settings.sh").string(), work.string()}, root, log,
          60);
    const std::string ini = (work / "tarnwick.ini").string();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TARNWICK_QUIT_AT_FIRST_PAINT", "1", 1);
    for (const char* folder :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const fs::path scratch = work / "user" / folder;
        fs::create_directories(scratch);
        setenv(folder, scratch.c_str(), 1);
    }
    const std::string copy = (work / "screen.copy").string();
    Start({TARNWICK_COPY_PROGRAM, ini, copy}, examples, log, 60);

    // The figures' columns; a ratio is that of a program to a floor in the same round.
    const std::vector<Program> programs{
        {"Label floor", TARNWICK_FLOOR_PROGRAM, {}},
        {"Same-screen floor", TARNWICK_FLOOR_PROGRAM, {"--screen", copy}},
        {"Tarnwick", TARNWICK_PROGRAM, {}},
        {"Marrowfen", MARROWFEN_PROGRAM, {}}};
    struct Ratio {
        size_t program, floor;
    };
    const std::vector<Ratio> ratios{{2, 1}, {2, 0}, {3, 0}, {1, 0}};
    auto command = [&](const Program& p) {
        std::vector<std::string> argv{p.path};
        argv.insert(argv.end(), p.args.begin(), p.args.end());
        argv.push_back(ini);
        return argv;
    };
    auto run = [&](const Program& p) { return Start(command(p), examples, log, 60); };

    // Round 0 warms the caches and is not counted; the order inside a round alternates.
    const size_t n = programs.size();
    std::vector<std::vector<double>> wall(n), peak(n), ratio(ratios.size());
    for (int round = 0; round <= pairs; ++round) {
        std::vector<Run> runs(n);
        for (size_t i = 0; i < n; ++i) {
            const size_t p = round % 2 ? n - 1 - i : i;
            runs[p] = run(programs[p]);
        }
        if (round == 0) continue;
        for (size_t p = 0; p < n; ++p) {
            wall[p].push_back(runs[p].wallMs);
            peak[p].push_back(runs[p].peakMiB);
        }
        for (size_t r = 0; r < ratios.size(); ++r)
            ratio[r].push_back(runs[ratios[r].program].wallMs / runs[ratios[r].floor].wallMs);
    }

    const std::string valgrindPath = valgrind ? OnPath("valgrind") : std::string();
    if (!valgrindPath.empty()) {
        // Under callgrind a start takes seconds, long enough for the autosave's delay (a change
        // at the window's activation starts it) to run out before the first paint, which a
        // start at full speed never sees. A file where Tarnwick's autosave folder would be
        // leaves the count runs without an autosave place, so each counts the start alone.
        const fs::path data = work / "user" / "callgrind-data";
        fs::create_directories(data);
        std::ofstream(data / "Tarnwick") << "not a folder\n";
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    }
    std::vector<double> instructions(n);
    auto count = [&](const Program& p, const std::string& tag) {
        const fs::path cgLog = work / ("callgrind." + tag + ".log");
        std::error_code ec;
        fs::remove(cgLog, ec);
        std::vector<std::string> argv{
            valgrindPath, "--tool=callgrind",
            "--callgrind-out-file=" + (work / ("callgrind." + tag + ".out")).string(),
            "--log-file=" + cgLog.string()};
        const std::vector<std::string> rest = command(p);
        argv.insert(argv.end(), rest.begin(), rest.end());
        Start(argv, examples, log, 900);
        return CollectedInstructions(cgLog);
    };
    const char* tags[] = {"label-floor", "screen-floor", "tarnwick", "marrowfen"};
    if (!valgrindPath.empty())
        for (size_t p = 0; p < n; ++p) instructions[p] = count(programs[p], tags[p]);

    std::printf("Start to first paint, offscreen, on the demo desk; %ld cores; %d rounds\n",
                sysconf(_SC_NPROCESSORS_ONLN), pairs);
    std::printf("\n| Measure |");
    for (const Program& p : programs) std::printf(" %s |", p.title);
    std::printf("\n|---|");
    for (size_t p = 0; p < n; ++p) std::printf("---|");
    std::printf("\n| start to first paint, wall, median |");
    for (size_t p = 0; p < n; ++p) std::printf(" %s ms |", Fixed(Median(wall[p]), 1).c_str());
    if (!valgrindPath.empty()) {
        std::printf("\n| start, instructions (callgrind) |");
        for (size_t p = 0; p < n; ++p)
            std::printf(" %s M |", Fixed(instructions[p] / 1e6, 1).c_str());
    }
    std::printf("\n| start, peak memory, median |");
    for (size_t p = 0; p < n; ++p) std::printf(" %s MiB |", Fixed(Median(peak[p]), 1).c_str());

    std::printf("\n\n| Ratio | wall (median of rounds) |%s peak memory |\n|---|---|%s---|\n",
                valgrindPath.empty() ? "" : " instructions |", valgrindPath.empty() ? "" : "---|");
    for (size_t r = 0; r < ratios.size(); ++r) {
        const size_t a = ratios[r].program, b = ratios[r].floor;
        std::printf("| %s / %s | %sx |", programs[a].title, programs[b].title,
                    Fixed(Median(ratio[r]), 2).c_str());
        if (!valgrindPath.empty())
            std::printf(" %sx |", Fixed(instructions[a] / instructions[b], 3).c_str());
        std::printf(" %+.1f MiB |\n", Median(peak[a]) - Median(peak[b]));
    }
    if (valgrindPath.empty())
        std::printf("\nNo valgrind on the PATH (or --no-valgrind): no instruction counts.\n");
    if (keep.empty()) {
        std::error_code ec;
        fs::remove_all(work, ec);
    } else {
        std::printf("Settings file, output and callgrind files: %s\n", work.c_str());
    }
    return 0;
}
