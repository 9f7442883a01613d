#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/IGameServices.h"
#include "online/CloudAccount.h"
#include "online/ServicesHttp.h"

namespace fry {

// Game services on FryShop's own server (fryshop-services, see docs/SERVICES.md). The first
// sign-in makes an account there, named after the shop, and keeps the device's secret in
// the account file beside the save; later sign-ins check it with the server, and play on
// with it while the server cannot be reached, so the cloud copy is written again once the
// server is back. The slot is read at its open; a write names the version the game here
// goes on from (restored or last written from this device), so when another device wrote
// since, the server keeps the longer-played copy and the other as its previous copy. A transfer code shown on
// one device signs another in to the same account. Nothing waits: every completion runs later, on the calls'
// worker.
class ServerGameServices : public IGameServices {
  public:
    enum class CodeResult { Done, Offline, TooMany, Refused, Failed };

    // `shopName` gives the name of a new account (asked on the calling thread).
    ServerGameServices(std::string serverUrl, std::string accountFile, std::function<std::string()> shopName,
                       ServicesHttp::Options http = {});
    ServerGameServices(const ServerGameServices&) = delete;
    ServerGameServices& operator=(const ServerGameServices&) = delete;
    ~ServerGameServices() override;

    bool IsSignedIn() const override;
    void SignIn(SignInCompletion completion) override;
    std::string DisplayName() const override;
    void Configure(const GameServicesConfiguration& configuration) override;
    void Activate() override {}

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy,
                                             OpenCompletion completion) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCompletion completion) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      std::vector<std::uint8_t> data, CommitCompletion completion) override;
    // The server has no leaderboard; the request is logged.
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    // A one-time code (shown as "KTMA-QHEW") that signs another device in to this account
    // for a day; the completion gets it, or an empty text with what went wrong.
    using CodeCompletion = std::function<void(CodeResult result, const std::string& code)>;
    void MakeTransferCode(CodeCompletion completion);
    // Signs this device in to the account of a code typed on it. The account it had is kept
    // in "<account file>.previous". The caller then restores the cloud copy.
    using TransferCompletion = std::function<void(CodeResult result)>;
    void EnterTransferCode(const std::string& typed, TransferCompletion completion);

    // Waits until every call made so far has completed (tests, and the game's exit).
    bool WaitIdle(std::chrono::milliseconds timeout) { return http_->WaitIdle(timeout); }
    const std::string& server() const { return http_->baseUrl(); }

  private:
    struct OpenSlot {
        std::string filename;
        std::int64_t version = 0;
        std::string text;
    };

    void SignUp(SignInCompletion completion);
    // Keeps the account (file and memory); false when the file cannot be written.
    bool Keep(const CloudAccount& account);
    std::optional<CloudAccount> Account() const;
    // After a write's answer: when the written copy stayed current, the game here goes on
    // from its version.
    void GoOnFrom(const std::string& filename, const std::string& answer);

    const std::string accountFile_;
    const std::function<std::string()> shopName_;
    mutable std::mutex mutex_;
    std::optional<CloudAccount> account_;
    bool signedIn_ = false;
    bool savedGames_ = false;
    std::uint64_t nextOpenId_ = 1;
    std::map<std::uint64_t, OpenSlot> open_;
    // Last, so that it goes first: its worker runs the completions that use the rest.
    std::unique_ptr<ServicesHttp> http_;
};

}  // namespace fry
