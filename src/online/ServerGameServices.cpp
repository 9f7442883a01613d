/*
 * Keeps cloud slots and the device's account on a game-services server, turning each call into an
 * HTTP request whose reply runs a completion. SignIn comes first: it confirms the stored account
 * or makes a new one through SignUp, and Keep records it in the file and in memory. A slot is then
 * opened, which downloads it into a handle, read from that handle, and written back by a commit,
 * which closes the handle. The account's base versions link these steps: reading or a successful
 * write moves the base, and the next write names it. One mutex guards the account, the signed-in
 * flag and the open handles; Account, IsSignedIn and Keep take it themselves, so they are called
 * with it released.
 */
#include "online/ServerGameServices.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/Log.h"
#include "online/DesktopGameServices.h"

namespace fry {
namespace {

// A slot's answer: a few members, one of them the packed record (at most 256 KiB, its
// quotes escaped).
constexpr JsonGuard::Limits kSlotLimits{"a cloud slot's answer", std::size_t{1} << 20, 64};

// Status 0 means that no HTTP answer came, whatever the cause. Codes not listed, such as 429, 500
// or even 201, become InternalError, so calls that expect 201 test for it themselves.
SavedGameRequestStatus StatusOf(const ServicesReply& reply) {
    if (reply.status == 0) {
        return SavedGameRequestStatus::TimeoutError;
    }
    if (reply.status == 401) {
        return SavedGameRequestStatus::AuthenticationError;
    }
    if (reply.status == 400 || reply.status == 404 || reply.status == 413 || reply.status == 422) {
        return SavedGameRequestStatus::BadInputError;
    }
    return reply.status == 200 ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError;
}

// Never gives Done: the callers use it once they know that they have no usable answer. A 200 or
// 201 whose body could not be read therefore comes out as Failed.
ServerGameServices::CodeResult CodeResultOf(const ServicesReply& reply) {
    if (reply.status == 0) {
        return ServerGameServices::CodeResult::Offline;
    }
    if (reply.status == 429) {
        return ServerGameServices::CodeResult::TooMany;
    }
    if (reply.status == 400 || reply.status == 404) {
        return ServerGameServices::CodeResult::Refused;
    }
    return ServerGameServices::CodeResult::Failed;
}

// What a failed call says in the log: its status or its reason, never its body or headers.
std::string Why(const ServicesReply& reply) {
    return reply.status == 0 ? reply.error : "status " + std::to_string(reply.status);
}

}  // namespace

ServerGameServices::ServerGameServices(std::string serverUrl, std::string accountFile,
                                       std::function<std::string()> shopName, ServicesHttp::Options http)
    : accountFile_(std::move(accountFile)), shopName_(std::move(shopName)) {
    // The client is made before the account is read because its baseUrl is what the account's
    // server is compared with. FromAnswer is given the same baseUrl, so both sides of the
    // comparison have the same form.
    http_ = std::make_unique<ServicesHttp>(std::move(serverUrl), std::move(http));
    account_ = CloudAccount::Read(accountFile_);
    if (account_ && account_->server != http_->baseUrl()) {
        // Another server's account: its secret is never sent here.
        account_.reset();
    }
}

// Reply handlers capture this and use the mutex, the account and the open slots, so the client has
// to end while those members still exist.
ServerGameServices::~ServerGameServices() {
    // The calls still queued (the last cloud write) go before the rest is torn down.
    http_.reset();
}

bool ServerGameServices::IsSignedIn() const {
    std::lock_guard lock(mutex_);
    return signedIn_;
}

std::string ServerGameServices::DisplayName() const {
    std::lock_guard lock(mutex_);
    // Both are tested because they can differ: after the server refuses the device, the account is
    // cleared while the flag is left as it was.
    return signedIn_ && account_ ? account_->onlineId : std::string();
}

void ServerGameServices::Configure(const GameServicesConfiguration& configuration) {
    std::lock_guard lock(mutex_);
    savedGames_ = configuration.enableSavedGames;
}

// Returns a copy, so a request can be built from it without holding the lock while a reply changes
// the original.
std::optional<CloudAccount> ServerGameServices::Account() const {
    std::lock_guard lock(mutex_);
    return account_;
}

// Writes the file before touching memory: if the write fails, the account in use and the signed-in
// flag stay as they were. The lock is taken after the write, so other threads do not wait for the
// disk. Success also signs the player in, which is how SignUp and EnterTransferCode do it.
bool ServerGameServices::Keep(const CloudAccount& account) {
    try {
        account.Write(accountFile_);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Cloud save: cannot keep the account: ") + e.what());
        return false;
    }
    std::lock_guard lock(mutex_);
    account_ = account;
    signedIn_ = true;
    return true;
}

void ServerGameServices::SignIn(SignInCompletion completion) {
    const auto account = Account();
    if (!account) {
        SignUp(std::move(completion));
        return;
    }
    http_->Send(
        {"GET", "/v1/account", "", account->Authorization()},
        [this, account = *account, completion = std::move(completion)](const ServicesReply& reply) mutable {
            if (reply.status == 401) {
                // The server no longer knows this device: the old file is kept aside
                // and the device signs up anew.
                Log::Warning("Cloud save: the server does not know this device; signing up anew");
                std::error_code ec;
                // The error code form does not throw, and a failed rename does not stop the new
                // sign-up.
                std::filesystem::rename(accountFile_, accountFile_ + ".refused", ec);
                {
                    // The lock ends with this block, before SignUp starts a request whose reply
                    // takes it again.
                    std::lock_guard lock(mutex_);
                    account_.reset();
                }
                SignUp(std::move(completion));
                return;
            }
            if (reply.status == 200) {
                try {
                    // A body that cannot be parsed, or one without a string onlineId, leaves the
                    // name last heard in place; the sign-in still counts, since the status was
                    // 200.
                    const auto json = JsonGuard::Parse(reply.body, CloudAccount::kJsonLimits);
                    if (json.is_object() && json.contains("onlineId") && json["onlineId"].is_string()) {
                        account.onlineId = json["onlineId"].get<std::string>();
                    }
                } catch (const JsonGuardError&) {
                }
            } else {
                // Offline or the server failing: the account is still this device's, and
                // the cloud copy is written once the server answers again.
                Log::Info("Cloud save: the server cannot be reached (" + Why(reply) + "); playing on");
            }
            // Stays true when the server cannot be reached, so the completion reports a sign-in
            // and play goes on with the stored account. It becomes false only when the server
            // confirmed the account but the file could not be written.
            bool kept = true;
            if (reply.status == 200) {
                kept = Keep(account);
            } else {
                std::lock_guard lock(mutex_);
                signedIn_ = true;
            }
            if (completion) {
                completion(kept);
            }
        });
}

// Runs for a device without an account and again from SignIn's reply when the server refused the
// old one. The request carries no authorization, as there is no secret yet, and an absent shopName
// function sends an empty name.
void ServerGameServices::SignUp(SignInCompletion completion) {
    const std::string name = shopName_ ? shopName_() : std::string();
    http_->Send({"POST", "/v1/accounts", nlohmann::json{{"shopName", name}}.dump(), ""},
                [this, completion = std::move(completion)](const ServicesReply& reply) {
                    std::optional<CloudAccount> account;
                    if (reply.status == 201) {
                        account = CloudAccount::FromAnswer(http_->baseUrl(), reply.body);
                    }
                    // Keep runs only if the answer held an account. The log line below can
                    // therefore say status 201, when the answer was unreadable or the file could
                    // not be written.
                    const bool kept = account && Keep(*account);
                    if (!kept) {
                        Log::Info("Cloud save: cannot sign up (" + Why(reply) + ")");
                    }
                    if (completion) {
                        completion(kept);
                    }
                });
}

// Downloads the slot's version and text into a new handle; ReadBinaryData later answers from that
// copy. A refusal decided here runs the completion before the call returns, while the server's
// answer comes through the reply handler.
void ServerGameServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                             ConflictResolutionStrategy,
                                                             OpenCompletion completion) {
    // The server keeps the longer-played copy itself, whatever the data source asked.
    SavedGameMetadata game;
    game.filename = filename;
    const auto account = Account();
    SavedGameRequestStatus refusal = SavedGameRequestStatus::Success;
    {
        std::lock_guard lock(mutex_);
        // The account was copied before this lock, since Account takes the same mutex. The slot
        // name is checked because it goes into the request path as it is: the characters it allows
        // need no escaping there.
        if (!signedIn_ || !account) {
            refusal = SavedGameRequestStatus::AuthenticationError;
        } else if (!savedGames_) {
            refusal = SavedGameRequestStatus::InternalError;
        } else if (!DesktopGameServices::IsValidSlotName(filename)) {
            refusal = SavedGameRequestStatus::BadInputError;
        }
    }
    if (refusal != SavedGameRequestStatus::Success) {
        if (completion) {
            completion(refusal, game);
        }
        return;
    }
    http_->Send({"GET", "/v1/slots/" + filename, "", account->Authorization()},
                [this, game, completion = std::move(completion)](const ServicesReply& reply) mutable {
                    SavedGameRequestStatus status = StatusOf(reply);
                    OpenSlot slot{game.filename, 0, {}};
                    if (status == SavedGameRequestStatus::Success) {
                        try {
                            const auto json = JsonGuard::Parse(reply.body, kSlotLimits);
                            // A missing member or one of the wrong type throws, and the open fails
                            // as an internal error instead of giving a handle to half a slot.
                            slot.version = json.at("version").get<std::int64_t>();
                            slot.text = json.at("text").get<std::string>();
                        } catch (const std::exception&) {
                            status = SavedGameRequestStatus::InternalError;
                        }
                    }
                    if (status == SavedGameRequestStatus::Success) {
                        std::lock_guard lock(mutex_);
                        game.isOpen = true;
                        // Each successful open gets its own id and its own copy, so opening one
                        // slot twice gives two handles that are closed separately.
                        game.openId = nextOpenId_++;
                        open_[game.openId] = std::move(slot);
                    } else {
                        Log::Info("Cloud save: cannot open the slot (" + Why(reply) + ")");
                    }
                    if (completion) {
                        completion(status, game);
                    }
                });
}

