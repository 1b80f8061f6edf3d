/*
 * Keeps the opened records in memory, keyed by player and type name, so that repeated calls of
 * Open share one object until Save compares its JSON with the stored text.
 */
#include "devserver/state/Documents.h"

#include "devserver/state/Database.h"
#include "engine/codec/Json.h"

#include <fmt/core.h>

namespace Tamsel::Server {

using namespace Engine;

Documents::Opened Documents::Open(int player, const TypeInfo& type) {
    const std::pair key(player, type.name);
    if (const auto found = _open.find(key); found != _open.end()) {
        if (*found->second.type->cppType != *type.cppType) {
            throw std::logic_error("two kinds of stored record are named " + type.name);
        }
        return {found->second.value.get(), false};
    }
    Document document{&type, type.make()};
    const auto rows = _database.Run("SELECT json FROM documents WHERE player = ? AND name = ?", {player, type.name});
    if (!rows.empty()) {
        document.stored = rows[0][0];
        try {
            Json::ReadInto(document.stored, type, document.value.get(), Json::Dialect::Shared);
        } catch (const CodecError& error) {
            // The record has not joined _open yet, so a later Save cannot overwrite the text that
            // failed to read.
            throw std::runtime_error(fmt::format("the stored {} no longer fits: {}", type.name, error.what()));
        }
    }
    return {_open.emplace(key, std::move(document)).first->second.value.get(), rows.empty()};
}

void Documents::Erase(int player) {
    // Unsaved changes are dropped along with the rows; otherwise Save would write the records
    // back.
    std::erase_if(_open, [player](const auto& entry) { return entry.first.first == player; });
    _database.Run("DELETE FROM documents WHERE player = ?", {player});
}

void Documents::Save() {
    for (const auto& [key, document] : _open) {
        const std::string json = Json::Write(*document.type, document.value.get(), Json::Dialect::Shared);
        // A new record has no stored text, so it is written even if it still holds its defaults.
        if (json != document.stored) {
            _database.Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {key.first, key.second, json});
        }
    }
}

} // namespace Tamsel::Server
