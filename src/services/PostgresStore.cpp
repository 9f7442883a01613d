/*
 * Keeps accounts, devices, transfer codes, save slots and logs in PostgreSQL tables through a pool
 * of connections. The pool runs kSchema on its first connection and prepares the list from
 * Statements() on each one, so the methods name a statement and pass its parameters as text. A
 * method borrows one connection for its whole work, through InTransaction where several changes
 * must stand or fall together and through Alone where each statement may commit by itself.
 * Failures of libpq come out as StoreError, except in Healthy, which turns them into false.
 */
#include "services/PostgresStore.h"

#include <libpq-fe.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "services/StoreError.h"

namespace fry {
namespace {

// The advisory lock makes servers that start at the same moment create the tables one after the
// other; it lasts until the transaction ends, and the whole text is one transaction. accounts
// comes first because other tables refer to it. An existing table is left as it is, so a column
// added here does not reach a database that already has the table.
constexpr const char* kSchema = R"(
SELECT pg_advisory_xact_lock(7130426);
CREATE TABLE IF NOT EXISTS accounts(
  id TEXT PRIMARY KEY, online_id TEXT NOT NULL, name_chosen BOOLEAN NOT NULL DEFAULT FALSE,
  created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS devices(
  id TEXT PRIMARY KEY, account_id TEXT NOT NULL REFERENCES accounts(id), secret_hash TEXT NOT NULL,
  created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS transfer_codes(
  code_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL UNIQUE REFERENCES accounts(id),
  expires_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS transfer_failures(address TEXT NOT NULL, at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS transfer_failures_by_address ON transfer_failures(address, at);
CREATE TABLE IF NOT EXISTS slots(
  account_id TEXT NOT NULL REFERENCES accounts(id), name TEXT NOT NULL, revision BIGINT NOT NULL,
  version BIGINT NOT NULL, text TEXT NOT NULL, in_game_date INTEGER NOT NULL,
  in_game_time INTEGER NOT NULL, saved_at BIGINT NOT NULL,
  prev_version BIGINT, prev_text TEXT, prev_date INTEGER, prev_time INTEGER, prev_saved_at BIGINT,
  PRIMARY KEY(account_id, name));
CREATE TABLE IF NOT EXISTS logs(
  id BIGSERIAL PRIMARY KEY, at BIGINT NOT NULL, address TEXT NOT NULL, text TEXT NOT NULL);
)";

// The prepared statements, by name.
constexpr const char* kInsertAccount = "insert_account";
constexpr const char* kInsertDevice = "insert_device";
constexpr const char* kFindDevice = "find_device";
constexpr const char* kFindAccount = "find_account";
constexpr const char* kChooseName = "choose_name";
constexpr const char* kFollowShopName = "follow_shop_name";
constexpr const char* kPutCode = "put_code";
constexpr const char* kDropExpiredCodes = "drop_expired_codes";
constexpr const char* kRedeemCode = "redeem_code";
constexpr const char* kCountFailures = "count_failures";
constexpr const char* kDropOldFailures = "drop_old_failures";
constexpr const char* kAddFailure = "add_failure";
constexpr const char* kReadSlot = "read_slot";
constexpr const char* kStoreSlot = "store_slot";
constexpr const char* kAppendLog = "append_log";
constexpr const char* kPruneLogs = "prune_logs";
constexpr const char* kRecentLogs = "recent_logs";
constexpr const char* kPing = "ping";

// The $ numbers follow the order of the parameters at the Exec calls, and the columns of a SELECT
// the indexes its caller reads, so both sides must change together. put_code replaces an account's
// earlier code, since account_id is unique. redeem_code takes only codes that expire after now:
// one with expires_at 100 is refused at 100. prune_logs goes by id: with a newest id of 5000 and
// $1 = 1000 it deletes up to 4000; ids the sequence skipped count too, so fewer rows may remain.
std::vector<PgPool::Statement> Statements() {
    return {
        {kInsertAccount, "INSERT INTO accounts(id, online_id, created_at) VALUES($1, $2, $3)"},
        {kInsertDevice,
         "INSERT INTO devices(id, account_id, secret_hash, created_at) VALUES($1, $2, $3, $4)"},
        {kFindDevice,
         "SELECT d.account_id, d.secret_hash, a.online_id, a.name_chosen FROM devices d "
         "JOIN accounts a ON a.id = d.account_id WHERE d.id = $1"},
        {kFindAccount, "SELECT online_id, name_chosen FROM accounts WHERE id = $1"},
        {kChooseName, "UPDATE accounts SET online_id = $2, name_chosen = TRUE WHERE id = $1"},
        {kFollowShopName,
         "UPDATE accounts SET online_id = $2 WHERE id = $1 AND NOT name_chosen AND online_id <> $2"},
        {kPutCode,
         "INSERT INTO transfer_codes(code_hash, account_id, expires_at) VALUES($1, $2, $3) "
         "ON CONFLICT(account_id) DO UPDATE SET code_hash = $1, expires_at = $3"},
        {kDropExpiredCodes, "DELETE FROM transfer_codes WHERE expires_at <= $1"},
        {kRedeemCode,
         "DELETE FROM transfer_codes WHERE code_hash = $1 AND expires_at > $2 RETURNING account_id"},
        {kCountFailures, "SELECT COUNT(*) FROM transfer_failures WHERE address = $1 AND at >= $2"},
        {kDropOldFailures, "DELETE FROM transfer_failures WHERE at < $1"},
        {kAddFailure, "INSERT INTO transfer_failures(address, at) VALUES($1, $2)"},
        {kReadSlot,
         "SELECT revision, version, text, in_game_date, in_game_time, saved_at, "
         "prev_version, prev_text, prev_date, prev_time, prev_saved_at FROM slots "
         "WHERE account_id = $1 AND name = $2"},
        // A slot's first write makes its row; a later one changes it. Either only while the
        // revision is the one the merge started from ($14): otherwise nothing is stored.
        {kStoreSlot,
         "INSERT INTO slots(account_id, name, revision, version, text, in_game_date, in_game_time, saved_at, "
         "prev_version, prev_text, prev_date, prev_time, prev_saved_at) "
         "VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13) "
         "ON CONFLICT(account_id, name) DO UPDATE SET revision = EXCLUDED.revision, version = "
         "EXCLUDED.version, "
         "text = EXCLUDED.text, in_game_date = EXCLUDED.in_game_date, in_game_time = EXCLUDED.in_game_time, "
         "saved_at = EXCLUDED.saved_at, prev_version = EXCLUDED.prev_version, prev_text = "
         "EXCLUDED.prev_text, "
         "prev_date = EXCLUDED.prev_date, prev_time = EXCLUDED.prev_time, prev_saved_at = "
         "EXCLUDED.prev_saved_at "
         "WHERE slots.revision = $14"},
        {kAppendLog, "INSERT INTO logs(at, address, text) VALUES($1, $2, $3)"},
        {kPruneLogs, "DELETE FROM logs WHERE id <= (SELECT MAX(id) FROM logs) - $1"},
        {kRecentLogs,
         "SELECT at, address, text FROM (SELECT id, at, address, text FROM logs ORDER BY id "
         "DESC LIMIT $1) AS newest ORDER BY id"},
        {kPing, "SELECT 1"},
    };
}

// A write that finds its slot changed reads it again; each time another write was stored,
// so this many in a row means something is wrong rather than busy.
constexpr int kWriteAttempts = 1000;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A statement's parameters are texts; nullopt is SQL's null.
using Param = std::optional<std::string>;

Param N(std::int64_t n) {
    return std::to_string(n);
}

// Runs a prepared statement.
Result Exec(pg_conn* connection, const char* statement, std::initializer_list<Param> params = {}) {
    // Only pointers into the parameters are gathered here; the list outlives the call, so they
    // stay valid while libpq reads them. A null pointer is sent as NULL.
    std::vector<const char*> values;
    for (const Param& p : params) {
        values.push_back(p ? p->c_str() : nullptr);
    }
    // With no lengths or formats given, parameters are sent as zero-terminated text, and the last
    // 0 asks for text results, which Text and Int rely on.
    Result result(PQexecPrepared(connection, statement, static_cast<int>(values.size()), values.data(),
                                 nullptr, nullptr, 0),
                  &PQclear);
    const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection));
    }
    return result;
}

// BEGIN, COMMIT: a text without parameters.
void ExecText(pg_conn* connection, const char* sql) {
    Result result(PQexec(connection, sql), &PQclear);
    const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection));
    }
}