// Makes no slot request: the bytes come from what the open downloaded. The handle must match in
// both id and file name, and it stays open, so it can still be committed.
void ServerGameServices::ReadBinaryData(const SavedGameMetadata& game, ReadCompletion completion) {
    std::vector<std::uint8_t> data;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    {
        std::lock_guard lock(mutex_);
        const auto it = open_.find(game.openId);
        if (!signedIn_) {
            status = SavedGameRequestStatus::AuthenticationError;
        } else if (it == open_.end() || it->second.filename != game.filename) {
            status = SavedGameRequestStatus::BadInputError;
        } else {
            data.assign(it->second.text.begin(), it->second.text.end());
        }
    }
    // The slot is read to restore it: the game here now goes on from that version.
    std::optional<CloudAccount> based;
    if (status == SavedGameRequestStatus::Success) {
        std::lock_guard lock(mutex_);
        if (account_) {
            // If the slot was opened at version 7, the base becomes 7 at once in memory, and a
            // commit that follows names 7 even before the file has been written.
            account_->bases[game.filename] = open_.at(game.openId).version;
            based = account_;
        }
    }
    // Completions come later, never inside the call, as from the network; the file is
    // written there too, off the frame.
    http_->Send({}, [this, based = std::move(based), completion = std::move(completion), status,
                     data = std::move(data)](const ServicesReply&) {
        // The result of Keep is not passed on: the read has succeeded whether or not the new base
        // reaches the file.
        if (based) {
            Keep(*based);
        }
        if (completion) {
            completion(status, data);
        }
    });
}

