#pragma once
// The program's uniform generator, seeded once from the clock.

#include <cstdint>
#include <random>

#include "core/seams.h"

namespace tw {

class ClockUniformSource : public UniformSource {
public:
    ClockUniformSource();
    explicit ClockUniformSource(uint64_t seed) : engine_(seed) {}
    float Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace tw
