/*
 * Turns server records into shared models and ties maps to one another. MapDataFactory builds all
 * the maps first and then links them by the condition under which each appears. Stages and quests
 * are only converted, while world maps are first grouped by island.
 */
#include "outgame/map/model/MapDataFactories.h"

#include "masterdata/enums/QuestEnums.h"

namespace Tamsel::Map {
namespace {

template <class Model, class Dto> std::vector<std::shared_ptr<Model>> ModelsOf(const std::vector<Dto>& records) {
    std::vector<std::shared_ptr<Model>> models;
    for (const Dto& record : records) {
        models.push_back(std::make_shared<Model>(record));
    }
    return models;
}

void Link(MapData& map, const MapDatas& maps) {
    // Leaves out the map itself by its id, so a map can't become its own neighbour.
    const auto firstOther = [&](const auto& matches) {
        const auto found = std::ranges::find_if(
            maps, [&](const auto& other) { return other->GroupId() != map.GroupId() && matches(*other); });
        return found == maps.end() ? nullptr : *found;
    };
    // Finds the map that clearing this one opens. If map 10 is clear, a Hard map that appears by
    // MapClear with value 10 is its Hard follower; until 10 is clear the result is null.
    const auto follower = [&](Difficulty difficulty) {
        return firstOther([&](const MapData& other) {
            return map.IsClear() && other.AppearType() == AppearType::MapClear &&
                   other.AppearValue() == map.GroupId() && other.Difficulty() == difficulty;
        });
    };
    const auto opener = firstOther([&](const MapData& other) { return other.GroupId() == map.AppearValue(); });

    map.SetPrevMap(map.AppearType() == AppearType::MapClear ? opener : nullptr);
    map.SetNextMap(follower(Difficulty::Normal));
    // A Normal map points to the Hard one it opened; any other points back to the map its
    // AppearValue names.
    map.SetOtherDifficulty(map.Difficulty() == Difficulty::Normal ? follower(Difficulty::Hard) : opener);
}

} // namespace

MapDatas MapDataFactory::CreateMapDatas(const std::vector<MapDto>& records) {
    MapDatas maps = ModelsOf<MapData>(records);
    // Linking needs a second pass, because a map may link to one whose record comes later.
    for (const auto& map : maps) {
        Link(*map, maps);
    }
    return maps;
}

StageDatas StageDataFactory::CreateStageDatas(const std::vector<StageDto>& records) {
    return ModelsOf<StageData>(records);
}

QuestDatas QuestDataFactory::CreateQuestDatas(const std::vector<QuestDto>& records) {
    return ModelsOf<QuestData>(records);
}

WorldMapDatas WorldMapDataFactory::CreateWorldMapData(const std::vector<MapDto>& records) {
    OrderedMap<int, std::vector<MapDto>> byIsland;
    for (const MapDto& record : records) {
        byIsland[record.MapGroup].push_back(record);
    }
    WorldMapDatas islands;
    for (const auto& [mapGroup, maps] : byIsland) {
        islands.push_back(std::make_shared<WorldMapData>(maps));
    }
    return islands;
}

} // namespace Tamsel::Map
