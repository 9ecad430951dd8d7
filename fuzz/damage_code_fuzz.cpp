// The damage code: any text as the roller's damage code, staged by the rounds fired.

#include <cstring>

#include "fuzz_support.h"
#include "roller/damage_code.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    int16_t bullets;
    std::memcpy(&bullets, data, sizeof bullets);
    std::string_view code = tw::fuzz::Text(data + 2, size - 2);
    tw::DamageLevel level = tw::FindDamageLevel(code);
    if (level.level >= 0 && (level.position < 0 || level.position >= 3)) __builtin_trap();
    tw::StageDamageCode(code, bullets);
    tw::FloorDiv3(level.power);
    return 0;
}
