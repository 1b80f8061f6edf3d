#pragma once

#include "outgame/map/story/StoryMapData.h"
#include "outgame/map/widgets/MapCharaIconController.h"
#include "outgame/map/widgets/ProgressInfo.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/arguments/ParamArguments.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Tamsel::Map {

/// One stage on the island picture, with the road toward the next.
class StoryMapStageIconUI : public AnimatorCtrl {
    DESCRIBED(StoryMapStageIconUI, AnimatorCtrl);

public:
    void Init(const StoryMapStageIconData& data);
    void SetRoad(float distance, Quat rotation);
    const Ref<Node>& Anchor() const { return _anchor; }

    Event<>& OnIconTap() { return _iconTapSubject; }

private:
    Ref<Node> _anchor;
    UIButtonCtrl _stageIconButton;
    Ref<Image> _stageIcon;
    Ref<Text> _stageName;
    ProgressInfo _progressInfo;
    Ref<Node> _roadImage;
    Event<> _iconTapSubject;
};

/// The island picture as a strip that scrolls sideways.
class StoryMapMapImageUI : public AnimatorCtrl {
    DESCRIBED(StoryMapMapImageUI, AnimatorCtrl);

public:
    void Init(std::shared_ptr<const Sprite> sprite);
    Ref<Node> MapImageAnchor() const;
    Ref<StoryMapStageIconUI> CreatestageIcon(const MapStageData& data) const;
    void SetMapContentPos(float xPos, bool tween);
    Ref<Node> MapContentRect() const { return _mapContentRect ? _mapContentRect : _mapContent; }

private:
    Ref<Node> _mapContent;
    Ref<Image> _mapImage;
    Ref<ScrollView> _scrollRect;
    Ref<StoryMapStageIconUI> _stageIconPrefab;
    Ref<Node> _stageIconAnchor;
    Ref<Node> _mapContentRect;

    /// Units a second.
    float _scrollSpeed = 3000;
    std::optional<Subscription> _tween;
};

/// The island picture of the shown map, its stage icons and effects, and the marker on the focused stage.
class StoryMapMapImageController : public Component {
    DESCRIBED(StoryMapMapImageController, Component);

public:
    Routine Init(ParamArgumentsPtr args);
    Routine Perform();
    Routine WaitOpenStageAnimation();
    Routine WaitOpenDialog();
    Routine PlayEffectData(MapStageData data, Ref<Node> anchor);
    void SetStagePos(int index, bool tween);

    const std::vector<Ref<StoryMapStageIconUI>>& StageIcons() const { return _storyMapStageIconUIList; }
    const std::shared_ptr<StoryMapMapImageData>& ImageData() const { return _storyMapMapImageData; }
    const Ref<MapCharaIconController>& Marker() const { return _mapCharaIconController; }
    /// The effects placed on the picture, and on the stage icons.
    const std::vector<Ref<Node>>& PictureEffects() const { return _mapImageEffectList; }
    const std::vector<Ref<Node>>& IconEffects() const { return _stageIconEffectList; }

    /// The index of a tapped stage icon.
    Event<int>& OnIconTap() { return _iconTapSubject; }

private:
    void WhenDisabled() override;
    bool HasOpening() const { return _openQuests && !_openQuests->empty(); }
    bool IsStageClear(int stageId) const;
    void ShowPicture(const std::shared_ptr<const WorldMapStageInfo>& info);
    /// An icon for each stage, with its road to the next open one; a locked stage's icon stays out.
    void CreateStageIcons(const std::vector<StoryMapStageIconData>& records);

    /// The horizontal step from one stage icon to the next.
    float IconStep() const { return static_cast<float>(_iconSize + _iconPadding); }

    Ref<StoryMapMapImageUI> _storyMapMapImageUI;
    Ref<MapCharaIconController> _mapCharaIconPrefab;
    Ref<MapCharaIconController> _mapCharaIconController;
    Vec2 _markerPosition{};
    std::vector<Ref<StoryMapStageIconUI>> _storyMapStageIconUIList;
    std::vector<Ref<Node>> _mapImageEffectList;
    std::vector<Ref<Node>> _stageIconEffectList;
    std::shared_ptr<StoryMapMapImageData> _storyMapMapImageData;
    std::shared_ptr<MapData> _mapData;
    int _focusMapId = -1;
    std::optional<std::vector<OpenQuestDto>> _openQuests;
    int _iconSize = 150;
    int _iconPadding = 150;
    Event<int> _iconTapSubject;
};

} // namespace Tamsel::Map
