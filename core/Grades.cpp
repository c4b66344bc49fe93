// Decisions graded by the coach's tables, rounds reviewed, totals kept for the run.
#include "core/Grades.h"

#include <algorithm>

namespace core {

void Grades::follow(const State &state, FlapSet down)
{
    // The first entry can speak for the whole round, since both callers run this before they add a
    // grade. An empty round always starts over, whatever m_roundDown holds.
    if (!m_round.empty() && m_round.front().player == state.currentName() && down == m_roundDown)
        return;
    m_round.clear();
    m_roundDown = down;
    // Nothing is locked between a roll and the first decision on it.
    m_roundExpected = Coach::tables().outlook(down).score;
}

void Grades::add(Grade grade)
{
    ++m_gradedCount;
    // The copy has to come before the move, which leaves the grade's string unspecified.
    m_lastGrade = grade;
    m_round.push_back(std::move(grade));
}

void Grades::committing(const State &state)
{
    if (!isRolled(state) || state.Up.value() != state.DiceTotal.value())
        return;
    const FlapSet made = flapsFlippedUp(state);
    if (made == NoFlaps)
        return;
    const Coach &coach = Coach::tables();
    const FlapSet down = flapsStillDown(state);
    const int total = static_cast<int>(state.DiceTotal.value());
    follow(state, down);
    const FlapSet best = coach.bestChoice(down, total);
    // Taking flaps away with ^ needs made and best to lie within down: all nine flaps less 3 and 4
    // leave 1, 2 and 5 to 9.
    add({state.currentName(), false, down, total, made, best, coach.outlook(down ^ made).score,
         coach.outlook(down ^ best).score});
    // The command has yet to lock these flaps in the state, so the set is worked out here for
    // follow() to compare at the next decision.
    m_roundDown = down ^ made;
}

void Grades::conceding(const State &state)
{
    const Coach &coach = Coach::tables();
    const std::string player = state.currentName();
    const int finalScore =
        std::clamp(HighestFinal - static_cast<int>(state.Score.value()), 0, HighestFinal);
    // After a Ravolo the flaps of the last commit were never locked, and nothing is left to
    // decide: the round is over.
    const bool isRavolo = finalScore == 0;
    if (!isRavolo) {
        const FlapSet down = flapsStillDown(state);
        follow(state, down);
        // Giving up scores the flaps still down: with 2 and 5 left, madeScore is 7 * Scale.
        Grade grade{player, true, down, 0, NoFlaps, NoFlaps, sumOf(down) * Scale, 0};
        if (isRolled(state)) {
            grade.total = static_cast<int>(state.DiceTotal.value());
            grade.best = coach.bestChoice(down, grade.total);
            // When nothing fits, both scores are equal and the concession costs 0.
            grade.bestScore =
                grade.best == NoFlaps ? grade.madeScore : coach.outlook(down ^ grade.best).score;
        } else {
            grade.bestScore = coach.outlook(down).score;
        }
        add(std::move(grade));
    }

    RoundReview review{player, finalScore, m_roundExpected, 0, static_cast<int>(m_round.size())};
    for (const Grade &grade : m_round)
        review.errors += grade.error();
    m_lastReview = review;
    ++m_reviewedCount;
    auto totals = std::find_if(m_totals.begin(), m_totals.end(),
                               [&](const PlayerTotals &t) { return t.player == player; });
    if (totals == m_totals.end())
        totals = m_totals.insert(m_totals.end(), PlayerTotals{player});
    ++totals->rounds;
    totals->decisions += review.decisions;
    totals->errors += review.errors;
    // luck() subtracts the errors, so the loop above must have summed them first.
    totals->luck += review.luck();
    m_round.clear();
    m_roundDown = AllFlaps;
}

} // namespace core
