#pragma once

#include <string>
#include <vector>

namespace fry {

// A line chart of one run as an SVG picture of our own drawing: the gold (left axis,
// logarithmic when it spans more than two orders of magnitude) and the like points
// (right axis) over the days.
class SvgPlot {
  public:
    struct Point {
        double gold = 0.0;
        double likePoint = 0.0;
    };

    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    // The picture's text; `title` is escaped.
    static std::string Render(const std::string& title, const std::vector<Point>& days);
    // Throws std::runtime_error when the file cannot be written.
    static void Write(const std::string& path, const std::string& title, const std::vector<Point>& days);

    // Escapes the XML specials of a text.
    static std::string Escape(const std::string& text);
};

}  // namespace fry
