#include "SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "core/NumberText.h"

namespace fry {
namespace {

constexpr double kLeft = 90.0;
constexpr double kRight = 80.0;
constexpr double kTop = 50.0;
constexpr double kBottom = 60.0;
constexpr const char* kGoldColour = "#d08a1a";
constexpr const char* kLikeColour = "#c0392b";

std::string Fixed(double v) {
    return NumberText::Fixed(v, 1);
}

// 1,500 as "1.5k", 2,000,000 as "2M": thousands, millions, billions and trillions, then
// powers of ten.
std::string Short(double v) {
    static constexpr struct {
        double size;
        const char* suffix;
    } kUnits[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "k"}};
    if (std::fabs(v) >= 1e15) {
        return NumberText::Scientific(v, 0);
    }
    for (const auto& u : kUnits) {
        if (std::fabs(v) >= u.size) {
            return NumberText::General(v / u.size, 4) + u.suffix;
        }
    }
    return NumberText::General(v, 4);
}

// A scale from values to the plot's height.
struct Axis {
    double low = 0.0;
    double high = 1.0;
    bool log = false;

    static Axis For(const std::vector<double>& values, bool allowLog) {
        Axis a;
        double lo = values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
        double hi = values.empty() ? 1.0 : *std::max_element(values.begin(), values.end());
        if (allowLog && lo > 0.0 && hi / lo > 100.0) {
            a.log = true;
            a.low = std::floor(std::log10(lo));
            a.high = std::ceil(std::log10(hi));
        } else {
            lo = std::min(lo, 0.0);
            if (hi <= lo) {
                hi = lo + 1.0;
            }
            a.low = lo;
            a.high = hi * 1.05;
        }
        if (a.high <= a.low) {
            a.high = a.low + 1.0;
        }
        return a;
    }

    // 0 at the bottom, 1 at the top.
    double Fraction(double v) const {
        const double x = log ? std::log10(std::max(v, 1e-9)) : v;
        return std::clamp((x - low) / (high - low), 0.0, 1.0);
    }

    std::vector<double> Ticks() const {
        std::vector<double> ticks;
        if (log) {
            for (double e = low; e <= high; e += 1.0) {
                ticks.push_back(std::pow(10.0, e));
            }
            return ticks;
        }
        for (int i = 0; i <= 4; ++i) {
            ticks.push_back(low + (high - low) * i / 4.0);
        }
        return ticks;
    }
};

}  // namespace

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
        gold.push_back(std::isfinite(p.gold) ? p.gold : 0.0);
        like.push_back(std::isfinite(p.likePoint) ? p.likePoint : 0.0);
    }
    const Axis goldAxis = Axis::For(gold, true);
    const Axis likeAxis = Axis::For(like, false);
    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    const auto x = [&](std::size_t i) {
        return kLeft + (days.size() <= 1
                            ? 0.0
                            : plotW * static_cast<double>(i) / static_cast<double>(days.size() - 1));
    };
    const auto y = [&](const Axis& a, double v) { return kTop + plotH * (1.0 - a.Fraction(v)); };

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
             "\" text-anchor=\"end\" dominant-baseline=\"middle\" fill=\"" + kGoldColour + "\">" + Short(t) +
             "</text>\n";
    }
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
        const std::size_t d = (n - 1) * static_cast<std::size_t>(i) / 4;
        s += "<text x=\"" + Fixed(x(d)) + "\" y=\"" + Fixed(kTop + plotH + 20) +
             "\" text-anchor=\"middle\">" + std::to_string(d + 1) + "</text>\n";
    }
    s += "<text x=\"" + Fixed(kLeft + plotW / 2.0) + "\" y=\"" + Fixed(kHeight - 12.0) +
         "\" text-anchor=\"middle\">day</text>\n";
    const auto line = [&](const std::vector<double>& values, const Axis& a, const char* colour) {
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
    out.flush();
    if (!out) {
        throw std::runtime_error("cannot write the plot " + path);
    }
}

}  // namespace fry
