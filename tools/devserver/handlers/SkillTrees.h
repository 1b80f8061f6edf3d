#pragma once

namespace Tamsel::Server {

class Call;
class Player;

/// Raises one of the player's characters towards a level as the player would, but free of charge: a node of its skill
/// tree for each level, the first that the tree lets open, and a rarity break at each level cap. It stops where the
/// tree or the rarities end.
void GrowAsPlayersDo(Call& call, Player& player, int characterId, int level);

} // namespace Tamsel::Server
