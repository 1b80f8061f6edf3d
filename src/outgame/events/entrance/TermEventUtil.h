#pragma once

#include "Prelude.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "util/arguments/ParamArguments.h"

/// The ways into a limited-time event's screens.
namespace Tamsel::TermEventUtil {

/// Lays the event's entrance over the current screen; nothing for a map that the tables do not have.
void JumpEventEntrance(int mapId);

/// Opens the quests of the event: the tower of a tower event; other kinds lead nowhere.
void JumpEventQuests(const std::shared_ptr<MapDto>& dto, ParamArgumentsPtr args = nullptr);
void JumpEventQuests(const Row<WorldMapMaster>& map, ParamArgumentsPtr args = nullptr);

/// Asks the server for the running maps and keeps the one of this map id in found; it stays empty when the server does
/// not list it.
Routine FindMapDto(int mapId, Cell<std::shared_ptr<MapDto>> found);

} // namespace Tamsel::TermEventUtil
