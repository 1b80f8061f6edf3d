#pragma once

#include <memory>
#include <string>
#include <vector>

/// Link paths, by which master data names a place in the game: "Shop/12", "Gacha/Crew/3", "Formation",
/// "CharaDetail/10001", "Story/map/stage/quest" and "Event/map/stage/quest".
namespace Tamsel {

struct QuestDto;
class UIParamArgument;

} // namespace Tamsel

namespace Tamsel::GameSceneUtil {

/// Does nothing for a path of an unknown kind.
void JumpPath(std::string_view path);

/// The caption of a link; empty when it has none.
std::string GetPathName(std::string_view path);

/// 0 for a field that is missing or is no number.
int ConvertInt(const std::vector<std::string>& fields, size_t index);

/// The player has not come far enough in the story for events.
bool IsLockedEventMap();

/// Team building for a quest of a battle, or the story player for a story quest, told as `character` has it.
void MoveToQuest(const std::shared_ptr<QuestDto>& quest, const UIParamArgument& character);

} // namespace Tamsel::GameSceneUtil
