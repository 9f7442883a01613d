#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fry {

enum class SavedGameRequestStatus {
    Success,
    TimeoutError,
    InternalError,
    AuthenticationError,
    BadInputError
};

// Where an opened saved game is read from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

// Which version wins when the slot holds conflicting versions.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

// Settings given before the services are activated.
struct GameServicesConfiguration {
    bool enableSavedGames = false;
    bool debugLogging = false;
};

// An opened saved game, as the services hand it out; reading and committing need it.
struct SavedGameMetadata {
    std::string filename;
    bool isOpen = false;
    double totalTimePlayedSeconds = 0.0;
    // Which open this handle came from; the services use it to tell stale handles apart.
    std::uint64_t openId = 0;
};

// Changes to a saved game's description fields made with a commit. The game changes
// none of them, so the change it commits is always this empty one.
struct SavedGameMetadataUpdate {};

// The platform's game-services SDK: sign-in, the user's name, cloud saved games and the
// leaderboard screen. Completions may run on any thread, possibly before the call that
// started them returns; callers hand them to their main thread themselves.
class IGameServices {
  public:
    using SignInCompletion = std::function<void(bool success)>;
    using OpenCompletion = std::function<void(SavedGameRequestStatus status, const SavedGameMetadata& game)>;
    using ReadCompletion =
        std::function<void(SavedGameRequestStatus status, const std::vector<std::uint8_t>& data)>;
    using CommitCompletion = OpenCompletion;

    virtual ~IGameServices() = default;

    virtual bool IsSignedIn() const = 0;
    // Calls `completion` once: true when the user is signed in afterwards.
    virtual void SignIn(SignInCompletion completion) = 0;
    // The signed-in user's display name; empty while signed out.
    virtual std::string DisplayName() const = 0;

    virtual void Configure(const GameServicesConfiguration& configuration) = 0;
    // Makes these services the active social platform.
    virtual void Activate() = 0;

    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy,
                                                     OpenCompletion completion) = 0;
    // On success, the bytes last committed to the slot (none for a new slot).
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCompletion completion) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              std::vector<std::uint8_t> data, CommitCompletion completion) = 0;

    // Shows the platform's own leaderboard screen, opened at that leaderboard.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace fry
