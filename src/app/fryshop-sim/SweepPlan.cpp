/*
 * Holds a sweep as the product of table sets, strategies and seeds, and turns it into runs, shell
 * commands and a JSON file. A new plan is filled by its caller, checked by Complete() and stored
 * by Write(), after which its commands can be built. Read() takes a stored plan back for a merge
 * without loading tables, while ReadFile() reads a hand-made plan that still needs Complete().
 * Table set names become folder names and paths become words of a command line, so both are
 * checked on the way in. Bad arguments throw std::invalid_argument, and a bad plan file throws
 * std::runtime_error naming the file.
 */
#include "SweepPlan.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ChosenTables.h"
#include "core/NumberText.h"
#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"
#include "state/BalanceTables.h"

namespace fry {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;

// Compares with plain ASCII ranges, so the answer does not change with the locale. A slash or a
// space is refused, as names become folders under runs/.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// "." and ".." consist of allowed characters but would lead to the folder itself or its parent.
bool IsName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), IsNameChar);
}

// A table set's name made from its settings also holds their "=" and "+".
bool IsSetName(std::string_view name) {
    // A leading "-" is refused because the name follows --tables-name in a run's command, where it
    // could be taken for an option.
    return !name.empty() && name != "." && name != ".." && name.front() != '-' &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return IsNameChar(c) || c == '=' || c == '+'; });
}

// `whole` serves the message only: for "1-x" it shows the full text beside the part "x" that
// failed.
std::uint64_t Seed(std::string_view text, std::string_view whole) {
    const auto seed = NumberText::ParseUnsigned(text, std::numeric_limits<std::uint64_t>::max());
    if (!seed) {
        throw std::invalid_argument("\"" + std::string(whole) + "\": \"" + std::string(text) +
                                    "\" is not a seed (a whole number of 0 or more)");
    }
    return *seed;
}

// Resolves "." and ".." by text alone, so the path need not exist and symbolic links stay as they
// are.
std::string Absolute(const std::string& path) {
    return fs::absolute(path).lexically_normal().string();
}

// Throws another type than the parsing helpers do, so the handler in FromJson() does not catch it
// and put the file's name in front twice.
[[noreturn]] void Damaged(const std::string& file, const std::string& why) {
    throw std::runtime_error(file + ": " + why);
}

// A control character (a line break, a tab, an escape...) in a path would end or bend the
// job list's line that carries it, so such a path is refused rather than written.
std::optional<std::string> ControlProblem(const char* what, const std::string& path) {
    const auto bad = std::find_if(path.begin(), path.end(), [](char c) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
        // characters without the cast.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    if (bad == path.end()) {
        return std::nullopt;
    }
    return std::string(what) + " holds a control character (byte " +
           std::to_string(static_cast<unsigned char>(*bad)) +
           "), which a line of the job list cannot carry; rename it: " + SweepPlan::ShellQuote(path);
}

}  // namespace

// Reads "1-3,7" as 1, 2, 3, 7 and keeps the order given. A seed met twice is refused, also through
// overlapping ranges such as "1-5,3", since both runs would write the same table.
std::vector<std::uint64_t> SweepPlan::ParseSeeds(std::string_view text) {
    std::vector<std::uint64_t> seeds;
    std::set<std::uint64_t> seen;
    std::size_t start = 0;
    // Includes start == size, so that the empty part after a trailing comma is looked at rather
    // than dropped. After the last part, start is size + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        const std::uint64_t first = Seed(part.substr(0, dash), text);
        const std::uint64_t last = dash == std::string_view::npos ? first : Seed(part.substr(dash + 1), text);
        if (last < first) {
            throw std::invalid_argument("\"" + std::string(text) + "\": the range \"" + std::string(part) +
                                        "\" runs backwards");
        }
        // last - first is one less than the number of seeds in the range, hence ">=". The first
        // test comes first because a huge range, such as 0 to the largest seed, could make the sum
        // in the second wrap around.
        if (last - first >= kMaxRuns || seeds.size() + (last - first) >= kMaxRuns) {
            throw std::invalid_argument("\"" + std::string(text) + "\": more than " +
                                        std::to_string(kMaxRuns) + " seeds");
        }
        // The end is tested inside the loop: with the largest 64-bit number as `last`, a condition
        // s <= last would hold for every s.
        for (std::uint64_t s = first;; ++s) {
            if (!seen.insert(s).second) {
                throw std::invalid_argument("\"" + std::string(text) + "\": the seed " + std::to_string(s) +
                                            " is given twice");
            }
            seeds.push_back(s);
            if (s == last) {
                break;
            }
        }
        start = comma + 1;
    }
    return seeds;
}

