/*
 * Ties a user to a player, and a logon to a user, through SQL tables. A token is looked up by its
 * SHA-256 digest, so the token itself is not stored and FindSession hands back the one it was
 * given. LogOn reads its new session through FindSession, so both fill a Session in one place.
 */
#include "devserver/state/Accounts.h"

#include "devserver/core/Credentials.h"
#include "devserver/state/Database.h"
#include "engine/format/Strings.h"
#include "platform/crypto/Crypto.h"

namespace Tamsel::Server {
namespace {

std::string DigestOf(const std::string& token) {
    return Engine::Strings::ToHex(Platform::Crypto::Sha256(token));
}

} // namespace

Session Accounts::LogOn(const std::string& user) {
    if (_database.Run("SELECT 1 FROM accounts WHERE user = ?", {user}).empty()) {
        // The next statement takes the id made here from last_insert_rowid(), so no other insert
        // may come between the two.
        _database.Run("INSERT INTO players DEFAULT VALUES");
        _database.Run("INSERT INTO accounts VALUES (?, last_insert_rowid())", {user});
    }
    // A device that identifies again starts over: what it was given before stops working.
    _database.Run("DELETE FROM sessions WHERE user = ?", {user});
    const std::string token = NewSecret();
    _database.Run("INSERT INTO sessions VALUES (?, ?, ?)", {DigestOf(token), user, NewSecret()});
    return FindSession(token).value();
}

std::optional<Session> Accounts::FindSession(const std::string& token) const {
    const auto rows =
        _database.Run("SELECT secret, user, player FROM sessions JOIN accounts USING (user) WHERE token_digest = ?",
                      {DigestOf(token)});
    if (rows.empty()) {
        return std::nullopt;
    }
    return Session{token, rows[0][0], rows[0][1], std::stoi(rows[0][2])};
}

void Accounts::Transfer(int player, const std::string& user) {
    // Sessions go first, since this query needs the account rows that the next statement deletes.
    // If A plays 5 and B plays 7, handing 5 to B logs A off, while B's sessions stay and now lead
    // to 5.
    _database.Run("DELETE FROM sessions WHERE user IN (SELECT user FROM accounts WHERE player = ? AND user != ?)",
                  {player, user});
    _database.Run("DELETE FROM accounts WHERE player = ?", {player});
    _database.Run("INSERT OR REPLACE INTO accounts VALUES (?, ?)", {user, player});
}

std::vector<int> Accounts::PlayerIds() const {
    std::vector<int> ids;
    for (const Database::Row& row : _database.Run("SELECT player FROM accounts ORDER BY player")) {
        ids.push_back(std::stoi(row[0]));
    }
    return ids;
}

} // namespace Tamsel::Server
