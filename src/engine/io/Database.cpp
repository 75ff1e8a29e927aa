/*
 * Wraps SQLite so that each failing result code becomes a `DatabaseError`, through `Check`.
 * `Database` owns the connection, and `Rows` owns one prepared statement, which `Next` steps
 * through. `IsDamage` and `Trouble` sort an error afterwards into bad contents or an outside
 * cause.
 */
#include "engine/io/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>

namespace dusk {
namespace {

constexpr int BusyMilliseconds = 2000;

void Check(sqlite3* connection, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        return;
    }
    // The system's error is of the last file operation, which failed only if SQLite says so.
    const int primary = code & 0xff;
    // The low byte of an extended code is its primary code: SQLITE_IOERR_SHORT_READ is 522, and
    // 522 & 0xff is 10, SQLITE_IOERR.
    if (const int systemError = sqlite3_system_errno(connection);
        (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && systemError != 0) {
        throw DatabaseError(
            code, systemError,
            fmt::format("{} ({})", sqlite3_errmsg(connection), std::generic_category().message(systemError)));
    }
    throw DatabaseError(code, 0, sqlite3_errmsg(connection));
}

void Check(sqlite3_stmt* statement, int code) {
    Check(sqlite3_db_handle(statement), code);
}

// For "a.db" it tries "a.db.damaged-1", then "a.db.damaged-2", until a name is free.
std::string UnusedNameBeside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", file.native(), number);
        if (!std::filesystem::exists(name)) {
            return name;
        }
    }
}

} // namespace

bool DatabaseError::IsDamage() const {
    // The plain error is how a file with other tables, or of an unknown format, shows itself.
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_ERROR;
}

FileTrouble DatabaseError::Trouble() const {
    switch (_code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FileTrouble::InUse;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return FileTrouble::AccessRefused;
    case SQLITE_FULL:
        return FileTrouble::DiskFull;
    default:
        return TroubleOf(_systemError);
    }
}

Rows::Rows(sqlite3* connection, std::string_view sql) : _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a view need not end in a null character. Only the first
    // statement in the text is compiled.
    Check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    _statement.reset(statement);
}

void Rows::Bind(int place, std::int64_t value) {
    Check(_statement.get(), sqlite3_bind_int64(_statement.get(), place, value));
}

void Rows::Bind(int place, std::string_view value) {
    // A null pointer would bind NULL in place of the empty text.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the argument may be gone before the rows are
    // read.
    Check(_statement.get(),
          sqlite3_bind_text64(_statement.get(), place, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Rows::Next() {
    const int code = sqlite3_step(_statement.get());
    Check(_statement.get(), code);
    return code == SQLITE_ROW;
}

bool Rows::IsInteger(int column) const {
    return sqlite3_column_type(_statement.get(), column) == SQLITE_INTEGER;
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    // NULL and empty text both come out as "". Taking the length from SQLite keeps null characters
    // inside the text.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))) : "";
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    // SQLite usually gives a connection even when opening fails. It is owned before the check, so
    // that the throw still closes it.
    _connection.reset(connection);
    Check(connection, code);
    // Set before the first statement, so that the change of journal mode can already wait for
    // another connection.
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
}

std::string Database::SetAside(const std::filesystem::path& file) {
    std::string aside = UnusedNameBeside(file);
    // The database itself moves last, so an interrupted move never leaves an old log beside a name
    // that a new database could take.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(file.native() + suffix)) {
            std::filesystem::rename(file.native() + suffix, aside + suffix);
        }
    }
    return aside;
}

void Database::CheckIntegrity() {
    // The argument stops the check at the first fault; a sound file gives the single row "ok".
    if (Rows faults = Query("PRAGMA integrity_check(1)"); faults.Next() && faults.Text(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, 0, faults.Text(0));
    }
}

void Database::Transaction(const Action& work) {
    // Takes the write lock at once, so any wait for another writer comes before `work` runs.
    // Transactions cannot be nested, as a second BEGIN fails.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Some failures roll back by themselves, and then this one fails harmlessly.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace dusk
