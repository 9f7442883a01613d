/*
 * Turns the command line into one of three jobs: a parallel sweep, the replay of a recorded run,
 * or bot runs over a grid of table settings. Parsing and the checks between options come first, so
 * a contradictory request ends before stale files are cleared or a game starts. Then the content
 * folder is opened, the table folder is chosen and the tables are loaded, in that order, because
 * both replay and bot runs depend on them. Results go to stdout, while progress, warnings and
 * errors go to stderr. Failures travel as exceptions to the entry point, which turns them into
 * exit status 1; a replay has two further statuses of its own.
 */
#include "SimCli.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "ChosenTables.h"
#include "HeadlessGame.h"
#include "ProgressBar.h"
#include "ReplayPlayer.h"
#include "SettingGrid.h"
#include "SimOptions.h"
#include "Simulation.h"
#include "SweepCli.h"
#include "app/cli/CommandLine.h"
#include "app/input-recording/InputRecording.h"
#include "app/input-recording/SeedText.h"
#include "core/Calendar.h"
#include "core/NumberText.h"
#include "engine/ContentFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/headless/TempDir.h"
#include "state/AtomicFileWriter.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {
namespace {

using Clock = std::chrono::steady_clock;

// The exit status of a replay refused because it would not be the recorded run.
constexpr int kMismatch = 3;
// The exit status of a replay that parted from its recorded run.
constexpr int kParted = 4;

// Elapsed seconds with their fraction. The steady clock does not jump when the system time is set,
// so a long run's duration and days per second stay meaningful.
double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Bot runs and replays both end with these lines, so the end of a recorded run and the end of its
// replay can be compared by eye.
void PrintRecordSummary(const MainSave& r) {
    std::printf("  date %s, gold %s, crystals %d, like points %d\n",
                Calendar::GetDateText(r.inGameDate).c_str(), DayReport::Number(r.gold).c_str(),
                r.crystal.Get(), r.likePoint.Get());
    std::printf("  recipe %d, frying level %d, employees %d (level %d), chef %d, building %d, quest %d\n",
                r.chickenLevel.Get(), r.chickenMakeLevel.Get(), r.employeeCount.Get(), r.employeeLevel.Get(),
                r.chefLevel.Get(), r.building.Get(), r.questIndex.Get());
}

// Where a path leads, for telling whether two outputs are one file: the same folder and name
// however written (a link or "./" on the way), or the same file already there under two names.
bool SameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    // The error_code overloads keep a missing file from throwing here: outputs usually do not
    // exist yet, and equivalent then reports an error, which only means that the paths have to be
    // compared instead.
    std::error_code ec;
    if (fs::equivalent(a, b, ec) && !ec) {
        return true;
    }
    // weakly_canonical resolves the part of the path that exists and tidies the rest by text, so
    // "out.csv" and "./out.csv" come out equal before either file has been written.
    const fs::path ca = fs::weakly_canonical(fs::absolute(a), ec);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b), ec);
    return !ec && ca == cb;
}

// Two outputs written to one file would leave only the last one written, so such a run is
// refused before it plays.
void RefuseSharedOutputs(const SimOptions& options) {
    // A new option that writes a file belongs in this list, or it can silently share a file with
    // another output.
    const std::vector<std::pair<const char*, const std::string*>> outputs = {
        {"--save", &options.saveFile},
        {"--csv", &options.csvFile},
        {"--plot", &options.plotFile},
        {"--record-json", &options.recordJsonFile},
        {"--record", &options.recordFile}};
    // Starting j after i compares each pair once and never an output with itself. Outputs that
    // were not asked for are empty and are skipped, otherwise two absent ones would be compared as
    // paths.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            const std::string& a = *outputs[i].second;
            const std::string& b = *outputs[j].second;
            if (!a.empty() && !b.empty() && SameFile(a, b)) {
                throw CLI::ValidationError(std::string(outputs[i].first) + " and " + outputs[j].first +
                                           " name the same file (" + a + "): each output needs its own");
            }
        }
    }
}

