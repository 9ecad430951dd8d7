/*
 * Rolls a number of dice one after another, adding up the repeated sixes of each, and turns the
 * totals into padded text.
 */
#include "roller/dice.h"

#include "core/seams.h"

namespace tw {

TestResult RollTest(int16_t n, double tn, UniformSource& random) {
    TestResult result;
    if (n > 0) result.totals.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int32_t total = 0;
        int16_t face = 0;
        do {
            face = RollDie(random);
            // A 1 rolled after a six cannot set the flag again, since that six has already cleared
            // it; faces 6, 6, 3 total 15.
            if (face != 1) result.allOnes = false;
            total += face;
        } while (face == 6);
        if (tn <= total) ++result.successes;
        if (total > result.high) result.high = total;
        result.totals.push_back(total);
    }
    return result;
}

std::string FormatTotals(const std::vector<int32_t>& totals) {
    std::string text;
    text.reserve(totals.size() * 3);
    for (int32_t t : totals) {
        if (t >= 0 && t < 10) text += '0';
        text += std::to_string(t);
        text += ' ';
    }
    return text;
}

}  // namespace tw
