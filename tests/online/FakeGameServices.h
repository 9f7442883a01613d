#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/IGameServices.h"

namespace fry::testing {

// Scriptable game services. The test sets the outcome of each kind of request and may
// hold completions back ("slow" services) to release them later, on its own thread or on
// another one, as a real SDK might.
class FakeGameServices : public IGameServices {
  public:
    using Status = SavedGameRequestStatus;

    // Script.
    bool signInSucceeds = true;
    std::string displayName = "Cloud Chef";
    // What the slot holds; empty for a new slot.
    std::vector<std::uint8_t> slot;
    Status openStatus = Status::Success;
    Status readStatus = Status::Success;
    Status commitStatus = Status::Success;
    bool holdCompletions = false;

    // Record of what the game asked for.
    std::atomic<bool> signedIn{false};
    int signIns = 0;
    int opens = 0;
    int reads = 0;
    int commits = 0;
    int configures = 0;
    int activations = 0;
    GameServicesConfiguration configuration;
    std::vector<std::string> openedNames;
    std::vector<DataSource> sources;
    std::vector<ConflictResolutionStrategy> strategies;
    std::vector<std::string> leaderboardsShown;

    // Runs the completions held so far; returns how many.
    std::size_t RunHeld();
    std::size_t RunHeldOnAnotherThread();
    std::size_t Held() const;

    bool IsSignedIn() const override { return signedIn.load(); }
    void SignIn(SignInCompletion completion) override;
    std::string DisplayName() const override { return signedIn ? displayName : std::string(); }
    void Configure(const GameServicesConfiguration& c) override {
        ++configures;
        configuration = c;
    }
    void Activate() override { ++activations; }
    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy,
                                             OpenCompletion completion) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCompletion completion) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      std::vector<std::uint8_t> data, CommitCompletion completion) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override {
        leaderboardsShown.push_back(leaderboardId);
    }

  private:
    void Complete(std::function<void()> work);

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> held_;
};

}  // namespace fry::testing
