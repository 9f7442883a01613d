#pragma once

#include <cstdio>
#include <string>

namespace fry {

// How far a long job has got: the share done, the rate and the time left. On a terminal a
// bar redrawn in place a few times a second ("[#####-----] 120/365 days  41.2 days/s  6 s
// left"); elsewhere (a log file, a pipe, a cluster's output) a plain line every few seconds
// ("fryshop-sim: 120/1000 runs, 3.2 runs/s, 4 min 35 s left"), so that nothing is redrawn
// over and the log still shows the job is alive.
class ProgressBar {
  public:
    // Seconds between two lines when the stream is not a terminal.
    static constexpr double kLineSeconds = 5.0;

    ProgressBar(std::FILE* out, int total, std::string unit);
    // Draws the bar for `done` of the total after `seconds` since the start, when it is due.
    void Update(int done, double seconds);
    // Ends the bar's line on a terminal.
    void Finish(int done, double seconds);

    static std::string Line(int done, int total, const std::string& unit, double seconds, int width = 30);
    // The plain line of a stream that is not a terminal.
    static std::string PlainLine(int done, int total, const std::string& unit, double seconds);
    // "4 min 35 s", "1 h 2 min", "12 s": the time left at the rate so far, or "" before a
    // first one is done.
    static std::string TimeLeft(int done, int total, double seconds);

  private:
    std::FILE* out_;
    int total_;
    std::string unit_;
    bool terminal_;
    double lastDrawn_ = -1.0;
};

}  // namespace fry
