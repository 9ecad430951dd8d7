#pragma once
// The program's uniform generator, seeded once from the clock, and the one die every rule
// rolls with.

#include <cstdint>
#include <random>

#include "core/seams.h"

namespace tw {

// A uniform integer 1..n from one draw of the generator: the draw times 2,000,000,000, rounded
// halves to even, modulo n, plus 1. n below 1 answers 1 without a draw.
int16_t RandomInt(int16_t n, UniformSource& random);
// One face 1..6 from one draw: RandomInt(6).
inline int16_t RollDie(UniformSource& random) { return RandomInt(6, random); }

class ClockUniformSource : public UniformSource {
public:
    ClockUniformSource();
    explicit ClockUniformSource(uint64_t seed) : engine_(seed) {}
    float Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace tw
