/*
 * Keeps accounts, devices, transfer codes, slots and logs in SQLite through one writing
 * connection, a pool of readers and a connection for checkpoints, each with its own prepared
 * statements. Store operations pass a lambda to Read or Write, which picks the connection and runs
 * it on the calling thread. Write lets one caller in at a time and wraps the lambda in a
 * transaction; Read lends out an idle reader and waits while there is none. The writer opens
 * first, because it makes the tables that every connection's statements name.
 */
#include "services/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>

#include "services/SqliteStatement.h"
#include "services/StoreError.h"

namespace fry {
namespace {

// Runs at each start, so every statement has to tolerate what already exists. Other SQL leans on
// these constraints: the UNIQUE account_id of transfer_codes is the conflict target of putCode,
// and the slots key decides which row writeSlot replaces. AUTOINCREMENT keeps log ids rising after
// old lines are pruned, which the id arithmetic of pruneLogs and the order of recentLogs rely on.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
  id TEXT PRIMARY KEY, online_id TEXT NOT NULL, name_chosen INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS devices(
  id TEXT PRIMARY KEY, account_id TEXT NOT NULL REFERENCES accounts(id), secret_hash TEXT NOT NULL,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS transfer_codes(
  code_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL UNIQUE REFERENCES accounts(id),
  expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS transfer_failures(address TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS transfer_failures_by_address ON transfer_failures(address, at);
CREATE TABLE IF NOT EXISTS slots(
  account_id TEXT NOT NULL REFERENCES accounts(id), name TEXT NOT NULL, revision INTEGER NOT NULL,
  version INTEGER NOT NULL, text TEXT NOT NULL, in_game_date INTEGER NOT NULL,
  in_game_time INTEGER NOT NULL, saved_at INTEGER NOT NULL,
  prev_version INTEGER, prev_text TEXT, prev_date INTEGER, prev_time INTEGER, prev_saved_at INTEGER,
  PRIMARY KEY(account_id, name));
CREATE TABLE IF NOT EXISTS logs(
  id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER NOT NULL, address TEXT NOT NULL, text TEXT NOT NULL);
)";

}  // namespace

// A prepared statement belongs to its connection, so each connection has a full set, used by one
// thread at a time. The ?n numbers are the Bind indexes, counted from 1, while the columns read
// back count from 0 in SELECT order. Changing a column list means changing the code that reads or
// binds it.
struct SqliteStore::Statements {
    explicit Statements(sqlite3* db)
        : begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          rollback(db, "ROLLBACK"),
          insertAccount(db, "INSERT INTO accounts(id, online_id, created_at) VALUES(?1, ?2, ?3)"),
          insertDevice(db,
                       "INSERT INTO devices(id, account_id, secret_hash, created_at) VALUES(?1, ?2, ?3, ?4)"),
          findDevice(db,
                     "SELECT d.account_id, d.secret_hash, a.online_id, a.name_chosen FROM devices d "
                     "JOIN accounts a ON a.id = d.account_id WHERE d.id = ?1"),
          findAccount(db, "SELECT online_id, name_chosen FROM accounts WHERE id = ?1"),
          chooseName(db, "UPDATE accounts SET online_id = ?2, name_chosen = 1 WHERE id = ?1"),
          followName(
              db, "UPDATE accounts SET online_id = ?2 WHERE id = ?1 AND name_chosen = 0 AND online_id <> ?2"),
          putCode(db,
                  "INSERT INTO transfer_codes(code_hash, account_id, expires_at) VALUES(?1, ?2, ?3) "
                  "ON CONFLICT(account_id) DO UPDATE SET code_hash = ?1, expires_at = ?3"),
          takeCode(
              db, "DELETE FROM transfer_codes WHERE code_hash = ?1 AND expires_at > ?2 RETURNING account_id"),
          dropExpiredCodes(db, "DELETE FROM transfer_codes WHERE expires_at <= ?1"),
          countFailures(db, "SELECT COUNT(*) FROM transfer_failures WHERE address = ?1 AND at >= ?2"),
          addFailure(db, "INSERT INTO transfer_failures(address, at) VALUES(?1, ?2)"),
          dropOldFailures(db, "DELETE FROM transfer_failures WHERE at < ?1"),
          readSlot(db,
                   "SELECT revision, version, text, in_game_date, in_game_time, saved_at, prev_version, "
                   "prev_text, prev_date, prev_time, prev_saved_at FROM slots WHERE account_id = ?1 AND name "
                   "= ?2"),
          writeSlot(db,
                    "INSERT OR REPLACE INTO slots(account_id, name, revision, version, text, in_game_date, "
                    "in_game_time, saved_at, prev_version, prev_text, prev_date, prev_time, prev_saved_at) "
                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"),
          appendLog(db, "INSERT INTO logs(at, address, text) VALUES(?1, ?2, ?3)"),
          pruneLogs(db, "DELETE FROM logs WHERE id <= (SELECT MAX(id) FROM logs) - ?1"),
          recentLogs(db,
                     "SELECT at, address, text FROM (SELECT id, at, address, text FROM logs ORDER BY id DESC "
                     "LIMIT ?1) ORDER BY id"),
          health(db, "SELECT 1") {}

    SqliteStatement begin, commit, rollback;
    SqliteStatement insertAccount, insertDevice, findDevice, findAccount, chooseName, followName;
    SqliteStatement putCode, takeCode, dropExpiredCodes, countFailures, addFailure, dropOldFailures;
    SqliteStatement readSlot, writeSlot, appendLog, pruneLogs, recentLogs, health;
};

// Returns a connection that is fully set up, or closes what it opened and throws.
// SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking per connection, so the mutexes of this class
// must keep two threads from using one connection at once.
SqliteStore::Connection SqliteStore::Open(const std::string& path, bool syncEveryWrite, bool makeTables) {
    Connection c;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &c.db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // it is null when SQLite could not allocate it.
        const std::string message = c.db != nullptr ? sqlite3_errmsg(c.db) : "out of memory";
        sqlite3_close(c.db);
        throw StoreError("cannot open the database " + path + ": " + message);
    }
    const auto execute = [&](const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(c.db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error != nullptr ? error : sqlite3_errmsg(c.db);
            sqlite3_free(error);
            throw StoreError("SQLite: " + message);
        }
    };
    try {
        // Set first, so that the steps below wait up to 5000 ms for a lock instead of failing at
        // once.
        sqlite3_busy_timeout(c.db, 5000);
        execute("PRAGMA journal_mode=WAL");
        execute(syncEveryWrite ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        // SQLite keeps this switch per connection; without it the REFERENCES clauses are not
        // enforced.
        execute("PRAGMA foreign_keys=ON");
        // The checkpoint thread moves the log; no write waits for it.
        execute("PRAGMA wal_autocheckpoint=0");
        if (makeTables) {
            execute(kSchema);
        }
        // Comes after the schema, since preparing a statement fails when its table does not exist.
        c.statements = std::make_unique<Statements>(c.db);
    } catch (...) {
        // Connection has no destructor that closes `db`, so it has to be closed by hand on the way
        // out.
        Close(c);
        throw;
    }
    return c;
}

void SqliteStore::Close(Connection& connection) {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // statements.
    connection.statements.reset();
    sqlite3_close(connection.db);
    connection.db = nullptr;
}

SqliteStore::SqliteStore(const std::string& path, bool syncEveryWrite) {
    writer_ = Open(path, syncEveryWrite, true);
    try {
        readers_.reserve(kReaders);
        for (std::size_t i = 0; i < kReaders; ++i) {
            readers_.push_back(Open(path, syncEveryWrite, false));
        }
        checkpointer_ = Open(path, syncEveryWrite, false);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connections opened so
        // far are closed here. The one whose Open failed has closed itself.
        for (Connection& r : readers_) {
            Close(r);
        }
        Close(writer_);
        throw;
    }
    // The pointers are taken once readers_ is full; growing the vector later could move its
    // elements and leave them dangling.
    for (Connection& r : readers_) {
        idleReaders_.push_back(&r);
    }
    checkpointThread_ = std::thread([this] { Checkpoints(); });
}

SqliteStore::~SqliteStore() {
    {
        // Set under the mutex, so that the thread cannot check the flag, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
    }
    checkpointWake_.notify_all();
    // The thread uses checkpointer_, so it must have ended before that connection is used and
    // closed here.
    checkpointThread_.join();
    // A last full checkpoint leaves the database whole in its one file.
    sqlite3_wal_checkpoint_v2(checkpointer_.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    Close(checkpointer_);
    for (Connection& r : readers_) {
        Close(r);
    }
    Close(writer_);
}

void SqliteStore::Checkpoints() {
    std::unique_lock lock(checkpointMutex_);
    while (!stopping_) {
        // Wakes every 500 ms for a checkpoint, or early when the destructor sets stopping_.
        checkpointWake_.wait_for(lock, std::chrono::milliseconds(500), [&] { return stopping_; });
        if (stopping_) {
            break;
        }
        // Released during the checkpoint, so that the mutex guards just the flag and the wait, not
        // disk work.
        lock.unlock();
        // Passive: it copies what no reader still needs and never holds a writer up.
        sqlite3_wal_checkpoint_v2(checkpointer_.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

// The return type is deduced, so this definition and that of Write must stand above their callers.
// With all kReaders connections lent out, a further caller blocks until one comes back. `work`
// should not call Read again: callers that each hold a reader and wait for another could block for
// good.
template <class Work>
auto SqliteStore::Read(Work&& work) {
    Connection* reader = nullptr;
    {
        std::unique_lock lock(readerMutex_);
        readerFreed_.wait(lock, [&] { return !idleReaders_.empty(); });
        reader = idleReaders_.back();
        idleReaders_.pop_back();
    }
    const auto giveBack = [this](Connection* r) {
        {
            std::lock_guard lock(readerMutex_);
            idleReaders_.push_back(r);
        }
        readerFreed_.notify_one();
    };
    // Hands the reader back when the function is left, by return or by exception, after `work` has
    // built its result.
    const std::unique_ptr<Connection, decltype(giveBack)> lease(reader, giveBack);
    return work(*reader->statements);
}

// Holds writerMutex_ from BEGIN to COMMIT, so `work` sees the state the last write left and no
// other write of this store comes between. `work` must not call Write itself, as the mutex is not
// recursive.
template <class Work>
auto SqliteStore::Write(Work&& work) {
    std::lock_guard lock(writerMutex_);
    Statements& st = *writer_.statements;
    // BEGIN IMMEDIATE takes the write lock at once, so a `work` that reads before it writes need
    // not upgrade its lock midway. It runs outside the try because a failed BEGIN leaves nothing
    // to roll back.
    st.begin.Run();
    try {
        if constexpr (std::is_void_v<decltype(work(st))>) {
            work(st);
            st.commit.Run();
        } else {
            // The result goes out after COMMIT has succeeded, so a caller never gets one for a
            // write that was not committed.
            auto result = work(st);
            st.commit.Run();
            return result;
        }
    } catch (...) {
        // A failed COMMIT may have rolled back already; the rollback then has nothing to do.
        if (sqlite3_get_autocommit(writer_.db) == 0) {
            st.rollback.Run();
        }
        throw;
    }
}

namespace {

void InsertDevice(SqliteStatement& insert, const DeviceRecord& device, std::int64_t now) {
    insert.Bind(1, device.deviceId).Bind(2, device.accountId).Bind(3, device.secretHash).Bind(4, now).Run();
}

// A template because Statements is private to SqliteStore and a free function cannot name it. It
// serves both a reader's set and the writer's. A slot without a row comes back as a default
// StoredSlot, whose version 0 SlotMerge takes as empty.
template <class Statements>
StoredSlot ReadSlotWith(Statements& st, const std::string& accountId, const std::string& name) {
    auto& read = st.readSlot;
    read.Bind(1, accountId).Bind(2, name);
    StoredSlot slot;
    if (read.Step()) {
        slot.revision = read.Int(0);
        slot.current = SlotCopy{read.Int(1), read.Text(2), static_cast<std::int32_t>(read.Int(3)),
                                static_cast<std::int32_t>(read.Int(4)), read.Int(5)};
        // A NULL prev_version marks a slot without a previous copy.
        if (!read.IsNull(6)) {
            slot.previous = SlotCopy{read.Int(6), read.Text(7), static_cast<std::int32_t>(read.Int(8)),
                                     static_cast<std::int32_t>(read.Int(9)), read.Int(10)};
        }
    }
    // An unfinished SELECT would keep its read snapshot open and hold checkpoints back.
    read.Reset();
    return slot;
}

}  // namespace

// The account row goes in first because the device row refers to it. If either insert fails, for
// example on an id already in use, neither stays.
void SqliteStore::CreateAccount(const DeviceRecord& device, const std::string& onlineId, std::int64_t now) {
    Write([&](Statements& st) {
        st.insertAccount.Bind(1, device.accountId).Bind(2, onlineId).Bind(3, now).Run();
        InsertDevice(st.insertDevice, device, now);
    });
}

std::optional<DeviceRecord> SqliteStore::FindDevice(const std::string& deviceId) {
    return Read([&](Statements& st) {
        auto& find = st.findDevice;
        find.Bind(1, deviceId);
        std::optional<DeviceRecord> device;
        if (find.Step()) {
            device = DeviceRecord{deviceId, find.Text(0), find.Text(1), find.Text(2), find.Int(3) != 0};
        }
        find.Reset();
        return device;
    });
}

std::optional<AccountRecord> SqliteStore::FindAccount(const std::string& accountId) {
    return Read([&](Statements& st) {
        auto& find = st.findAccount;
        find.Bind(1, accountId);
        std::optional<AccountRecord> account;
        if (find.Step()) {
            account = AccountRecord{accountId, find.Text(0), find.Int(1) != 0};
        }
        find.Reset();
        return account;
    });
}

// A chosen name sets name_chosen, and from then on followName no longer matches the account, so a
// name that was not chosen cannot overwrite it. An unknown account changes no row and raises no
// error.
void SqliteStore::SetOnlineId(const std::string& accountId, const std::string& onlineId, bool chosen) {
    Write([&](Statements& st) {
        (chosen ? st.chooseName : st.followName).Bind(1, accountId).Bind(2, onlineId).Run();
    });
}

// An account has at most one code: a second one overwrites the hash and expiry of the first, which
// then stops working.
void SqliteStore::PutTransferCode(const std::string& codeHash, const std::string& accountId,
                                  std::int64_t expiresAt) {
    Write([&](Statements& st) { st.putCode.Bind(1, codeHash).Bind(2, accountId).Bind(3, expiresAt).Run(); });
}

// Taking the code and adding the device are one transaction: the code works once, and if the
// insert throws, the rollback restores it. A code with expires_at 1000 can be redeemed at 999 but
// not at 1000.
std::optional<std::string> SqliteStore::RedeemTransferCode(const std::string& codeHash, std::int64_t now,
                                                           DeviceRecord device) {
    return Write([&](Statements& st) -> std::optional<std::string> {
        st.dropExpiredCodes.Bind(1, now).Run();
        auto& take = st.takeCode;
        take.Bind(1, codeHash).Bind(2, now);
        std::optional<std::string> accountId;
        // The DELETE returns the account of the row it removed; no row means an unknown, used or
        // expired code.
        if (take.Step()) {
            accountId = take.Text(0);
        }
        take.Reset();
        if (accountId) {
            device.accountId = *accountId;
            InsertDevice(st.insertDevice, device, now);
        }
        return accountId;
    });
}

// `since` is inclusive, and an address without failures counts 0.
int SqliteStore::CountTransferFailures(const std::string& address, std::int64_t since) {
    return Read([&](Statements& st) {
        auto& count = st.countFailures;
        count.Bind(1, address).Bind(2, since);
        const int n = count.Step() ? static_cast<int>(count.Int(0)) : 0;
        count.Reset();
        return n;
    });
}

// Also clears old rows of every address, not just this one: with `at` 200000, rows before 113600
// go and one at exactly 113600 stays.
void SqliteStore::AddTransferFailure(const std::string& address, std::int64_t at) {
    Write([&](Statements& st) {
        // Failures older than a day count for nothing any more.
        st.dropOldFailures.Bind(1, at - 24 * 3600).Run();
        st.addFailure.Bind(1, address).Bind(2, at).Run();
    });
}

StoredSlot SqliteStore::ReadSlot(const std::string& accountId, const std::string& name) {
    return Read([&](Statements& st) { return ReadSlotWith(st, accountId, name); });
}

// Reading, merging and writing share one transaction, so two devices cannot both replace the same
// version. If both name version 3 as their base and the slot is at revision 3, the first becomes 4
// and the second finds 4 instead of 3, a conflict for SlotMerge to settle.
SlotMerge::Result SqliteStore::WriteSlot(const std::string& accountId, const std::string& name,
                                         std::int64_t baseVersion, SlotCopy incoming, std::int64_t now) {
    return Write([&](Statements& st) {
        SlotMerge::Result result =
            SlotMerge::Apply(ReadSlotWith(st, accountId, name), baseVersion, std::move(incoming), now);
        const StoredSlot& slot = result.slot;
        auto& write = st.writeSlot;
        write.Bind(1, accountId)
            .Bind(2, name)
            .Bind(3, slot.revision)
            .Bind(4, slot.current.version)
            .Bind(5, slot.current.text)
            .Bind(6, std::int64_t{slot.current.inGameDate})
            .Bind(7, std::int64_t{slot.current.inGameTime})
            .Bind(8, slot.current.savedAt);
        // writeSlot replaces the whole row, so the previous copy must be written again each time
        // or it would be lost.
        if (slot.previous) {
            write.Bind(9, slot.previous->version)
                .Bind(10, slot.previous->text)
                .Bind(11, std::int64_t{slot.previous->inGameDate})
                .Bind(12, std::int64_t{slot.previous->inGameTime})
                .Bind(13, slot.previous->savedAt);
        } else {
            for (int i = 9; i <= 13; ++i) {
                write.BindNull(i);
            }
        }
        write.Run();
        return result;
    });
}

// logsSincePrune_ needs no lock of its own, as it is touched only inside Write. Pruning once in
// 1024 lines spares most appends the DELETE, so the table may run past kKeptLogLines in between.
void SqliteStore::AppendLog(const LogLine& line) {
    Write([&](Statements& st) {
        st.appendLog.Bind(1, line.at).Bind(2, line.address).Bind(3, line.text).Run();
        if (++logsSincePrune_ >= 1024) {
            logsSincePrune_ = 0;
            st.pruneLogs.Bind(1, kKeptLogLines).Run();
        }
    });
}

// The inner query picks the newest `count` lines and the outer one puts them back in order: of ids
// 1 to 10, a count of 3 gives 8, 9, 10.
std::vector<LogLine> SqliteStore::RecentLogs(std::size_t count) {
    return Read([&](Statements& st) {
        auto& recent = st.recentLogs;
        recent.Bind(1, static_cast<std::int64_t>(count));
        std::vector<LogLine> lines;
        while (recent.Step()) {
            lines.push_back(LogLine{recent.Int(0), recent.Text(1), recent.Text(2)});
        }
        recent.Reset();
        return lines;
    });
}

// Borrows a reader like any other read, so it waits while all are busy. The query touches no
// table; a StoreError becomes false, while other exceptions pass through.
bool SqliteStore::Healthy() {
    try {
        return Read([](Statements& st) {
            st.health.Run();
            return true;
        });
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace fry