// Sends the data as a write based on the version the account holds for this slot. The handle
// proves that the slot was opened, but its own version is not used. Once accepted here the handle
// is gone, even if the request then fails, so another try needs a new open.
void ServerGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate&,
                                      std::vector<std::uint8_t> data, CommitCompletion completion) {
    const auto account = Account();
    std::optional<OpenSlot> slot;
    {
        std::lock_guard lock(mutex_);
        const auto it = open_.find(game.openId);
        // A handle with an unknown id or another file name is left alone, and the commit ends as
        // BadInputError; being signed out gives that same status.
        if (signedIn_ && it != open_.end() && it->second.filename == game.filename) {
            // A commit closes the handle, as the platform's does.
            slot = std::move(it->second);
            open_.erase(it);
        }
    }
    if (!slot || !account) {
        http_->Send({}, [completion = std::move(completion), game](const ServicesReply&) {
            if (completion) {
                completion(SavedGameRequestStatus::BadInputError, game);
            }
        });
        return;
    }
    // The write names the version this game goes on from, not the one just opened: when
    // another device wrote since, the server keeps the longer game.
    const auto base = account->bases.find(game.filename);
    // A slot with no recorded base sends 0; one last read at version 7 sends 7. The data has to be
    // UTF-8 text, because dump throws on other bytes.
    const std::string body = nlohmann::json{{"base", base == account->bases.end() ? 0 : base->second},
                                            {"text", std::string(data.begin(), data.end())}}
                                 .dump();
    http_->Send({"PUT", "/v1/slots/" + game.filename, body, account->Authorization()},
                [this, completion = std::move(completion),
                 game = SavedGameMetadata(game)](const ServicesReply& reply) mutable {
                    const SavedGameRequestStatus status = StatusOf(reply);
                    if (status != SavedGameRequestStatus::Success) {
                        Log::Info("Cloud save: the write did not reach the server (" + Why(reply) + ")");
                    } else {
                        // Status 200 counts as success even when the server kept another device's
                        // game; GoOnFrom reads the answer to tell the two apart.
                        GoOnFrom(game.filename, reply.body);
                    }
                    game.isOpen = false;
                    if (completion) {
                        completion(status, game);
                    }
                });
}

