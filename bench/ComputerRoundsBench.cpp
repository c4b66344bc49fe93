// Plays rounds of four computer players through the real window, every box answered OK, and
// prints the CPU time and the resident memory of each 100 rounds, then how much both grew
// after round 100. Run it in an X server (bench/run-benchmarks does); it passes or fails
// nothing.
#include "../tests/xvfb/ComputerRounds.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/QtHost.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ravolo"));
    installFontSubstitutions();
    const int rounds = std::max(argc > 1 ? std::atoi(argv[1]) : 2000, 200);
    constexpr int Every = 100;

    Board board;
    board.host().setTumblePause(0);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }

    struct Block
    {
        double cpu;
        double residentKiB;
    };
    std::vector<Block> blocks;
    double cpuBefore = cpuSeconds();
    std::printf("rounds  CPU s per %d rounds  resident kB\n", Every);
    const bool ended = playComputerRounds(board, rounds, [&](int round) {
        if (round % Every != 0)
            return;
        const double cpu = cpuSeconds();
        blocks.push_back({cpu - cpuBefore, residentKiB()});
        cpuBefore = cpu;
        std::printf("%6d  %20.3f  %11.0f\n", round, blocks.back().cpu, blocks.back().residentKiB);
        std::fflush(stdout);
    });
    if (!ended || blocks.size() < 3) {
        std::fprintf(stderr, "the chain of computer turns did not end as it should\n");
        return 1;
    }
    // Measured from round 100 on (the first 100 rounds include warming up), as the mean of
    // five blocks at each end: one block's CPU time varies with what else the machine runs.
    const std::size_t span = std::min<std::size_t>(5, (blocks.size() - 1) / 2);
    const auto mean = [&](std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < from + span; ++i)
            sum += blocks[i].cpu;
        return sum / static_cast<double>(span);
    };
    const double early = mean(1);
    const double late = mean(blocks.size() - span);
    std::printf("after round %d: CPU per %d rounds %.3f s in rounds %d-%zu, %.3f s in the last "
                "%zu (%+.1f %%); resident memory %+.0f kB\n",
                Every, Every, early, Every + 1, (span + 1) * Every, late, span * Every,
                100.0 * (late - early) / early, blocks.back().residentKiB - blocks[0].residentKiB);
    return 0;
}
