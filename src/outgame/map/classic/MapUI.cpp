/*
 * Builds and clears the view of one map from two bundle resources, the stage positions and the
 * background. Init tidies, notes the paths and starts InitCoroutine, which loads what there is and
 * then has InitUI fill the header, place the points and set the marker. The two optional paths
 * tell Tidy which holders it has to dispose. Taps leave through callbacks: a chosen stage through
 * the StageCallback, another map through OnClickMap, which the owner has to set beforehand.
 */
#include "outgame/map/classic/MapUI.h"

#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/map/classic/PinchScalingManager.h"
#include "outgame/map/widgets/IslandNameDescriptor.h"
#include "outgame/map/widgets/MapCharaIconController.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {
namespace {

/// The holders take paths below the bundle root.
std::string BelowBundleRoot(const std::string& path) {
    // For example, "Assets/AssetBundles/Map/Prefabs/A.prefab" loses its first 20 characters and
    // becomes "Map/Prefabs/A.prefab". A path without the root comes back unchanged.
    constexpr std::string_view root = "Assets/AssetBundles/";
    return path.starts_with(root) ? path.substr(root.size()) : path;
}

void SwitchIfChanged(const Ref<Image>& icon, bool shown) {
    // Leaves an icon alone that is already in the wanted state, so repeated updates do not switch
    // it again.
    if (ComponentEx::IsActive(icon) != shown) {
        ComponentEx::SetActive(icon, shown);
    }
}

void PlaceMarker(const Ref<Node>& marker, const Node& point) {
    // The local position is copied as it is, so the marker lands on the point only while the
    // parents of both share the same origin and scale.
    marker->SetLocalPosition(point.LocalPosition());
    marker->SetAsLastSibling();
}

} // namespace

DESCRIBE(MapBg) {
    FIELDS(_mapScale);
}

DESCRIBE(BattlePoint) {
    FIELDS(_clearIcon, _completeIcon);
    OPTIONAL_FIELDS(_stageName);
}

DESCRIBE(MapUI) {
    FIELDS(_mapArea, _itemWrapper, _item, _arrowObject, _worldSelectButton, _pinchScalingManager,
           _islandNameDescriptor);
    // MapProcess plays these states by name, so a rename has to be made there as well.
    type.States({"In", "Out"});
}

// Points

void BattlePoint::Init(std::shared_ptr<StageData> stage, Ref<Node> marker, StageCallback callback) {
    SetStageInfo(stage->Name(), stage->Progress());
    const Ref<Button> button = GetComponent<Button>();
    if (!button) {
        return;
    }
    // Drops the handler of an earlier Init; otherwise one tap would open two stages.
    _click.Dispose();
    // The handler holds the stage by shared pointer, which keeps it alive as long as the
    // subscription does.
    _click = button->OnClick.Add(Bind(this, [this, stage, marker, callback] {
        callback(stage->GroupId(), stage->StageId());
        if (marker) {
            PlaceMarker(marker, Owner());
            if (const auto icon = marker->GetComponent<MapCharaIconController>()) {
                icon->Init(stage->Progress(), stage->GroupId(), stage->StageId(), callback);
            }
        }
    }));
}

void BattlePoint::SetStageInfo(const std::string& name, ProgressStatus progress) {
    ComponentEx::SetText(_stageName, name);
    if (!_clearIcon || !_completeIcon) {
        return;
    }
    // At most one of the two icons is shown: Cleared shows the first, Complete the second, and any
    // other progress hides both.
    SwitchIfChanged(_clearIcon, progress == ProgressStatus::Cleared);
    SwitchIfChanged(_completeIcon, progress == ProgressStatus::Complete);
}

// The view

void MapUI::Init(std::shared_ptr<MapData> map, StageCallback callback) {
    if (!map) {
        return;
    }
    // A map opened from the world finds the view of the one before still built; it would lie beneath the new one.
    Tidy();
    // Both paths are set after Tidy, which resets them, and before the coroutine, which reads
    // them.
    _mapAssetPath = Format(MapStageInfo::StageInfoPath, map->GroupId());
    // A map without a look has no background to load.
    _mapPrefabPath = map->Bg() ? std::optional(Format(MapPrefabPath, map->Bg()->Name())) : std::nullopt;
    StartRoutine(InitCoroutine(std::move(map), std::move(callback)));
}

Routine MapUI::InitCoroutine(std::shared_ptr<MapData> map, StageCallback callback) {
    _built = false;
    _mapInfo = nullptr;
    // The holders let a missing picture through as null, and the view is built without it.
    co_await _mapInfoHolder.LoadCoroutine(BelowBundleRoot(*_mapAssetPath));
    _mapInfo = _mapInfoHolder.Resource();
    if (!_mapInfo) {
        Log::Warning("The map {} has no stage points", map->GroupId());
    }
    if (_mapPrefabPath) {
        co_await _mapBgHolder.LoadCoroutine(BelowBundleRoot(*_mapPrefabPath));
    } else {
        Log::Warning("The map {} has no look", map->GroupId());
    }
    // The scale lock comes from the background, so a map without one leaves the scaling manager's
    // lock untouched.
    if (const Ref<MapBg> look = _mapBgHolder.Resource()) {
        const Ref<MapBg> background = Instantiate(look, _mapArea);
        background->Owner().SetAsFirstSibling();
        _pinchScalingManager->ForceLockScale(background->MapScale());
    }
    InitUI(std::move(map), std::move(callback));
}

