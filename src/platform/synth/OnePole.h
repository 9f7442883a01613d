#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fry::synth {

// A one-pole filter: its low pass, or what the low pass takes away.
class OnePole {
  public:
    OnePole(double cutoff, int rate)
        : a_(1.0 - std::exp(-2.0 * std::numbers::pi * std::min(cutoff, rate * 0.45) / rate)) {}
    double Low(double x) { return y_ += a_ * (x - y_); }
    double High(double x) { return x - Low(x); }

  private:
    double a_;
    double y_ = 0.0;
};

}  // namespace fry::synth
