#pragma once

#include "battle/presentation/stage/BackGroundPlayer.h"
#include "masterdata/enums/QuestEnums.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Map {
class StageData;
} // namespace Tamsel::Map

namespace Tamsel::UI {

/// The header of a stage's quests: the island's and the stage's names, its difficulty and its picture.
class StageNameDescriptor : public Component {
    DESCRIBED(StageNameDescriptor, Component);

public:
    void Init(std::shared_ptr<Map::StageData> stage);
    void SetDifficultyImage(Difficulty difficulty);

    // Kept for older screens: the first five no longer do anything.
    [[deprecated]] void SetIslandName(int) {}
    [[deprecated]] void SetIslandAndStageName(const std::string&, const std::string&) {}
    [[deprecated]] void SetIslandAndStageName(int, int) {}
    [[deprecated]] void SetAllName(const std::string&, const std::string&, const std::string&) {}
    [[deprecated]] void SetAllName(int, int, int) {}
    [[deprecated]] void SetDifficultyImageFromId(int mapId);

protected:
    void WhenDestroyed() override;

private:
    Ref<Text> _islandNameText;
    Ref<Text> _stageNameText;
    Ref<Image> _normalImage;
    Ref<Image> _hardImage;
    Ref<Image> _backgroundImage;
    Battle::Presentation::BackGroundBundleCtrl _background;
};

} // namespace Tamsel::UI
