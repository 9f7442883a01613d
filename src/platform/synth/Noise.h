#pragma once

#include <cstdint>

namespace fry::synth {

// A fixed-seed white noise in -1..1 (xorshift32), the same on every machine.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
    float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

  private:
    std::uint32_t state_;
};

}  // namespace fry::synth
