#include "core/random.h"

#include <chrono>

namespace tw {

ClockUniformSource::ClockUniformSource()
    : engine_(static_cast<uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

float ClockUniformSource::Next() {
    // 24 random bits: every value is an exact single-precision number below 1.
    return static_cast<float>(engine_() >> 40) / 16777216.0f;
}

}  // namespace tw
