// Every decision of a round graded against the coach's best, the round reviewed at its
// concession, and each player's running totals for the run.
#pragma once

#include "core/Coach.h"
#include "core/State.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

/// One decision: a commit, or a concession.
struct Grade
{
    std::string player;
    bool isConcession = false;
    /// The flaps not locked before it, and the dice total (0 for a concession before a roll).
    FlapSet down = AllFlaps;
    int total = 0;
    /// The flaps committed; NoFlaps for a concession.
    FlapSet made = NoFlaps;
    /// The coach's choice for the roll; NoFlaps when nothing fits.
    FlapSet best = NoFlaps;
    /// The expected final score of the decision made and of the best, in units of 1 / Scale.
    std::int64_t madeScore = 0;
    std::int64_t bestScore = 0;

    /// What the decision cost: never below 0, and 0 when it was the best.
    std::int64_t error() const { return madeScore - bestScore; }
};

/// A round, reviewed at its concession. The final score less the expected score at the
/// round's first roll is the errors' part and the dice's part together.
struct RoundReview
{
    std::string player;
    int finalScore = 0;
    /// The expected final score from the flaps down at the first roll, in units of 1 / Scale.
    std::int64_t expected = 0;
    /// The sum of the decisions' errors, in units of 1 / Scale.
    std::int64_t errors = 0;
    int decisions = 0;

    /// Above the expected score, in units of 1 / Scale: the errors and the dice together.
    std::int64_t difference() const { return finalScore * Scale - expected; }
    /// The dice's part: above 0 when the rolls cost points.
    std::int64_t luck() const { return difference() - errors; }
};

/// A player's reviewed rounds in this run.
struct PlayerTotals
{
    std::string player;
    int rounds = 0;
    int decisions = 0;
    std::int64_t errors = 0;
    std::int64_t luck = 0;
};

class Grades
{
public:
    /// The commit command is about to run on `state`: grades it when it will lock the flaps
    /// flipped up (they add up to the dice total), and nothing otherwise.
    void committing(const State &state);
    /// The concession command is about to run on `state`: grades the concession itself
    /// (after a roll that something fits, giving up costs points) and reviews the round.
    void conceding(const State &state);

    /// The decisions of the round in play, in order; empty before its first.
    const std::vector<Grade> &round() const { return m_round; }
    /// The last decision graded, and the last round reviewed, of any player.
    const std::optional<Grade> &lastGrade() const { return m_lastGrade; }
    const std::optional<RoundReview> &lastReview() const { return m_lastReview; }
    /// One entry a player, in the order they first finished a round.
    const std::vector<PlayerTotals> &totals() const { return m_totals; }
    /// Decisions graded and rounds reviewed so far in the run: each new one counts up.
    int gradedCount() const { return m_gradedCount; }
    int reviewedCount() const { return m_reviewedCount; }

private:
    /// Starts the round over where the board no longer follows from its last decision (a
    /// new game or a reset came between), or another player has it.
    void follow(const State &state, FlapSet down);
    void add(Grade grade);

    std::vector<Grade> m_round;
    /// The flaps down after the round's last decision, and its expected score at the start.
    FlapSet m_roundDown = AllFlaps;
    std::int64_t m_roundExpected = 0;
    std::optional<Grade> m_lastGrade;
    std::optional<RoundReview> m_lastReview;
    std::vector<PlayerTotals> m_totals;
    int m_gradedCount = 0;
    int m_reviewedCount = 0;
};

} // namespace core
