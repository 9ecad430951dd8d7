#pragma once
// The one saturating 16-bit arithmetic: a result beyond -32768..32767 is held at the edge,
// never wrapped (counters and sums where refusing makes no sense).

#include <algorithm>
#include <cstdint>

namespace tw {

constexpr int16_t Saturate16(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, -32768, 32767));
}

constexpr int16_t AddSaturated(int16_t value, long long delta) {
    return Saturate16(static_cast<long long>(value) + delta);
}

}  // namespace tw
