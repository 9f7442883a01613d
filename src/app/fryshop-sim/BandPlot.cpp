/*
 * Builds an SVG picture as one string, element by element, so what is appended later is painted
 * over what came before. A first pass over the series finds the number of days and gathers the
 * values that set the two vertical axes. Both panels then go through the same drawing lambda and
 * share one day-to-x mapping, which keeps a given day at the same place in each.
 */
#include "BandPlot.h"

#include <algorithm>
#include <cmath>

#include "PlotAxis.h"
#include "SvgPlot.h"

namespace fry {
namespace {

constexpr double kLeft = 90.0;
constexpr double kRight = 30.0;
constexpr double kTop = 90.0;
constexpr double kGap = 40.0;
constexpr double kBottom = 60.0;
constexpr const char* kInk = "#5a5246";
constexpr const char* kGrid = "#e4ddd0";
constexpr const char* kColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728",
                                    "#9467bd", "#8c564b", "#e377c2", "#7f7f7f"};

std::string At(double v) {
    return PlotAxis::Coordinate(v);
}

// A NaN or infinity counts as 0. The axis ranges and the plotted points both go through here, so
// one bad value neither spoils the scale nor puts an unreadable coordinate into the SVG.
double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// One panel of the picture: a value of every series over the days, in a box of its own.
struct Panel {
    double top = 0.0;
    double height = 0.0;
    PlotAxis axis;

    // SVG y grows downwards, so the axis fraction is flipped: with top 90 and height 285, a
    // fraction of 0.25 lands at 90 + 285 * 0.75 = 303.75.
    double Y(double v) const { return top + height * (1.0 - axis.Fraction(Finite(v))); }
};

}  // namespace

const char* BandPlot::Colour(std::size_t n) {
    // The palette has eight colours and wraps, so series 8 looks like series 0.
    return kColours[n % std::size(kColours)];
}

