#pragma once

#include <string>
#include <vector>

namespace fry {

// The picture of a sweep, drawn as SVG of our own: for each series (a table set and a
// strategy) the median over the seeds as a line and the band from the 10th to the 90th
// percentile shaded in the same colour, day by day; gold above (logarithmic when it spans
// more than two orders of magnitude), like points below, and a legend of the series.
class BandPlot {
  public:
    struct Band {
        double low = 0.0;
        double median = 0.0;
        double high = 0.0;
    };
    struct Series {
        std::string label;
        // One per day.
        std::vector<Band> gold;
        std::vector<Band> likePoint;
    };

    static constexpr int kWidth = 960;
    static constexpr int kHeight = 760;

    // The picture's text; `note` is a small line at the foot (what made the runs). The
    // texts are escaped.
    static std::string Render(const std::string& title, const std::vector<Series>& series,
                              const std::string& note = {});
    // The colour of the n-th series.
    static const char* Colour(std::size_t n);
};

}  // namespace fry
