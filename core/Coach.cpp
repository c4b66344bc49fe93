// The coach's tables: the best flaps for each roll, their outlook and the finals they lead to.
#include "core/Coach.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>
#include <string>

namespace core {

namespace {

constexpr int LowestTotal = 2;
constexpr int HighestTotal = 12;
/// Outcomes of a throw of two dice.
constexpr std::int64_t Throws = 36;

/// How many of the 36 throws of two dice make `total` (2 to 12).
constexpr std::int64_t waysToThrow(int total)
{
    return 6 - std::abs(total - 7);
}

/// Every set of flaps, by the dice total it adds up to; the sets adding up to more than 12
/// are never a choice.
const std::array<std::vector<FlapSet>, HighestTotal + 1> &setsBySum()
{
    static const auto sets = [] {
        std::array<std::vector<FlapSet>, HighestTotal + 1> bySum;
        for (FlapSet set = 1; set <= AllFlaps; ++set) {
            const int sum = sumOf(set);
            if (sum <= HighestTotal)
                bySum[static_cast<std::size_t>(sum)].push_back(set);
        }
        return bySum;
    }();
    return sets;
}

bool isTotal(int total)
{
    return total >= LowestTotal && total <= HighestTotal;
}

} // namespace

int sumOf(FlapSet flaps)
{
    int sum = 0;
    for (int n = 1; n <= 9; ++n)
        sum += (flaps >> (n - 1) & 1U) != 0 ? n : 0;
    return sum;
}

FlapSet flapSetOf(const Combination &flaps)
{
    FlapSet set = NoFlaps;
    for (int flap : flaps)
        set |= 1U << (flap - 1);
    return set;
}

Combination combinationOf(FlapSet flaps)
{
    Combination combination;
    for (int n = 9; n >= 1; --n) {
        if ((flaps >> (n - 1) & 1U) != 0)
            combination.push_back(n);
    }
    return combination;
}

bool isBetter(const Choice &a, const Choice &b)
{
    if (a.after.score != b.after.score)
        return a.after.score < b.after.score;
    if (a.after.ravolo != b.after.ravolo)
        return a.after.ravolo > b.after.ravolo;
    const int countA = std::popcount(a.flaps);
    const int countB = std::popcount(b.flaps);
    if (countA != countB)
        return countA < countB;
    // Among as many flaps with the same sum, the highest flap where the two differ decides,
    // and so does the larger set read as a number.
    return a.flaps > b.flaps;
}

Coach::Coach() : m_outlook{}, m_finals{}, m_bestRavolo{}, m_best{}
{
    const auto &bySum = setsBySum();
    // All nine locked: the round is over with a Ravolo.
    m_outlook[NoFlaps] = {0, Scale};
    m_finals[NoFlaps][0] = Scale;
    m_bestRavolo[NoFlaps] = Scale;
    // Every choice locks a flap, so each set depends only on smaller ones.
    for (FlapSet down = 1; down <= AllFlaps; ++down) {
        std::int64_t score = 0;
        std::int64_t ravolo = 0;
        std::int64_t bestRavolo = 0;
        Finals &finals = m_finals[down];
        for (int total = LowestTotal; total <= HighestTotal; ++total) {
            const std::int64_t ways = waysToThrow(total);
            std::optional<Choice> best;
            std::int64_t mostRavolo = 0;
            for (FlapSet set : bySum[static_cast<std::size_t>(total)]) {
                if ((set & ~down) != 0)
                    continue;
                const Choice choice{set, m_outlook[down ^ set]};
                if (!best || isBetter(choice, *best))
                    best = choice;
                mostRavolo = std::max(mostRavolo, m_bestRavolo[down ^ set]);
            }
            if (best) {
                score += ways * best->after.score;
                ravolo += ways * best->after.ravolo;
                m_best[down][static_cast<std::size_t>(total)] =
                    static_cast<std::uint16_t>(best->flaps);
                const Finals &next = m_finals[down ^ best->flaps];
                for (std::size_t s = 0; s < finals.size(); ++s)
                    finals[s] += ways * next[s];
            } else {
                score += ways * sumOf(down) * Scale;
                finals[static_cast<std::size_t>(sumOf(down))] += ways * Scale;
            }
            bestRavolo += ways * mostRavolo;
        }
        // Each sum is a whole multiple of 36: what follows a roll ends within one roll fewer.
        m_outlook[down] = {score / Throws, ravolo / Throws};
        m_bestRavolo[down] = bestRavolo / Throws;
        for (std::int64_t &chance : finals)
            chance /= Throws;
    }
}

const Coach &Coach::tables()
{
    static const Coach coach;
    return coach;
}

std::vector<Choice> Coach::choices(FlapSet down, int total) const
{
    std::vector<Choice> found;
    if (!isTotal(total))
        return found;
    down &= AllFlaps;
    for (FlapSet set : setsBySum()[static_cast<std::size_t>(total)]) {
        if ((set & ~down) == 0)
            found.push_back({set, m_outlook[down ^ set]});
    }
    std::sort(found.begin(), found.end(), isBetter);
    return found;
}

FlapSet Coach::bestChoice(FlapSet down, int total) const
{
    return isTotal(total) ? m_best[down & AllFlaps][static_cast<std::size_t>(total)] : NoFlaps;
}

FlapSet Coach::ravoloChoice(FlapSet down, int total) const
{
    std::optional<Choice> found;
    std::int64_t most = -1;
    for (const Choice &choice : choices(down, total)) {
        // Best first: a later choice wins only with a strictly higher chance.
        const std::int64_t chance = m_bestRavolo[(down & AllFlaps) ^ choice.flaps];
        if (chance > most) {
            most = chance;
            found = choice;
        }
    }
    return found ? found->flaps : NoFlaps;
}

FlapSet flapsStillDown(const State &state)
{
    FlapSet down = NoFlaps;
    for (int n = 1; n <= 9; ++n) {
        if (!state.Flap[static_cast<std::size_t>(n)].isLocked())
            down |= 1U << (n - 1);
    }
    return down;
}

FlapSet flapsFlippedUp(const State &state)
{
    FlapSet up = NoFlaps;
    for (int n = 1; n <= 9; ++n) {
        const FlapState &flap = state.Flap[static_cast<std::size_t>(n)];
        if (!flap.isLocked() && flap.isUp())
            up |= 1U << (n - 1);
    }
    return up;
}

bool isRolled(const State &state)
{
    // A roll enables all nine flaps; a commit and a reset disable them again.
    return state.Flap[1].enabled;
}

std::string fixedText(std::int64_t units, int factor, int decimals)
{
    std::int64_t places = 1;
    for (int i = 0; i < decimals; ++i)
        places *= 10;
    const std::int64_t size = units < 0 ? -units : units;
    // Units reach 45 * Scale at most, so twice the scaled value stays far below 2^63.
    const std::int64_t rounded = (2 * size * factor * places + Scale) / (2 * Scale);
    std::string text = (units < 0 && rounded != 0 ? "-" : "") + std::to_string(rounded / places);
    if (decimals > 0) {
        const std::string fraction = std::to_string(rounded % places);
        text +=
            '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

} // namespace core
