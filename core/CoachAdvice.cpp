// The coach's advice for the board as it stands.
#include "core/CoachAdvice.h"

#include <algorithm>

namespace core {

// Builds the coach's advice for a board from the prebuilt Coach tables. adviceFor records the
// moment first, because finals and expected branch on it and then read the stored flaps and
// choices without seeing the state again. stepsTo compares the flaps already flipped with a choice
// by set difference, so shared flaps are left alone: with 5 and 2 up and 5+3 chosen, it puts down
// 2 and flips 3.
Steps stepsTo(FlapSet flippedUp, FlapSet choice)
{
    return {combinationOf(flippedUp & ~choice), combinationOf(choice & ~flippedUp)};
}

CoachAdvice adviceFor(const State &state)
{
    const Coach &coach = Coach::tables();
    CoachAdvice advice;
    advice.down = flapsStillDown(state);
    advice.outlook = coach.outlook(advice.down);
    if (!isRolled(state))
        return advice;
    advice.flippedUp = flapsFlippedUp(state);
    advice.total = static_cast<int>(state.DiceTotal.value());
    advice.choices = coach.choices(advice.down, advice.total);
    if (advice.choices.empty()) {
        advice.moment = CoachAdvice::Moment::NothingFits;
        return advice;
    }
    advice.moment = CoachAdvice::Moment::Rolled;
    advice.steps = stepsTo(advice.flippedUp, advice.choices.front().flaps);
    const FlapSet forRavolo = coach.ravoloChoice(advice.down, advice.total);
    const auto at = std::find_if(advice.choices.begin(), advice.choices.end(),
                                 [forRavolo](const Choice &c) { return c.flaps == forRavolo; });
    advice.ravoloIndex = static_cast<std::size_t>(at - advice.choices.begin());
    // A choice is a subset of the flaps down, so the exclusive or just removes it.
    advice.ravoloChance = coach.bestRavoloChance(advice.down ^ forRavolo);
    return advice;
}

Finals CoachAdvice::finals(std::size_t index) const
{
    const Coach &coach = Coach::tables();
    switch (moment) {
    case Moment::BeforeRoll:
        break;
    case Moment::Rolled:
        // An index past the last choice throws from at().
        return coach.finals(down ^ choices.at(index).flaps);
    case Moment::NothingFits: {
        Finals sure{};
        // One certain outcome takes the whole Scale: with 9 and 4 left, entry 13 holds it all.
        sure[static_cast<std::size_t>(sumOf(down))] = Scale;
        return sure;
    }
    }
    return coach.finals(down);
}

std::int64_t CoachAdvice::expected(std::size_t index) const
{
    switch (moment) {
    case Moment::BeforeRoll:
        break;
    case Moment::Rolled:
        return choices.at(index).after.score;
    case Moment::NothingFits:
        return sumOf(down) * Scale;
    }
    return outlook.score;
}

std::int64_t expectedOf(const Finals &finals)
{
    std::int64_t sum = 0;
    for (std::size_t s = 0; s < finals.size(); ++s)
        sum += static_cast<std::int64_t>(s) * finals[s];
    return sum;
}

} // namespace core
