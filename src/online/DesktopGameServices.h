#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/IGameServices.h"

namespace fry {

// Game services of the desktop build. The player is signed in under a profile name (from
// the settings or the command line); the cloud slots are files in a folder, one
// sub-folder per profile, so a synced folder carries them between machines:
//   <folder>/<profile>/<slot>.slot
// A slot file is a header line "FRYSHOP-SLOT 1 <played milliseconds>" and the slot's
// bytes. Copies that a sync tool left beside the slot ("...conflict..." in the name) are
// resolved when the slot is opened: the version with the longest play time (or the most
// recent one) becomes the slot, and every copy is kept, renamed to end in ".resolved".
// Play time is the time signed in, added to what the slot had when first opened.
// Completions run at once, on the calling thread.
class DesktopGameServices : public IGameServices {
  public:
    static constexpr std::size_t kMaxSlotBytes = 3u * 1024u * 1024u;
    static constexpr const char* kSlotExtension = ".slot";
    static constexpr const char* kResolvedSuffix = ".resolved";

    // `clock` gives seconds on a steady clock; the default is the system's.
    DesktopGameServices(std::string folder, std::string profileName, std::function<double()> clock = {});

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(SignInCompletion completion) override;
    std::string DisplayName() const override { return signedIn_ ? profileName_ : std::string(); }

    void Configure(const GameServicesConfiguration& configuration) override {
        configuration_ = configuration;
    }
    void Activate() override { active_ = true; }
    bool active() const { return active_; }

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy,
                                             OpenCompletion completion) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCompletion completion) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      std::vector<std::uint8_t> data, CommitCompletion completion) override;

    // The desktop has no leaderboard screen of its own; the request is logged.
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    // A name that can safely be a folder name on every desktop: 1 to 64 bytes of UTF-8,
    // no control characters, no path separators or reserved characters, no leading dot,
    // no trailing dot or space.
    static bool IsValidProfileName(const std::string& name);
    // Slot names as the platform allows them: 1 to 100 of A-Z a-z 0-9 - . _ ~, not "."/"..".
    static bool IsValidSlotName(const std::string& name);

    // A slot file's contents, or nothing when it is not one.
    struct SlotFile {
        std::int64_t playedMilliseconds = 0;
        std::vector<std::uint8_t> data;
    };
    static std::optional<SlotFile> ParseSlotFile(const std::string& contents);
    static std::string FormatSlotFile(const SlotFile& slot);

    std::string SlotPath(const std::string& filename) const;

  private:
    struct OpenSlot {
        std::string filename;
    };
    // Play time of a slot in this session: what it had when first opened here, and when.
    struct SessionBase {
        std::int64_t playedMilliseconds = 0;
        double openedAt = 0.0;
    };

    // Applies the conflict rule to the sync tool's copies and gives the winner's play time.
    // An unreadable slot file is an internal error, and is left as it is.
    SavedGameRequestStatus Resolve(const std::string& filename, ConflictResolutionStrategy strategy,
                                   std::int64_t& playedMilliseconds);
    std::string ProfileFolder() const;

    std::string folder_;
    std::string profileName_;
    std::function<double()> clock_;
    GameServicesConfiguration configuration_;
    bool active_ = false;
    bool signedIn_ = false;
    std::uint64_t nextOpenId_ = 1;
    std::map<std::uint64_t, OpenSlot> open_;
    std::map<std::string, SessionBase> sessions_;
};

}  // namespace fry
