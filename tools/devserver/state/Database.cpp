/*
 * Wraps one SQLite connection: opening checks an existing file or creates a new one, Run executes
 * a statement, and a Transaction groups several. Open and Run report SQLite's failures through
 * Check, which throws with the connection's latest message. The constructor adds the file's name
 * to whatever runtime error Open throws.
 */
#include "devserver/state/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace Tamsel::Server {
namespace {

// Without syncing, a crash of the server still loses nothing; only a power cut could.
constexpr const char* Schema = R"(
    PRAGMA synchronous = OFF;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT);
    CREATE TABLE IF NOT EXISTS accounts (user TEXT PRIMARY KEY, player INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (token_digest TEXT PRIMARY KEY, user TEXT NOT NULL, secret TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS documents (
        player INTEGER NOT NULL, name TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (player, name));
    CREATE TABLE IF NOT EXISTS answers (
        number INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, request TEXT NOT NULL,
        content_type TEXT NOT NULL, body BLOB NOT NULL, UNIQUE (player, request));
)";

constexpr int BusyMilliseconds = 5000;

/// A file that is there but holds no players' table is not a new database: it was cut or replaced, and starting on it
/// anew would make every device a new player.
std::string ProblemOf(Database& database) {
    const std::vector<Database::Row> check = database.Run("PRAGMA quick_check");
    if (check.empty() || check.front().front() != "ok") {
        return check.empty() ? "it does not check" : check.front().front();
    }
    if (database.Run("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'players'").empty()) {
        return "it has no players' table";
    }
    return {};
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, &sqlite3_close) {
    std::error_code error;
    // A failed lookup counts as a file that is there, so it is opened without SQLITE_OPEN_CREATE
    // and no empty database takes its place.
    const bool existed = std::filesystem::exists(file, error) || error;
    try {
        Open(file, existed);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("The server's database {} cannot be used: {}. Move it away to start "
                                             "without players.",
                                             file.string(), failure.what()));
    }
}

void Database::Open(const std::filesystem::path& file, bool existed) {
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // SQLite can hand out a connection even when opening fails. Owning it before the check gets it
    // closed and lets Check read its message.
    _connection.reset(connection);
    Check(result == SQLITE_OK);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // This must come before the schema, which would itself make the players' table that ProblemOf
    // looks for.
    if (existed) {
        if (const std::string problem = ProblemOf(*this); !problem.empty()) {
            throw std::runtime_error(problem);
        }
    }
    // A write-ahead log lets the tests read the file while the server writes it, and keeps the file whole if the
    // server stops in the middle of a write.
    if (const std::vector<Row> mode = Run("PRAGMA journal_mode = WAL"); mode.empty() || mode.front().front() != "wal") {
        throw std::runtime_error("it cannot keep a write-ahead log");
    }
    // Run prepares just the first statement of its text, so the whole schema goes through
    // sqlite3_exec.
    Check(sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    // IMMEDIATE takes the write lock here, so waiting for another writer comes before any work and
    // not at the first write. Beginning inside an open transaction throws.
    _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Autocommit is off while a transaction is open; once it has been committed, or SQLite has
    // rolled it back, there is nothing to undo. The rollback's result goes unchecked because a
    // destructor must not throw.
    if (!sqlite3_get_autocommit(_database._connection.get())) {
        sqlite3_exec(_database._connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
    for (int place = 1; const Value& value : values) {
        const auto* text = std::get_if<std::string_view>(&value);
        // SQLITE_STATIC makes SQLite read the caller's bytes in place, so they must last until Run
        // returns. An empty view may hold a null pointer, which would bind as NULL and be turned
        // away by NOT NULL columns, hence the literal.
        Check(SQLITE_OK == (text ? sqlite3_bind_text64(statement, place, text->empty() ? "" : text->data(),
                                                       text->size(), SQLITE_STATIC, SQLITE_UTF8)
                                 : sqlite3_bind_int64(statement, place, std::get<int64_t>(value))));
        ++place;
    }

    std::vector<Row> rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        Check(result == SQLITE_ROW);
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // A NULL column has no bytes and becomes an empty string; the integer 42 becomes the
            // text "42". Zero bytes inside a blob are kept, as the length comes from SQLite.
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    return rows;
}

void Database::Check(bool succeeded) const {
    if (!succeeded) {
        throw std::runtime_error(std::string("the server's database failed: ") + sqlite3_errmsg(_connection.get()));
    }
}

} // namespace Tamsel::Server