// Text before the first "=" counts as a name only if it could be one. In "/data/x=1/tables" it is
// "/data/x", so the whole text is the folder and the set is called "tables".
SweepPlan::TableSet SweepPlan::ParseTableSet(std::string_view text) {
    TableSet set;
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos && IsName(text.substr(0, equals))) {
        set.name = std::string(text.substr(0, equals));
        set.dir = std::string(text.substr(equals + 1));
    } else {
        set.dir = std::string(text);
        const fs::path dir = fs::path(set.dir).lexically_normal();
        set.name = (dir.has_filename() ? dir : dir.parent_path()).filename().string();
    }
    if (set.dir.empty()) {
        throw std::invalid_argument("\"" + std::string(text) + "\": no tables folder");
    }
    // Stricter than the check in Complete(): "=" and "+" are kept for names made from settings.
    if (!IsName(set.name)) {
        throw std::invalid_argument("\"" + std::string(text) +
                                    "\": a table set needs a name of letters, digits, \".\", \"_\" and \"-\" "
                                    "(write NAME=DIR)");
    }
    return set;
}

// Writes seeds in the form ParseSeeds() reads, in the same order: 1, 2, 3, 7 becomes "1-3,7". Only
// rising neighbours are joined, so 3, 2, 1 stays "3,2,1".
std::string SweepPlan::SeedsText(const std::vector<std::uint64_t>& seeds) {
    std::string text;
    for (std::size_t i = 0; i < seeds.size();) {
        std::size_t j = i;
        // The largest seed has no successor: adding 1 would wrap to 0 and join it with a following
        // seed 0.
        while (j + 1 < seeds.size() && seeds[j] != std::numeric_limits<std::uint64_t>::max() &&
               seeds[j + 1] == seeds[j] + 1) {
            ++j;
        }
        text += (text.empty() ? "" : ",") + std::to_string(seeds[i]);
        if (j > i) {
            text += "-" + std::to_string(seeds[j]);
        }
        i = j + 1;
    }
    return text;
}

