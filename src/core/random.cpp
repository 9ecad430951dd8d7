#include "core/random.h"

#include <chrono>

#include "core/numbers.h"

namespace tw {

int16_t RandomInt(int16_t n, UniformSource& random) {
    if (n < 1) return 1;  // no integer 1..n exists; never divide by zero
    double r = static_cast<double>(random.Next());
    auto scaled = static_cast<long long>(RoundHalfEven(r * 2000000000.0));
    return static_cast<int16_t>(scaled % n + 1);
}

ClockUniformSource::ClockUniformSource()
    : engine_(static_cast<uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

float ClockUniformSource::Next() {
    // 24 random bits: every value is an exact single-precision number below 1.
    return static_cast<float>(engine_() >> 40) / 16777216.0f;
}

}  // namespace tw
