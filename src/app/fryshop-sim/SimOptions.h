#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Strategy.h"

namespace fry {

// What one run of the simulator is asked to do. Empty paths mean "not wanted".
struct SimOptions {
    int days = 30;
    std::uint64_t seed = 1;
    Strategy strategy{Strategy::Kind::Fryer};
    // A real save file to start from (none: a first run).
    std::string startFile;
    // Where to write the end state as a real save file.
    std::string saveFile;
    // One row per day.
    std::string csvFile;
    // Gold and like points over the days.
    std::string plotFile;
    // Where to write the end record's JSON text.
    std::string recordJsonFile;
    // Where to record the bot's run, for a replay.
    std::string recordFile;
    // A recording to play back instead of a bot's days.
    std::string replayFile;
    // Play a recording back although another build made it or it ran with other tables.
    bool acceptMismatch = false;
    // The balance tables to play with (a folder of the tables of content/csvSheet); none:
    // the content's own. The name of the set goes into the run's table: none gives
    // "shipped" for the content's own tables, else the folder's name, followed by the
    // settings (Simulation::TablesName).
    std::string tablesDir;
    std::string tablesName;
    // Cells of those tables changed for the run, in memory: "Economy.ResearchPriceBase=8000".
    std::vector<std::string> settings;
    // Add the run's rows to the table file after those already there, without a header:
    // a grid of settings played as several runs writes them into one table.
    bool appendCsv = false;
    bool progress = true;
    // Run the view-only work too (the game plays the same; only slower).
    bool showView = false;
};

}  // namespace fry
