/*
 * Stores saved games as files and hands out numbered handles to them. SignIn creates the profile
 * folder and must succeed before a slot can be opened, read or committed; opening also needs
 * Activate and a configuration with saved games enabled. An open settles the competing copies
 * through Resolve, then records a handle in open_ and a play-time base in sessions_.
 * ReadBinaryData and CommitUpdate accept a handle found in open_ under the same filename, and a
 * commit uses it up. Failures reach the caller as a status passed to the completion.
 */
#include "online/DesktopGameServices.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"

namespace fry {
namespace {

namespace fs = std::filesystem;

// The trailing space belongs to the match, so the digits start exactly at kMagic.size().
constexpr std::string_view kMagic = "FRYSHOP-SLOT 1 ";
// The header line is short; a longer first line is not a slot file.
constexpr std::size_t kMaxHeader = 64;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Turns a read error into an empty result, so callers handle a file that cannot be read like one
// that does not parse.
std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    try {
        return WholeFile::Read(path.string(), maxBytes);
    } catch (const WholeFile::Error&) {
        return std::nullopt;
    }
}

// A slot is replaced as the local save is: a crash leaves the old file or the new one whole.
bool WriteAtomically(const fs::path& path, const std::string& contents) {
    try {
        AtomicFileWriter::Write(path.string(), contents);
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Game services: ") + e.what());
        return false;
    }
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The size test comes first because the subtraction after it would wrap round for a string shorter
// than the suffix.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A name for a kept copy that does not replace an earlier kept copy.
fs::path FreeResolvedName(const fs::path& path) {
    fs::path candidate = path;
    candidate += DesktopGameServices::kResolvedSuffix;
    // Each round starts again from the path, so numbers do not pile up: with "a.slot.resolved"
    // taken, the next candidate is "a.slot.2.resolved", then "a.slot.3.resolved".
    for (int n = 2; fs::exists(candidate); ++n) {
        candidate = path;
        candidate += "." + std::to_string(n) + DesktopGameServices::kResolvedSuffix;
    }
    return candidate;
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::string folder, std::string profileName,
                                         std::function<double()> clock)
    : folder_(std::move(folder)), profileName_(std::move(profileName)), clock_(std::move(clock)) {
    // Opening and committing call clock_ without testing it, so an empty function is replaced
    // here.
    if (!clock_) {
        clock_ = &SteadySeconds;
    }
}

bool DesktopGameServices::IsValidProfileName(const std::string& name) {
    if (name.empty() || name.size() > 64 || !Utf8::DecodeStrict(name)) {
        return false;
    }
    if (name.front() == '.' || name.back() == '.' || name.back() == ' ') {
        return false;
    }
    constexpr std::string_view kReserved = "/\\:*?\"<>|";
    return std::none_of(name.begin(), name.end(), [&](char ch) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and fail the
        // control-character test; the cast keeps accented names valid.
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7F || kReserved.find(ch) != std::string_view::npos;
    });
}

bool DesktopGameServices::IsValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name == "." || name == "..") {
        return false;
    }
    // No path separator passes, so the path that SlotPath builds from an accepted name stays
    // inside the profile folder.
    return std::all_of(name.begin(), name.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

std::optional<DesktopGameServices::SlotFile> DesktopGameServices::ParseSlotFile(const std::string& contents) {
    const auto newline = contents.find('\n');
    if (newline == std::string::npos || newline > kMaxHeader ||
        contents.compare(0, kMagic.size(), kMagic) != 0) {
        return std::nullopt;
    }
    // The magic holds no newline, so after the match above the newline lies at or beyond its end
    // and the length cannot wrap. In "FRYSHOP-SLOT 1 90000" followed by a newline, the newline is
    // at 20 and the magic is 15 long, which leaves 5 digits.
    const std::string digits = contents.substr(kMagic.size(), newline - kMagic.size());
    // Eighteen digits fit in 64 signed bits, so std::stoll below cannot throw. Testing each
    // character also refuses the signs and leading spaces that stoll would accept.
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    if (contents.size() - newline - 1 > kMaxSlotBytes) {
        return std::nullopt;
    }
    SlotFile slot;
    slot.playedMilliseconds = std::stoll(digits);
    // Only the first newline separates header and data; later newlines and zero bytes are part of
    // the slot.
    slot.data.assign(contents.begin() + static_cast<std::ptrdiff_t>(newline) + 1, contents.end());
    return slot;
}

std::string DesktopGameServices::FormatSlotFile(const SlotFile& slot) {
    std::string out(kMagic);
    // A negative time is written as 0, since ParseSlotFile refuses a minus sign and the slot would
    // become unreadable.
    out += std::to_string(std::max<std::int64_t>(0, slot.playedMilliseconds));
    out += '\n';
    out.append(slot.data.begin(), slot.data.end());
    return out;
}

std::string DesktopGameServices::ProfileFolder() const {
    return (fs::path(folder_) / profileName_).string();
}

std::string DesktopGameServices::SlotPath(const std::string& filename) const {
    return (fs::path(ProfileFolder()) / (filename + kSlotExtension)).string();
}

void DesktopGameServices::SignIn(SignInCompletion completion) {
    // A repeated call after success goes straight to the completion. An empty profile name leaves
    // the player signed out without a warning, while an unusable one is logged.
    if (!signedIn_ && IsValidProfileName(profileName_)) {
        std::error_code ec;
        fs::create_directories(ProfileFolder(), ec);
        if (ec) {
            Log::Warning("Game services: cannot use the profile folder " + ProfileFolder() + ": " +
                         ec.message());
        } else {
            signedIn_ = true;
        }
    } else if (!signedIn_ && !profileName_.empty()) {
        Log::Warning("Game services: the profile name cannot be used as a folder name");
    }
    if (completion) {
        completion(signedIn_);
    }
}

// Gathers the slot and its copies, picks a winner and makes it the slot. The copies are renamed
// last, so a failure while writing leaves them in place to be considered at the next open. The
// play time is set only on success.
SavedGameRequestStatus DesktopGameServices::Resolve(const std::string& filename,
                                                    ConflictResolutionStrategy strategy,
                                                    std::int64_t& playedMilliseconds) {
    struct Version {
        fs::path path;
        SlotFile slot;
        fs::file_time_type modified;
        bool isMain = false;
    };
    const fs::path mainPath = SlotPath(filename);
    // The extra byte is the newline, which kMaxHeader does not count; this is the size of the
    // largest file ParseSlotFile can accept.
    const std::size_t maxFile = kMaxSlotBytes + kMaxHeader + 1;
    std::vector<Version> versions;
    std::error_code ec;
    if (fs::exists(mainPath, ec)) {
        const auto contents = ReadWholeFile(mainPath, maxFile);
        const auto slot = contents ? ParseSlotFile(*contents) : std::nullopt;
        if (!slot) {
            // Kept as it is: never written over until someone looks at it.
            Log::Warning("Game services: the slot file " + mainPath.string() + " is unreadable");
            return SavedGameRequestStatus::InternalError;
        }
        // The slot goes in before any copy; the test of versions.front() further down relies on
        // that.
        versions.push_back({mainPath, *slot, fs::last_write_time(mainPath, ec), true});
    }
    for (const auto& entry : fs::directory_iterator(ProfileFolder(), ec)) {
        const std::string name = entry.path().filename().string();
        // For the slot "save", "save (Conflict).slot" passes because the name is lowered first.
        // Its kept form, ending in ".slot.resolved", is skipped, so a settled copy does not
        // compete again.
        if (!entry.is_regular_file(ec) || name == mainPath.filename().string() ||
            name.rfind(filename, 0) != 0 || Lower(name).find("conflict") == std::string::npos ||
            EndsWith(name, kResolvedSuffix) || EndsWith(name, ".tmp")) {
            continue;
        }
        const auto contents = ReadWholeFile(entry.path(), maxFile);
        const auto slot = contents ? ParseSlotFile(*contents) : std::nullopt;
        // A copy that cannot be parsed is passed over and stays where it is; unlike an unreadable
        // slot, it does not fail the open.
        if (slot) {
            versions.push_back({entry.path(), *slot, entry.last_write_time(ec), false});
        }
    }
    // A new slot opens successfully with no play time, and no file is created until the first
    // commit.
    if (versions.empty()) {
        playedMilliseconds = 0;
        return SavedGameRequestStatus::Success;
    }
    // Ties keep the slot as it is.
    const auto better = [strategy](const Version& a, const Version& b) {
        if (strategy == ConflictResolutionStrategy::UseMostRecentlySaved) {
            return a.modified > b.modified;
        }
        return a.slot.playedMilliseconds > b.slot.playedMilliseconds;
    };
    // The comparison is strict, so the earliest of equal versions stays the winner: with 5000 in
    // the slot and 7000 in two copies, index 1 wins and index 2 does not displace it.
    std::size_t winner = 0;
    for (std::size_t i = 1; i < versions.size(); ++i) {
        if (better(versions[i], versions[winner])) {
            winner = i;
        }
    }
    if (!versions[winner].isMain) {
        if (versions.front().isMain) {
            // The losing slot is copied aside before it is overwritten, for "save" as
            // "save.slot.previous.resolved". If that copy fails, the slot is left untouched.
            fs::path previous = mainPath;
            previous += ".previous";
            fs::copy_file(mainPath, FreeResolvedName(previous), ec);
            if (ec) {
                return SavedGameRequestStatus::InternalError;
            }
        }
        if (!WriteAtomically(mainPath, FormatSlotFile(versions[winner].slot))) {
            return SavedGameRequestStatus::InternalError;
        }
    }
    // The winning copy is renamed too, as its contents are now in the slot file.
    for (const Version& v : versions) {
        if (!v.isMain) {
            fs::rename(v.path, FreeResolvedName(v.path), ec);
        }
    }
    playedMilliseconds = versions[winner].slot.playedMilliseconds;
    return SavedGameRequestStatus::Success;
}

void DesktopGameServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                              ConflictResolutionStrategy strategy,
                                                              OpenCompletion completion) {
    // A folder has no cache apart from the network: both data sources read the folder.
    SavedGameMetadata game;
    game.filename = filename;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    std::int64_t played = 0;
    // The name is checked before Resolve because Resolve builds file paths from it.
    if (!signedIn_) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!active_ || !configuration_.enableSavedGames) {
        status = SavedGameRequestStatus::InternalError;
    } else if (!IsValidSlotName(filename)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        status = Resolve(filename, strategy, played);
    }
    if (status == SavedGameRequestStatus::Success) {
        // One clock reading serves both the comparison and a new base, so a base set here starts
        // with exactly the file's play time.
        const double now = clock_();
        auto it = sessions_.find(filename);
        const auto current = [&](const SessionBase& s) {
            return s.playedMilliseconds + static_cast<std::int64_t>((now - s.openedAt) * 1000.0);
        };
        // The base moves only when the file is ahead of this session. With 60000 ms opened at 10
        // s, the session stands at 75000 at 25 s: a file saying 70000 leaves the base alone, one
        // saying 90000 replaces it.
        if (it == sessions_.end() || played > current(it->second)) {
            it = sessions_.insert_or_assign(filename, SessionBase{played, now}).first;
        }
        game.isOpen = true;
        // Ids only count upwards, so a handle closed by a commit does not match a later open of
        // the same slot.
        game.openId = nextOpenId_++;
        game.totalTimePlayedSeconds = static_cast<double>(current(it->second)) / 1000.0;
        open_[game.openId] = OpenSlot{filename};
    }
    if (completion) {
        completion(status, game);
    }
}

