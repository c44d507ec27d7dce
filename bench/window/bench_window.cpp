// Start-up time and memory of the app on an empty scene, next to a bare SDL + OpenGL window.
//
//   bench_window [--runs N] [--frames N] [--orrery PATH] [--bare PATH] [--content DIR]
//
// Start-up: wall time from fork to exit of a run told to stop right after its first present
// (orrery --frames 1, bare_window with BARE_WINDOW_FIRST_FRAME=1). Memory: peak resident set of a
// run of --frames frames (wait4's ru_maxrss), and the last VmRSS read from /proc while it ran.
// Both programs are measured the same way in the same run, their runs interleaved.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Highest accepted ratio of orrery to bare, used for the start-up time and the peak memory alike.
constexpr double kGoal = 1.3;

struct Program {
    std::string name;
    std::vector<std::string> args;  // argv[0] first
    std::vector<std::string> env;   // NAME=VALUE added to this process's environment
};

struct Result {
    bool ok = false;
    // Wall time from just before the fork until the parent has collected the child.
    double seconds = 0.0;
    long peakKb = 0;
    long lastKb = 0;  // last VmRSS seen while polling
    // Filled on failure only: the child's output, or the reason it could not be started or waited
    // for.
    std::string log;
};

// Takes the figure from a line such as VmRSS: 5120 kB. The prefix is 6 characters long, and strtol
// skips the blanks and stops at the unit, giving 5120. Returns 0 when the file or the line is
// missing, as when the process has already ended.
long vmRssKb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

