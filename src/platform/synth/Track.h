#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace fry::synth {

// The clip being made. In a looping clip whatever runs past the end continues from the
// start, so every sound that crosses the loop point is whole on both sides of it.
class Track {
  public:
    Track(double seconds, int sampleRate, bool loops)
        : s(static_cast<std::size_t>(std::max(1L, std::lround(seconds * sampleRate)))),
          rate(sampleRate),
          circular(loops) {}

    void Add(long i, double v) {
        const long n = static_cast<long>(s.size());
        if (circular) {
            i = ((i % n) + n) % n;
        } else if (i < 0 || i >= n) {
            return;
        }
        s[static_cast<std::size_t>(i)] += v;
    }
    long Index(double t) const { return std::lround(t * rate); }
    double nyquist() const { return rate * 0.5; }

    std::vector<double> s;
    int rate;
    bool circular;
};

}  // namespace fry::synth
