#include "services/PgPool.h"

#include <libpq-fe.h>

#include "services/StoreError.h"

namespace fry {

PgPool::PgPool(std::string conninfo, std::size_t size)
    : conninfo_(std::move(conninfo)), size_(size == 0 ? 1 : size) {
    idle_.push_back(Connect());
    open_ = 1;
}

PgPool::~PgPool() {
    for (pg_conn* connection : idle_) {
        PQfinish(connection);
    }
}

pg_conn* PgPool::Connect() const {
    pg_conn* connection = PQconnectdb(conninfo_.c_str());
    if (connection == nullptr || PQstatus(connection) != CONNECTION_OK) {
        // libpq's message names the host and the reason, never the password.
        const std::string message = connection != nullptr ? PQerrorMessage(connection) : "out of memory";
        PQfinish(connection);
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    // Notices ("relation already exists, skipping") are not the operator's business.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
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
    if (PQstatus(connection) != CONNECTION_OK || PQtransactionStatus(connection) != PQTRANS_IDLE) {
        PQreset(connection);
    }
    std::lock_guard lock(mutex_);
    if (PQstatus(connection) == CONNECTION_OK) {
        idle_.push_back(connection);
    } else {
        PQfinish(connection);
        --open_;
    }
    freed_.notify_one();
}

}  // namespace fry
