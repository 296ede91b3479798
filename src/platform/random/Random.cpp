/*
 * Maps raw 64-bit draws to ranges with plain arithmetic, so a seed fixes the results.
 */
#include "platform/random/Random.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

Random& Random::Shared() { return Engine::Current().State<Random>(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Own mapping instead of uniform_int_distribution: its output differs between standard libraries.
    const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive - minInclusive);
    // Range(3, 7) has span 4, so a draw of 10 gives 3 + 2 = 5.
    return minInclusive + static_cast<int>(engine() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // The top 53 bits, scaled by 2^-53, give a double in [0, 1); narrowing it to float can round
    // up to 1.
    const double unit = static_cast<double>(engine() >> 11) * (1.0 / 9007199254740992.0);
    return minInclusive + static_cast<float>(unit) * (maxInclusive - minInclusive);
}

}  // namespace OrcaWorks::Platform
