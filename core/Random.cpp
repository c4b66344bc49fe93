// The game's pseudo-random source: a 64-bit Mersenne twister with a time-of-day reseed.
#include "core/Random.h"

namespace core {

// One 64-bit engine serves every draw; seeding replaces its whole state.
Random::Random()
{
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device()};
    m_engine.seed(seeds);
}

Random::Random(std::uint64_t seed) : m_engine(seed) {}

double Random::next()
{
    // Dropping 11 of 64 bits leaves an integer a double holds exactly; the largest, 2^53 - 1,
    // gives 1 - 2^-53, so rounding never yields 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

void Random::reseed(std::uint64_t timeOfDay)
{
    // Drawn before seeding overwrites the engine: these 128 bits are all that survives of the old
    // state.
    const std::uint64_t a = m_engine();
    const std::uint64_t b = m_engine();
    std::seed_seq seeds{
        static_cast<std::uint32_t>(a),         static_cast<std::uint32_t>(a >> 32),
        static_cast<std::uint32_t>(b),         static_cast<std::uint32_t>(b >> 32),
        static_cast<std::uint32_t>(timeOfDay), static_cast<std::uint32_t>(timeOfDay >> 32)};
    m_engine.seed(seeds);
}

} // namespace core
