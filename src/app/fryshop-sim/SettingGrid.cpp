/*
 * Turns the text of --set options into a grid of table settings. ParseAxis checks one option and
 * splits it into a cell name and its values, and Points combines the axes into every choice of one
 * value from each. Split takes a finished setting apart again, and SetName joins a point's
 * settings into a name. Values stay text throughout, so they appear in names as they were typed.
 */
#include "SettingGrid.h"

#include <algorithm>
#include <stdexcept>

namespace fry {
namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool IsValueChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

[[noreturn]] void Refuse(std::string_view text, const std::string& why) {
    throw std::invalid_argument("--set \"" + std::string(text) + "\": " + why);
}

}  // namespace

SettingGrid::Axis SettingGrid::ParseAxis(std::string_view text) {
    const std::size_t equals = text.find('=');
    // Only the first "=" separates. A second one lands among the values and is refused there.
    if (equals == std::string_view::npos || equals == 0) {
        Refuse(text, "write TABLE.ROW_OR_COLUMN=V1,V2,... (Economy.ResearchPriceBase=10000,8000)");
    }
    Axis axis;
    axis.name = std::string(text.substr(0, equals));
    if (!std::all_of(axis.name.begin(), axis.name.end(), IsNameChar) ||
        axis.name.find('.') == std::string::npos) {
        Refuse(text,
               "\"" + axis.name + "\" is not a cell's name (TABLE.ROW, TABLE.COLUMN or TABLE.ROW.COLUMN)");
    }
    const std::string_view values = text.substr(equals + 1);
    for (std::size_t from = 0;;) {
        // Without a further comma, find gives npos, and the minimum turns that into the end of the
        // text, so the last value is cut like the others.
        const std::size_t comma = std::min(values.find(',', from), values.size());
        const std::string_view value = values.substr(from, comma - from);
        // The empty test catches "A.B=", "A.B=1,,2" and a comma at the end. It also lets the code
        // below read the first character.
        if (value.empty() || !std::all_of(value.begin(), value.end(), IsValueChar)) {
            Refuse(text,
                   "\"" + std::string(value) +
                       "\" is not a plain number (digits, a sign, a point; \",\" separates the values)");
        }
        // "1,000" would be the values 1 and 000: a number does not start with a needless 0.
        const std::string_view digits = value.substr(value.front() == '-' || value.front() == '+' ? 1 : 0);
        // "0" and "0.5" pass, while "000" and "-05" are refused.
        if (digits.size() > 1 && digits[0] == '0' && digits[1] >= '0' && digits[1] <= '9') {
            Refuse(text,
                   "\"" + std::string(value) +
                       "\" starts with a needless 0; \",\" separates the values, so write 1000, not 1,000");
        }
        // Compared as text, so "1" and "1.0" count as two values.
        if (std::find(axis.values.begin(), axis.values.end(), value) != axis.values.end()) {
            Refuse(text, "the value " + std::string(value) + " is given twice");
        }
        axis.values.emplace_back(value);
        if (comma == values.size()) {
            break;
        }
        from = comma + 1;
    }
    return axis;
}

std::vector<SettingGrid::Point> SettingGrid::Points(const std::vector<Axis>& axes) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (axes[i].name == axes[j].name) {
                throw std::invalid_argument("--set " + axes[i].name +
                                            " is given twice: give its values in one");
            }
        }
        count *= std::max<std::size_t>(axes[i].values.size(), 1);
        // Checked after each axis and before a point is built, so a huge grid is refused without
        // allocating it.
        if (count > kMaxPoints) {
            throw std::invalid_argument("the --set grid has more than " + std::to_string(kMaxPoints) +
                                        " points");
        }
    }
    // Starting from one empty point means that no axes give one point without settings. Axes A=1,2
    // and B=3,4 grow to (A=1, B=3), (A=1, B=4), (A=2, B=3), (A=2, B=4).
    std::vector<Point> points(1);
    for (const Axis& axis : axes) {
        std::vector<Point> grown;
        for (const Point& p : points) {
            for (const std::string& v : axis.values) {
                Point q = p;
                q.push_back(axis.name + "=" + v);
                grown.push_back(std::move(q));
            }
        }
        points = std::move(grown);
    }
    return points;
}

std::pair<std::string, std::string> SettingGrid::Split(std::string_view setting) {
    const std::size_t equals = setting.find('=');
    // Text without "=" comes back whole as the name, with an empty value.
    if (equals == std::string_view::npos) {
        return {std::string(setting), ""};
    }
    return {std::string(setting.substr(0, equals)), std::string(setting.substr(equals + 1))};
}

std::string SettingGrid::SetName(const std::string& base, const Point& point) {
    std::string name = base;
    for (const std::string& setting : point) {
        name += (name.empty() ? "" : "+") + setting;
    }
    return name;
}

}  // namespace fry
