#pragma once

#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;

namespace Tamsel::Server {

/// The server's SQLite file. Values reach a statement only by binding. Failures throw std::runtime_error.
class Database {
public:
    using Value = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    /// Undoes everything since its making, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& _database;
    };

    /// Makes the file and its tables where it is missing. A file that is there must be a whole database of this
    /// server's, or else it throws, naming the file.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement and gives its rows, each column as text.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

private:
    void Open(const std::filesystem::path& file, bool existed);
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Tamsel::Server