// Makes a set of each base with each point of the grid, so two bases and three points give six
// sets. The first base with the first point leads the list, which makes it the one the others are
// compared with. Without a grid the bases come back unchanged, hashes included.
std::vector<SweepPlan::TableSet> SweepPlan::Cross(const std::vector<TableSet>& bases,
                                                  const std::vector<SettingGrid::Axis>& grid) {
    if (grid.empty()) {
        return bases;
    }
    const std::vector<SettingGrid::Point> points = SettingGrid::Points(grid);
    std::vector<TableSet> sets;
    for (const TableSet& base : bases) {
        for (const SettingGrid::Point& point : points) {
            TableSet set = base;
            set.settings.insert(set.settings.end(), point.begin(), point.end());
            // "shipped" is passed as an empty base name, just as Simulation::TablesName does when
            // no folder is chosen.
            set.name = SettingGrid::SetName(base.name == "shipped" ? std::string() : base.name, point);
            // A hash the base came with belongs to its tables without these settings. Once
            // cleared, Complete() takes the new hash instead of comparing with the old one.
            set.content.clear();
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

// Checks the plan and fills in the rest. The program, content folder and sweep folder have to be
// set before. Counts and names are checked before tables are loaded, and nothing is written here,
// so a refused plan leaves the disk as it was.
void SweepPlan::Complete() {
    if (days < 1 || days > 1000000) {
        throw std::invalid_argument("a sweep plays from 1 to 1000000 days");
    }
    if (seeds.empty() || strategies.empty() || tableSets.empty()) {
        throw std::invalid_argument("a sweep needs at least one seed, one strategy and one table set");
    }
    for (std::size_t i = 0; i < strategies.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (strategies[i].kind() == strategies[j].kind()) {
                throw std::invalid_argument("the strategy " + strategies[i].name() + " is given twice");
            }
        }
    }
    // Each table set is played with each strategy and seed, so this product is the length of
    // Runs().
    if (seeds.size() * strategies.size() * tableSets.size() > kMaxRuns) {
        throw std::invalid_argument("more than " + std::to_string(kMaxRuns) + " runs");
    }
    program = Absolute(program);
    contentDir = Absolute(contentDir);
    outDir = Absolute(outDir);
    std::set<std::string> names;
    for (TableSet& set : tableSets) {
        if (!IsSetName(set.name)) {
            throw std::invalid_argument("\"" + set.name +
                                        "\" cannot name a table set (letters, digits, \".\", "
                                        "\"_\", \"-\", and the \"=\" and \"+\" of its settings)");
        }
        // A set's name is its folder under runs/, so two sets of one name would write to the same
        // tables.
        if (!names.insert(set.name).second) {
            throw std::invalid_argument("two table sets are named \"" + set.name + "\" (write NAME=DIR)");
        }
        set.dir = Absolute(set.dir);
    }
    // Asked once the paths are absolute, as the working directory they now include can hold a
    // control character too.
    if (const auto problem = PathProblem()) {
        throw std::invalid_argument(*problem);
    }
    for (TableSet& set : tableSets) {
        const BalanceTables tables =
            set.settings.empty() ? BalanceTables::Load(set.dir) : ChosenTables::Derive(set.dir, set.settings);
        // A hash that came with a plan file is an expectation: if the tables give another one, the
        // sweep is refused. An empty one accepts the tables as they are.
        if (!set.content.empty() && set.content != tables.contentHash) {
            throw std::invalid_argument("the tables of \"" + set.name + "\" hash to " + tables.contentHash +
                                        ", not to the plan's " + set.content +
                                        ": they changed since it was made (leave out its \"content\" to play "
                                        "them as they are)");
        }
        // Hash and quest count go into the stored plan, because Read() gives them to a merge
        // without loading the tables.
        set.content = tables.contentHash;
        set.quests = tables.questChain.size();
    }
}

// Returns the first problem found; later paths are looked at only while there is none.
std::optional<std::string> SweepPlan::PathProblem() const {
    std::optional<std::string> problem = ControlProblem("the simulator's path", program);
    if (!problem) {
        problem = ControlProblem("the content folder", contentDir);
    }
    if (!problem) {
        problem = ControlProblem("the sweep's folder", outDir);
    }
    for (std::size_t i = 0; i < tableSets.size() && !problem; ++i) {
        problem =
            ControlProblem(("the tables folder of \"" + tableSets[i].name + "\"").c_str(), tableSets[i].dir);
    }
    return problem;
}

// Needs no plan, so the path can be refused before one is made. It is made absolute first, as that
// is the form shown in the printed commands.
std::optional<std::string> SweepPlan::JobListProblem(const std::string& file) {
    return ControlProblem("the job list's path", Absolute(file));
}

// Seeds change fastest, then strategies, then table sets: with one strategy and 20 seeds, the 21st
// run is the second set with the first seed. A run holds its set as an index, so it only fits a
// plan with the same tableSets.
std::vector<SweepPlan::Run> SweepPlan::Runs() const {
    std::vector<Run> runs;
    for (std::size_t t = 0; t < tableSets.size(); ++t) {
        for (const Strategy& strategy : strategies) {
            for (const std::uint64_t seed : seeds) {
                runs.push_back({t, strategy, seed});
            }
        }
    }
    return runs;
}

// Gives a path such as runs/hard/greedy/seed-7.csv under `dir`, which may be another folder than
// the sweep's own. The folders have to match those made in Write(), and SweepCli relies on the
// four-character ending for its log names.
std::string SweepPlan::RunTableIn(const std::string& dir, const Run& run) const {
    return (fs::path(dir) / "runs" / tableSets[run.tables].name / run.strategy.name() /
            ("seed-" + std::to_string(run.seed) + ".csv"))
        .string();
}

std::string SweepPlan::RunTable(const Run& run) const {
    return RunTableIn(outDir, run);
}

// Uses absolute paths once Complete() or Read() has run, so the command does not depend on the
// directory it is started from. It names the kept program only if Write() came before.
std::string SweepPlan::Command(const Run& run) const {
    const TableSet& set = tableSets[run.tables];
    // Every word quoted, the fixed ones too: a line of the list is exactly its words.
    std::string command = ShellQuote(program) + " --content " + ShellQuote(contentDir) + " --tables " +
                          ShellQuote(set.dir) + " --tables-name " + ShellQuote(set.name);
    for (const std::string& setting : set.settings) {
        command += " --set " + ShellQuote(setting);
    }
    return command + " --strategy " + ShellQuote(run.strategy.name()) + " --seed " +
           ShellQuote(std::to_string(run.seed)) + " --days " + ShellQuote(std::to_string(days)) +
           " --quiet --csv " + ShellQuote(RunTable(run));
}

// Keeps the program in the sweep's folder, stores the plan and makes the runs' folders. It changes
// `program`, so commands built earlier name the old path.
void SweepPlan::Write() {
    const fs::path kept = fs::path(outDir) / "program" / "fryshop-sim";
    // When the sweep is started from the kept program itself, the removal below would delete the
    // very file to be linked.
    if (fs::path(program) != kept) {
        fs::create_directories(kept.parent_path());
        // An earlier sweep's program has to go first: neither the link nor the plain copy replaces
        // an existing file.
        fs::remove(kept);
        std::error_code ec;
        // A link takes no extra space but cannot cross file systems; if it fails, the program is
        // copied.
        fs::create_hard_link(program, kept, ec);
        if (ec) {
            fs::copy_file(program, kept);
        }
        program = kept.string();
    }
    Json j = Json::object();
    j["format"] = kFormat;
    j["version"] = kVersion;
    j["build"] = build;
    j["program"] = program;
    j["content"] = contentDir;
    j["days"] = days;
    j["seeds"] = SeedsText(seeds);
    j["strategies"] = Json::array();
    for (const Strategy& s : strategies) {
        j["strategies"].push_back(s.name());
    }
    j["tables"] = Json::array();
    for (const TableSet& set : tableSets) {
        Json t = {{"name", set.name}, {"dir", set.dir}};
        // Left out when there are no settings; reading takes a missing "set" as an empty list.
        if (!set.settings.empty()) {
            t["set"] = set.settings;
        }
        t["content"] = set.content;
        t["quests"] = set.quests;
        j["tables"].push_back(std::move(t));
    }
    AtomicFileWriter::Write((fs::path(outDir) / kManifest).string(), j.dump(2) + "\n");
    // Made ahead for the whole plan, so that runs started from the job list find the folders for
    // their tables as well.
    for (const TableSet& set : tableSets) {
        for (const Strategy& s : strategies) {
            fs::create_directories(fs::path(outDir) / "runs" / set.name / s.name());
        }
    }
}

// An error is swallowed, so a folder that cannot be removed does not fail a sweep whose summary is
// already written.
void SweepPlan::ReleaseProgram() const {
    std::error_code ec;
    fs::remove_all(fs::path(outDir) / "program", ec);
}

namespace {

// The members of a plan, from a sweep's own sweep.json (`written`: everything a merge needs
// is there) or from a plan file (only what to play; relative folders from `base`).
SweepPlan FromJson(const std::string& file, bool written, const fs::path& base) {
    nlohmann::json j;
    try {
        j = JsonGuard::Parse<nlohmann::json>(WholeFile::Read(file, SweepPlan::kJsonLimits.maxBytes),
                                             SweepPlan::kJsonLimits);
    } catch (const JsonGuardError& e) {
        Damaged(file, e.what());
    }
    // Asked before a member is read, since the JSON library's [] on a constant object must not be
    // given a missing key.
    const auto has = [&](const nlohmann::json& o, const char* key) {
        return o.is_object() && o.contains(key);
    };
    const auto text = [&](const nlohmann::json& o, const char* key) {
        if (!has(o, key) || !o[key].is_string()) {
            Damaged(file, std::string("\"") + key + "\" must be a text");
        }
        return o[key].get<std::string>();
    };
    // A missing list counts as empty, while a member of the wrong type is an error.
    const auto texts = [&](const nlohmann::json& o, const char* key) {
        std::vector<std::string> list;
        if (!has(o, key)) {
            return list;
        }
        if (!o[key].is_array()) {
            Damaged(file, std::string("\"") + key + "\" must be a list of texts");
        }
        for (const nlohmann::json& v : o[key]) {
            if (!v.is_string()) {
                Damaged(file, std::string("\"") + key + "\" must be a list of texts");
            }
            list.push_back(v.get<std::string>());
        }
        return list;
    };
    if (!j.is_object() || !j.contains("format") || j["format"] != SweepPlan::kFormat) {
        Damaged(file, "not the plan of a sweep (\"format\": \"" + std::string(SweepPlan::kFormat) + "\")");
    }
    // The type is tested before the value is converted, so a negative number or a fraction stops
    // here instead of turning into some other number.
    if (!j.contains("version") || !j["version"].is_number_unsigned() ||
        j["version"].get<std::uint64_t>() < 1 ||
        j["version"].get<std::uint64_t>() > static_cast<std::uint64_t>(SweepPlan::kVersion)) {
        Damaged(file, "the plan of a sweep of another version (this one reads versions 1 to " +
                          std::to_string(SweepPlan::kVersion) + ")");
    }
    SweepPlan plan;
    // A plan file may leave its build out; the warning about another build is then skipped.
    if (written || has(j, "build")) {
        plan.build = text(j, "build");
    }
    // For a plan file these two stay empty, and the caller sets them to the running program and
    // its content.
    if (written) {
        plan.program = text(j, "program");
        plan.contentDir = text(j, "content");
    }
    if (!j.contains("days") || !j["days"].is_number_unsigned() || j["days"].get<std::uint64_t>() < 1 ||
        j["days"].get<std::uint64_t>() > 1000000) {
        Damaged(file, "\"days\" must be a whole number from 1 to 1000000");
    }
    plan.days = j["days"].get<int>();
    // The helpers that parse seeds, strategies and settings throw std::invalid_argument without
    // knowing the file, so the handler below adds its name.
    try {
        if (has(j, "seeds") && j["seeds"].is_string()) {
            plan.seeds = SweepPlan::ParseSeeds(j["seeds"].get<std::string>());
        } else if (has(j, "seeds") && j["seeds"].is_array() && !j["seeds"].empty()) {
            // The first version's list of seeds.
            for (const nlohmann::json& s : j["seeds"]) {
                if (!s.is_number_unsigned()) {
                    Damaged(file, "\"seeds\" must be a text of seeds (\"1-200\") or a list of whole numbers");
                }
                plan.seeds.push_back(s.get<std::uint64_t>());
            }
        } else {
            Damaged(file, "\"seeds\" must be a text of seeds, as \"1-200\" or \"1,5,9\"");
        }
        for (const std::string& s : texts(j, "strategies")) {
            plan.strategies.push_back(Strategy::FromName(s));
        }
        if (plan.strategies.empty()) {
            Damaged(file, "\"strategies\" must be a list of strategies");
        }
        std::vector<SweepPlan::TableSet> bases;
        if (has(j, "tables")) {
            if (!j["tables"].is_array() || j["tables"].empty()) {
                Damaged(file, "\"tables\" must be a list of table sets ({\"name\": ..., \"dir\": ...})");
            }
            for (const nlohmann::json& t : j["tables"]) {
                SweepPlan::TableSet set;
                set.dir = text(t, "dir");
                set.name = has(t, "name") ? text(t, "name") : SweepPlan::ParseTableSet(set.dir).name;
                // A stored plan already has absolute folders from Complete(). In a plan file,
                // "tables/hard" is looked for beside that file.
                if (!written && fs::path(set.dir).is_relative()) {
                    set.dir = (base / set.dir).string();
                }
                set.settings = texts(t, "set");
                for (const std::string& setting : set.settings) {
                    // A set is one fixed choice, so "Economy.ResearchPriceBase=8000" is accepted
                    // here and "Economy.ResearchPriceBase=8000,10000" is not. Several values
                    // belong in the plan's own "set", which is the grid.
                    if (SettingGrid::ParseAxis(setting).values.size() != 1) {
                        Damaged(file,
                                "a table set's \"set\" gives one value to each name: \"" + setting + "\"");
                    }
                }
                // Optional in a plan file: if given, Complete() holds the tables to it.
                if (written || has(t, "content")) {
                    set.content = text(t, "content");
                }
                if (written) {
                    if (!has(t, "quests") || !t["quests"].is_number_unsigned()) {
                        Damaged(file, "\"quests\" of a table set must be a whole number");
                    }
                    set.quests = t["quests"].get<std::size_t>();
                }
                bases.push_back(std::move(set));
            }
        } else if (written) {
            Damaged(file, "\"tables\" must be a list of table sets");
        } else {
            // Stands for the content's own tables, as on the command line without --tables.
            bases.push_back(
                {"shipped", (fs::path(Resources::ContentDir()) / "csvSheet").string(), {}, "", 0});
        }
        std::vector<SettingGrid::Axis> grid;
        // Write() stores the sets already crossed and no "set" beside them, so for its plans the
        // grid is empty and Cross() returns the sets as they are.
        for (const std::string& axis : texts(j, "set")) {
            grid.push_back(SettingGrid::ParseAxis(axis));
        }
        plan.tableSets = SweepPlan::Cross(bases, grid);
    } catch (const std::invalid_argument& e) {
        Damaged(file, e.what());
    }
    return plan;
}

}  // namespace

// Takes the sweep's folder from the argument, as the file does not hold it, so a folder moved
// since can still be merged. Complete() is not called, and the tables need not be on this machine.
SweepPlan SweepPlan::Read(const std::string& outDir) {
    const std::string file = (fs::path(outDir) / kManifest).string();
    SweepPlan plan = FromJson(file, true, fs::path(outDir));
    plan.outDir = Absolute(outDir);
    for (const TableSet& set : plan.tableSets) {
        // The names go into the paths of the runs' tables, and one holding a slash would lead out
        // of its folder, so they are checked here too.
        if (!IsSetName(set.name)) {
            Damaged(file, "\"" + set.name + "\" is not a table set's name");
        }
    }
    if (const auto problem = plan.PathProblem()) {
        Damaged(file, *problem);
    }
    return plan;
}

// Relative table folders count from the plan file's folder, not the working directory. The caller
// still has to set the program, the content folder and the sweep's folder and then call
// Complete().
SweepPlan SweepPlan::ReadFile(const std::string& file) {
    return FromJson(file, false, fs::absolute(file).parent_path());
}

// Inside single quotes sh takes each character as it is except the quote itself, so a quote closes
// the text, adds an escaped one and opens it again: it's becomes 'it'\''s'. An empty text gives
// '', which still counts as a word.
std::string SweepPlan::ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace fry
