/*
 * Draws a run's gold and like points as two lines over the days and returns the SVG as one string.
 * Each series gets an axis of its own, and two small helpers turn day indexes and values into
 * picture coordinates that the grid, the labels and the lines share. Elements are appended back to
 * front, since SVG paints later ones over earlier ones. Write renders the same text straight into
 * a file.
 */
#include "SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "PlotAxis.h"

namespace fry {
namespace {

constexpr double kLeft = 90.0;
constexpr double kRight = 80.0;
constexpr double kTop = 50.0;
constexpr double kBottom = 60.0;
constexpr const char* kGoldColour = "#d08a1a";
constexpr const char* kLikeColour = "#c0392b";

std::string Fixed(double v) {
    return PlotAxis::Coordinate(v);
}

}  // namespace

// An apostrophe passes unchanged, so the result fits element content and double-quoted attributes
// but not single-quoted ones.
std::string SvgPlot::Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string SvgPlot::Render(const std::string& title, const std::vector<Point>& days) {
    std::vector<double> gold;
    std::vector<double> like;
    for (const Point& p : days) {
        // Infinite and NaN values are drawn as 0, so that one bad day cannot spoil the axis range
        // or put "nan" into the coordinates.
        gold.push_back(std::isfinite(p.gold) ? p.gold : 0.0);
        like.push_back(std::isfinite(p.likePoint) ? p.likePoint : 0.0);
    }
    // The flag permits a logarithmic scale for the gold; the legend reads goldAxis.log to tell
    // whether it was chosen.
    const PlotAxis goldAxis = PlotAxis::For(gold, true);
    const PlotAxis likeAxis = PlotAxis::For(like, false);
    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    // Spreads the days evenly from the left to the right edge: the plot is 960 - 90 - 80 = 790
    // wide, so the third of five days lies at 90 + 790 * 2 / 4 = 485. A single day stays at the
    // left edge, which also avoids dividing by zero.
    const auto x = [&](std::size_t i) {
        return kLeft + (days.size() <= 1
                            ? 0.0
                            : plotW * static_cast<double>(i) / static_cast<double>(days.size() - 1));
    };
    // SVG's y grows downwards, so the fraction is flipped: 0 lies at the bottom (50 + 430 = 480)
    // and 1 at the top (50).
    const auto y = [&](const PlotAxis& a, double v) { return kTop + plotH * (1.0 - a.Fraction(v)); };

    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
         std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
         std::to_string(kHeight) + "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#fffdf7\"/>\n";
    s += "<text x=\"" + Fixed(kWidth / 2.0) + "\" y=\"30\" text-anchor=\"middle\" font-size=\"18\">" +
         Escape(title) + "</text>\n";
    // Grid and the left (gold) axis.
    for (const double t : goldAxis.Ticks()) {
        const std::string ty = Fixed(y(goldAxis, t));
        s += "<line x1=\"" + Fixed(kLeft) + "\" x2=\"" + Fixed(kLeft + plotW) + "\" y1=\"" + ty + "\" y2=\"" +
             ty + "\" stroke=\"#e4ddd0\"/>\n";
        s += "<text x=\"" + Fixed(kLeft - 8) + "\" y=\"" + ty +
             "\" text-anchor=\"end\" dominant-baseline=\"middle\" fill=\"" + kGoldColour + "\">" +
             PlotAxis::Short(t) + "</text>\n";
    }
    // The right axis gets labels without grid lines, as the lines already drawn belong to the gold
    // ticks.
    for (const double t : likeAxis.Ticks()) {
        s += "<text x=\"" + Fixed(kLeft + plotW + 8) + "\" y=\"" + Fixed(y(likeAxis, t)) +
             "\" dominant-baseline=\"middle\" fill=\"" + kLikeColour + "\">" +
             std::to_string(static_cast<long long>(std::llround(t))) + "</text>\n";
    }
    s += "<rect x=\"" + Fixed(kLeft) + "\" y=\"" + Fixed(kTop) + "\" width=\"" + Fixed(plotW) +
         "\" height=\"" + Fixed(plotH) + "\" fill=\"none\" stroke=\"#7a7265\"/>\n";
    // Day labels along the bottom.
    const std::size_t n = days.size();
    for (int i = 0; i <= 4 && n > 0; ++i) {
        // Integer steps keep the first and the last day labelled: 30 days give indexes 0, 7, 14,
        // 21 and 29, shown as days 1, 8, 15, 22 and 30.
        const std::size_t d = (n - 1) * static_cast<std::size_t>(i) / 4;
        s += "<text x=\"" + Fixed(x(d)) + "\" y=\"" + Fixed(kTop + plotH + 20) +
             "\" text-anchor=\"middle\">" + std::to_string(d + 1) + "</text>\n";
    }
    s += "<text x=\"" + Fixed(kLeft + plotW / 2.0) + "\" y=\"" + Fixed(kHeight - 12.0) +
         "\" text-anchor=\"middle\">day</text>\n";
    const auto line = [&](const std::vector<double>& values, const PlotAxis& a, const char* colour) {
        std::string points;
        for (std::size_t i = 0; i < values.size(); ++i) {
            points += (i ? " " : "") + Fixed(x(i)) + "," + Fixed(y(a, values[i]));
        }
        s += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\" points=\"" +
             points + "\"/>\n";
    };
    line(gold, goldAxis, kGoldColour);
    line(like, likeAxis, kLikeColour);
    // Legend.
    s += "<text x=\"" + Fixed(kLeft + 10) + "\" y=\"" + Fixed(kTop + 18) + "\" fill=\"" + kGoldColour +
         "\">gold" + std::string(goldAxis.log ? " (log scale)" : "") + "</text>\n";
    s += "<text x=\"" + Fixed(kLeft + 10) + "\" y=\"" + Fixed(kTop + 36) + "\" fill=\"" + kLikeColour +
         "\">like points</text>\n";
    s += "</svg>\n";
    return s;
}

void SvgPlot::Write(const std::string& path, const std::string& title, const std::vector<Point>& days) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Render(title, days);
    // Flushing first brings buffered write errors into the stream's state. A failed open is caught
    // by the same test, since output to a failed stream does nothing.
    out.flush();
    if (!out) {
        throw std::runtime_error("cannot write the plot " + path);
    }
}

}  // namespace fry
