#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel::Map {

class WorldMapMapInfo;

/// One island in the world view: its normal and hard map as one box, with one progress and a picture that changes as
/// its stages are cleared.
class MapBoxData : public Trackable {
public:
    /// Fills the box at once and starts loading its picture.
    explicit MapBoxData(const std::vector<MapDto>& maps);

    /// The world-map row of the island's easiest map.
    const Row<WorldMapMaster>& Master() const { return _master; }
    const std::optional<MapDto>& NormalDto() const { return _normalDto; }
    const std::optional<MapDto>& HardDto() const { return _hardDto; }
    ProgressStatus MapGroupProgress() const { return _mapGroupProgress; }
    const std::shared_ptr<const Sprite>& MapSprite() const { return _mapSprite; }
    const std::string& MapTitle() const { return _mapTitle; }
    const std::string& MapName() const { return _mapName; }
    const std::string& MapSubName() const { return _mapSubName; }

    /// None when the island has no such map.
    ProgressStatus NormalProgress() const { return _normalProgress; }
    ProgressStatus HardProgress() const { return _hardProgress; }

    /// -1 when unknown.
    int MapGroupId() const { return _mapGroupId; }
    int NormalMapId() const { return _normalMapId; }
    int HardMapId() const { return _hardMapId; }

    /// True until the picture has been chosen, or has failed to load; the box then shows without one.
    bool isLoading() const { return _isLoading; }
    void SetIsLoading(bool loading) { _isLoading = loading; }

    /// Chooses the picture of the last replacement whose stage is clear, and ends the loading.
    Routine SetChangeSprite(std::shared_ptr<const WorldMapMapInfo> info);

    /// The progress of an island from that of its normal and hard map; None stands for a missing one.
    static ProgressStatus CombinedProgress(ProgressStatus normal, ProgressStatus hard);

private:
    void LoadPicture();

    Row<WorldMapMaster> _master;
    std::optional<MapDto> _normalDto;
    std::optional<MapDto> _hardDto;
    ProgressStatus _mapGroupProgress = ProgressStatus::None;
    std::shared_ptr<const Sprite> _mapSprite;
    std::string _mapTitle;
    std::string _mapName;
    std::string _mapSubName;
    ProgressStatus _normalProgress = ProgressStatus::None;
    ProgressStatus _hardProgress = ProgressStatus::None;
    int _mapGroupId = -1;
    int _normalMapId = -1;
    int _hardMapId = -1;
    bool _isLoading = true;
};

} // namespace Tamsel::Map
