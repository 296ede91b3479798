// The one seeded random source behind every random pick, so that replays are exact.
#pragma once

#include <cstdint>
#include <random>

namespace OrcaWorks::Platform {

class Random {
public:
    // The running engine's generator, used by the framework's random picks; a reset brings back the default seed.
    static Random& Shared();

    explicit Random(std::uint64_t seed = 12345) : engine(seed) {}

    void Seed(std::uint64_t seed) { engine.seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine;
};

}  // namespace OrcaWorks::Platform
