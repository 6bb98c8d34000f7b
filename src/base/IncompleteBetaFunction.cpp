/*
 * Computes the regularized incomplete beta function as a front factor times a continued fraction.
 * Calculate picks the side to evaluate, Evaluate multiplies up the terms from Numerator, and
 * LogGamma keeps the front factor in logarithms, where large gamma values do not overflow.
 */
#include "base/IncompleteBetaFunction.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

namespace rummage::IncompleteBetaFunction {
namespace {

constexpr double TINY = 1e-30;
constexpr double STOP = 1e-8;
constexpr int MAX_STEP = 200;

double Numerator(int step, double a, double b, double x)
{
    // Odd and even steps have separate formulas that share m: steps 2 and 3 both use m = 1.
    const int m = step / 2;
    if (step == 0)
        return 1;
    if (step % 2 == 0)
        return m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
    return -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1));
}

double AwayFromZero(double value)
{
    // Keeps c and the divisor of d from being zero.
    return std::abs(value) < TINY ? TINY : value;
}

/// The continued fraction, by Lentz's method.
double Evaluate(double a, double b, double x)
{
    const double logBeta = LogGamma(a) + LogGamma(b) - LogGamma(a + b);
    const double front = std::exp(a * std::log(x) + b * std::log(1 - x) - logBeta) / a;
    // Lentz's method cannot start from zero, so f starts at 1 and the return takes that 1 off
    // again.
    double f = 1;
    double c = 1;
    double d = 0;
    for (int step = 0; step <= MAX_STEP; ++step) {
        const double numerator = Numerator(step, a, b, x);
        d = 1 / AwayFromZero(1 + numerator * d);
        c = AwayFromZero(1 + numerator / c);
        f *= c * d;
        // c * d is the factor of this step; once it is nearly 1, further steps hardly change f.
        if (std::abs(1 - c * d) < STOP)
            return front * (f - 1);
    }
    throw std::runtime_error("Needed more loops, did not converge");
}

} // namespace

double Calculate(double a, double b, double x)
{
    if (x < 0 || x > 1)
        throw std::out_of_range("x must be between 0.0 and 1.0");
    // The fraction converges quickly only below this point; the function's symmetry moves x there.
    return x > (a + 1) / (a + b + 2) ? 1 - Evaluate(b, a, 1 - x) : Evaluate(a, b, x);
}

// Stirling's formula with the continued fraction of Binet's function (Abramowitz and Stegun 6.1.48).
double LogGamma(double x)
{
    constexpr double HALF_LOG_TWO_PI = 0.9189385332046727;
    constexpr double COEFFICIENTS[]
        = {1. / 12, 1. / 30, 53. / 210, 195. / 371, 1.0115230681268417, 1.5174736491532874, 2.2694889742049598};
    double fraction = 0;
    // Works from the innermost term outwards, each pass dividing by x plus the fraction so far.
    for (auto coefficient = std::rbegin(COEFFICIENTS); coefficient != std::rend(COEFFICIENTS); ++coefficient)
        fraction = *coefficient / (x + fraction);
    return (x - 0.5) * std::log(x) - x + HALF_LOG_TWO_PI + fraction;
}

} // namespace rummage::IncompleteBetaFunction
