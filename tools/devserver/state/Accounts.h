#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Server {

class Database;

/// One logon.
struct Session {
    std::string token;
    std::string secret;

    /// The publisher's serial number.
    std::string user;
    int player = 0;
};

/// Which publisher's user plays which player, and who is logged on.
class Accounts {
public:
    explicit Accounts(Database& database) : _database(database) {}

    /// Makes a player for a user who has none. The user's earlier sessions end.
    Session LogOn(const std::string& user);
    std::optional<Session> FindSession(const std::string& token) const;

    /// Hands the player to this user. Whoever had it is logged off and gets a new one next time.
    void Transfer(int player, const std::string& user);

    /// Of every player that someone plays, oldest first.
    std::vector<int> PlayerIds() const;

private:
    Database& _database;
};

} // namespace Tamsel::Server