std::string BandPlot::Render(const std::string& title, const std::vector<Series>& series,
                             const std::string& note) {
    std::size_t days = 0;
    std::vector<double> gold;
    std::vector<double> like;
    for (const Series& s : series) {
        // The longest gold series sets the day scale of both panels; a shorter one ends before the
        // right edge.
        days = std::max(days, s.gold.size());
        for (const Band& b : s.gold) {
            gold.insert(gold.end(), {Finite(b.low), Finite(b.median), Finite(b.high)});
        }
        for (const Band& b : s.likePoint) {
            like.insert(like.end(), {Finite(b.low), Finite(b.median), Finite(b.high)});
        }
    }
    const double plotW = kWidth - kLeft - kRight;
    // With the sizes above this gives 285 per panel: gold spans y 90 to 375 and like points 415 to
    // 700.
    const double panelH = (kHeight - kTop - kBottom - kGap) / 2.0;
    const Panel goldPanel{kTop, panelH, PlotAxis::For(gold, true)};
    const Panel likePanel{kTop + panelH + kGap, panelH, PlotAxis::For(like, false)};
    const auto x = [&](std::size_t day) {
        // The first day sits on the left edge and the last on the right: of 31 days, index 15 is
        // at 90 + 840 * 15 / 30 = 510. With one day or none the division is skipped, as days - 1
        // would be zero or wrap round.
        return kLeft + (days <= 1 ? 0.0 : plotW * static_cast<double>(day) / static_cast<double>(days - 1));
    };

    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
         std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
         std::to_string(kHeight) + "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#fffdf7\"/>\n";
    s += "<text x=\"" + At(kWidth / 2.0) + "\" y=\"28\" text-anchor=\"middle\" font-size=\"18\">" +
         SvgPlot::Escape(title) + "</text>\n";
    // The legend: a short line of each series' colour before its name, in one row.
    double legendX = kLeft;
    for (std::size_t i = 0; i < series.size(); ++i) {
        s += "<line x1=\"" + At(legendX) + "\" x2=\"" + At(legendX + 22) +
             "\" y1=\"56\" y2=\"56\" stroke=\"" + Colour(i) + "\" stroke-width=\"3\"/>\n";
        s += "<text x=\"" + At(legendX + 28) + "\" y=\"56\" dominant-baseline=\"middle\" fill=\"" + kInk +
             "\">" + SvgPlot::Escape(series[i].label) + "</text>\n";
        // The label's width is only estimated, at 7.5 per byte, plus 28 for the line before it and
        // 20 of space after. A 10-byte label moves the next entry by 123; UTF-8 letters of several
        // bytes get extra room.
        legendX += 48.0 + 7.5 * static_cast<double>(series[i].label.size());
    }
    s += "<text x=\"" + At(kLeft + plotW) + "\" y=\"76\" text-anchor=\"end\" fill=\"" + kInk +
         "\">line: median over the seeds; band: 10th to 90th percentile</text>\n";

    // Grid lines go first and the frame last, so the bands cover the grid and the frame stays
    // visible over both.
    const auto panel = [&](const Panel& p, const std::string& name, auto value) {
        for (const double t : p.axis.Ticks()) {
            const std::string ty = At(p.Y(t));
            s += "<line x1=\"" + At(kLeft) + "\" x2=\"" + At(kLeft + plotW) + "\" y1=\"" + ty + "\" y2=\"" +
                 ty + "\" stroke=\"" + kGrid + "\"/>\n";
            s += "<text x=\"" + At(kLeft - 8) + "\" y=\"" + ty +
                 "\" text-anchor=\"end\" dominant-baseline=\"middle\" fill=\"" + kInk + "\">" +
                 PlotAxis::Short(t) + "</text>\n";
        }
        for (std::size_t i = 0; i < series.size(); ++i) {
            const std::vector<Band>& bands = value(series[i]);
            // The index still advances for a series without data, so the others keep the colours
            // shown in the legend.
            if (bands.empty()) {
                continue;
            }
            std::string band;
            std::string median;
            for (std::size_t d = 0; d < bands.size(); ++d) {
                band += (d ? " " : "") + At(x(d)) + "," + At(p.Y(bands[d].high));
                median += (d ? " " : "") + At(x(d)) + "," + At(p.Y(bands[d].median));
            }
            // The outline has run along the highs from left to right; going back along the lows
            // closes it without crossing itself. For two days the order is high 0, high 1, low 1,
            // low 0. The test comes before the decrement, so the unsigned index stops after 0.
            for (std::size_t d = bands.size(); d-- > 0;) {
                band += " " + At(x(d)) + "," + At(p.Y(bands[d].low));
            }
            s += "<polygon fill=\"" + std::string(Colour(i)) +
                 "\" fill-opacity=\"0.18\" stroke=\"none\" points=\"" + band + "\"/>\n";
            s += "<polyline fill=\"none\" stroke=\"" + std::string(Colour(i)) +
                 "\" stroke-width=\"2\" points=\"" + median + "\"/>\n";
        }
        s += "<rect x=\"" + At(kLeft) + "\" y=\"" + At(p.top) + "\" width=\"" + At(plotW) + "\" height=\"" +
             At(p.height) + "\" fill=\"none\" stroke=\"#7a7265\"/>\n";
        s += "<text x=\"" + At(kLeft + 10) + "\" y=\"" + At(p.top + 18) + "\" fill=\"" + kInk + "\">" + name +
             (p.axis.log ? " (log scale)" : "") + "</text>\n";
    };
    // The explicit return type makes the lambda hand back a reference; without it each series'
    // vector would be copied.
    panel(goldPanel, "gold", [](const Series& v) -> const std::vector<Band>& { return v.gold; });
    panel(likePanel, "like points", [](const Series& v) -> const std::vector<Band>& { return v.likePoint; });

    const double bottom = likePanel.top + likePanel.height;
    for (int i = 0; i <= 4 && days > 0; ++i) {
        // Five labels at the quarters, rounded down to whole days: 30 days give the indexes 0, 7,
        // 14, 21 and 29, shown as 1, 8, 15, 22 and 30.
        const std::size_t d = (days - 1) * static_cast<std::size_t>(i) / 4;
        s += "<text x=\"" + At(x(d)) + "\" y=\"" + At(bottom + 20) + "\" text-anchor=\"middle\">" +
             std::to_string(d + 1) + "</text>\n";
    }
    s += "<text x=\"" + At(kLeft + plotW / 2.0) + "\" y=\"" + At(kHeight - 12.0) +
         "\" text-anchor=\"middle\">day</text>\n";
    if (!note.empty()) {
        s += "<text x=\"10\" y=\"" + At(kHeight - 6.0) + "\" font-size=\"10\" fill=\"" + kInk + "\">" +
             SvgPlot::Escape(note) + "</text>\n";
    }
    s += "</svg>\n";
    return s;
}

}  // namespace fry
