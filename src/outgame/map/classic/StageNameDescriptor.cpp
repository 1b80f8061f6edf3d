/*
 * Writes a stage's names, picture and difficulty mark into the header. Init does the whole filling
 * from one stage, which must not be null, and the background loader is kept until the component is
 * destroyed.
 */
#include "outgame/map/classic/StageNameDescriptor.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/map/model/StageData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::UI {

DESCRIBE(StageNameDescriptor) {
    FIELDS(_islandNameText, _stageNameText);
    OPTIONAL_FIELDS(_normalImage, _hardImage, _backgroundImage);
}

void StageNameDescriptor::Init(std::shared_ptr<Map::StageData> stage) {
    ComponentEx::SetText(_islandNameText, stage->MapName());
    ComponentEx::SetText(_stageNameText, stage->Name());
    // A stage without a picture name starts no load.
    if (_backgroundImage && !stage->BgName().empty()) {
        _background.LoadBG(stage->BgName(), _backgroundImage);
    }
    SetDifficultyImage(stage->Difficulty());
}

void StageNameDescriptor::SetDifficultyImage(Difficulty difficulty) {
    // At most one mark shows; a difficulty other than these two hides both.
    ComponentEx::SetActive(_normalImage, difficulty == Difficulty::Normal);
    ComponentEx::SetActive(_hardImage, difficulty == Difficulty::Hard);
}

void StageNameDescriptor::SetDifficultyImageFromId(int mapId) {
    // The id is matched against the map's GroupId, and an unknown one leaves the marks unchanged.
    if (const auto map = FirstRow(MasterManager::Current().QuestMasterItems->Maps, &WorldMapMaster::GroupId, mapId)) {
        SetDifficultyImage(map->Difficulty);
    }
}

void StageNameDescriptor::WhenDestroyed() {
    _background.Dispose();
}

} // namespace Tamsel::UI
