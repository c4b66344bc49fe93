// The coach: the best flaps for a roll by exact dynamic programming over the flaps still
// down, with the chance of every final score under that play.
#pragma once

#include "core/Combinations.h"
#include "core/State.h"

#include <array>
#include <cstdint>
#include <vector>

namespace core {

/// A set of flaps, flap n as bit n - 1.
using FlapSet = unsigned;
constexpr FlapSet NoFlaps = 0;
constexpr FlapSet AllFlaps = 0x1FF;

/// The flaps of a combination as a set, and back, largest flap first.
FlapSet flapSetOf(const Combination &flaps);
Combination combinationOf(FlapSet flaps);

/// Final scores run from 0 (a Ravolo) to 45 (every flap still down).
constexpr int HighestFinal = 45;

/// Values are kept exactly as integers in units of 1 / 36^9: every round ends within nine
/// rolls of two dice, so each chance and expectation is a whole number of such units, and
/// 45 * 36^9 still fits an int64 many times over.
constexpr std::int64_t Scale = 101'559'956'668'416; // 36^9

/// What the rest of the round holds under the coach's play, before the next roll.
struct Outlook
{
    /// Expected final score (the sum of the flaps left down), in units of 1 / Scale.
    std::int64_t score = 0;
    /// Chance of a Ravolo, in units of 1 / Scale.
    std::int64_t ravolo = 0;

    double expectedScore() const { return static_cast<double>(score) / Scale; }
    double ravoloChance() const { return static_cast<double>(ravolo) / Scale; }
};

/// The chance of each final score, 0 to HighestFinal, in units of 1 / Scale; they add up
/// to Scale exactly.
using Finals = std::array<std::int64_t, HighestFinal + 1>;

/// One way to match a roll, with the outlook from the flaps left down once it is locked.
struct Choice
{
    FlapSet flaps = NoFlaps;
    Outlook after;
};

/// Whether `a` is the better choice: the lower expected final score, then the higher
/// chance of a Ravolo, then the fewer flaps, then the higher flaps.
bool isBetter(const Choice &a, const Choice &b);

/// The tables of every set of flaps still down, both dice always thrown.
class Coach
{
public:
    /// Builds the tables from the empty set upwards; well under a millisecond.
    Coach();

    /// The tables, built at the first call and kept.
    static const Coach &tables();

    /// The outlook from `down` before a roll, under the coach's play.
    Outlook outlook(FlapSet down) const { return m_outlook[down & AllFlaps]; }
    /// Every set of the flaps in `down` that adds up to `total`, best first; empty when
    /// nothing fits.
    std::vector<Choice> choices(FlapSet down, int total) const;
    /// The best of choices(), or NoFlaps when nothing fits: a look-up.
    FlapSet bestChoice(FlapSet down, int total) const;
    /// The highest chance of a Ravolo from `down` before a roll, under play that aims at a
    /// Ravolo alone, in units of 1 / Scale.
    std::int64_t bestRavoloChance(FlapSet down) const { return m_bestRavolo[down & AllFlaps]; }
    /// The choice for `total` that keeps the highest chance of a Ravolo for play that aims at
    /// nothing else; ties go as in isBetter(). NoFlaps when nothing fits.
    FlapSet ravoloChoice(FlapSet down, int total) const;
    /// The chance of each final score from `down` before a roll, under the coach's play.
    const Finals &finals(FlapSet down) const { return m_finals[down & AllFlaps]; }

private:
    std::array<Outlook, 512> m_outlook;
    std::array<Finals, 512> m_finals;
    std::array<std::int64_t, 512> m_bestRavolo;
    /// The best choice for each set and dice total (2 to 12).
    std::array<std::array<std::uint16_t, 13>, 512> m_best;
};

/// The flaps not locked: flaps flipped up since the roll still count as down.
FlapSet flapsStillDown(const State &state);
/// The flaps flipped up since the roll and not locked.
FlapSet flapsFlippedUp(const State &state);
/// The sum of the flap numbers in the set.
int sumOf(FlapSet flaps);
/// A roll has been made and not yet committed: the flaps take clicks.
bool isRolled(const State &state);

/// A value in units of 1 / Scale, times `factor`, rounded half away from zero to `decimals`
/// places and written with a decimal point, a "-" before a value below zero (never before
/// one that rounds to zero).
std::string fixedText(std::int64_t units, int factor, int decimals);

} // namespace core
