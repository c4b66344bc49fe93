// A plain search over the dice for the coach's tests: every throw of the two dice and every
// way to match it tried in turn, keyed by the flaps down as digits, apart from the coach's
// bit sets and tables.
#pragma once

#include "core/Coach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The flaps still down as digits, smallest first ("1389"); a plain search keys its memo by
/// them, apart from the coach's bit sets.
inline std::string digitsDown(const std::string &flaps)
{
    std::string digits;
    for (int n = 1; n <= 9; ++n) {
        if (flaps[static_cast<std::size_t>(n - 1)] != 'L')
            digits += static_cast<char>('0' + n);
    }
    return digits;
}

inline core::FlapSet setOfDigits(const std::string &digits)
{
    core::FlapSet set = core::NoFlaps;
    for (char digit : digits)
        set |= 1U << (digit - '1');
    return set;
}

/// Best play found by trying every throw of the two dice and every way to match it, with the
/// values in doubles.
class PlainSearch
{
public:
    struct Value
    {
        double score = 0;
        double ravolo = 0;
    };
    struct Way
    {
        /// The flaps taken, largest first.
        std::string flaps;
        Value after;
    };

    /// Expected final score and chance of a Ravolo from `down` before a roll.
    Value beforeRoll(const std::string &down)
    {
        if (down.empty())
            return {0, 1};
        if (const auto found = m_values.find(down); found != m_values.end())
            return found->second;
        Value value;
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                const std::vector<Way> found = ways(down, die1 + die2);
                if (found.empty()) {
                    for (char digit : down)
                        value.score += (digit - '0') / 36.0;
                } else {
                    value.score += found.front().after.score / 36.0;
                    value.ravolo += found.front().after.ravolo / 36.0;
                }
            }
        }
        m_values[down] = value;
        return value;
    }

    /// The highest chance of a Ravolo from `down`, aiming at nothing else.
    double mostRavolo(const std::string &down)
    {
        if (down.empty())
            return 1;
        if (const auto found = m_ravolos.find(down); found != m_ravolos.end())
            return found->second;
        double chance = 0;
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                double best = 0;
                for (const std::string &taken : matches(down, die1 + die2))
                    best = std::max(best, mostRavolo(without(down, taken)));
                chance += best / 36.0;
            }
        }
        m_ravolos[down] = chance;
        return chance;
    }

    /// Every way to match `total` from `down`, best first: the lower score, then the higher
    /// chance of a Ravolo, then the fewer flaps, then the higher flaps.
    std::vector<Way> ways(const std::string &down, int total)
    {
        std::vector<Way> found;
        for (const std::string &taken : matches(down, total))
            found.push_back({taken, beforeRoll(without(down, taken))});
        std::sort(found.begin(), found.end(), [](const Way &a, const Way &b) {
            constexpr double margin = 1e-12;
            if (std::abs(a.after.score - b.after.score) > margin)
                return a.after.score < b.after.score;
            if (std::abs(a.after.ravolo - b.after.ravolo) > margin)
                return a.after.ravolo > b.after.ravolo;
            if (a.flaps.size() != b.flaps.size())
                return a.flaps.size() < b.flaps.size();
            return a.flaps > b.flaps;
        });
        return found;
    }

    /// The chance of each final score from `down` before a roll under the best play above,
    /// in whole units of 1 / Scale: each throw adds what follows it, and the sum of the 36
    /// throws is divided by 36 at the end. `isExact` turns false where a sum does not divide.
    core::Finals finals(const std::string &down)
    {
        core::Finals result{};
        if (down.empty()) {
            result[0] = core::Scale;
            return result;
        }
        if (const auto found = m_finals.find(down); found != m_finals.end())
            return found->second;
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                const std::vector<Way> found = ways(down, die1 + die2);
                if (found.empty()) {
                    result[static_cast<std::size_t>(digitSum(down))] += core::Scale;
                    continue;
                }
                const core::Finals next = finals(without(down, found.front().flaps));
                for (std::size_t s = 0; s < result.size(); ++s)
                    result[s] += next[s];
            }
        }
        for (std::int64_t &chance : result) {
            isExact = isExact && chance % 36 == 0;
            chance /= 36;
        }
        m_finals[down] = result;
        return result;
    }

    /// The way to match `total` that keeps the highest chance of a Ravolo for play aiming at
    /// nothing else, the better way by ways() among equals; empty when nothing fits.
    std::string ravoloWay(const std::string &down, int total)
    {
        std::string chosen;
        double most = -1;
        for (const Way &way : ways(down, total)) {
            const double chance = mostRavolo(without(down, way.flaps));
            if (chance > most + 1e-12) {
                most = chance;
                chosen = way.flaps;
            }
        }
        return chosen;
    }

    bool isExact = true;

    static int digitSum(const std::string &digits)
    {
        int sum = 0;
        for (char digit : digits)
            sum += digit - '0';
        return sum;
    }

    /// The sets of digits of `down` adding up to `total`, each written largest first.
    static std::vector<std::string> matches(const std::string &down, int total)
    {
        std::vector<std::string> found;
        std::string taken;
        const auto search = [&](auto &self, int from, int left) -> void {
            if (left == 0) {
                found.push_back(taken);
                return;
            }
            for (int i = from; i >= 0; --i) {
                const int flap = down[static_cast<std::size_t>(i)] - '0';
                if (flap > left)
                    continue;
                taken += down[static_cast<std::size_t>(i)];
                self(self, i - 1, left - flap);
                taken.pop_back();
            }
        };
        search(search, static_cast<int>(down.size()) - 1, total);
        return found;
    }

    /// `down` without the digits of `taken`.
    static std::string without(const std::string &down, const std::string &taken)
    {
        std::string left;
        for (char digit : down) {
            if (taken.find(digit) == std::string::npos)
                left += digit;
        }
        return left;
    }

private:
    std::map<std::string, Value> m_values;
    std::map<std::string, double> m_ravolos;
    std::map<std::string, core::Finals> m_finals;
};

inline std::string digitsOf(core::FlapSet set)
{
    std::string digits;
    for (int flap : core::combinationOf(set))
        digits += static_cast<char>('0' + flap);
    return digits;
}
