// Starts the game's probe and the floor probe, times launch to first paint, reads their memory
// and the CPU time they use while idle in each waiting state, and prints them side by side.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Probe
{
    pid_t pid = -1;
    FILE *out = nullptr;
    long long launchedAt = 0;
};

Probe launch(const std::string &program, const std::string &state)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    Probe probe;
    probe.launchedAt = monotonicNanoseconds();
    probe.pid = fork();
    if (probe.pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program.c_str(), program.c_str(), state.c_str(), static_cast<char *>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    close(pipeEnds[1]);
    probe.out = fdopen(pipeEnds[0], "r");
    return probe;
}

/// Reads the probe's lines, blocking, until one starts with `word`; false at its end.
bool waitFor(Probe &probe, const std::string &word, std::string &line)
{
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, probe.out) != nullptr) {
        line = buffer;
        if (line.rfind(word, 0) == 0)
            return true;
    }
    return false;
}

void finish(Probe &probe, bool kill)
{
    if (kill)
        ::kill(probe.pid, SIGTERM);
    int status = 0;
    waitpid(probe.pid, &status, 0);
    std::fclose(probe.out);
}

/// CPU time of every thread of the process, in nanoseconds, from the scheduler's figures.
long long schedulerNanoseconds(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    long long total = 0;
    DIR *tasks = opendir(folder.c_str());
    if (tasks == nullptr)
        return -1;
    while (const dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(folder + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (stat >> onCpu)
            total += onCpu;
    }
    closedir(tasks);
    return total;
}

/// utime + stime of the whole process, in milliseconds (clock-tick resolution).
double tickMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            utime = std::atoll(field.c_str());
        if (index == 15) {
            stime = std::atoll(field.c_str());
            break;
        }
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Startup
{
    double milliseconds = 0;
    double residentKiB = 0;
};

/// Launch to first paint and VmRSS then, of one start.
bool startOnce(const std::string &program, double &milliseconds, double &residentKiB)
{
    Probe probe = launch(program, "startup");
    std::string line;
    if (!waitFor(probe, "painted", line)) {
        finish(probe, true);
        return false;
    }
    long long paintedAt = 0;
    long kib = 0;
    std::sscanf(line.c_str(), "painted %lld %ld", &paintedAt, &kib);
    milliseconds = static_cast<double>(paintedAt - probe.launchedAt) / 1e6;
    residentKiB = static_cast<double>(kib);
    finish(probe, false);
    return true;
}

/// The medians of `runs` starts of each program, the two started in turn, so that both meet
/// the same load on the machine.
bool measureStartups(const std::string &game, const std::string &floor, int runs,
                     Startup &gameResult, Startup &floorResult)
{
    std::vector<double> times[2];
    std::vector<double> memory[2];
    const std::string programs[2] = {game, floor};
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            // Every other run the floor goes first.
            const int p = (run % 2 == 0) ? which : 1 - which;
            double milliseconds = 0;
            double kib = 0;
            if (!startOnce(programs[p], milliseconds, kib))
                return false;
            times[p].push_back(milliseconds);
            memory[p].push_back(kib);
        }
    }
    gameResult = {median(times[0]), median(memory[0])};
    floorResult = {median(times[1]), median(memory[1])};
    return true;
}

/// CPU milliseconds the probe spends in `seconds` of idling in `state`, after it settles.
bool measureIdle(const std::string &program, const std::string &state, int seconds,
                 double &milliseconds)
{
    Probe probe = launch(program, state);
    std::string line;
    if (!waitFor(probe, "painted", line) || !waitFor(probe, "ready", line)) {
        finish(probe, true);
        return false;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long long before = schedulerNanoseconds(probe.pid);
    const double ticksBefore = tickMilliseconds(probe.pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long long after = schedulerNanoseconds(probe.pid);
    const double ticksAfter = tickMilliseconds(probe.pid);
    finish(probe, true);
    // A thread that ends takes its scheduler figures along; the ticks then stand in.
    milliseconds = (before >= 0 && after >= before) ? static_cast<double>(after - before) / 1e6
                                                    : ticksAfter - ticksBefore;
    return true;
}

void row(const char *metric, double game, double floor, const char *format)
{
    char ratio[32] = "-";
    if (floor > 0)
        std::snprintf(ratio, sizeof ratio, "%.2f", game / floor);
    char gameText[32];
    char floorText[32];
    std::snprintf(gameText, sizeof gameText, format, game);
    std::snprintf(floorText, sizeof floorText, format, floor);
    std::printf("%-44s %12s %12s %8s\n", metric, gameText, floorText, ratio);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s game_probe floor_probe [start-ups] [idle seconds]\n",
                     argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string floor = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    const int seconds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;

    // One start of each first, so both find their libraries in the page cache.
    Startup gameStart;
    Startup floorStart;
    if (!measureStartups(game, floor, 1, gameStart, floorStart) ||
        !measureStartups(game, floor, runs, gameStart, floorStart)) {
        std::fprintf(stderr, "a probe did not paint\n");
        return 1;
    }

    double floorIdle = 0;
    if (!measureIdle(floor, "main", seconds, floorIdle)) {
        std::fprintf(stderr, "the floor probe did not idle\n");
        return 1;
    }
    struct Waiting
    {
        const char *state;
        const char *metric;
        double milliseconds;
    };
    std::vector<Waiting> waits{
        {"main", "idle CPU (ms), main window alone", 0},
        {"players", "idle CPU (ms), players window open", 0},
        {"files", "idle CPU (ms), file window open", 0},
        {"scores", "idle CPU (ms), score board open", 0},
        {"box", "idle CPU (ms), message box open", 0},
    };
    for (Waiting &wait : waits) {
        if (!measureIdle(game, wait.state, seconds, wait.milliseconds)) {
            std::fprintf(stderr, "the game probe did not reach %s\n", wait.state);
            return 1;
        }
    }

    std::printf(
        "\nmedian of %d starts of each, interleaved; idle CPU over %d s after 1 s to settle\n",
        runs, seconds);
    std::printf("%-44s %12s %12s %8s\n", "metric", "game", "floor", "ratio");
    row("start-up, launch to first paint (ms)", gameStart.milliseconds, floorStart.milliseconds,
        "%.1f");
    row("resident memory at first paint (KiB)", gameStart.residentKiB, floorStart.residentKiB,
        "%.0f");
    // 10 ms in 5 s, in proportion for another length.
    const double idleLimit = 2.0 * seconds;
    bool idleWithinTarget = true;
    for (const Waiting &wait : waits) {
        row(wait.metric, wait.milliseconds, floorIdle, "%.2f");
        idleWithinTarget = idleWithinTarget && wait.milliseconds < idleLimit;
    }

    const auto verdict = [](bool met) { return met ? "met" : "NOT met"; };
    std::printf("\ntarget start-up within 1.10x the floor: %s\n",
                verdict(gameStart.milliseconds <= 1.10 * floorStart.milliseconds));
    std::printf("target memory within 1.10x the floor:   %s\n",
                verdict(gameStart.residentKiB <= 1.10 * floorStart.residentKiB));
    std::printf("target idle CPU under %.0f ms in %d s:    %s\n", idleLimit, seconds,
                verdict(idleWithinTarget));
    return 0;
}
