#pragma once

#include "userdata/models/PossessionCharacter.h"

#include <unordered_map>

namespace Tamsel {

/// The models of all the player's characters.
class PossessorCharacter {
public:
    /// Built on first use. Keep its models, never the reference.
    static PossessorCharacter& Instance();
    static void Dispose();

    PossessorCharacter() { Reset(); }

    /// In the order in which the player got them.
    const std::vector<std::shared_ptr<PossessionCharacter>>& Characters() const { return _characters; }

    /// Null for a character that the player does not own.
    std::shared_ptr<PossessionCharacter> Find(int characterId) const { return RowAt(_byId, characterId); }

    /// New models, after characters have joined.
    void Reset();

    /// The same models, after their records have changed.
    void Refresh();

private:
    std::vector<std::shared_ptr<PossessionCharacter>> _characters;
    std::unordered_map<int, std::shared_ptr<PossessionCharacter>> _byId;
};

} // namespace Tamsel
