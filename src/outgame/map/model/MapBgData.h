#pragma once

#include "Prelude.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel::Map {

/// One look that a map may take, with the condition under which it may. A map takes the last of its looks whose
/// condition holds.
class MapBgData : public Trackable {
public:
    explicit MapBgData(Row<MapBGMaster> master) : _master(std::move(master)) {}

    const Row<MapBGMaster>& Master() const { return _master; }

    /// The template of the map's view, under the map prefabs.
    const std::string& Name() const { return _master->Name; }

    /// False until CheckCondtion has run.
    bool Enable() const { return _enable; }

    Routine CheckCondtion();

    /// Reports whether the quest of the condition is clear; false when it, its map or its stage cannot be found, or
    /// when the condition names no quest.
    Routine GetQuestData(Action<bool> onChecked);

private:
    Row<MapBGMaster> _master;
    bool _enable = false;
};

} // namespace Tamsel::Map
