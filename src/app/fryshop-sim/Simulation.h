#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DayReport.h"
#include "RunLabel.h"
#include "SimOptions.h"

namespace fry {

class HeadlessGame;
class MainSave;

// One simulator run: the real game on the headless runtime, a bot of the chosen strategy
// playing the days, and what was asked for written as it goes (the table row by row) or
// at the end (the save, the record, the plot, the recording's end).
class Simulation {
  public:
    explicit Simulation(SimOptions options);
    ~Simulation();

    // Plays every day; `onDay` hears of each one as it ends. Throws std::runtime_error
    // when a file cannot be read or written or the game gets stuck.
    void Run(const std::function<void(const DayReport&)>& onDay = {});

    const std::vector<DayReport>& days() const { return days_; }
    // The end record's JSON text.
    std::string FinalRecord() const;
    // The end record itself (the defaults before a run).
    const MainSave& finalSave() const { return *finalSave_; }
    std::uint64_t frames() const { return frames_; }
    // What made the run (its tables are known once it has started).
    const RunLabel& label() const { return label_; }
    // The name of the table set a run's options choose.
    static std::string TablesName(const SimOptions& options);

    // The contents of a file; throws std::runtime_error naming it when it cannot be read.
    static std::string ReadFile(const std::string& path);
    static void WriteTextFile(const std::string& path, const std::string& text);

  private:
    SimOptions options_;
    std::vector<DayReport> days_;
    std::string finalRecord_;
    std::unique_ptr<MainSave> finalSave_;
    std::uint64_t frames_ = 0;
    RunLabel label_;
};

}  // namespace fry
