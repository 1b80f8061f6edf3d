#pragma once

#include "outgame/map/model/WorldMapData.h"
#include "outgame/map/widgets/ProgressInfo.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Map {

/// One difficulty's button on an island box.
struct DifficultyButtonUI {
    UIButtonCtrl _difficultyButton;
    Ref<Image> _buttonImage;
    Ref<Node> _lockButtonIcon;
    ProgressInfo _mapProgressInfo;

    const UIButtonCtrl& DifficultyButton() const { return _difficultyButton; }
    const Ref<Image>& ButtonImage() const { return _buttonImage; }
    const Ref<Node>& LockButtonIcon() const { return _lockButtonIcon; }
    const ProgressInfo& MapProgressInfo() const { return _mapProgressInfo; }

    RECORD(DifficultyButtonUI, _difficultyButton, _mapProgressInfo);
    template <class Description> static void Refine(Description& type) {
        OPTIONAL_FIELDS(_buttonImage, _lockButtonIcon);
    }
};

/// One island in the world view: its picture and names, its marks, and a button for each of its difficulties. A
/// locked hard map's button turns a tap away with the refusal's sound.
class MapBoxUI : public AnimatorCtrl {
    DESCRIBED(MapBoxUI, AnimatorCtrl);

public:
    /// Waits for the island's box and fills the view from it; a box without a picture shows without one.
    Routine InitMapBoxUI(std::shared_ptr<WorldMapData> island);

    /// Shows the open look or the closed one.
    void OpenWindow(bool isOpen);

    /// A difficulty button was pressed.
    Event<SelectMapData>& OnDifficultyButton() { return _difficultySubject; }

    /// The box itself was tapped.
    Event<>& OnMapTap() { return _mapTapSubject; }

private:
    void InitDifficulty(DifficultyButtonUI& button, const Ref<Node>& parent, bool isNew, ProgressStatus progress,
                        bool lockable, int mapGroupId, int mapId);

    UIButtonCtrl _tapArea;
    Ref<Node> _openUI;
    Ref<Node> _closeUI;
    ProgressInfo _mapProgressInfo;
    Ref<Text> _mapTitleText;
    Ref<Text> _mapNameText;
    Ref<Text> _mapSubNameText;
    Ref<Image> _mapImage;
    Ref<Image> _mapNameLine;
    Ref<Node> _normalParent;
    Ref<Node> _hardParent;
    DifficultyButtonUI _difficultyNormal;
    DifficultyButtonUI _difficultyHard;
    Event<SelectMapData> _difficultySubject;
    Event<> _mapTapSubject;
    Subscription _lockedHard;
};

/// Makes the island boxes of the world view.
class WorldMapUI : public Component {
    DESCRIBED(WorldMapUI, Component);

public:
    Ref<MapBoxUI> CreateMapBoxUI() const;

private:
    Ref<MapBoxUI> _mapBoxPrefab;
    Ref<Node> _mapBoxAnchor;
};

} // namespace Tamsel::Map
