#pragma once

#include "Prelude.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "outgame/map/event/EventMapUIMgr.h"

namespace Tamsel {
class UIButtonObj;
} // namespace Tamsel

namespace Tamsel::Map::Event {

/// The widget set of the mode that the event map shows now, or none.
const EventMapUIMgr::UIMode* CurrentSet();

/// In a raid or multi map the button of the kind shown leads one step back, and the other one to the other map, which
/// it reads from the screen when tapped. In a normal map the buttons are left alone.
void SetSideButtons(const Ref<UIButtonObj>& raid, const Ref<UIButtonObj>& multi, Action<Row<WorldMapMaster>> toOther);

void RemoveSideListeners(const Ref<UIButtonObj>& raid, const Ref<UIButtonObj>& multi);

} // namespace Tamsel::Map::Event
