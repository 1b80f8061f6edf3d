#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"

namespace Tamsel::Map {

/// A picture that replaces an island's or a map's own once the stage `clearStageId` is clear.
struct MapSpriteData {
    std::shared_ptr<const Sprite> sprite;
    int clearStageId = 0;

    RECORD(MapSpriteData, sprite, clearStageId);
};

/// The picture of an island's box in the world view, and the pictures that replace it as its stages are cleared.
/// Its path is MapInfoPath with the island's normal map.
class WorldMapMapInfo final : public Asset {
    DESCRIBED(WorldMapMapInfo, Asset);

public:
    static constexpr char MapInfoPath[] = "Assets/AssetBundles/Map/StoryMapMapInfo/MapInfo{0}.asset";

    const std::shared_ptr<const Sprite>& MapSprite() const { return _mapSprite; }
    const std::vector<MapSpriteData>& ChangeSpriteData() const { return _changeSpriteData; }

    std::shared_ptr<const Sprite> _mapSprite;
    std::vector<MapSpriteData> _changeSpriteData;
};

/// An effect laid on a map's picture from the clearing of one stage until the clearing of another.
struct MapImageEffectData {
    Ref<Node> effectPrefab;
    Vec3 effectOffset{};
    int appearClearStageId = 0;
    int disappearClearStageId = 0;

    RECORD(MapImageEffectData, effectPrefab, effectOffset, appearClearStageId, disappearClearStageId);
};

/// An effect laid on a stage icon from the clearing of one quest until the clearing of another.
struct StageIconEffectData {
    Ref<Node> effectPrefab;
    Vec3 effectOffset{};
    int appearClearQuestId = 0;
    int disappearClearQuestId = 0;

    RECORD(StageIconEffectData, effectOffset, appearClearQuestId, disappearClearQuestId);
    template <class Description> static void Refine(Description& type) { OPTIONAL_FIELDS(effectPrefab); }
};

/// How one stage's icon looks on the story map.
struct MapStageData {
    int stageId = 0;
    float iconSize = 0;
    float height = 0;
    std::shared_ptr<const Sprite> sprite;
    StageIconEffectData effectData;

    RECORD(MapStageData, stageId, iconSize, height, effectData);
    template <class Description> static void Refine(Description& type) { OPTIONAL_FIELDS(sprite); }
};

/// The story map's picture of one map, with the pictures that replace it, its effects and its stage icons.
class WorldMapStageInfo final : public Asset {
    DESCRIBED(WorldMapStageInfo, Asset);

public:
    static constexpr char StageInfoPath[] = "Assets/AssetBundles/Map/StoryMapStageInfo/StageInfo{0}.asset";

    const std::shared_ptr<const Sprite>& MapSprite() const { return _mapSprite; }
    const std::vector<MapSpriteData>& ChangeSpriteData() const { return _changeSpriteData; }
    const std::vector<MapImageEffectData>& MapEffectData() const { return _mapEffectData; }
    const std::vector<MapStageData>& Stages() const { return _stages; }

    /// The first icon of that stage; an empty record when there is none.
    MapStageData Stage(int stageId) const;

    std::shared_ptr<const Sprite> _mapSprite;
    std::vector<MapSpriteData> _changeSpriteData;
    std::vector<MapImageEffectData> _mapEffectData;
    std::vector<MapStageData> _stages;
};

/// Where one stage's point stands on the classic map, and the stage before it.
struct StageInfo {
    int StageId = 0;
    int LastStageId = 0;
    Vec2 Postion{};

    RECORD(StageInfo, StageId, LastStageId, Postion);
};

/// The stage points of one map of the classic map.
class MapStageInfo final : public Asset {
    DESCRIBED(MapStageInfo, Asset);

public:
    static constexpr char StageInfoPath[] = "Assets/AssetBundles/Map/StageInfos/MapStageInfo{0}.asset";

    /// The first entry of that stage, or null.
    const StageInfo* GetStageInfo(int stageId) const;

    int id = -1;
    std::vector<StageInfo> stages;
};

} // namespace Tamsel::Map
