/*
 * Filters a signal one sample at a time around a centre frequency; Tune sets the coefficients, Run
 * applies them and remembers two past inputs and outputs, which a later Tune keeps.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fry::synth {

// A band-pass biquad with its peak at 0 dB.
class BandPass {
  public:
    BandPass(double centre, double q, int rate) { Tune(centre, q, rate); }
    void Tune(double centre, double q, int rate) {
        // The centre is capped below half the rate: at 48000 it stops at 21600.
        const double w = 2.0 * std::numbers::pi * std::min(centre, rate * 0.45) / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double Run(double x) {
        const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace fry::synth
