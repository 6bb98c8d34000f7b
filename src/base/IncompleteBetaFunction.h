// The cumulative Beta distribution, which shapes how a simulated opponent's score grows over an event.
#pragma once

namespace rummage::IncompleteBetaFunction {

/// I_x(a, b), for positive `a` and `b`. Throws when `x` is outside 0 to 1, or the fraction does not converge.
double Calculate(double a, double b, double x);

/// ln Γ(x), for positive `x`: good to 1e-10 from 3 up, but only to 1e-5 at 1.
double LogGamma(double x);

} // namespace rummage::IncompleteBetaFunction
