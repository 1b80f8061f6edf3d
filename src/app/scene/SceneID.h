#pragma once

#include "app/scene/SceneIDFwd.h"
#include "engine/reflect/Enum.h"

namespace Tamsel {

/// The screens; Puzzle is the battle, and Gallery a development page that talks to the server. The names are stored
/// in the player's cache, so they may not change.
ENUM(SceneID, int32_t, None, Title, Home, TeamBuild, Scenario, Puzzle, MultiPlayLobby, Party, SkillTree, Map, Equip,
     Result, Gacha, Junction, CharacterDetail, EventMap, Loading, Mission, Shop, Help, PreTitle, LineScenario,
     Introduction, IntroductionBattle, MultiResult, MultiList, Inventory, Archive, Splash, EventEntrance, EventTowerMap,
     Formation, Gallery);

} // namespace Tamsel
