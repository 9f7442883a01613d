#pragma once

#include <atomic>
#include <string>

#include "services/PgPool.h"
#include "services/ServiceStore.h"

namespace fry {

// The store in a PostgreSQL database, shared by any number of server processes. A slot's
// write reads the slot, merges, and stores the result only if the slot's revision (its
// count of writes) is still the one it read, reading again when another write came in
// between: two servers writing one slot never lose a copy, and a write is two statements
// with no transaction held open across the merge. A transfer code is used up by one
// DELETE, so two servers cannot both redeem it. Every statement is prepared once per
// connection.
class PostgresStore : public ServiceStore {
  public:
    // `conninfo` is libpq's connection text; `connections` how many it may keep open.
    // Makes the tables when they are missing. Throws StoreError.
    PostgresStore(const std::string& conninfo, std::size_t connections);

    void CreateAccount(const DeviceRecord& device, const std::string& onlineId, std::int64_t now) override;
    std::optional<DeviceRecord> FindDevice(const std::string& deviceId) override;
    std::optional<AccountRecord> FindAccount(const std::string& accountId) override;
    void SetOnlineId(const std::string& accountId, const std::string& onlineId, bool chosen) override;
    void PutTransferCode(const std::string& codeHash, const std::string& accountId,
                         std::int64_t expiresAt) override;
    std::optional<std::string> RedeemTransferCode(const std::string& codeHash, std::int64_t now,
                                                  DeviceRecord device) override;
    int CountTransferFailures(const std::string& address, std::int64_t since) override;
    void AddTransferFailure(const std::string& address, std::int64_t at) override;
    StoredSlot ReadSlot(const std::string& accountId, const std::string& name) override;
    SlotMerge::Result WriteSlot(const std::string& accountId, const std::string& name,
                                std::int64_t baseVersion, SlotCopy incoming, std::int64_t now) override;
    void AppendLog(const LogLine& line) override;
    std::vector<LogLine> RecentLogs(std::size_t count) override;
    bool Healthy() override;
    std::string Kind() const override { return "postgresql"; }

  private:
    PgPool pool_;
    std::atomic<std::int64_t> logsSincePrune_{0};
};

}  // namespace fry