// The runs a grid of settings asks for (one, with no settings, when there is none). Outputs
// that hold one run are refused for several.
std::vector<SettingGrid::Point> Points(const std::vector<std::string>& axes, const SimOptions& options) {
    std::vector<SettingGrid::Point> points;
    // A malformed setting is reported as std::invalid_argument. It is rethrown as CLI11's own
    // error type, so that it counts as a command line mistake like a bad option value.
    try {
        std::vector<SettingGrid::Axis> grid;
        for (const std::string& axis : axes) {
            grid.push_back(SettingGrid::ParseAxis(axis));
        }
        points = SettingGrid::Points(grid);
    } catch (const std::invalid_argument& e) {
        throw CLI::ValidationError(e.what());
    }
    // For example, Economy.ResearchPriceBase=10000,8000 gives two points: --save is then refused,
    // since the second run would replace the first one's file. A single value gives one point and
    // passes.
    if (points.size() > 1) {
        if (!options.tablesName.empty()) {
            throw CLI::ValidationError(
                "--tables-name names the tables of one run, and the --set grid plays " +
                std::to_string(points.size()));
        }
        // --csv is missing here on purpose: the runs after the first append to the same table, so
        // it can hold the whole grid.
        for (const auto& [option, file] :
             {std::pair{"--save", &options.saveFile}, std::pair{"--plot", &options.plotFile},
              std::pair{"--record-json", &options.recordJsonFile},
              std::pair{"--record", &options.recordFile}}) {
            if (!file->empty()) {
                throw CLI::ValidationError(std::string(option) + " holds one run, and the --set grid plays " +
                                           std::to_string(points.size()) + ": set one value, or use --csv");
            }
        }
    }
    return points;
}

// Plays one grid point and prints its totals. It has no failing status of its own: whatever goes
// wrong leaves as an exception. The clock starts before the simulation is built, so the printed
// time and speed include setting up the game.
int RunDays(const SimOptions& options) {
    const auto start = Clock::now();
    ProgressBar bar(stderr, options.days, "days");
    Simulation sim(options);
    int done = 0;
    double sold = 0.0;
    double revenue = 0.0;
    int soldOut = 0;
    // Called back once per played day. The totals are summed here as the days pass, and the bar is
    // touched only when progress is wanted, which --quiet turns off.
    sim.Run([&](const DayReport& d) {
        ++done;
        sold += d.sold;
        revenue += d.dailyRevenue;
        soldOut += d.soldOut ? 1 : 0;
        if (options.progress) {
            bar.Update(done, Since(start));
        }
    });
    const double seconds = Since(start);
    if (options.progress) {
        bar.Finish(done, seconds);
    }
    // Speed is days over seconds: 300 days in 12 s print as 25.0 days/s. The test for zero seconds
    // avoids a division by zero.
    std::printf("fryshop-sim: %d days, strategy %s, seed %llu, in %s s (%s days/s, %llu frames)\n", done,
                options.strategy.name().c_str(), static_cast<unsigned long long>(options.seed),
                NumberText::Fixed(seconds, 2).c_str(),
                NumberText::Fixed(seconds > 0.0 ? done / seconds : 0.0, 1).c_str(),
                static_cast<unsigned long long>(sim.frames()));
    std::printf("  tables %s (content %s), FryShop %s\n", sim.label().tables.c_str(),
                sim.label().content.c_str(), sim.label().build.c_str());
    std::printf("  sold %s pieces for %s gold; %d days sold out before midnight\n",
                DayReport::Number(sold).c_str(), DayReport::Number(revenue).c_str(), soldOut);
    // --days 0 is allowed and leaves no day behind, so there is no end record to summarise.
    if (!sim.days().empty()) {
        PrintRecordSummary(sim.finalSave());
    }
    return 0;
}