// A null column reads as empty text here, and Int would then throw from stoll, so a nullable
// column needs PQgetisnull first.
std::string Text(const Result& r, int row, int column) {
    return std::string(PQgetvalue(r.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(r.get(), row, column)));
}

std::int64_t Int(const Result& r, int row, int column) {
    return std::stoll(Text(r, row, column));
}

// Runs `work` in a transaction on a borrowed connection; a throw rolls it back.
template <class Work>
auto InTransaction(PgPool& pool, Work&& work) {
    // The lease stands outside the try, so the rollback below runs before the connection goes back
    // to the pool. work must use the connection it is given: borrowing again could wait forever,
    // as it would with a pool of one.
    PgPool::Lease lease = pool.Borrow();
    pg_conn* connection = lease.get();
    ExecText(connection, "BEGIN");
    try {
        if constexpr (std::is_void_v<decltype(work(connection))>) {
            work(connection);
            ExecText(connection, "COMMIT");
        } else {
            auto result = work(connection);
            ExecText(connection, "COMMIT");
            return result;
        }
    } catch (...) {
        // On a lost connection there is nothing to send; the server drops the unfinished
        // transaction itself, and GiveBack resets the connection.
        if (PQstatus(connection) == CONNECTION_OK) {
            PQclear(PQexec(connection, "ROLLBACK"));
        }
        throw;
    }
}

