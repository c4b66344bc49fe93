// How long the coach's window takes to follow a flip: the window brought up to date with the
// state and painted again, timed over a run of flips after a roll. The first refresh builds
// the coach's tables as well (they are built at the first use in a run), and is given apart.
#include "core/Coach.h"
#include "core/Grades.h"
#include "core/State.h"
#include "desktop/windows/CoachWindow.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void flip(core::State &state, int n)
{
    core::FlapState &flap = state.Flap[static_cast<std::size_t>(n)];
    const bool isUp = flap.isUp();
    flap.top = isUp ? core::FlapDown : core::FlapUp;
    state.Up = core::Cell::fromNumber(state.Up.value() + (isUp ? -n : n));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int flips = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    core::State state;
    state.Players(1, core::Row::Name) = core::Cell::fromText("Rookie");
    core::Grades grades;
    // A roll of 10 on the full board: nine ways to match it, the most rows the window shows.
    state.DiceTotal = core::Cell::fromNumber(10);
    for (int n = 1; n <= 9; ++n)
        state.Flap[static_cast<std::size_t>(n)].enabled = true;

    // The tables' build alone, as the first refresh meets it.
    const Clock::time_point build = Clock::now();
    const auto tables = std::make_unique<core::Coach>();
    const double buildMs = millisecondsSince(build);

    CoachWindow window(state, grades);
    // The first showing refreshes the window, and builds the tables.
    const Clock::time_point first = Clock::now();
    window.show();
    window.repaint();
    const double firstMs = millisecondsSince(first);
    QApplication::processEvents();

    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(flips));
    for (int i = 0; i < flips; ++i) {
        flip(state, 1 + i % 9);
        const Clock::time_point start = Clock::now();
        window.refresh();
        window.repaint();
        times.push_back(millisecondsSince(start));
        QApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    std::printf("the tables' build: %.3f ms\n", buildMs);
    std::printf("first showing, the tables' build and the first paint included: %.3f ms\n",
                firstMs);
    std::printf("refresh after a flip over %d flips: median %.3f ms, 95th percentile %.3f ms, "
                "longest %.3f ms\n",
                flips, at(0.5), at(0.95), times.back());
    return 0;
}
