#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {
struct TypeInfo;
}

namespace Tamsel::Server {

class Database;

/// The records that one request works on: each is read when first asked for, and written back if it has changed.
/// A player has at most one record of a type, kept as JSON under the type's name.
class Documents {
public:
    struct Opened {
        void* value;

        /// Nothing was stored, so it has its defaults.
        bool isNew;
    };

    explicit Documents(Database& database) : _database(database) {}

    Opened Open(int player, const Engine::TypeInfo& type);

    /// Deletes all records of the player. References to them end here.
    void Erase(int player);
    void Save();

private:
    struct Document {
        const Engine::TypeInfo* type;
        std::shared_ptr<void> value;
        std::string stored;
    };

    Database& _database;
    std::map<std::pair<int, std::string>, Document> _open;
};

} // namespace Tamsel::Server
