#pragma once
// Six-sided dice and the roll of a test: exploding sixes, successes, the high number and the
// "Rule of One!" notice.

#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"

namespace tw {

class UniformSource;

struct TestResult {
    std::vector<int32_t> totals;  // one per die, in roll order
    int16_t successes = 0;
    int32_t high = 0;     // 0 when no die was rolled
    bool allOnes = true;  // every die's first face was 1, or no die was rolled
};

// n dice against the target number tn; n <= 0 rolls nothing. A six is rolled again and added,
// without limit; a die succeeds when its total reaches tn.
TestResult RollTest(int16_t n, double tn, UniformSource& random);

// The result box: every total with at least two digits, each followed by one blank.
std::string FormatTotals(const std::vector<int32_t>& totals);

}  // namespace tw
