// The computer player's fixed table of flap combinations and its choice of flaps.
#include "core/Combinations.h"

#include <algorithm>

namespace core {

const std::vector<Combination> &combinationsFor(int total)
{
    // Each row: the sets of distinct flaps adding up to the total, largest flap first, in
    // descending order compared flap by flap. Two sets are left out on purpose: 3+2+1 for 6
    // and 5+4+2+1 for 12, so a roll that only they would fit finds no match.
    static const std::array<std::vector<Combination>, 13> table{{
        {},
        {},
        {{2}},
        {{3}, {2, 1}},
        {{4}, {3, 1}},
        {{5}, {4, 1}, {3, 2}},
        {{6}, {5, 1}, {4, 2}},
        {{7}, {6, 1}, {5, 2}, {4, 3}, {4, 2, 1}},
        {{8}, {7, 1}, {6, 2}, {5, 3}, {5, 2, 1}, {4, 3, 1}},
        {{9}, {8, 1}, {7, 2}, {6, 3}, {6, 2, 1}, {5, 4}, {5, 3, 1}, {4, 3, 2}},
        {{9, 1}, {8, 2}, {7, 3}, {7, 2, 1}, {6, 4}, {6, 3, 1}, {5, 4, 1}, {5, 3, 2}, {4, 3, 2, 1}},
        {{9, 2},
         {8, 3},
         {8, 2, 1},
         {7, 4},
         {7, 3, 1},
         {6, 5},
         {6, 4, 1},
         {6, 3, 2},
         {5, 4, 2},
         {5, 3, 2, 1}},
        {{9, 3},
         {9, 2, 1},
         {8, 4},
         {8, 3, 1},
         {7, 5},
         {7, 4, 1},
         {7, 3, 2},
         {6, 5, 1},
         {6, 4, 2},
         {6, 3, 2, 1},
         {5, 4, 3}},
    }};
    static const std::vector<Combination> none;
    if (total < 0 || total >= static_cast<int>(table.size()))
        return none;
    return table[static_cast<std::size_t>(total)];
}

std::optional<Combination> chooseCombination(int total, const std::array<bool, 10> &locked)
{
    const auto &row = combinationsFor(total);
    const auto fits = [&](const Combination &combination) {
        return std::none_of(combination.begin(), combination.end(),
                            [&](int flap) { return locked.at(static_cast<std::size_t>(flap)); });
    };
    const auto found = std::find_if(row.begin(), row.end(), fits);
    if (found == row.end())
        return std::nullopt;
    return *found;
}

} // namespace core