// Plays a recording back and tells whether it went as recorded. The differences are checked before
// any game is built, so a refused replay writes no output.
int RunReplay(const SimOptions& options) {
    const auto start = Clock::now();
    const InputRecording recording = InputRecording::Read(options.replayFile);
    // The recording is held against this build's version and the hash of the tables in force. Run
    // has applied --tables by now, so the folder given there is the one compared.
    const auto differences =
        ReplayPlayer::Differences(recording, build::kVersion, BalanceTables::Current().contentHash);
    for (const std::string& d : differences) {
        std::fprintf(stderr, "fryshop-sim: %s: %s\n", options.replayFile.c_str(), d.c_str());
    }
    if (!differences.empty()) {
        if (!options.acceptMismatch) {
            std::fprintf(
                stderr,
                "fryshop-sim: not played, its end could differ (--accept-mismatch plays it anyway)\n");
            return kMismatch;
        }
        std::fprintf(stderr, "fryshop-sim: played anyway: its end may differ from the recorded run's\n");
    }
    if (!recording.endFrame) {
        // A run that did not end cleanly (the program was killed) has no end line: what it
        // did after its last event is not known, so the replay stops there.
        std::fprintf(stderr,
                     "fryshop-sim: %s has no end line, so the run did not end cleanly; it is played up to "
                     "its last event (%llu frames)\n",
                     options.replayFile.c_str(), static_cast<unsigned long long>(recording.FrameCount()));
    }
    HeadlessGame::Options gameOptions;
    // Seed and screen size come from the recording, not from the command line: the same events on
    // another random sequence or another layout would not be the same run. A --seed given with
    // --replay therefore has no effect.
    gameOptions.seed = recording.seed;
    gameOptions.screenWidth = recording.screenWidth;
    gameOptions.screenHeight = recording.screenHeight;
    gameOptions.showView = options.showView;
    HeadlessGame game(gameOptions);
    ReplayPlayer::Prepare(game, recording);
    const auto parting = ReplayPlayer::Play(game, recording);
    const std::string record = HeadlessGame::RecordText();
    // The outputs are written before the parting is looked at, so a replay that parted still
    // leaves its save and JSON text for finding out what changed.
    if (!options.saveFile.empty()) {
        game.ExportSave(options.saveFile);
    }
    if (!options.recordJsonFile.empty()) {
        Simulation::WriteTextFile(options.recordJsonFile, record + "\n");
    }
    std::printf("fryshop-sim: replayed %llu frames, %zu events of %s in %s s\n",
                static_cast<unsigned long long>(recording.FrameCount()), recording.entries.size(),
                options.replayFile.c_str(), NumberText::Fixed(Since(start), 2).c_str());
    PrintRecordSummary(HeadlessGame::record());
    if (parting) {
        std::fprintf(stderr, "fryshop-sim: %s: %s\n", options.replayFile.c_str(), parting->text.c_str());
        // Expected of a run played with other tables or by another build; otherwise the game
        // no longer plays as it did.
        return options.acceptMismatch ? 0 : kParted;
    }
    return 0;
}

}  // namespace

