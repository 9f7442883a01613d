/*
 * Reports a long job's progress to a stream in one of two forms, chosen once in the constructor by
 * whether the stream is a terminal. Update gets the running count and the elapsed seconds and
 * decides from the time of the last output whether to write; Finish then closes the bar's line.
 * The static functions build the text and keep no state.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace fry {
namespace {

// Seconds between two redraws on a terminal.
constexpr double kRedrawSeconds = 0.2;

double Rate(int done, double seconds) {
    return seconds > 0.0 ? done / seconds : 0.0;
}

}  // namespace

ProgressBar::ProgressBar(std::FILE* out, int total, std::string unit)
    : out_(out), total_(total), unit_(std::move(unit)), terminal_(isatty(fileno(out)) != 0) {}

std::string ProgressBar::TimeLeft(int done, int total, double seconds) {
    if (done <= 0 || seconds <= 0.0 || done >= total) {
        return "";
    }
    const double left = seconds / done * (total - done);
    // Rounding up before the split turns 59.5 seconds into "1 min 0 s" and not "60 s".
    const auto whole = static_cast<long long>(std::ceil(left));
    if (whole < 60) {
        return std::to_string(whole) + " s";
    }
    if (whole < 3600) {
        return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
    }
    return std::to_string(whole / 3600) + " h " + std::to_string(whole % 3600 / 60) + " min";
}

std::string ProgressBar::Line(int done, int total, const std::string& unit, double seconds, int width) {
    // A total of 0 counts as finished, which avoids a division by it. The clamp keeps both string
    // lengths below from going negative; 120 of 365 at width 30 fills 9 places.
    const double fraction = total > 0 ? std::clamp(static_cast<double>(done) / total, 0.0, 1.0) : 1.0;
    const int filled = static_cast<int>(fraction * width);
    std::string bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(width - filled), '-') + "] ";
    const std::string left = TimeLeft(done, total, seconds);
    return bar + std::to_string(done) + "/" + std::to_string(total) + " " + unit + "  " +
           NumberText::Fixed(Rate(done, seconds), 1) + " " + unit + "/s" +
           (left.empty() ? "" : "  " + left + " left");
}

std::string ProgressBar::PlainLine(int done, int total, const std::string& unit, double seconds) {
    const std::string left = TimeLeft(done, total, seconds);
    return "fryshop-sim: " + std::to_string(done) + "/" + std::to_string(total) + " " + unit + ", " +
           NumberText::Fixed(Rate(done, seconds), 1) + " " + unit + "/s" +
           (left.empty() ? "" : ", " + left + " left");
}

void ProgressBar::Update(int done, double seconds) {
    if (terminal_) {
        // The last count is drawn however recent the previous drawing was. Since lastDrawn_ starts
        // at -1, a first call at 0 seconds is drawn too.
        if (seconds - lastDrawn_ < kRedrawSeconds && done < total_) {
            return;
        }
        lastDrawn_ = seconds;
        // The line is cleared to its end: a shorter one leaves nothing of the last.
        std::fprintf(out_, "\r%s\x1b[K", Line(done, total_, unit_, seconds).c_str());
        std::fflush(out_);
        return;
    }
    // The first line comes after the first interval: a short job writes none.
    if (lastDrawn_ < 0.0) {
        lastDrawn_ = 0.0;
    }
    if (seconds - lastDrawn_ < kLineSeconds || done >= total_) {
        return;
    }
    lastDrawn_ = seconds;
    std::fprintf(out_, "%s\n", PlainLine(done, total_, unit_, seconds).c_str());
    std::fflush(out_);
}

void ProgressBar::Finish(int done, double seconds) {
    if (!terminal_) {
        return;
    }
    // Drawn whatever the interval says, and ended with a newline so that later output starts on a
    // line of its own.
    std::fprintf(out_, "\r%s\x1b[K\n", Line(done, total_, unit_, seconds).c_str());
    std::fflush(out_);
}

}  // namespace fry
