/*
 * Plays one run of the headless game from start to end: it chooses the balance tables, may place a
 * save, lets a bot play the days and writes what the options ask for. Run() fills the label, the
 * day reports, the frame count and the end record which the accessors hand out, so these hold
 * their defaults until then. Table rows leave day by day, while the save, the record text and the
 * plot wait for the last day. Failures leave Run() as exceptions.
 */
#include "Simulation.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "BuildSettings.h"
#include "ChosenTables.h"
#include "CsvWriter.h"
#include "HeadlessGame.h"
#include "RunTable.h"
#include "SettingGrid.h"
#include "SimBot.h"
#include "SvgPlot.h"
#include "app/input-recording/InputRecordingWriter.h"
#include "engine/Runtime.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"
#include "state/SaveFileCodec.h"

namespace fry {

Simulation::Simulation(SimOptions options)
    : options_(std::move(options)), finalSave_(std::make_unique<MainSave>()) {}

Simulation::~Simulation() = default;

std::string Simulation::ReadFile(const std::string& path) {
    return WholeFile::Read(path);
}

void Simulation::WriteTextFile(const std::string& path, const std::string& text) {
    AtomicFileWriter::Write(path, text);
}

// A name given outright wins. Otherwise the last part of the folder serves, with a trailing slash
// allowed for: "sets/hard/" has no file name, so its parent "sets/hard" gives "hard".
std::string Simulation::TablesName(const SimOptions& options) {
    if (!options.tablesName.empty()) {
        return options.tablesName;
    }
    std::string base;
    if (!options.tablesDir.empty()) {
        const std::filesystem::path dir = std::filesystem::path(options.tablesDir).lexically_normal();
        base = (dir.has_filename() ? dir : dir.parent_path()).filename().string();
        // A path such as "/" has no last part, so it stands as it was given.
        if (base.empty()) {
            base = options.tablesDir;
        }
    }
    if (options.settings.empty()) {
        return base.empty() ? "shipped" : base;
    }
    return SettingGrid::SetName(base, options.settings);
}

void Simulation::Run(const std::function<void(const DayReport&)>& onDay) {
    if (options_.days < 0) {
        throw std::invalid_argument("the number of days cannot be negative");
    }
    // The label below reads its hash from the current tables, so they have to be chosen first. The
    // object stays in scope until the run ends.
    const ChosenTables tables(options_.tablesDir, options_.settings);
    label_ = {build::kVersion, BalanceTables::Current().contentHash, TablesName(options_),
              options_.strategy.name(), options_.seed};
    HeadlessGame::Options gameOptions;
    gameOptions.seed = options_.seed;
    gameOptions.showView = options_.showView;
    HeadlessGame game(gameOptions);

    InputRecording header;
    header.seed = options_.seed;
    header.screenWidth = game.rt().screenWidth();
    header.screenHeight = game.rt().screenHeight();
    header.build = label_.build;
    header.content = label_.content;
    if (!options_.startFile.empty()) {
        const std::string content = ReadFile(options_.startFile);
        try {
            game.PlaceSaveFile(content);
        } catch (const std::exception& e) {
            // Puts the save's path in front of the reason, which alone would not tell which file
            // was refused.
            throw std::runtime_error(options_.startFile + ": " + e.what());
        }
        // The recording carries the decoded start state, so it does not depend on the save file
        // staying where it is.
        header.startRecord = SaveFileCodec::OpenText(content, build::kSavePassword);
    }
    std::optional<CsvWriter> csv;
    if (!options_.csvFile.empty()) {
        csv.emplace(options_.csvFile, options_.appendCsv);
        if (!options_.appendCsv) {
            csv->WriteRow(RunTable::Columns());
        }
    }
    std::unique_ptr<InputRecordingWriter> recorder;
    if (!options_.recordFile.empty()) {
        recorder = std::make_unique<InputRecordingWriter>(options_.recordFile, header);
        game.rt().SetFrameObserver([&game, &recorder] { recorder->AfterFrame(game.rt().frameCount()); });
    }

    SimBot bot(game, options_.strategy);
    // The hand gets its recorder before the bot does anything, opening the shop included.
    bot.hand().SetRecorder(recorder.get());
    bot.OpenShop();
    // With 0 days the loop is skipped, but the outputs below are still written, from the state
    // after the opening.
    for (int day = 0; day < options_.days; ++day) {
        days_.push_back(bot.PlayDay());
        if (csv) {
            csv->WriteRow(RunTable::Cells(label_, day + 1, days_.back()));
        }
        if (onDay) {
            onDay(days_.back());
        }
    }
    frames_ = game.rt().frameCount();
    if (recorder) {
        // The observer holds references to locals of this method and would add frames to a
        // finished recording, so it goes before Finish().
        game.rt().SetFrameObserver({});
        recorder->Finish(frames_);
        // Asked after Finish(), so that a failure while writing the recording's end counts too.
        if (!recorder->good()) {
            throw std::runtime_error("cannot write the recording " + options_.recordFile);
        }
    }
    finalRecord_ = HeadlessGame::RecordText();
    finalSave_ = std::make_unique<MainSave>(HeadlessGame::record());
    if (!options_.saveFile.empty()) {
        game.ExportSave(options_.saveFile);
    }
    if (!options_.recordJsonFile.empty()) {
        // The line break belongs to the file only; FinalRecord() returns the text without it.
        WriteTextFile(options_.recordJsonFile, finalRecord_ + "\n");
    }
    if (!options_.plotFile.empty()) {
        std::vector<SvgPlot::Point> points;
        for (const DayReport& d : days_) {
            points.push_back({d.gold, static_cast<double>(d.likePoint)});
        }
        SvgPlot::Write(options_.plotFile,
                       "FryShop, " + options_.strategy.name() + ", seed " + std::to_string(options_.seed) +
                           ", " + std::to_string(days_.size()) + " days, tables " + label_.tables,
                       points);
    }
}

std::string Simulation::FinalRecord() const {
    return finalRecord_;
}

}  // namespace fry