// The exit status is 0 for a finished job, 1 for an exception while working, 3 or 4 from a replay,
// or whatever the command line parser decides for help, version and wrong usage.
int SimCli::Run(int argc, char** argv) {
    SimOptions options;
    // The option is read as text and turned into a Strategy after parsing. Starting from the
    // default strategy's name keeps that default when --strategy is not given.
    std::string strategy = options.strategy.name();
    bool quiet = false;
    CLI::App app{"fryshop-sim: plays FryShop headless with a bot, or plays a recorded run back",
                 "fryshop-sim"};
    app.set_version_flag("--version", std::string("fryshop-sim ") + build::kVersion);
    app.add_option("--days", options.days, "Shop days to play")->check(CLI::Range(0, 1000000));
    app.add_option("--seed", options.seed, "Seed of the game's random source")
        ->check(CLI::Validator(&SeedText::Problem, "SEED"));
    app.add_option("--strategy", strategy, "How the bot plays: idle, fryer or greedy")
        ->check(CLI::IsMember(Strategy::Names()));
    app.add_option("--start", options.startFile, "A save file to start from")->check(CLI::ExistingFile);
    app.add_option("--save", options.saveFile, "Write the end state as a save file");
    app.add_option("--csv", options.csvFile, "Write one row per day");
    app.add_option("--plot", options.plotFile, "Draw gold and like points over the days (SVG)");
    app.add_option("--record-json", options.recordJsonFile, "Write the end record's JSON text");
    app.add_option("--record", options.recordFile, "Record the bot's run for --replay");
    auto* replay = app.add_option("--replay", options.replayFile, "Play a recorded run back instead")
                       ->check(CLI::ExistingFile);
    app.add_flag("--accept-mismatch", options.acceptMismatch,
                 "Play a recording back although another build made it or it ran with other tables "
                 "(otherwise such a replay is refused with exit status 3); one that parts from the "
                 "recorded run then says where, but ends with status 0 (otherwise 4)");
    std::string content;
    app.add_option(
        "--content", content,
        "The game's content folder (default: $FRYSHOP_CONTENT_DIR, else the one beside the program)");
    app.add_option(
           "--tables", options.tablesDir,
           "Play with the balance tables of this folder (a copy of the content's csvSheet with changes)")
        ->check(CLI::ExistingDirectory);
    app.add_option(
        "--tables-name", options.tablesName,
        "The name of those tables in the day table (default: the folder's name; \"shipped\" without "
        "--tables)");
    std::vector<std::string> axes;
    app.add_option("--set", axes,
                   "Change cells of the tables for the run, in memory: TABLE.ROW_OR_COLUMN=VALUE "
                   "(Economy.ResearchPriceBase=8000); several values (=10000,8000) or several --set make a "
                   "grid, each point a run of its own with all of them in the one --csv table");
    app.add_flag("--quiet", quiet, "No progress bar");
    app.add_flag("--show-view", options.showView,
                 "Also run what only a player sees (the top bar's figures, the flying pieces, the "
                 "bubbles, the walk animations): slower, with the same results");
    SweepCli::Options sweepOptions;
    CLI::App* sweep = app.add_subcommand(
        "sweep",
        "Play many runs (seeds x strategies x table sets and --set grids) in parallel processes and "
        "summarise them: percentiles by day in summary.csv, a row per run in runs.csv, the differences "
        "against the first table set in summary.txt, a band plot in bands.svg");
    // This fills the same variable as the main --content, so the folder may be given before or
    // after the word sweep.
    sweep->add_option("--content", content, "The game's content folder, as for a single run");
    SweepCli::Register(*sweep, sweepOptions);
    // These options only steer a bot run, so naming one together with --replay is an error instead
    // of being ignored. The loop has to follow the add_option calls, because get_option throws for
    // a name not yet registered.
    for (const char* botOnly :
         {"--days", "--strategy", "--start", "--csv", "--plot", "--record", "--tables-name", "--set"}) {
        replay->excludes(app.get_option(botOnly));
    }
    CommandLine::Prepare(app);
    std::vector<SettingGrid::Point> points;
    // The checks across options run inside the parse, where their errors can be handled like any
    // other usage error. A returned status means the program is done; no value means the run goes
    // on.
    if (const std::optional<int> status = CommandLine::Parse(app, argc, argv, [&] {
            RefuseSharedOutputs(options);
            points = Points(axes, options);
        })) {
        return *status;
    }
    options.strategy = Strategy::FromName(strategy);
    options.progress = !quiet;
    // Runs killed before they could clean up leave their scratch folders in memory and the
    // temporary files of half-written outputs; this start clears them.
    TempDir::RemoveStale(TempDir::Place::Memory, HeadlessGame::kScratchPrefix);
    for (const std::string* target :
         {&options.saveFile, &options.csvFile, &options.plotFile, &options.recordJsonFile}) {
        if (!target->empty()) {
            AtomicFileWriter::RemoveTemporaries(*target);
        }
    }
    // The game's own log lines (warnings of a new game and the like) would drown the table.
    Log::SetConsoleLevel("error");
    // A sweep takes its settings from sweepOptions and leaves here, so the table loading and grid
    // loop below serve only single runs and replays.
    if (sweep->parsed()) {
        try {
            ContentFolder::Open(content, {"csvSheet", "i18n", "art"});
            return SweepCli::Run(sweepOptions);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fryshop-sim: %s\n", e.what());
            return 1;
        }
    }
    try {
        // Figures played without a table would look real and be wrong: no content, no run.
        // The font is the only content a run without a window does not read.
        ContentFolder::Open(content, {"csvSheet", "i18n", "art"});
        // This has to come before the first use of the tables, so that the check below and a
        // replay's comparison concern the chosen folder.
        if (!options.tablesDir.empty()) {
            Resources::SetTablesDir(options.tablesDir);
        }
        // The tables are checked before the first frame: a damaged one is named at once,
        // and so is a setting that names no cells or leaves one that cannot be.
        BalanceTables::Current();
        if (!options.replayFile.empty()) {
            return RunReplay(options);
        }
        // Every point is tried before any is played, so a bad value in the last one stops the
        // program at once and not after hours of earlier runs. The derived tables are not kept
        // here. An empty point changes nothing and needs no trial.
        for (const SettingGrid::Point& point : points) {
            if (!point.empty()) {
                ChosenTables::Derive(Resources::TablesDir(), point);
            }
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Each run gets its own copy of the options, so one point's settings do not carry over
            // into the next. With three points, the first run starts the day table and the other
            // two append to it.
            SimOptions run = options;
            run.settings = points[i];
            run.appendCsv = i > 0;
            if (const int status = RunDays(run); status != 0) {
                return status;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fryshop-sim: %s\n", e.what());
        return 1;
    }
}

}  // namespace fry
