// What the coach says about the board as it stands: the outlook before a roll, and after one
// every way to match it with the steps to the best from the flaps flipped so far.
#pragma once

#include "core/Coach.h"
#include "core/State.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

/// How to get from the flaps flipped up now to a choice: flaps to put back down first, then
/// the flaps to flip, each largest first.
struct Steps
{
    Combination putDown;
    Combination flip;

    bool isDone() const { return putDown.empty() && flip.empty(); }
};

Steps stepsTo(FlapSet flippedUp, FlapSet choice);

struct CoachAdvice
{
    enum class Moment {
        /// The dice are to be rolled: the outlook from the flaps still down.
        BeforeRoll,
        /// Rolled, and at least one way to match the roll.
        Rolled,
        /// Rolled, and nothing fits: the flaps still down are the final score.
        NothingFits,
    };

    Moment moment = Moment::BeforeRoll;
    /// The flaps not locked, those flipped up since the roll among them.
    FlapSet down = AllFlaps;
    FlapSet flippedUp = NoFlaps;
    /// The dice total; 0 before a roll.
    int total = 0;
    /// Before the roll, from the flaps still down.
    Outlook outlook;
    /// Every way to match the roll, best first.
    std::vector<Choice> choices;
    /// The choice that play for a Ravolo alone would take: an index into `choices`, 0 when
    /// it is the best one, and its chance of a Ravolo under such play.
    std::size_t ravoloIndex = 0;
    std::int64_t ravoloChance = 0;
    /// From the flaps flipped up now to the best choice.
    Steps steps;

    /// The chance of each final score: before the roll from the flaps down, after it once
    /// choices[index] is locked, and when nothing fits the sum of the flaps down for sure.
    Finals finals(std::size_t index = 0) const;
    /// The expected final score that finals(index) has, in units of 1 / Scale.
    std::int64_t expected(std::size_t index = 0) const;
};

CoachAdvice adviceFor(const State &state);

/// The expected final score of a set of finals, in units of 1 / Scale.
std::int64_t expectedOf(const Finals &finals);

} // namespace core
