#pragma once
// The exact odds of a test before it is rolled: the chance of one die, the distribution of the
// successes over the dice, and the texts and bars the roller shows beside its boxes.

#include <string>
#include <vector>

namespace tw {

// The chance that one exploding die reaches the target number. A total succeeds when it is at
// least the target, so a fractional target counts as the next whole number t = 6k + r
// (r from 1 to 6): k sixes in a row, then a face of r or more, (1/6)^k * (7 - r) / 6. Every die
// succeeds against 1 or less.
double DieSuccessChance(double target);

// The chance of exactly 0, 1, ... n successes among n dice that each succeed with chance p
// (n + 1 values summing to 1); empty for n <= 0.
std::vector<double> SuccessDistribution(int n, double p);

// What the roller shows beside its boxes.
struct OddsForm {
    std::string lblOddsAny;   // "At least one: 93.8%"
    std::string lblOddsMean;  // "Expected: 2.00"
    std::string lblOddsOne;   // "All ones: 0.5%", "All ones: <0.1%"
    // The chart picOdds: the chance of exactly 0, 1, ... n successes; empty without dice.
    std::vector<double> picOdds;

    bool operator==(const OddsForm&) const = default;
};

// The odds of n dice against the target number tn. "All ones" is the "Rule of One!" notice:
// every die's first face is 1, (1/6)^n; a roll of no dice always shows it.
OddsForm OddsOf(int n, double tn);

// The odds for the two boxes as the Roll button reads them: the number of dice rounded halves to
// even, the target number as a real. A number of dice the roll refuses (outside -32768..32767)
// rolls nothing and shows nothing: every chance 0 and an empty chart.
OddsForm RollerOdds(const std::string& numDice, const std::string& targetNum);

}  // namespace tw
