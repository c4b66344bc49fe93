// Plays rounds through the real window, a person and two computer players with the score
// board shown and sound on, and prints the resident memory every 50 rounds. Run it in an X
// server with a sound server (bench/run-benchmarks does); it passes or fails nothing.
#include "../tests/xvfb/ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/QtHost.h"

#include <QAction>
#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

/// Resident memory of this process in MiB, from /proc/self/statm.
double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ravolo"));
    installFontSubstitutions();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    constexpr int Every = 50;

    Board board;
    board.host().setTumblePause(0);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    newGameByHand(board, {QStringLiteral("Ann"), QStringLiteral("*Bo"), QStringLiteral("*Cy")});
    board.menuItem(QStringLiteral("GameScoreOn"))->trigger();
    QTest::qWait(200);

    std::printf("round  resident MiB\n");
    double atFifty = 0;
    double first = residentMiB();
    std::printf("%5d  %8.2f\n", 0, first);
    for (int round = 1; round <= rounds; ++round) {
        // Ann rolls and concedes; the two computer players' turns follow inside the
        // concession, with their boxes answered as Ann's is.
        rollByHand(board);
        concedeByHand(board);
        if (round % Every == 0) {
            QCoreApplication::processEvents();
            const double now = residentMiB();
            if (round == Every)
                atFifty = now;
            std::printf("%5d  %8.2f\n", round, now);
            std::fflush(stdout);
        }
    }
    const double last = residentMiB();
    std::printf("growth after round %d: %.2f MiB over %d rounds\n", Every, last - atFifty,
                rounds - Every);
    return 0;
}
