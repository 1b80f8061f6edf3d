#pragma once

#include "framework/assets/AssetBundleResourceCtrl.h"
#include "outgame/map/model/MapArtRecords.h"
#include "outgame/map/model/MapData.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Home {
class PinchScalingManager;
} // namespace Tamsel::Home

namespace Tamsel::UI {
class IslandNameDescriptor;
} // namespace Tamsel::UI

namespace Tamsel::Map {

/// The look of a map, the template under the map prefabs that its look names.
class MapBg : public Component {
    DESCRIBED(MapBg, Component);

public:
    float MapScale() const { return _mapScale; }

private:
    float _mapScale = 1;
};

/// (group id, stage id)
using StageCallback = Action<int, int>;

/// One stage's point on the map: its name and its clear or complete mark.
class BattlePoint : public Component {
    DESCRIBED(BattlePoint, Component);

public:
    /// A tap opens the stage, and moves the marker to the point.
    void Init(std::shared_ptr<StageData> stage, Ref<Node> marker, StageCallback callback);
    void SetStageInfo(const std::string& name, ProgressStatus progress);

private:
    Ref<Text> _stageName;
    Ref<Image> _clearIcon;
    Ref<Image> _completeIcon;
    Subscription _click;
};

/// The view of one map: its look, a point for each stage, the character on the last one, and the island's header.
class MapUI : public AnimatorCtrl {
    DESCRIBED(MapUI, AnimatorCtrl);

public:
    static constexpr char MapPrefabPath[] = "Assets/AssetBundles/Map/Prefabs/{0}.prefab";

    /// Loads the map's stage points and look, and builds the view once they have come or failed to.
    void Init(std::shared_ptr<MapData> map, StageCallback callback);
    Routine InitCoroutine(std::shared_ptr<MapData> map, StageCallback callback);
    void InitUI(std::shared_ptr<MapData> map, StageCallback callback);
    void InitSelectWorld(Action<> callback);

    /// Takes the look and the points away, and lets their bundles go.
    void Tidy();

    /// The view has been built, with or without its pictures.
    bool IsBuilt() const { return _built; }

    Action<std::shared_ptr<MapData>> OnClickMap;

protected:
    void WhenDestroyed() override;

private:
    Ref<Node> _mapArea;
    Ref<Node> _itemWrapper;
    Ref<BattlePoint> _item;
    Ref<Node> _arrowObject;
    UIButtonCtrl _worldSelectButton;
    Ref<Home::PinchScalingManager> _pinchScalingManager;
    Ref<UI::IslandNameDescriptor> _islandNameDescriptor;

    std::shared_ptr<const MapStageInfo> _mapInfo;
    std::optional<std::string> _mapAssetPath;
    std::optional<std::string> _mapPrefabPath;
    AssetBundleResourceCtrl<MapStageInfo> _mapInfoHolder;
    AssetBundleResourceCtrl<MapBg> _mapBgHolder;
    bool _built = false;
};

} // namespace Tamsel::Map
