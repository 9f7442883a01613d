/*
 * Wraps one prepared statement: values are bound, rows stepped through and columns read, and Reset
 * makes it ready for another round. Run resets when it is through and Step resets before it
 * throws, while a caller that reads rows through Step calls Reset itself. The connection is
 * borrowed and must outlive the statement.
 */
#include "services/SqliteStatement.h"

#include <sqlite3.h>

#include "services/StoreError.h"

namespace fry {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        throw StoreError(std::string("SQLite cannot prepare a statement: ") + sqlite3_errmsg(db_));
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be gone before Step.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        throw StoreError(std::string("SQLite cannot bind a value: ") + sqlite3_errmsg(db_));
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        throw StoreError(std::string("SQLite cannot bind a value: ") + sqlite3_errmsg(db_));
    }
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
        throw StoreError(std::string("SQLite cannot bind a value: ") + sqlite3_errmsg(db_));
    }
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Copied first, because later calls on the connection may overwrite SQLite's message.
    const std::string message = sqlite3_errmsg(db_);
    Reset();
    throw StoreError("SQLite: " + message);
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset() {
    // sqlite3_reset alone keeps the bindings; with them cleared, a parameter left unbound next
    // time is NULL, not the last use's value.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
    // Text comes before size: fetching it may convert the value to UTF-8, and the size must be
    // that of the converted text.
    const auto* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return text == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace fry
