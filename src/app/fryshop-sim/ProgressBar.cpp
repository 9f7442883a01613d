/*
 * Draws progress over itself on one terminal line. Update() is called as work advances and limits
 * its own drawing; Finish() draws the last state whatever the time and moves to the next line.
 * Whether the stream is a terminal is asked once, at construction.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <algorithm>

#include "core/NumberText.h"

namespace fry {

ProgressBar::ProgressBar(std::FILE* out, int total, std::string unit)
    : out_(out), total_(total), unit_(std::move(unit)), terminal_(isatty(fileno(out)) != 0) {}

std::string ProgressBar::Line(int done, int total, const std::string& unit, double seconds, int width) {
    // A total of zero or less counts as complete. For 120 of 365 at width 30 the fraction gives
    // 9.86, cut to 9 filled marks and 21 empty ones.
    const double fraction = total > 0 ? std::clamp(static_cast<double>(done) / total, 0.0, 1.0) : 1.0;
    const int filled = static_cast<int>(fraction * width);
    std::string bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(width - filled), '-') + "] ";
    return bar + std::to_string(done) + "/" + std::to_string(total) + " " + unit + "  " +
           NumberText::Fixed(seconds > 0.0 ? done / seconds : 0.0, 1) + " " + unit + "/s";
}

void ProgressBar::Update(int done, double seconds) {
    // The last item is drawn even within 0.2 seconds of the previous drawing.
    if (!terminal_ || (seconds - lastDrawn_ < 0.2 && done < total_)) {
        return;
    }
    lastDrawn_ = seconds;
    std::fprintf(out_, "\r%s", Line(done, total_, unit_, seconds).c_str());
    std::fflush(out_);
}

void ProgressBar::Finish(int done, double seconds) {
    if (!terminal_) {
        return;
    }
    std::fprintf(out_, "\r%s\n", Line(done, total_, unit_, seconds).c_str());
    std::fflush(out_);
}

}  // namespace fry
