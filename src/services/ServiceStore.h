#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/AccountRecord.h"
#include "services/DeviceRecord.h"
#include "services/LogLine.h"
#include "services/SlotMerge.h"
#include "services/StoredSlot.h"

namespace fry {

// Where the game-services server keeps its accounts, devices, transfer codes, slots and
// log lines. Every operation is one transaction, safe to call from several threads and
// from several server processes on one database; a failure throws StoreError and
// changes nothing. Times are seconds since the epoch.
class ServiceStore {
  public:
    virtual ~ServiceStore() = default;

    // A new account with its first device.
    virtual void CreateAccount(const DeviceRecord& device, const std::string& onlineId, std::int64_t now) = 0;
    virtual std::optional<DeviceRecord> FindDevice(const std::string& deviceId) = 0;
    virtual std::optional<AccountRecord> FindAccount(const std::string& accountId) = 0;
    // Sets the display name: a chosen one sticks; one that follows the shop's name is
    // taken only while none was chosen.
    virtual void SetOnlineId(const std::string& accountId, const std::string& onlineId, bool chosen) = 0;

    // Keeps the hash of a new transfer code for the account, in place of any earlier one.
    virtual void PutTransferCode(const std::string& codeHash, const std::string& accountId,
                                 std::int64_t expiresAt) = 0;
    // Uses a code up: when it is known and not expired it is removed and `device` joins
    // its account, whose id is returned. Two servers redeeming one code: one wins.
    virtual std::optional<std::string> RedeemTransferCode(const std::string& codeHash, std::int64_t now,
                                                          DeviceRecord device) = 0;
    // Wrong codes tried from an address since a time, and one more of them.
    virtual int CountTransferFailures(const std::string& address, std::int64_t since) = 0;
    virtual void AddTransferFailure(const std::string& address, std::int64_t at) = 0;

    virtual StoredSlot ReadSlot(const std::string& accountId, const std::string& name) = 0;
    // Reads, merges (SlotMerge) and stores in one transaction.
    virtual SlotMerge::Result WriteSlot(const std::string& accountId, const std::string& name,
                                        std::int64_t baseVersion, SlotCopy incoming, std::int64_t now) = 0;

    virtual void AppendLog(const LogLine& line) = 0;
    // The newest `count` lines, oldest first.
    virtual std::vector<LogLine> RecentLogs(std::size_t count) = 0;

    // Whether the database answers.
    virtual bool Healthy() = 0;
    // "sqlite" or "postgresql", for the metrics and the log.
    virtual std::string Kind() const = 0;

    // How many log lines a store keeps; older ones are removed as new ones come.
    static constexpr std::int64_t kKeptLogLines = 100000;
};

}  // namespace fry
