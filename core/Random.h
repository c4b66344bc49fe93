// The game's pseudo-random source: a 64-bit Mersenne twister with a time-of-day reseed.
#pragma once

#include <cstdint>
#include <random>

namespace core {

class Random
{
public:
    /// Starts from the platform's entropy source.
    Random();
    explicit Random(std::uint64_t seed);

    /// The next number in [0, 1), with 53 random bits.
    double next();

    /// Mixes `timeOfDay` (any resolution, nanoseconds here) into the state: the sequence
    /// that follows depends on both the old state and the time, so two reseeds within the
    /// same second never repeat a sequence.
    void reseed(std::uint64_t timeOfDay);

private:
    std::mt19937_64 m_engine;
};

} // namespace core
