#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/ServiceStore.h"

struct sqlite3;

namespace fry {

// The store in one SQLite file with a write-ahead log, for one server process. One
// connection writes, for every thread in turn, while a few others read; each operation is
// one transaction, so a process killed at any moment leaves each slot as its last finished
// write left it. The log is moved into the database by a thread of its own, not by the
// write that happens to fill it. By default the
// log is flushed to the disk at its checkpoints, not at every commit (SQLite's "normal"
// sync): a power cut may then take back the last moments' writes, never half of one, and
// the devices write their copy again at their next day's end. `syncEveryWrite` flushes at
// every commit, at the disk's pace (a few hundred writes a second on a fast disk).
class SqliteStore : public ServiceStore {
  public:
    static constexpr const char* kFileName = "fryshop-services.sqlite";
    // Connections that read while the one writer writes (the write-ahead log lets them).
    static constexpr std::size_t kReaders = 8;

    // Opens (and makes, with its tables) the database `path`. Throws StoreError.
    explicit SqliteStore(const std::string& path, bool syncEveryWrite = false);
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    ~SqliteStore() override;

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
    std::string Kind() const override { return "sqlite"; }

  private:
    struct Statements;
    struct Connection {
        sqlite3* db = nullptr;
        std::unique_ptr<Statements> statements;
    };

    static Connection Open(const std::string& path, bool syncEveryWrite, bool makeTables);
    static void Close(Connection& connection);
    // A reader for the length of a call.
    template <class Work>
    auto Read(Work&& work);
    // Runs `work` on the writer between BEGIN IMMEDIATE and COMMIT; a throw rolls it back.
    template <class Work>
    auto Write(Work&& work);
    // Moves the write-ahead log into the database now and then, off the writers' path.
    void Checkpoints();

    Connection writer_;
    std::mutex writerMutex_;
    std::int64_t logsSincePrune_ = 0;

    std::vector<Connection> readers_;
    std::vector<Connection*> idleReaders_;
    std::mutex readerMutex_;
    std::condition_variable readerFreed_;

    Connection checkpointer_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool stopping_ = false;
    std::thread checkpointThread_;
};

}  // namespace fry
