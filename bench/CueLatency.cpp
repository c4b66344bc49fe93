// How soon a flap's cue is heard: from each click on a flap to the cue's first sample at the
// sound server's sink, over a run of clicks. Run it inside tests/xvfb/session --sound, which
// gives it an X server and a PulseAudio null sink of its own.
//
// parec records the sink's monitor all along, with 2 ms of latency asked for, and a thread
// notes when each chunk of samples arrives. A click's cue is the first sounding sample in the
// chunks that arrived after the click; its latency is the arrival of its chunk less the moment
// of the click. A sample cannot arrive before the sink plays it, so this is an upper bound: it
// includes the recording's own delay.
#include "desktop/look/Twips.h"
#include "desktop/system/Sound.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"

#include <QApplication>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int Rate = 44100;

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/// parec on the default sink's monitor, read by a thread of its own that notes when each
/// chunk arrives.
class Recording
{
public:
    bool start()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return false;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
            execlp("parec", "parec", "--device=@DEFAULT_MONITOR@", "--raw", "--format=s16le",
                   "--rate=44100", "--channels=1", "--latency-msec=2",
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        m_fd = ends[0];
        m_reader = std::thread([this] { read(); });
        return m_pid > 0;
    }

    void stop()
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_reader.join();
        close(m_fd);
    }

    long long samplesSoFar()
    {
        const std::lock_guard lock(m_mutex);
        return static_cast<long long>(m_samples.size());
    }

    const std::vector<short> &samples() const { return m_samples; }
    const std::vector<std::pair<long long, long long>> &arrivals() const { return m_arrivals; }

private:
    void read()
    {
        char buffer[4096];
        std::vector<char> odd;
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return;
            const long long now = monotonicNanoseconds();
            odd.insert(odd.end(), buffer, buffer + got);
            const std::lock_guard lock(m_mutex);
            std::size_t i = 0;
            for (; i + 1 < odd.size(); i += 2)
                m_samples.push_back(
                    static_cast<short>(static_cast<unsigned char>(odd[i]) |
                                       (static_cast<unsigned char>(odd[i + 1]) << 8)));
            odd.erase(odd.begin(), odd.begin() + static_cast<std::ptrdiff_t>(i));
            m_arrivals.emplace_back(now, static_cast<long long>(m_samples.size()));
        }
    }

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<short> m_samples;
    /// When a chunk arrived, and how many samples had come with it and before it.
    std::vector<std::pair<long long, long long>> m_arrivals;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    installFontSubstitutions();

    Recording recording;
    if (!recording.start()) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }
    // The idle sink sends its first block only after a while.
    while (recording.samplesSoFar() == 0)
        QTest::qWait(50);
    QTest::qWait(500);

    std::vector<long long> clickedAt;
    {
        Board board;
        board.show();
        if (!QTest::qWaitForWindowExposed(&board)) {
            std::fprintf(stderr, "the window did not show\n");
            return 1;
        }
        TableView *table = board.table();
        // A roll enables the flaps, and opens the connection with cues 1 and 2.
        QTest::mouseClick(table, Qt::LeftButton, {}, table->dieRect(1).center());
        QTest::qWait(1500);
        for (int i = 0; i < clicks; ++i) {
            // A flipped flap stands up, so its place is asked for again at each click.
            const QPoint flap = table->flapRect(5).center();
            clickedAt.push_back(monotonicNanoseconds());
            QTest::mouseClick(table, Qt::LeftButton, {}, flap);
            QTest::qWait(500);
        }
        QTest::qWait(300);
    }
    shutdownSound();
    recording.stop();

    const std::vector<short> &samples = recording.samples();
    const auto &arrivals = recording.arrivals();
    // How many samples had arrived by the moment `at`.
    const auto arrivedBy = [&arrivals](long long at) {
        long long count = 0;
        for (const auto &[arrivedAt, samplesSoFar] : arrivals) {
            if (arrivedAt > at)
                break;
            count = samplesSoFar;
        }
        return count;
    };
    // When the sample at `index` arrived.
    const auto arrivalOf = [&arrivals](long long index) {
        for (const auto &[arrivedAt, samplesSoFar] : arrivals) {
            if (samplesSoFar > index)
                return arrivedAt;
        }
        return arrivals.back().first;
    };
    std::vector<double> latencies;
    for (std::size_t i = 0; i < clickedAt.size(); ++i) {
        const long long from = arrivedBy(clickedAt[i]);
        const long long to = i + 1 < clickedAt.size() ? arrivedBy(clickedAt[i + 1])
                                                      : static_cast<long long>(samples.size());
        long long first = -1;
        for (long long s = from; s < to; ++s) {
            if (samples[static_cast<std::size_t>(s)] != 0) {
                first = s;
                break;
            }
        }
        if (first < 0) {
            std::printf("click %2zu: not heard\n", i + 1);
            continue;
        }
        const double ms = static_cast<double>(arrivalOf(first) - clickedAt[i]) / 1e6;
        latencies.push_back(ms);
        std::printf("click %2zu: %6.1f ms\n", i + 1, ms);
    }
    if (latencies.empty())
        return 1;
    std::printf(
        "\nflap click to the cue's first sample at the null sink, %zu of %zu clicks heard\n",
        latencies.size(), clickedAt.size());
    std::printf("median %.1f ms, first %.1f ms, lowest %.1f ms, highest %.1f ms\n",
                median(latencies), latencies.front(),
                *std::min_element(latencies.begin(), latencies.end()),
                *std::max_element(latencies.begin(), latencies.end()));
    std::printf("target median under 20 ms: %s\n", median(latencies) < 20 ? "met" : "NOT met");
    return 0;
}
