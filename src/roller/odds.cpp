#include "roller/odds.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tw {

namespace {

// 6^k by multiplication: exact up to 6^20, infinite once it leaves the doubles.
double SixPower(int k) {
    double v = 1;
    for (int i = 0; i < k && std::isfinite(v); ++i) v *= 6;
    return v;
}

// One decimal and a percent sign; "+ 0.0" turns a negative zero into "0.0".
std::string Percent(double chance) { return FixedDecimal(chance * 100 + 0.0, 1) + "%"; }

}  // namespace

double DieSuccessChance(double target) {
    if (std::isnan(target)) return 0;
    const double t = std::ceil(target);
    if (t <= 1) return 1;
    // From here on 6^(k+1) is beyond every double: no die ever gets there.
    if (t > 6 * 400) return 0;
    const int whole = static_cast<int>(t);
    const int k = (whole - 1) / 6;
    const int r = whole - 6 * k;
    return (7 - r) / SixPower(k + 1);
}

// The binomial chances by their ratio from one count to the next, started at 1 at the most
// likely count and normalised at the end: no factorial, no power of q that underflows for a
// large pool, and every step is one rounding, so 100 dice keep nearly every digit.
std::vector<double> SuccessDistribution(int n, double p) {
    if (n <= 0) return {};
    std::vector<double> dist(static_cast<size_t>(n) + 1, 0.0);
    if (!(p > 0)) {
        dist.front() = 1;
        return dist;
    }
    if (p >= 1) {
        dist.back() = 1;
        return dist;
    }
    const double q = 1 - p;
    const int mode = std::clamp(static_cast<int>(std::floor((n + 1) * p)), 0, n);
    auto at = [&dist](int k) -> double& { return dist[static_cast<size_t>(k)]; };
    at(mode) = 1;
    for (int k = mode; k < n; ++k) at(k + 1) = at(k) * ((n - k) * p) / ((k + 1) * q);
    for (int k = mode; k > 0; --k) at(k - 1) = at(k) * (k * q) / ((n - k + 1) * p);
    double sum = 0;
    for (double v : dist) sum += v;
    for (double& v : dist) v /= sum;
    return dist;
}

OddsForm OddsOf(int n, double tn) {
    n = std::max(n, 0);
    const double p = DieSuccessChance(tn);
    // 1 - (1 - p)^n without the cancellation of a subtraction near 1.
    const double any = p >= 1 ? (n > 0 ? 1.0 : 0.0) : -std::expm1(n * std::log1p(-p));
    const double ones = 1 / SixPower(n);
    OddsForm f;
    f.lblOddsAny = "At least one: " + Percent(any);
    f.lblOddsMean = "Expected: " + FixedDecimal(n * p + 0.0, 2);
    f.lblOddsOne = "All ones: " + (ones < 0.001 ? std::string("<0.1%") : Percent(ones));
    f.picOdds = SuccessDistribution(n, p);
    return f;
}

OddsForm RollerOdds(const std::string& numDice, const std::string& targetNum) {
    auto n = ToInt16(RoundHalfEven(LeadingNumber(numDice)));
    if (!n) {
        OddsForm none;
        none.lblOddsAny = "At least one: 0.0%";
        none.lblOddsMean = "Expected: 0.00";
        none.lblOddsOne = "All ones: 0.0%";
        return none;
    }
    return OddsOf(*n, LeadingNumber(targetNum));
}

}  // namespace tw
