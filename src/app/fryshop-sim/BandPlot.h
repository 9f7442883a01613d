#pragma once

#include <string>
#include <vector>

namespace fry {

// The picture of a sweep, drawn as SVG of our own: one panel per figure, and for each series
// (a table set and a strategy) the median over the seeds as a line and the band from the
// 10th to the 90th percentile shaded in the same colour, day by day, with a legend of the
// series. A panel of amounts is logarithmic when its values span more than two orders of
// magnitude; a panel of differences against the baseline is always linear, around 0. Each
// series draws its line in a pattern of its own over the ones before it (the first solid
// and widest), so that series that coincide all show.
class BandPlot {
  public:
    struct Band {
        double low = 0.0;
        double median = 0.0;
        double high = 0.0;
    };
    struct Panel {
        std::string name;
        // May be logarithmic.
        bool amounts = true;
        // Tick labels end with this ("%").
        std::string unit;
        // One list of days per series, in the legend's order; an empty list draws nothing
        // for that series (the baseline in a panel of differences).
        std::vector<std::vector<Band>> series;
    };

    static constexpr int kWidth = 960;
    static constexpr int kPanelHeight = 250;

    // The picture's text; `note` is a small line at the foot (what made the runs). The
    // texts are escaped.
    static std::string Render(const std::string& title, const std::vector<std::string>& labels,
                              const std::vector<Panel>& panels, const std::string& note = {});
    // The colour and the line pattern ("" solid, else an SVG dash array) of the n-th series.
    static const char* Colour(std::size_t n);
    static const char* Dashes(std::size_t n);
};

}  // namespace fry
