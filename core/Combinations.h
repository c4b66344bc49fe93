// The computer player's fixed table of flap combinations and its choice of flaps.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace core {

using Combination = std::vector<int>;

/// The combinations tried for a dice total (2 to 12), in the order tried, each written
/// largest flap first; an empty list for any other total.
const std::vector<Combination> &combinationsFor(int total);

/// The first combination for `total` none of whose flaps is locked; `locked[n]` tells
/// whether flap n (1 to 9) is locked. Nothing when no combination fits.
std::optional<Combination> chooseCombination(int total, const std::array<bool, 10> &locked);

} // namespace core
