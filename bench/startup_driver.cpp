// Start-up against a bare Qt window, as whole processes: runs startup_probe,
// bare_window and bare_window --label in turn (the order rotating every
// round, so a drift of the machine's speed hits all alike), and takes the
// wall time from spawn to exit, the peak resident set and, from the moments
// each harness logs, where the time of a run goes.
//
//   startup_driver <startup_probe> <bare_window> [runs] [platform]
//
// platform (default offscreen) is handed to the children as QT_QPA_PLATFORM;
// for xcb the caller provides the display (xvfb-run).

#include "bench_report.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr double wall_goal_ratio = 1.3;
constexpr double rss_goal_mib = 8.0;

// The stretches of one run, from the moments the harness logs (phase_log).
constexpr int phase_count = 6;
const char *const phase_names[phase_count] = {
    "spawn to main (loading, linking)", "QApplication made", "window made and shown",
    "event loop to exposed and painted", "windows and QApplication gone", "to process exit (atexit, unmapping)"};

struct run_result {
    double wall_ms = 0;
    double rss_mib = 0;
    double phase_ms[phase_count] = {};
    bool ok = false;
};

std::string phases_file;

// One run of a program: spawn, wait, wall time and peak RSS (wait4's
// rusage is the child's own, not a maximum over all children).
run_result run_once(const std::vector<std::string> &command)
{
    run_result r;
    char log_name[] = "/tmp/startup_driver_XXXXXX";
    const int log = mkstemp(log_name);
    if (log < 0)
        return r;
    unlink(phases_file.c_str());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, log, 2);
    std::vector<char *> argv;
    for (const std::string &a : command)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const auto t0 = bench::clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        close(log);
        unlink(log_name);
        return r;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto t1 = bench::clock::now();
    r.wall_ms = bench::micros(t1 - t0) / 1000.0;
    r.rss_mib = double(usage.ru_maxrss) / 1024.0; // KiB on Linux
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!r.ok) {
        std::fprintf(stderr, "%s failed (status %d); its messages:\n", argv[0], status);
        lseek(log, 0, SEEK_SET);
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(log, buffer, sizeof buffer)) > 0)
            std::fwrite(buffer, 1, std::size_t(n), stderr);
    }
    close(log);
    unlink(log_name);

    long long marks[phase_count] = {};
    if (std::FILE *f = std::fopen(phases_file.c_str(), "r")) {
        int got = 0;
        while (got < phase_count - 1 && std::fscanf(f, "%lld", &marks[got]) == 1)
            ++got;
        std::fclose(f);
        if (got == phase_count - 1) {
            const long long start = std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count();
            const long long end = std::chrono::duration_cast<std::chrono::nanoseconds>(t1.time_since_epoch()).count();
            long long previous = start;
            for (int i = 0; i < phase_count; ++i) {
                const long long at = i < phase_count - 1 ? marks[i] : end;
                r.phase_ms[i] = double(at - previous) / 1e6;
                previous = at;
            }
        }
    }
    return r;
}

struct series {
    const char *name;
    std::vector<std::string> command;
    bench::samples wall_ms;
    bench::samples rss_mib;
    bench::samples phase_ms[phase_count];
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <startup_probe> <bare_window> [runs] [platform]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
    const std::string platform = argc > 4 ? argv[4] : "offscreen";
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    if (platform == "offscreen")
        setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 1);
    phases_file = "/tmp/startup_phases_" + std::to_string(getpid());
    setenv("STARTUP_PHASES_FILE", phases_file.c_str(), 1);

    series program{"practest start-up (startup_probe)", {argv[1]}, {}, {}, {}};
    series bare{"bare Qt window (bare_window)", {argv[2]}, {}, {}, {}};
    series label{"bare window with one label (bare_window --label), not judged", {argv[2], "--label"}, {}, {}, {}};
    series *all[3] = {&program, &bare, &label};

    // One untimed run of each fills the page cache and the font cache.
    for (series *s : all) {
        if (!run_once(s->command).ok)
            return 1;
    }
    // Each round runs all three, starting with another one each time.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            series *s = all[(i + k) % 3];
            const run_result r = run_once(s->command);
            if (!r.ok)
                return 1;
            s->wall_ms.add(r.wall_ms);
            s->rss_mib.add(r.rss_mib);
            for (int p = 0; p < phase_count; ++p)
                s->phase_ms[p].add(r.phase_ms[p]);
        }
    }
    unlink(phases_file.c_str());

    std::printf("\n== start-up to the first window exposed, whole process, %s platform, %d runs each, "
                "interleaved\n",
                platform.c_str(), runs);
    for (const series *s : all) {
        std::printf("  %s\n", s->name);
        bench::figure("wall time", s->wall_ms, "ms");
        bench::figure("peak RSS", s->rss_mib, "MiB");
        for (int p = 0; p < phase_count; ++p)
            std::printf("    %-42s median %7.2f ms\n", phase_names[p], s->phase_ms[p].median());
    }
    const double wall_ratio = program.wall_ms.median() / bare.wall_ms.median();
    const double rss_extra = program.rss_mib.median() - bare.rss_mib.median();
    std::printf("  verdict:\n");
    std::printf("  %-44s %.2f ms / %.2f ms = %.3f, goal <= %.2f  %s\n", "wall time, start-up / bare window",
                program.wall_ms.median(), bare.wall_ms.median(), wall_ratio, wall_goal_ratio,
                wall_ratio <= wall_goal_ratio ? "PASS" : "FAIL");
    std::printf("  %-44s %.2f MiB - %.2f MiB = %+.2f MiB (ratio %.3f), goal <= +%.1f MiB  %s\n",
                "peak RSS, start-up - bare window", program.rss_mib.median(), bare.rss_mib.median(), rss_extra,
                program.rss_mib.median() / bare.rss_mib.median(), rss_goal_mib,
                rss_extra <= rss_goal_mib ? "PASS" : "FAIL");
    std::printf("  %-44s %.3f (wall), %+.2f MiB (RSS)\n", "for comparison: start-up / window with a label",
                program.wall_ms.median() / label.wall_ms.median(), program.rss_mib.median() - label.rss_mib.median());
    return 0;
}
