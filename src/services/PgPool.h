#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

namespace fry {

// Connections to one PostgreSQL database, lent to one thread at a time. At most `size`
// are open; a thread that finds none free waits for one. Every connection has the pool's
// statements prepared, so that each call skips parsing and planning. A connection found
// broken when it comes back is reset (which loses its statements) and prepares them again
// before it is lent again.
class PgPool {
  public:
    // A statement prepared on every connection, called by its name.
    struct Statement {
        const char* name;
        const char* sql;
    };

    // A borrowed connection, given back when it goes.
    class Lease {
      public:
        Lease(PgPool& pool, pg_conn* connection) : pool_(&pool), connection_(connection) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_->GiveBack(connection_); }
        pg_conn* get() const { return connection_; }

      private:
        PgPool* pool_;
        pg_conn* connection_;
    };

    // Connects once at once, so that a wrong address fails here, and runs `setup` on that
    // connection before anything is prepared (the tables the statements name). Throws
    // StoreError. The connection text may name a password file (passfile=...); a password
    // in the text itself works but shows in the process list, so the docs advise against it.
    PgPool(std::string conninfo, std::size_t size, const char* setup, std::vector<Statement> statements);
    PgPool(const PgPool&) = delete;
    PgPool& operator=(const PgPool&) = delete;
    ~PgPool();

    Lease Borrow();

  private:
    // A connection with nothing prepared.
    pg_conn* Open() const;
    // An error message, or empty when every statement is prepared.
    std::string Prepare(pg_conn* connection) const;
    // A connection ready to be lent.
    pg_conn* Connect() const;
    void GiveBack(pg_conn* connection);

    const std::string conninfo_;
    const std::size_t size_;
    const std::vector<Statement> statements_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<pg_conn*> idle_;
    std::size_t open_ = 0;
};

}  // namespace fry