void MapUI::InitUI(std::shared_ptr<MapData> map, StageCallback callback) {
    const Ref<UI::IslandNameDescriptor> header = _islandNameDescriptor;
    header->SetIslandName(map->Name(), map->SubName());
    // Locked only for a Normal map that has no counterpart. A Normal map with one, or a map of
    // another difficulty, leaves the mode open.
    header->LockHardMode(map->Difficulty() == Difficulty::Normal && !map->HasOtherDifficulty());
    header->SetViewablePrevMapButton(map->HasPrev());
    header->SetViewableNextMapButton(map->HasNext(),
                                     map->NextMap() ? map->NextMap()->Progress() : ProgressStatus::None);
    // The handlers stay on the header after this map has gone from view. A weak pointer keeps them
    // from holding the map in memory, and a tap after its release does nothing.
    const std::weak_ptr<MapData> shown = map;
    header->OnClickMapMoveArrow = Bind(this, [this, shown](bool next) {
        if (const auto here = shown.lock()) {
            // At either end of the row of maps this passes null, which MapProcess::SelectMoveMap
            // ignores.
            OnClickMap(next ? here->NextMap() : here->PrevMap());
        }
    });
    header->OnClickDifficultButton = Bind(this, [this, shown](Difficulty pressed) {
        if (const auto here = shown.lock(); here && pressed != here->Difficulty()) {
            OnClickMap(here->OtherDifficultyMap());
        }
    });

    // Stages that have not been loaded count as an empty list, so the header is still filled and
    // no points are made.
    const StageDatas stages = map->Stages().value_or(StageDatas{});
    const Ref<MapCharaIconController> marker = _arrowObject->GetComponent<MapCharaIconController>();
    if (marker && !stages.empty()) {
        const std::shared_ptr<StageData>& last = stages.back();
        marker->Init(last->Progress(), last->GroupId(), last->StageId(), callback);
    }

    Ref<BattlePoint> lastPoint;
    for (const std::shared_ptr<StageData>& stage : stages) {
        const StageInfo* place = _mapInfo ? _mapInfo->GetStageInfo(stage->StageId()) : nullptr;
        if (!place) {
            Log::Warning("The stage {} has no point on its map", stage->StageId());
            continue;
        }
        const Ref<BattlePoint> point = Instantiate(_item, _itemWrapper);
        point->Owner().SetLocalPosition(Vec3(place->Postion, 0));
        point->Init(stage, _arrowObject, callback);
        // Ends as the last stage that got a point: if stages 1 and 2 have a place and 3 has none,
        // it is the point of stage 2. It stays null when no stage has one, and the marker is then
        // not moved.
        lastPoint = point;
    }

    if (lastPoint) {
        const auto user = MainServices::UserData();
        const int favourite = user ? user->FavoriteCharacterId : 0;
        const auto owned = user ? user->GetFavoriteCharacter() : nullptr;
        if (marker) {
            const Ref<Image> icon = marker->IconImage();
            // The sprite arrives through a callback, which checks the image again when it runs.
            // Without a user, both the character and the dress are asked for as 0.
            MasterDataManager::Instance().PCMaster().LoadIcon(favourite, owned ? owned->DressId : 0,
                                                              [icon](std::shared_ptr<Sprite> sprite) {
                                                                  if (icon) {
                                                                      icon->SetSprite(std::move(sprite));
                                                                  }
                                                              });
        }
        PlaceMarker(_arrowObject, lastPoint->Owner());
        // Reads the marker's position, so it has to follow PlaceMarker; before it, the view would
        // be set up around the old place.
        _pinchScalingManager->Initialize(_arrowObject->AnchoredPosition().x, _arrowObject->AnchoredPosition().y);
    }
    _built = true;
}

void MapUI::InitSelectWorld(Action<> callback) {
    _worldSelectButton.SetListener(std::move(callback));
}

void MapUI::Tidy() {
    // Comes first, so that an InitCoroutine still waiting for its bundles cannot build a view
    // after this one is cleared.
    StopAllRoutines();
    for (const Ref<MapBg>& background : _mapArea->GetComponentsInChildren<MapBg>(Inactive::Include)) {
        ComponentEx::Discard(Ref<Node>(&background->Owner()));
    }
    for (const Ref<BattlePoint>& point : _itemWrapper->GetComponentsInChildren<BattlePoint>()) {
        ComponentEx::Discard(Ref<Node>(&point->Owner()));
    }
    // A set path means that a load was planned for its holder. Resetting it makes a second Tidy
    // skip the disposal. The instances made from the bundles are discarded above, before the
    // bundles are let go.
    if (_mapAssetPath) {
        _mapInfoHolder.Dispose();
        _mapInfo = nullptr;
        _mapAssetPath.reset();
    }
    if (_mapPrefabPath) {
        _mapBgHolder.Dispose();
        _mapPrefabPath.reset();
    }
    _built = false;
}

void MapUI::WhenDestroyed() {
    // Both holders are disposed whatever the paths say, and before the base class cleans up.
    _mapInfoHolder.Dispose();
    _mapBgHolder.Dispose();
    AnimatorCtrl::WhenDestroyed();
}

} // namespace Tamsel::Map