void DesktopGameServices::ReadBinaryData(const SavedGameMetadata& game, ReadCompletion completion) {
    std::vector<std::uint8_t> data;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    const auto it = open_.find(game.openId);
    if (!signedIn_) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (it == open_.end() || it->second.filename != game.filename) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        const fs::path path = SlotPath(game.filename);
        std::error_code ec;
        // A slot that has no file yet reads as success with empty data. Reading leaves the handle
        // open, so a commit can follow.
        if (fs::exists(path, ec)) {
            const auto contents = ReadWholeFile(path, kMaxSlotBytes + kMaxHeader + 1);
            const auto slot = contents ? ParseSlotFile(*contents) : std::nullopt;
            if (slot) {
                data = slot->data;
            } else {
                status = SavedGameRequestStatus::InternalError;
            }
        }
    }
    if (completion) {
        completion(status, data);
    }
}

void DesktopGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate&,
                                       std::vector<std::uint8_t> data, CommitCompletion completion) {
    SavedGameMetadata result = game;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    const auto it = open_.find(game.openId);
    if (!signedIn_) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (it == open_.end() || it->second.filename != game.filename || data.size() > kMaxSlotBytes) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        // A commit closes the handle, as the platform's does.
        open_.erase(it);
        // The open that issued the handle also stored this entry, so the lookup finds it instead
        // of creating a zero base.
        const SessionBase& base = sessions_[game.filename];
        SlotFile slot;
        // The base is not moved by a commit, so elapsed time is counted once: 60000 ms opened at
        // 10 s gives 90000 at 40 s and 100000 at 50 s.
        slot.playedMilliseconds =
            base.playedMilliseconds + static_cast<std::int64_t>((clock_() - base.openedAt) * 1000.0);
        slot.data = std::move(data);
        // The handle is already closed here, so after a failed write the caller must open the slot
        // again before retrying.
        if (WriteAtomically(SlotPath(game.filename), FormatSlotFile(slot))) {
            result.isOpen = false;
            result.totalTimePlayedSeconds = static_cast<double>(slot.playedMilliseconds) / 1000.0;
        } else {
            Log::Warning("Game services: cannot write the slot file " + SlotPath(game.filename));
            status = SavedGameRequestStatus::InternalError;
        }
    }
    if (completion) {
        completion(status, result);
    }
}

void DesktopGameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    Log::Info("Game services: the desktop has no leaderboard screen (" + leaderboardId + ")");
}

}  // namespace fry