// One statement on its own, in its own implicit transaction.
template <class Work>
auto Alone(PgPool& pool, Work&& work) {
    // Work of several statements is possible, but each commits by itself, so an earlier one stays
    // when a later one fails.
    PgPool::Lease lease = pool.Borrow();
    return work(lease.get());
}

// A slot never written has no row and comes back as a default StoredSlot, the starting point of
// its first merge.
StoredSlot ReadSlotOn(pg_conn* connection, const std::string& accountId, const std::string& name) {
    const Result r = Exec(connection, kReadSlot, {accountId, name});
    StoredSlot slot;
    if (PQntuples(r.get()) == 1) {
        slot.revision = Int(r, 0, 0);
        slot.current = SlotCopy{Int(r, 0, 1), Text(r, 0, 2), static_cast<std::int32_t>(Int(r, 0, 3)),
                                static_cast<std::int32_t>(Int(r, 0, 4)), Int(r, 0, 5)};
        // prev_version stands for all five prev_ columns: null means there is no earlier copy.
        if (PQgetisnull(r.get(), 0, 6) == 0) {
            slot.previous = SlotCopy{Int(r, 0, 6), Text(r, 0, 7), static_cast<std::int32_t>(Int(r, 0, 8)),
                                     static_cast<std::int32_t>(Int(r, 0, 9)), Int(r, 0, 10)};
        }
    }
    return slot;
}

void InsertDevice(pg_conn* connection, const DeviceRecord& device, std::int64_t now) {
    Exec(connection, kInsertDevice, {device.deviceId, device.accountId, device.secretHash, N(now)});
}

}  // namespace

PostgresStore::PostgresStore(const std::string& conninfo, std::size_t connections)
    : pool_(conninfo, connections, kSchema, Statements()) {}

void PostgresStore::CreateAccount(const DeviceRecord& device, const std::string& onlineId, std::int64_t now) {
    InTransaction(pool_, [&](pg_conn* c) {
        // The account row must be there before the device that refers to it. If the device fails,
        // the rollback leaves no account behind.
        Exec(c, kInsertAccount, {device.accountId, onlineId, N(now)});
        InsertDevice(c, device, now);
    });
}

std::optional<DeviceRecord> PostgresStore::FindDevice(const std::string& deviceId) {
    return Alone(pool_, [&](pg_conn* c) -> std::optional<DeviceRecord> {
        const Result r = Exec(c, kFindDevice, {deviceId});
        if (PQntuples(r.get()) != 1) {
            return std::nullopt;
        }
        // PostgreSQL writes a boolean as "t" or "f" in text results.
        return DeviceRecord{deviceId, Text(r, 0, 0), Text(r, 0, 1), Text(r, 0, 2), Text(r, 0, 3) == "t"};
    });
}

std::optional<AccountRecord> PostgresStore::FindAccount(const std::string& accountId) {
    return Alone(pool_, [&](pg_conn* c) -> std::optional<AccountRecord> {
        const Result r = Exec(c, kFindAccount, {accountId});
        if (PQntuples(r.get()) != 1) {
            return std::nullopt;
        }
        return AccountRecord{accountId, Text(r, 0, 0), Text(r, 0, 1) == "t"};
    });
}

// A chosen name is written and sets name_chosen; otherwise the name changes only while none was
// chosen. An unknown account matches no row and is no error.
void PostgresStore::SetOnlineId(const std::string& accountId, const std::string& onlineId, bool chosen) {
    Alone(pool_, [&](pg_conn* c) { Exec(c, chosen ? kChooseName : kFollowShopName, {accountId, onlineId}); });
}

void PostgresStore::PutTransferCode(const std::string& codeHash, const std::string& accountId,
                                    std::int64_t expiresAt) {
    Alone(pool_, [&](pg_conn* c) { Exec(c, kPutCode, {codeHash, accountId, N(expiresAt)}); });
}

