#pragma once

/// The keys under which the map screens pass arguments to one another.
namespace Tamsel::Map::MapDefine {

inline constexpr char WorldMapData[] = "WorldMapData";

/// What the last battle or story opened, as a std::vector<OpenQuestDto>.
inline constexpr char NewStoryData[] = "NewStoryData";
inline constexpr char MapData[] = "MapData";
inline constexpr char StageData[] = "StageData";
inline constexpr char FocusMapId[] = "FocusMapId";
inline constexpr char FocusStageId[] = "FocusStageId";
inline constexpr char FocusQuestId[] = "FocusQuestId";

/// The first-clear rewards to show on arrival, as a std::vector<QuestRewardDto>.
inline constexpr char Rewards[] = "Rewards";

} // namespace Tamsel::Map::MapDefine
