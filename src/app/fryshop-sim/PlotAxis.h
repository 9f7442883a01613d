#pragma once

#include <string>
#include <vector>

namespace fry {

// A scale from values to a plot's height, shared by the simulator's pictures: linear over 0
// and every value with a little room, or logarithmic in whole powers of ten when it may be
// and the values, all above 0, span more than two of them.
class PlotAxis {
  public:
    double low = 0.0;
    double high = 1.0;
    bool log = false;

    static PlotAxis For(const std::vector<double>& values, bool allowLog);

    // 0 at the bottom, 1 at the top; values outside the axis are held at its ends.
    double Fraction(double v) const;
    // Powers of ten on a logarithmic axis, round steps (1, 2 or 5 times a power of ten) of
    // about a fifth of a linear one.
    std::vector<double> Ticks() const;

    // 1,500 as "1.5k", 2,000,000 as "2M": thousands, millions, billions and trillions, then
    // powers of ten.
    static std::string Short(double v);
    // A coordinate with one decimal.
    static std::string Coordinate(double v);
};

}  // namespace fry
