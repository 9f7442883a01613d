/*
 * Builds a plot's vertical scale from its values, then maps values to heights and lists tick
 * positions on it. For picks the kind of scale and its two ends, and Fraction and Ticks work from
 * those. On a logarithmic axis the ends are exponents of ten, not values.
 */
#include "PlotAxis.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace fry {

PlotAxis PlotAxis::For(const std::vector<double>& values, bool allowLog) {
    PlotAxis a;
    double lo = values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
    double hi = values.empty() ? 1.0 : *std::max_element(values.begin(), values.end());
    // With 5 and 2000 the ratio is 400, so the ends become the exponents 0 and 4. A lowest value
    // of 0 or less has no logarithm and goes to the linear branch.
    if (allowLog && lo > 0.0 && hi / lo > 100.0) {
        a.log = true;
        a.low = std::floor(std::log10(lo));
        a.high = std::ceil(std::log10(hi));
    } else {
        // From 0 or the lowest value below it to the highest, or to 0 above them all, with
        // a little room beyond the values.
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
        if (hi <= lo) {
            hi = lo + 1.0;
        }
        const double room = 0.05 * (hi - lo);
        a.low = lo < 0.0 ? lo - room : lo;
        a.high = hi + room;
    }
    if (a.high <= a.low) {
        a.high = a.low + 1.0;
    }
    return a;
}

double PlotAxis::Fraction(double v) const {
    // The floor of 1e-9 keeps the logarithm defined for 0 and negative values.
    const double x = log ? std::log10(std::max(v, 1e-9)) : v;
    return std::clamp((x - low) / (high - low), 0.0, 1.0);
}

std::vector<double> PlotAxis::Ticks() const {
    std::vector<double> ticks;
    if (log) {
        for (double e = low; e <= high; e += 1.0) {
            ticks.push_back(std::pow(10.0, e));
        }
        return ticks;
    }
    // Round steps (1, 2 or 5 times a power of ten) of about a fifth of the axis.
    const double rough = (high - low) / 5.0;
    // For an axis from 0 to 105, rough is 21 and power is 10; 10 and 20 fall short, so the step is
    // 50.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10.0 * power;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    }
    // The small allowance keeps a top tick that rounding has pushed just past the end.
    for (double t = std::ceil(low / step) * step; t <= high + step * 1e-9; t += step) {
        ticks.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t);
    }
    return ticks;
}

std::string PlotAxis::Short(double v) {
    static constexpr struct {
        double size;
        const char* suffix;
    } kUnits[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "k"}};
    if (std::fabs(v) >= 1e15) {
        return NumberText::Scientific(v, 0);
    }
    for (const auto& u : kUnits) {
        if (std::fabs(v) >= u.size) {
            return NumberText::General(v / u.size, 4) + u.suffix;
        }
    }
    return NumberText::General(v, 4);
}

std::string PlotAxis::Coordinate(double v) {
    return NumberText::Fixed(v, 1);
}

}  // namespace fry
