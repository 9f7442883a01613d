/*
 * Opens PostgreSQL connections, prepares the statements on each and lends them out. The
 * constructor opens the first; Borrow takes an idle connection or opens another through Connect,
 * and the Lease's destructor hands it to GiveBack, which repairs or closes it and wakes a waiter.
 * While threads share the pool, mutex_ guards idle_ and open_, and open_ counts idle and lent
 * connections alike.
 */
#include "services/PgPool.h"

#include <libpq-fe.h>

#include <string>
#include <utility>
#include <vector>

#include "services/StoreError.h"

namespace fry {

namespace {

// libpq's message names the host and the reason, never the password.
std::string Failure(pg_conn* connection) {
    return connection != nullptr ? PQerrorMessage(connection) : "out of memory";
}

}  // namespace

PgPool::PgPool(std::string conninfo, std::size_t size, const char* setup, std::vector<Statement> statements)
    : conninfo_(std::move(conninfo)), size_(size == 0 ? 1 : size), statements_(std::move(statements)) {
    // Not yet in idle_, so a failure below must close it before throwing: the destructor does not
    // run when a constructor throws.
    pg_conn* connection = Open();
    // One text of several statements runs as one transaction.
    PGresult* result = PQexec(connection, setup);
    const auto status = result != nullptr ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    PQclear(result);
    std::string error = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK
                            ? Prepare(connection)
                            : "PostgreSQL: " + Failure(connection);
    if (!error.empty()) {
        PQfinish(connection);
        throw StoreError(error);
    }
    idle_.push_back(connection);
    open_ = 1;
}

PgPool::~PgPool() {
    for (pg_conn* connection : idle_) {
        PQfinish(connection);
    }
}

pg_conn* PgPool::Open() const {
    pg_conn* connection = PQconnectdb(conninfo_.c_str());
    if (connection == nullptr || PQstatus(connection) != CONNECTION_OK) {
        const std::string message = Failure(connection);
        PQfinish(connection);
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    // Notices ("relation already exists, skipping") are not the operator's business.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    return connection;
}

std::string PgPool::Prepare(pg_conn* connection) const {
    for (const Statement& statement : statements_) {
        // With no parameter types given, the server infers them from the SQL.
        PGresult* result = PQprepare(connection, statement.name, statement.sql, 0, nullptr);
        const bool prepared = result != nullptr && PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        if (!prepared) {
            return std::string("PostgreSQL cannot prepare ") + statement.name + ": " + Failure(connection);
        }
    }
    return {};
}

pg_conn* PgPool::Connect() const {
    pg_conn* connection = Open();
    const std::string error = Prepare(connection);
    if (!error.empty()) {
        PQfinish(connection);
        throw StoreError(error);
    }
    return connection;
}

PgPool::Lease PgPool::Borrow() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < size_; });
    if (!idle_.empty()) {
        pg_conn* connection = idle_.back();
        idle_.pop_back();
        return Lease(*this, connection);
    }
    // Counts the connection before it exists, so that the lock can be released while connecting
    // and size_ still holds. With size_ 4 and open_ 3, open_ becomes 4 and the next thread waits.
    ++open_;
    lock.unlock();
    try {
        return Lease(*this, Connect());
    } catch (...) {
        lock.lock();
        --open_;
        freed_.notify_one();
        throw;
    }
}

void PgPool::GiveBack(pg_conn* connection) {
    bool usable = true;
    // A connection left inside a transaction is reset too, or the next borrower's statements would
    // join that transaction. This runs before locking, since a reset can take long.
    if (PQstatus(connection) != CONNECTION_OK || PQtransactionStatus(connection) != PQTRANS_IDLE) {
        PQreset(connection);
        usable = PQstatus(connection) == CONNECTION_OK && Prepare(connection).empty();
    }
    std::lock_guard lock(mutex_);
    if (usable) {
        idle_.push_back(connection);
    } else {
        PQfinish(connection);
        --open_;
    }
    // The waiter finds either an idle connection or room to open one.
    freed_.notify_one();
}

}  // namespace fry
