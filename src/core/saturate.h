#pragma once
// The one 16-bit range: whether a value fits, and the saturating arithmetic, where a result
// beyond -32768..32767 is held at the edge, never wrapped (counters and sums where refusing
// makes no sense).

#include <algorithm>
#include <cstdint>

namespace tw {

constexpr bool Fits16(long long value) { return value >= -32768 && value <= 32767; }
constexpr bool Fits16(double value) { return value >= -32768.0 && value <= 32767.0; }

constexpr int16_t Saturate16(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, -32768, 32767));
}

constexpr int16_t AddSaturated(int16_t value, long long delta) {
    return Saturate16(static_cast<long long>(value) + delta);
}

}  // namespace tw