// Moves the base after a write that the server took. With base 7 and an answer that says "yours"
// and version 8, the next write names 8; if it still named 7, this device's own last write would
// look like another device's.
void ServerGameServices::GoOnFrom(const std::string& filename, const std::string& answer) {
    std::int64_t version = 0;
    try {
        const auto json = JsonGuard::Parse(answer, CloudAccount::kJsonLimits);
        if (json.at("kept") != "yours") {
            // The other device's longer game stayed; this one is behind it and its next write
            // is judged by its play again.
            return;
        }
        version = json.at("version").get<std::int64_t>();
    } catch (const std::exception&) {
        // An unreadable answer leaves the base where it was, as does one that kept the other game.
        return;
    }
    std::optional<CloudAccount> account;
    {
        std::lock_guard lock(mutex_);
        if (account_) {
            account_->bases[filename] = version;
            // The copy is taken under the lock and written after it, since Keep locks too. If the
            // account was cleared meanwhile, there is nothing to write.
            account = account_;
        }
    }
    if (account) {
        Keep(*account);
    }
}

void ServerGameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    Log::Info("Game services: the server has no leaderboard screen (" + leaderboardId + ")");
}

void ServerGameServices::MakeTransferCode(CodeCompletion completion) {
    const auto account = Account();
    if (!account || !IsSignedIn()) {
        // The empty request carries this failure to the completion by the same route as a reply,
        // so the caller does not get it inside its own call.
        http_->Send({}, [completion = std::move(completion)](const ServicesReply&) {
            if (completion) {
                completion(CodeResult::Failed, "");
            }
        });
        return;
    }
    http_->Send(
        {"POST", "/v1/account/transfer-code", "", account->Authorization()},
        [completion = std::move(completion)](const ServicesReply& reply) {
            std::string code;
            if (reply.status == 201) {
                try {
                    code =
                        JsonGuard::Parse(reply.body, CloudAccount::kJsonLimits).at("code").get<std::string>();
                } catch (const std::exception&) {
                    code.clear();
                }
            }
            if (completion) {
                // An empty code stands for every way of not getting one. A 429 becomes TooMany,
                // while a 201 whose body has no readable code becomes Failed.
                completion(code.empty() ? CodeResultOf(reply) : CodeResult::Done, code);
            }
        });
}

// Trades a typed code for an account on this device. It needs no sign-in and sends no
// authorization; the answer brings the id and secret to use from then on.
void ServerGameServices::EnterTransferCode(const std::string& typed, TransferCompletion completion) {
    http_->Send({"POST", "/v1/transfer", nlohmann::json{{"code", typed}}.dump(), ""},
                [this, completion = std::move(completion)](const ServicesReply& reply) {
                    std::optional<CloudAccount> account;
                    if (reply.status == 200) {
                        account = CloudAccount::FromAnswer(http_->baseUrl(), reply.body);
                    }
                    CodeResult result = account ? CodeResult::Done : CodeResultOf(reply);
                    if (account) {
                        // The account this device had stays in a file beside, never lost.
                        std::error_code ec;
                        // A device with no account file yet goes straight on, because a missing
                        // file is not an error for exists.
                        if (std::filesystem::exists(accountFile_, ec)) {
                            std::filesystem::copy_file(accountFile_, accountFile_ + ".previous",
                                                       std::filesystem::copy_options::overwrite_existing, ec);
                        }
                        // The backup has to succeed before Keep replaces the file. If the copy or
                        // the write fails, the result is Failed and the account in memory stays
                        // the one from before.
                        if (ec || !Keep(*account)) {
                            result = CodeResult::Failed;
                        }
                    }
                    if (completion) {
                        completion(result);
                    }
                });
}

}  // namespace fry
