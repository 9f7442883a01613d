/*
 * Builds an SVG picture as one string, from top to bottom: title, legend, stacked panels, day
 * labels and a foot note. The legend is laid out first, because its number of rows decides where
 * the panels start and how tall the picture is. All panels share one day scale, while each gets a
 * value axis of its own from PlotAxis. A series' index picks its colour, dash pattern and width
 * both in the legend and in every panel, so the labels and each panel's series must be in the same
 * order.
 */
#include "BandPlot.h"

#include <algorithm>
#include <cmath>

#include "PlotAxis.h"
#include "SvgPlot.h"

namespace fry {
namespace {

// Margins around the panels in SVG units. The top one isn't constant, since it depends on the rows
// of the legend.
constexpr double kLeft = 90.0;
constexpr double kRight = 30.0;
constexpr double kGap = 46.0;
constexpr double kBottom = 60.0;
constexpr double kLegendRow = 22.0;
constexpr const char* kInk = "#5a5246";
constexpr const char* kGrid = "#e4ddd0";
constexpr const char* kColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728",
                                    "#9467bd", "#8c564b", "#e377c2", "#7f7f7f"};
// The first series solid; each later one a pattern of its own, narrower, drawn over it.
constexpr const char* kDashes[] = {"", "9,5", "3,4", "12,4,3,4", "6,3", "2,7"};

std::string At(double v) {
    return PlotAxis::Coordinate(v);
}

// NaN and infinities are drawn as 0, so they neither stretch the axis nor end up as unreadable
// coordinates in the SVG.
double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// 3.2 for the first series, 2.75 for the second, and 1.4 from the fifth on.
double Width(std::size_t n) {
    return std::max(1.4, 3.2 - 0.45 * static_cast<double>(n));
}

}  // namespace

// Wraps after 8 colours, while Dashes wraps after 6 patterns: series 8 has the first colour again
// but the third pattern, and the pair repeats only after 24 series.
const char* BandPlot::Colour(std::size_t n) {
    return kColours[n % std::size(kColours)];
}

const char* BandPlot::Dashes(std::size_t n) {
    return kDashes[n % std::size(kDashes)];
}

