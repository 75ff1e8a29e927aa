#pragma once

#include "engine/core/Action.h"
#include "engine/io/FileTrouble.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace dusk {

class DatabaseError : public std::runtime_error {
public:
    /// `systemError` is the errno of the file operation that failed, or 0 when none did.
    DatabaseError(int code, int systemError, const std::string& message)
        : std::runtime_error(message), _code(code), _systemError(systemError) {}

    /// Whether the file's contents are at fault, rather than the disk or the moment.
    bool IsDamage() const;
    /// What kept the file from use, when its contents did not.
    FileTrouble Trouble() const;

private:
    int _code;
    int _systemError;
};

/// The result of a query, read a row at a time. Columns count from 0. It must not outlive its database.
class Rows {
public:
    /// Moves to the next row; false when there is none.
    bool Next();

    bool IsInteger(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, std::string_view sql);
    void Bind(int place, std::int64_t value);
    void Bind(int place, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// A connection to an SQLite file, for one thread at a time. Every failure throws `DatabaseError`.
/// A commit survives the death of the process; a power cut may undo the latest commits, but never half of one.
class Database {
public:
    /// Creates the file if there is none.
    explicit Database(const std::filesystem::path& file);

    /// Moves a damaged file, which must be closed, to a name that was free, and gives that name.
    static std::string SetAside(const std::filesystem::path& file);

    /// One statement, whose "?" places take the arguments: integers and texts.
    template <class... Arguments>
    [[nodiscard]] Rows Query(std::string_view sql, const Arguments&... arguments) {
        Rows rows(_connection.get(), sql);
        [[maybe_unused]] int place = 0;
        (rows.Bind(++place, arguments), ...);
        return rows;
    }

    /// The same for a statement whose rows are of no interest.
    template <class... Arguments>
    void Execute(std::string_view sql, const Arguments&... arguments) {
        for (Rows rows = Query(sql, arguments...); rows.Next();) {
        }
    }

    /// Throws for damage that reading does not meet, such as keys out of order, which would mislead every write.
    void CheckIntegrity();

    /// Commits all that `work` writes or, if anything throws, none of it.
    void Transaction(const Action& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace dusk