std::optional<std::string> PostgresStore::RedeemTransferCode(const std::string& codeHash, std::int64_t now,
                                                             DeviceRecord device) {
    // Taking the code and adding the device succeed together: if the insert fails, the rollback
    // brings the code back. An unknown code returns nullopt without a throw, so the removal of
    // expired codes is still committed.
    return InTransaction(pool_, [&](pg_conn* c) -> std::optional<std::string> {
        Exec(c, kDropExpiredCodes, {N(now)});
        const Result r = Exec(c, kRedeemCode, {codeHash, N(now)});
        if (PQntuples(r.get()) != 1) {
            return std::nullopt;
        }
        device.accountId = Text(r, 0, 0);
        InsertDevice(c, device, now);
        return device.accountId;
    });
}

int PostgresStore::CountTransferFailures(const std::string& address, std::int64_t since) {
    return Alone(pool_, [&](pg_conn* c) {
        const Result r = Exec(c, kCountFailures, {address, N(since)});
        return static_cast<int>(Int(r, 0, 0));
    });
}

void PostgresStore::AddTransferFailure(const std::string& address, std::int64_t at) {
    InTransaction(pool_, [&](pg_conn* c) {
        // Drops failures more than a day older than this one, from every address, so a count
        // cannot rely on reaching further back: at 100000, those before 13600 go.
        Exec(c, kDropOldFailures, {N(at - 24 * 3600)});
        Exec(c, kAddFailure, {address, N(at)});
    });
}

StoredSlot PostgresStore::ReadSlot(const std::string& accountId, const std::string& name) {
    return Alone(pool_, [&](pg_conn* c) { return ReadSlotOn(c, accountId, name); });
}

SlotMerge::Result PostgresStore::WriteSlot(const std::string& accountId, const std::string& name,
                                           std::int64_t baseVersion, SlotCopy incoming, std::int64_t now) {
    return Alone(pool_, [&](pg_conn* c) {
        // Reads, merges and tries to store until no other write came between. Say revision 7 was
        // read and another server has since stored 8: the condition 8 = 7 fails, no row changes,
        // and the next round merges with the newer copy. This works only if the merge gives the
        // slot a revision other than the one it read.
        for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
            const StoredSlot stored = ReadSlotOn(c, accountId, name);
            SlotMerge::Result result = SlotMerge::Apply(stored, baseVersion, incoming, now);
            const StoredSlot& slot = result.slot;
            const auto& prev = slot.previous;
            const Result r =
                Exec(c, kStoreSlot,
                     {accountId, name, N(slot.revision), N(slot.current.version), slot.current.text,
                      N(slot.current.inGameDate), N(slot.current.inGameTime), N(slot.current.savedAt),
                      prev ? N(prev->version) : Param(), prev ? Param(prev->text) : Param(),
                      prev ? N(prev->inGameDate) : Param(), prev ? N(prev->inGameTime) : Param(),
                      prev ? N(prev->savedAt) : Param(), N(stored.revision)});
            // The count of affected rows, as text: "1" after an insert or update, "0" when the
            // revision had moved on.
            if (std::string_view(PQcmdTuples(r.get())) == "1") {
                return result;
            }
        }
        throw StoreError("the slot " + name + " changed under each of " + std::to_string(kWriteAttempts) +
                         " writes");
    });
}

void PostgresStore::AppendLog(const LogLine& line) {
    // The counter belongs to this store object and starts at 0, so pruning comes with each 1024th
    // line it appends. Between prunes the table may hold more than kKeptLogLines.
    const bool prune = ++logsSincePrune_ % 1024 == 0;
    Alone(pool_, [&](pg_conn* c) {
        Exec(c, kAppendLog, {N(line.at), line.address, line.text});
        if (prune) {
            Exec(c, kPruneLogs, {N(kKeptLogLines)});
        }
    });
}

std::vector<LogLine> PostgresStore::RecentLogs(std::size_t count) {
    return Alone(pool_, [&](pg_conn* c) {
        // The query picks the newest lines, then turns them round: of ids 1 to 10, a count of 3
        // gives 8, 9, 10.
        const Result r = Exec(c, kRecentLogs, {N(static_cast<std::int64_t>(count))});
        std::vector<LogLine> lines;
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            lines.push_back(LogLine{Int(r, i, 0), Text(r, i, 1), Text(r, i, 2)});
        }
        return lines;
    });
}

bool PostgresStore::Healthy() {
    try {
        // Borrow waits while all connections are lent, so this can block. A broken connection
        // gives false, but is reset as it goes back, so a later call can succeed.
        return Alone(pool_, [](pg_conn* c) {
            Exec(c, kPing);
            return true;
        });
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace fry
