// Plays rounds headless with the coach's choice and with the computer's fixed table and
// prints the mean score and the share of Ravolos of each with their 95 % intervals, beside
// the exact figures, and how long the coach's tables take to build.
#include "core/Coach.h"
#include "core/Combinations.h"
#include "core/Random.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
/// The normal quantile of a two-sided 95 % interval.
constexpr double Z = 1.959963985;

/// A policy: the flaps to lock for a roll, from the flaps still down; NoFlaps when nothing
/// fits.
using Policy = std::function<core::FlapSet(core::FlapSet down, int total)>;

core::FlapSet byComputer(core::FlapSet down, int total)
{
    std::array<bool, 10> locked{};
    for (int n = 1; n <= 9; ++n)
        locked[static_cast<std::size_t>(n)] = (down >> (n - 1) & 1U) == 0;
    const auto chosen = core::chooseCombination(total, locked);
    return chosen ? core::flapSetOf(*chosen) : core::NoFlaps;
}

core::FlapSet byCoach(core::FlapSet down, int total)
{
    return core::Coach::tables().bestChoice(down, total);
}

int sumOf(core::FlapSet flaps)
{
    int sum = 0;
    for (int flap : core::combinationOf(flaps))
        sum += flap;
    return sum;
}

/// A die of 1 to 6 from the game's own rule: the integer part of 6 r + 1.
int die(core::Random &random)
{
    return static_cast<int>(6 * random.next() + 1);
}

/// One round from the full board: the flaps left down at its end.
int playRound(const Policy &policy, core::Random &random)
{
    core::FlapSet down = core::AllFlaps;
    while (down != core::NoFlaps) {
        const int total = die(random) + die(random);
        const core::FlapSet chosen = policy(down, total);
        if (chosen == core::NoFlaps)
            break;
        down &= ~chosen;
    }
    return sumOf(down);
}

/// The exact expected final score and chance of a Ravolo of a policy from the full board,
/// over every set of flaps from the empty one upwards.
std::pair<double, double> exactly(const Policy &policy)
{
    std::array<double, 512> score{};
    std::array<double, 512> ravolo{};
    ravolo[0] = 1;
    for (core::FlapSet down = 1; down <= core::AllFlaps; ++down) {
        for (int total = 2; total <= 12; ++total) {
            const double chance = (6 - std::abs(total - 7)) / 36.0;
            const core::FlapSet chosen = policy(down, total);
            if (chosen == core::NoFlaps) {
                score[down] += chance * sumOf(down);
            } else {
                score[down] += chance * score[down & ~chosen];
                ravolo[down] += chance * ravolo[down & ~chosen];
            }
        }
    }
    return {score[core::AllFlaps], ravolo[core::AllFlaps]};
}

struct Figures
{
    double mean = 0;
    double meanHalfWidth = 0;
    double share = 0;
    double shareLow = 0;
    double shareHigh = 0;
    double variance = 0;
};

Figures play(const Policy &policy, long rounds, std::uint64_t seed)
{
    core::Random random(seed);
    double sum = 0;
    double squares = 0;
    long ravolos = 0;
    for (long i = 0; i < rounds; ++i) {
        const int score = playRound(policy, random);
        sum += score;
        squares += static_cast<double>(score) * score;
        ravolos += score == 0 ? 1 : 0;
    }
    const auto n = static_cast<double>(rounds);
    Figures figures;
    figures.mean = sum / n;
    figures.variance = (squares - n * figures.mean * figures.mean) / (n - 1);
    figures.meanHalfWidth = Z * std::sqrt(figures.variance / n);
    // Wilson's interval: sound for a share as small as a Ravolo's.
    const double p = static_cast<double>(ravolos) / n;
    const double centre = (p + Z * Z / (2 * n)) / (1 + Z * Z / n);
    const double half = Z * std::sqrt(p * (1 - p) / n + Z * Z / (4 * n * n)) / (1 + Z * Z / n);
    figures.share = p;
    figures.shareLow = centre - half;
    figures.shareHigh = centre + half;
    return figures;
}

void report(const char *name, const Figures &figures, std::pair<double, double> exact)
{
    std::printf("%-9s mean score %.4f +- %.4f (exact %.4f)   Ravolos %.3f %% [%.3f, %.3f] "
                "(exact %.3f %%)\n",
                name, figures.mean, figures.meanHalfWidth, exact.first, 100 * figures.share,
                100 * figures.shareLow, 100 * figures.shareHigh, 100 * exact.second);
}

double microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

} // namespace

int main(int argc, char **argv)
{
    const long rounds = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    if (rounds < 2) {
        std::fprintf(stderr, "usage: coach_bench [ROUNDS]   (at least 2)\n");
        return 2;
    }

    // The first build, as the first hint meets it, then fresh builds one after another.
    const auto first = Clock::now();
    const core::Coach &tables = core::Coach::tables();
    const double firstBuild = microseconds(Clock::now() - first);
    constexpr int Builds = 200;
    double fastest = 1e300;
    double total = 0;
    for (int i = 0; i < Builds; ++i) {
        const auto start = Clock::now();
        const auto coach = std::make_unique<core::Coach>();
        const double took = microseconds(Clock::now() - start);
        fastest = std::min(fastest, took);
        total += took;
        if (coach->outlook(core::AllFlaps).score != tables.outlook(core::AllFlaps).score)
            return 1;
    }
    std::printf("tables: first build %.0f us, then %.0f us on average, %.0f us at best "
                "(%d builds)\n",
                firstBuild, total / Builds, fastest, Builds);
    std::printf("coach's highest chance of a Ravolo, aiming at nothing else: %.4f %%\n",
                100.0 * static_cast<double>(tables.bestRavoloChance(core::AllFlaps)) / core::Scale);

    std::printf("%ld rounds each, both dice always thrown:\n", rounds);
    const auto start = Clock::now();
    const Figures coach = play(byCoach, rounds, 0x5eed'c0ac);
    const Figures computer = play(byComputer, rounds, 0x5eed'7ab1);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    report("coach", coach, exactly(byCoach));
    report("computer", computer, exactly(byComputer));
    const double difference = computer.mean - coach.mean;
    const double halfWidth = Z * std::sqrt((coach.variance + computer.variance) / rounds);
    std::printf("the coach scores %.4f +- %.4f lower a round; %.1f s for both runs\n", difference,
                halfWidth, seconds);
    return 0;
}
