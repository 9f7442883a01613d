/*
 * Plays a saved-games service from memory: one slot, statuses chosen by the test, and counters of
 * the calls made. Each request fixes its result when it is called and passes its callback to
 * Complete, which runs it at once or holds it until RunHeld.
 */
#include "FakeGameServices.h"

#include <thread>

namespace fry::testing {

void FakeGameServices::Complete(std::function<void()> work) {
    if (!holdCompletions) {
        work();
        return;
    }
    std::lock_guard lock(mutex_);
    held_.push_back(std::move(work));
}

std::size_t FakeGameServices::RunHeld() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The batch is taken under the lock but run without it, because a callback may start
        // another request that is held in turn. Such new work waits for the next RunHeld.
        batch.swap(held_);
    }
    for (auto& work : batch) {
        work();
    }
    return batch.size();
}

std::size_t FakeGameServices::RunHeldOnAnotherThread() {
    std::size_t ran = 0;
    // join() lets ran be read safely and finishes all callbacks before returning.
    std::thread([&] { ran = RunHeld(); }).join();
    return ran;
}

std::size_t FakeGameServices::Held() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

void FakeGameServices::SignIn(SignInCompletion completion) {
    ++signIns;
    const bool success = signInSucceeds;
    // The outcome is fixed now, but signedIn changes only when the held work runs.
    Complete([this, success, completion] {
        if (success) {
            signedIn = true;
        }
        completion(success);
    });
}

void FakeGameServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                           ConflictResolutionStrategy strategy,
                                                           OpenCompletion completion) {
    ++opens;
    openedNames.push_back(filename);
    sources.push_back(source);
    strategies.push_back(strategy);
    SavedGameMetadata game;
    game.filename = filename;
    game.isOpen = openStatus == Status::Success;
    // The call counter gives successive opens different ids.
    game.openId = static_cast<std::uint64_t>(opens);
    const Status status = openStatus;
    Complete([completion, status, game] { completion(status, game); });
}

void FakeGameServices::ReadBinaryData(const SavedGameMetadata&, ReadCompletion completion) {
    ++reads;
    const Status status = readStatus;
    // The slot is copied at the time of the call, so a commit made while this read is held does
    // not change its answer.
    const std::vector<std::uint8_t> data = status == Status::Success ? slot : std::vector<std::uint8_t>{};
    Complete([completion, status, data] { completion(status, data); });
}

void FakeGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate&,
                                    std::vector<std::uint8_t> data, CommitCompletion completion) {
    ++commits;
    const Status status = commitStatus;
    // A successful commit changes the slot at once, even if its callback is held; a failing one
    // leaves the slot as it was.
    if (status == Status::Success) {
        slot = std::move(data);
    }
    Complete([completion, status, game] { completion(status, game); });
}

}  // namespace fry::testing