std::string BandPlot::Render(const std::string& title, const std::vector<std::string>& labels,
                             const std::vector<Panel>& panels, const std::string& note) {
    // The longest series of any panel sets the day scale, so a shorter one ends before the right
    // edge.
    std::size_t days = 0;
    for (const Panel& p : panels) {
        for (const auto& bands : p.series) {
            days = std::max(days, bands.size());
        }
    }
    // The legend wraps its entries into rows of the picture's width.
    const double plotW = kWidth - kLeft - kRight;
    std::vector<std::pair<double, double>> legendAt;
    double legendX = kLeft;
    double legendY = 56.0;
    for (const std::string& label : labels) {
        // Estimated width: 48 for the line sample and spacing plus 7.5 per byte of the label, so
        // "base" takes 78.
        const double w = 48.0 + 7.5 * static_cast<double>(label.size());
        // The first test keeps an entry wider than a whole row where it is; wrapping it would only
        // leave an empty row.
        if (legendX > kLeft && legendX + w > kLeft + plotW) {
            legendX = kLeft;
            legendY += kLegendRow;
        }
        legendAt.emplace_back(legendX, legendY);
        legendX += w;
    }
    const double top = legendY + 40.0;
    // The last panel has no gap under it, hence the subtraction. One legend row gives a top of 96,
    // and two panels then make 96 + 2 * 296 - 46 + 60 = 702.
    const double height = top + static_cast<double>(panels.size()) * (kPanelHeight + kGap) - kGap + kBottom;
    // The first day lies on the left edge at 90 and the last on the right edge at 930; of 31 days,
    // index 15 lands at 510. A single day stays at the left edge, which avoids dividing by zero.
    const auto x = [&](std::size_t day) {
        return kLeft + (days <= 1 ? 0.0 : plotW * static_cast<double>(day) / static_cast<double>(days - 1));
    };

    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
         At(height) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " + At(height) +
         "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#fffdf7\"/>\n";
    s += "<text x=\"" + At(kWidth / 2.0) + "\" y=\"28\" text-anchor=\"middle\" font-size=\"18\">" +
         SvgPlot::Escape(title) + "</text>\n";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto [lx, ly] = legendAt[i];
        const std::string dashes = Dashes(i);
        s += "<line x1=\"" + At(lx) + "\" x2=\"" + At(lx + 22) + "\" y1=\"" + At(ly) + "\" y2=\"" + At(ly) +
             "\" stroke=\"" + Colour(i) + "\" stroke-width=\"" + At(Width(i)) + "\"" +
             (dashes.empty() ? "" : " stroke-dasharray=\"" + dashes + "\"") + "/>\n";
        s += "<text x=\"" + At(lx + 28) + "\" y=\"" + At(ly) + "\" dominant-baseline=\"middle\" fill=\"" +
             kInk + "\">" + SvgPlot::Escape(labels[i]) + "</text>\n";
    }
    s += "<text x=\"" + At(kLeft + plotW) + "\" y=\"" + At(top - 14.0) + "\" text-anchor=\"end\" fill=\"" +
         kInk + "\">line: median over the seeds; band: 10th to 90th percentile</text>\n";

    double panelTop = top;
    for (const Panel& p : panels) {
        // All three figures of every series go into the axis, so the bands fit as well as the
        // lines.
        std::vector<double> values;
        for (const auto& bands : p.series) {
            for (const Band& b : bands) {
                values.insert(values.end(), {Finite(b.low), Finite(b.median), Finite(b.high)});
            }
        }
        const PlotAxis axis = PlotAxis::For(values, p.amounts);
        // SVG's y grows downwards, so the fraction is turned over: 0.25 in a panel starting at 96
        // gives 96 + 250 * 0.75 = 283.5. It reads `panelTop` by reference, which therefore moves
        // on only at the end of the loop.
        const auto y = [&](double v) { return panelTop + kPanelHeight * (1.0 - axis.Fraction(Finite(v))); };
        for (const double t : axis.Ticks()) {
            const std::string ty = At(y(t));
            // In a panel of differences the line at 0 is darker, as it stands for the baseline.
            s += "<line x1=\"" + At(kLeft) + "\" x2=\"" + At(kLeft + plotW) + "\" y1=\"" + ty + "\" y2=\"" +
                 ty + "\" stroke=\"" + (t == 0.0 && !p.amounts ? "#b5ab9a" : kGrid) + "\"/>\n";
            s += "<text x=\"" + At(kLeft - 8) + "\" y=\"" + ty +
                 "\" text-anchor=\"end\" dominant-baseline=\"middle\" fill=\"" + kInk + "\">" +
                 (t > 0.0 && !p.amounts ? "+" : "") + PlotAxis::Short(t) + SvgPlot::Escape(p.unit) +
                 "</text>\n";
        }
        // Every band first, then every line over them, so no band hides a line.
        for (std::size_t i = 0; i < p.series.size(); ++i) {
            const std::vector<Band>& bands = p.series[i];
            if (bands.empty()) {
                continue;
            }
            // The outline runs along the high values to the last day and back along the low ones;
            // two days give high 1, high 2, low 2, low 1.
            std::string band;
            for (std::size_t d = 0; d < bands.size(); ++d) {
                band += (d ? " " : "") + At(x(d)) + "," + At(y(bands[d].high));
            }
            // Testing before decrementing lets the unsigned index reach 0 without wrapping round.
            for (std::size_t d = bands.size(); d-- > 0;) {
                band += " " + At(x(d)) + "," + At(y(bands[d].low));
            }
            s += "<polygon fill=\"" + std::string(Colour(i)) +
                 "\" fill-opacity=\"0.16\" stroke=\"none\" points=\"" + band + "\"/>\n";
        }
        for (std::size_t i = 0; i < p.series.size(); ++i) {
            const std::vector<Band>& bands = p.series[i];
            if (bands.empty()) {
                continue;
            }
            std::string median;
            for (std::size_t d = 0; d < bands.size(); ++d) {
                median += (d ? " " : "") + At(x(d)) + "," + At(y(bands[d].median));
            }
            const std::string dashes = Dashes(i);
            s += "<polyline fill=\"none\" stroke=\"" + std::string(Colour(i)) + "\" stroke-width=\"" +
                 At(Width(i)) + "\"" + (dashes.empty() ? "" : " stroke-dasharray=\"" + dashes + "\"") +
                 " points=\"" + median + "\"/>\n";
        }
        s += "<rect x=\"" + At(kLeft) + "\" y=\"" + At(panelTop) + "\" width=\"" + At(plotW) +
             "\" height=\"" + At(kPanelHeight) + "\" fill=\"none\" stroke=\"#7a7265\"/>\n";
        s += "<text x=\"" + At(kLeft + 10) + "\" y=\"" + At(panelTop + 18) + "\" fill=\"" + kInk + "\">" +
             SvgPlot::Escape(p.name) + (axis.log ? " (log scale)" : "") + "</text>\n";
        panelTop += kPanelHeight + kGap;
    }

    // The loop has added one gap too many after the last panel.
    const double bottom = panelTop - kGap;
    // Five labels at quarters of the range, rounded down: 31 days give 1, 8, 16, 23 and 31. The
    // test on `days` keeps `days - 1` from wrapping when there is no data.
    for (int i = 0; i <= 4 && days > 0; ++i) {
        const std::size_t d = (days - 1) * static_cast<std::size_t>(i) / 4;
        s += "<text x=\"" + At(x(d)) + "\" y=\"" + At(bottom + 20) + "\" text-anchor=\"middle\">" +
             std::to_string(d + 1) + "</text>\n";
    }
    s += "<text x=\"" + At(kLeft + plotW / 2.0) + "\" y=\"" + At(height - 22.0) +
         "\" text-anchor=\"middle\">day</text>\n";
    if (!note.empty()) {
        s += "<text x=\"10\" y=\"" + At(height - 6.0) + "\" font-size=\"10\" fill=\"" + kInk + "\">" +
             SvgPlot::Escape(note) + "</text>\n";
    }
    s += "</svg>\n";
    return s;
}

}  // namespace fry