std::string readFile(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs one program to its end; `poll` samples VmRSS while it runs (kept out of timed runs).
Result run(const Program& program, const fs::path& workDir, bool poll) {
    Result r;
    fs::path logFile = workDir / (program.name + ".log");
    // execv wants a null-terminated array of char pointers. They point into program.args, which
    // must stay unchanged until the child has started.
    std::vector<char*> argv;
    for (const auto& a : program.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    auto started = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        r.log = std::string("fork failed: ") + std::strerror(errno);
        return r;
    }
    if (pid == 0) {
        int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            // Both streams go to one log, which is read back only if the run fails.
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        if (chdir(workDir.c_str()) != 0) _exit(126);
        // putenv keeps the pointer instead of copying the text. The strings belong to the child's
        // own copy of program, which lasts until execv replaces the process.
        for (const auto& e : program.env) putenv(const_cast<char*>(e.c_str()));
        execv(argv[0], argv.data());
        // Reached only when execv fails. stderr already leads to the log, so the parent can show
        // this message. _exit skips flushing the stdio buffers copied from the parent, which could
        // print its pending output twice.
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (poll) {
        for (;;) {
            // WNOHANG makes wait4 return 0 while the child still runs, so each turn takes one
            // memory sample and sleeps.
            pid_t done = wait4(pid, &status, WNOHANG, &usage);
            if (done == pid) break;
            if (done < 0) {
                r.log = std::string("wait failed: ") + std::strerror(errno);
                return r;
            }
            // A 0 means nothing could be read, as when the child is just ending; skipping it keeps
            // the last real sample.
            if (long kb = vmRssKb(pid); kb > 0) r.lastKb = kb;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else if (wait4(pid, &status, 0, &usage) != pid) {
        r.log = std::string("wait failed: ") + std::strerror(errno);
        return r;
    }
    // A polled run may notice the end about a millisecond late because of its sleep, so timed runs
    // use the blocking wait instead.
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    r.peakKb = usage.ru_maxrss;
    // A child ended by a signal fails too, since WIFEXITED is then false.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!r.ok) r.log = readFile(logFile);
    return r;
}

// Takes a copy because it sorts. An even count averages the two middle values, so 10, 20, 30, 40
// gives 25. An empty list gives 0, which printRatio reports as not measured when it is the
// baseline.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

struct Figures {
    std::vector<double> seconds;
    std::vector<double> peakMb;
    std::vector<double> lastMb;
};

// The minimum is dereferenced directly, so seconds and peakMb must not be empty; main checks both
// before it prints.
void printRow(const char* what, const Figures& f) {
    std::printf("%-8s first frame %8.1f ms (min %6.1f)   peak RSS %7.1f MB (min %6.1f)   last RSS %7.1f MB\n",
                what, median(f.seconds) * 1000.0,
                *std::min_element(f.seconds.begin(), f.seconds.end()) * 1000.0, median(f.peakMb),
                *std::min_element(f.peakMb.begin(), f.peakMb.end()), median(f.lastMb));
}

void printRatio(const char* figure, double ours, double baseline) {
    if (baseline <= 0.0) {
        std::printf("ratio: orrery / bare %s: not measured\n", figure);
        return;
    }
    double ratio = ours / baseline;
    // The verdict uses the unrounded ratio: 1.304 is printed as 1.30 and still counts as MISSED.
    std::printf("ratio: orrery / bare %s = %.2f (goal <= %.2f) %s\n", figure, ratio, kGoal,
                ratio <= kGoal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int frames = 120;
    // The default paths are macros supplied when the program is built; the options below replace
    // them.
    std::string orrery = ORRERY_BINARY;
    std::string bare = BARE_WINDOW_BINARY;
    std::string content = EMPTY_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        // An option that comes last without its value fails the hasValue test and falls through to
        // the usage text. atoi gives 0 for plain text, so max turns both 0 and words into 1.
        if (a == "--runs" && hasValue)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--frames" && hasValue)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--orrery" && hasValue)
            orrery = argv[++i];
        else if (a == "--bare" && hasValue)
            bare = argv[++i];
        else if (a == "--content" && hasValue)
            content = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: bench_window [--runs N] [--frames N] [--orrery PATH] [--bare PATH] "
                         "[--content DIR]\n");
            return 2;
        }
    }

    std::error_code ec;
    // The process id in the name keeps two benches that run at once out of each other's files.
    fs::path work = fs::temp_directory_path() / ("orrery_bench_window_" + std::to_string(getpid()));
    fs::create_directories(work / "data", ec);
    if (ec) {
        std::fprintf(stderr, "cannot make %s: %s\n", work.c_str(), ec.message().c_str());
        return 1;
    }
    // The child changes its directory before it starts the program, so a relative content path
    // would no longer lead to the same place.
    content = fs::absolute(content).string();

    std::vector<std::string> env;
    if (!hasDisplay()) env.push_back("SDL_VIDEODRIVER=offscreen");
    auto orreryRun = [&](int n) {
        // The login-server option points at a closed port so the in-process stand-in stays off.
        return Program{"orrery",
                       {orrery, "--content", content, "--login-server", "https://127.0.0.1:9/", "--data",
                        (work / "data").string(), "--frames", std::to_string(n)},
                       env};
    };
    auto bareRun = [&](int n, bool firstFrame) {
        Program p{"bare", {bare, "--frames", std::to_string(n)}, env};
        if (firstFrame) p.env.push_back("BARE_WINDOW_FIRST_FRAME=1");
        return p;
    };

    std::printf("bench_window: %d runs each, %d frames for memory, %s\n", runs, frames,
                hasDisplay() ? "on the display" : "offscreen");
    Figures ours;
    Figures base;
    int failures = 0;
    // Does one run and files its figures: timing runs give seconds only, the others memory only. A
    // failed run raises the failure count and adds no sample.
    auto take = [&](const Program& p, bool poll, Figures& into, bool timing) {
        Result r = run(p, work, poll);
        if (!r.ok) {
            ++failures;
            std::fprintf(stderr, "%s failed:\n%s\n", p.name.c_str(), r.log.c_str());
            return;
        }
        if (timing)
            into.seconds.push_back(r.seconds);
        else {
            into.peakMb.push_back(static_cast<double>(r.peakKb) / 1024.0);
            into.lastMb.push_back(static_cast<double>(r.lastKb) / 1024.0);
        }
    };
    // One warm-up each, so neither pays for a cold disk cache alone.
    run(bareRun(1, true), work, false);
    run(orreryRun(1), work, false);
    for (int i = 0; i < runs; ++i) {
        take(bareRun(1, true), false, base, true);
        take(orreryRun(1), false, ours, true);
        take(bareRun(frames, false), true, base, false);
        take(orreryRun(frames), true, ours, false);
    }
    // The logs of failed runs have been printed by now, so the directory can go whether or not the
    // check below passes.
    fs::remove_all(work, ec);
    // A single failed measured run is enough to hold back all rows and ratios.
    if (failures > 0 || ours.seconds.empty() || base.seconds.empty() || ours.peakMb.empty() ||
        base.peakMb.empty()) {
        std::fprintf(stderr, "bench_window: %d runs failed\n", failures);
        return 1;
    }

    printRow("bare", base);
    printRow("orrery", ours);
    // A missed goal shows in the printed text only; the exit code stays 0.
    printRatio("time to first frame", median(ours.seconds), median(base.seconds));
    printRatio("peak RSS", median(ours.peakMb), median(base.peakMb));
    return 0;
}
