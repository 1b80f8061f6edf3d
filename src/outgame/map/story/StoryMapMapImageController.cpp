/*
 * Builds and runs the sideways strip that shows one map: a background picture, a row of stage
 * icons joined by roads, effects tied to progress, and a marker on the focused stage. Init finds
 * the map, waits for its stages and its picture data, then fills the strip; Perform comes after it
 * and plays the opening of a newly opened stage. The icon list has one entry for each record of
 * the picture data in the same order, so a tapped index, SetStagePos and the opening all mean the
 * same stage. WhenDisabled drops the data and destroys what was placed, so Init must run again
 * before the next use.
 */
#include "outgame/map/story/StoryMapMapImageController.h"

#include "app/main/MainDialogs.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/map/model/MapDataManager.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/ParamArguments.h"
#include "util/extensions/ComponentEx.h"

#include <numbers>

namespace Tamsel::Map {

DESCRIBE(StoryMapStageIconUI) {
    FIELDS(_anchor, _stageIconButton, _stageIcon);
    OPTIONAL_FIELDS(_stageName, _progressInfo, _roadImage);
    type.States({"In", "OutLoop", "Open"});
}

DESCRIBE(StoryMapMapImageUI) {
    FIELDS(_mapContent, _mapImage, _scrollRect, _stageIconPrefab, _stageIconAnchor);
    // Without _mapContentRect, MapContentRect() falls back to _mapContent as the node that
    // scrolls.
    OPTIONAL_FIELDS(_mapContentRect);
}

DESCRIBE(StoryMapMapImageController) {
    FIELDS(_storyMapMapImageUI, _mapCharaIconPrefab);
}

// The stage icon.

void StoryMapStageIconUI::Init(const StoryMapStageIconData& data) {
    // Sprite and size are optional in the data: a null sprite or a size of 0 leaves what the
    // prefab has, while 180 makes the icon 180 by 180. Only the height is taken from the data; x
    // stays as it was.
    const MapStageData& look = data.WorldMapStageData();
    if (look.sprite) {
        _stageIcon->SetSprite(look.sprite);
    }
    _anchor->SetAnchoredPosition({_anchor->AnchoredPosition().x, look.height});
    if (look.iconSize > 0) {
        _stageIcon->Owner().SetSizeDelta({look.iconSize, look.iconSize});
    }
    if (_stageName) {
        _stageName->SetText(data.StageName());
    }
    const ProgressStatus progress = data.Progress();
    // At most one of the three flags is true. A Locked stage would pass false for all of them.
    _progressInfo.SetIcons(progress == ProgressStatus::New, progress == ProgressStatus::Cleared,
                           progress == ProgressStatus::Complete);
    _stageIconButton.SetListener(Bind(this, [this] { _iconTapSubject(); }));
}

// Draws the road as a bar as long as the distance and 20 thick, turned toward the next icon. An
// icon for which this is not called keeps its road node as the prefab has it.
void StoryMapStageIconUI::SetRoad(float distance, Quat rotation) {
    if (_roadImage) {
        _roadImage->SetActive(true);
        _roadImage->SetSizeDelta({distance, 20});
        _roadImage->SetLocalRotation(rotation);
    }
}

// The picture.

void StoryMapMapImageUI::Init(std::shared_ptr<const Sprite> sprite) {
    _mapImage->SetSprite(std::move(sprite));
    _mapImage->SetEnabled(_mapImage->GetSprite() != nullptr);
    // Lifts the lock that SetMapContentPos sets for a glide, in case an earlier glide never
    // reached its onComplete.
    _scrollRect->SetEnabled(true);
}

Ref<Node> StoryMapMapImageUI::MapImageAnchor() const {
    return Ref<Node>(&_mapImage->Owner());
}

Ref<StoryMapStageIconUI> StoryMapMapImageUI::CreatestageIcon(const MapStageData&) const {
    return Instantiate(_stageIconPrefab, _stageIconAnchor);
}

void StoryMapMapImageUI::SetMapContentPos(float xPos, bool tween) {
    // Stops leftover momentum from a drag, which would otherwise carry the strip past the position
    // set here.
    _scrollRect->SetVelocity({0, 0});
    const Ref<Node> content = MapContentRect();
    const Vec2 from = content->AnchoredPosition();
    if (!tween) {
        content->SetAnchoredPosition({xPos, from.y});
        return;
    }
    // The player cannot drag the strip while it glides.
    _scrollRect->SetEnabled(false);
    // Two glides would both write the position of the same node, so the running one is cancelled.
    // The new one starts from where the strip stands now, not from the old target.
    if (_tween) {
        Tween::Cancel(content);
    }
    // The duration follows the distance, so the average speed is the same for near and far stages:
    // 900 units at 3000 a second take 0.3 seconds.
    const float seconds = std::abs(xPos - from.x) / _scrollSpeed;
    _tween = Tween::Value(content, from, Vec2(xPos, from.y), seconds,
                          [content](Vec2 at) { content->SetAnchoredPosition(at); },
                          {.ease = Ease::OutQuad, .onComplete = Bind(this, [this] {
                                                      _tween.reset();
                                                      _scrollRect->SetEnabled(true);
                                                  })});
}

// The controller.

bool StoryMapMapImageController::IsStageClear(int stageId) const {
    // Stages that are not loaded count as an empty list, so the answer is then false, as it is for
    // an id the map does not have. _mapData must be set before this is called.
    for (const std::shared_ptr<StageData>& stage : _mapData->Stages().value_or(StageDatas())) {
        if (stage->StageId() == stageId && stage->IsClear()) {
            return true;
        }
    }
    return false;
}

Routine StoryMapMapImageController::Init(ParamArgumentsPtr args) {
    _focusMapId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusMapId);
    // An absent entry gives nullopt. HasOpening() treats that and an empty list alike, so front()
    // is read only behind that test.
    _openQuests = args && args->IsExist(MapDefine::NewStoryData)
                      ? std::optional(ParamArgumentsEx::Get<std::vector<OpenQuestDto>>(args, MapDefine::NewStoryData))
                      : std::nullopt;
    // Cleared first, so that a failed search leaves null rather than the map of an earlier Init.
    _mapData = nullptr;
    for (const std::shared_ptr<MapData>& map : MapDataManager::Instance()->Maps().value_or(MapDatas())) {
        if (map->GroupId() == _focusMapId) {
            _mapData = map;
            break;
        }
    }
    if (!_mapData) {
        Log::Warning("The island picture has no map {}", _focusMapId);
        co_return;
    }
    // The local pointers to the map and its picture data keep both alive while the routine waits,
    // since WhenDisabled drops the members.
    const std::shared_ptr<MapData> map = _mapData;
    co_await map->LoadStagesAndWait();

    const auto imageData = std::make_shared<StoryMapMapImageData>();
    _storyMapMapImageData = imageData;
    co_await imageData->LoadStageData(map);

    // Must follow the loading of the stages: IsStageClear reads them, and with none loaded no
    // replacement sprite would be chosen.
    ShowPicture(imageData->MapStageInfoData());
    CreateStageIcons(imageData->StageIconData());
}

// The picture of the highest cleared stage among the replacements, and the effects due at this progress.
void StoryMapMapImageController::ShowPicture(const std::shared_ptr<const WorldMapStageInfo>& info) {
    std::shared_ptr<const Sprite> sprite = info ? info->MapSprite() : nullptr;
    if (info) {
        std::vector<MapSpriteData> changes = info->ChangeSpriteData();
        // In ascending order the last cleared entry wins the loop. With replacements for stages 3,
        // 7 and 12 and stages 3 and 7 cleared, the sprite of 7 stays. Entries with the same id
        // keep their order, so the later one wins. With none cleared, the map's own sprite is
        // used.
        std::ranges::stable_sort(changes, {}, &MapSpriteData::clearStageId);
        for (const MapSpriteData& change : changes) {
            if (IsStageClear(change.clearStageId)) {
                sprite = change.sprite;
            }
        }
    }
    _storyMapMapImageUI->Init(sprite);

    if (info) {
        for (const MapImageEffectData& effect : info->MapEffectData()) {
            // An appear id of 0 means due from the start. An effect with 5 and 9 shows once stage
            // 5 is cleared and is left out once 9 is cleared too.
            const bool due = effect.appearClearStageId == 0 || IsStageClear(effect.appearClearStageId);
            const bool over = IsStageClear(effect.disappearClearStageId);
            if (due && !over && effect.effectPrefab) {
                // Placed under the picture so that it scrolls along. The offset is added to the
                // prefab's own position, and the list lets WhenDisabled destroy it.
                const Ref<Node> placed = Instantiate(effect.effectPrefab, _storyMapMapImageUI->MapImageAnchor());
                placed->SetLocalPosition(placed->LocalPosition() + effect.effectOffset);
                _mapImageEffectList.push_back(placed);
            }
        }
    }
}

// Locked stages get an icon too, because skipping one would shift the indexes of all icons after
// it against the records.
void StoryMapMapImageController::CreateStageIcons(const std::vector<StoryMapStageIconData>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const StoryMapStageIconData& record = records[i];
        const Ref<StoryMapStageIconUI> icon = _storyMapMapImageUI->CreatestageIcon(record.WorldMapStageData());
        if (record.IsEnabled()) {
            // The newly opened stage is held in "OutLoop" until WaitOpenStageAnimation plays
            // "Open" on it; other enabled icons come in with "In".
            const bool isOpening = HasOpening() && _openQuests->front().GroupId == record.MapId() &&
                                   _openQuests->front().StageId == record.StageId();
            icon->Play(isOpening ? "OutLoop" : "In");
            icon->Init(record);
            // The last icon, and one whose next stage is locked, get no road.
            if (i + 1 < records.size() && records[i + 1].Progress() != ProgressStatus::Locked) {
                const Vec2 road(IconStep(),
                                records[i + 1].WorldMapStageData().height - record.WorldMapStageData().height);
                // The road is the slope between two neighbours. With a step of 300 and heights 40
                // and 140 the vector is (300, 100), which gives a length of about 316 and a turn
                // of about 18.4 degrees; a lower neighbour gives a negative angle.
                const float degrees = std::atan2(road.y, road.x) * 180 / std::numbers::pi_v<float>;
                icon->SetRoad(glm::length(road), Math::FromEuler({0, 0, degrees}));
            }
            if (record.WorldMapStageData().effectData.effectPrefab) {
                const MapStageData look = record.WorldMapStageData();
                // The callback runs after this loop, so it holds its own copies of the look and
                // the icon reference, and tests that the icon still exists.
                icon->OnAnimationEnd().Add(this, [this, look, icon] {
                    if (icon) {
                        StartRoutine(PlayEffectData(look, Ref<Node>(&icon->Owner())));
                    }
                });
            }
        } else {
            icon->Play("OutLoop");
        }
        // A locked icon is subscribed as well but raises no tap, since its button gets a listener
        // only in Init, which it is not given.
        UntilDisabled(icon->OnIconTap().Add(this, [this, index = static_cast<int>(i)] { _iconTapSubject(index); }));
        _storyMapStageIconUIList.push_back(icon);
    }
}

// The data is taken by value because the routine waits before it uses it, and the caller's copy
// may be gone by then.
Routine StoryMapMapImageController::PlayEffectData(MapStageData data, Ref<Node> anchor) {
    const std::shared_ptr<MapData> map = _mapData;
    if (!map) {
        co_return;
    }
    const StageDatas stages = map->Stages().value_or(StageDatas());
    // The effect's conditions are quest ids that may belong to another stage than the icon's own,
    // so the quests of all stages are loaded before either condition is tested.
    for (const std::shared_ptr<StageData>& stage : stages) {
        co_await stage->LoadQuestsAndWait();
    }
    // The anchor is tested after the waits, as the icon may have been destroyed meanwhile.
    if (stages.empty() || !anchor) {
        co_return;
    }
    const auto cleared = [&](int questId) {
        for (const std::shared_ptr<StageData>& stage : stages) {
            for (const std::shared_ptr<QuestData>& quest : stage->Quests().value_or(QuestDatas())) {
                if (quest->QuestId() == questId && quest->IsClear()) {
                    return true;
                }
            }
        }
        return false;
    };
    const StageIconEffectData& effect = data.effectData;
    // An appear id below 1 sets no condition. With 0 and 1203 the effect shows until quest 1203 is
    // cleared.
    const bool due = effect.appearClearQuestId < 1 || cleared(effect.appearClearQuestId);
    if (due && !cleared(effect.disappearClearQuestId)) {
        const Ref<Node> placed = Instantiate(effect.effectPrefab, anchor);
        placed->SetLocalPosition(placed->LocalPosition() + effect.effectOffset);
        // Behind the icon, so that a glow about it leaves the stage's name readable.
        placed->SetAsFirstSibling();
        _stageIconEffectList.push_back(placed);
    }
}

Routine StoryMapMapImageController::Perform() {
    co_await WaitOpenStageAnimation();
    co_await WaitOpenDialog();
}

Routine StoryMapMapImageController::WaitOpenStageAnimation() {
    if (!HasOpening()) {
        co_return;
    }
    co_await Seconds(1);
    // Lets the other icons finish coming in, so that the opening plays on a settled strip. Icons
    // in another state, such as the held "OutLoop", do not delay it.
    co_await Until([this] {
        return std::ranges::none_of(_storyMapStageIconUIList, [](const Ref<StoryMapStageIconUI>& icon) {
            return icon && icon->IsCurrentAnimation("In") && icon->IsCurrentAnimationPlaying();
        });
    });
    const OpenQuestDto opened = _openQuests->front();
    const std::vector<StoryMapStageIconData>& records = _storyMapMapImageData->StageIconData();
    const auto found = std::ranges::find_if(records, [&](const StoryMapStageIconData& record) {
        return record.MapId() == opened.GroupId && record.StageId() == opened.StageId;
    });
    // A stage of another map has no icon here to open.
    const size_t index = found - records.begin();
    // A failed search gives the record count, which equals the icon count, and so ends here.
    if (index >= _storyMapStageIconUIList.size()) {
        co_return;
    }
    const Ref<StoryMapStageIconUI> icon = _storyMapStageIconUIList[index];
    co_await icon->PlayToEnd("Open");
}

Routine StoryMapMapImageController::WaitOpenDialog() {
    // Unlike the animation, the message does not depend on the stage having an icon here.
    if (!HasOpening()) {
        co_return;
    }
    const Flag closed;
    MainDialogs::OpenDialogOK("", "新しいステージが解放されました", closed.Setter());
    co_await Until(closed);
}

void StoryMapMapImageController::SetStagePos(int index, bool tween) {
    // The strip moves left by one step for each stage: with a step of 300, index 3 puts the
    // content at x = -900.
    _storyMapMapImageUI->SetMapContentPos(-(static_cast<float>(index) * IconStep()), tween);
    if (index < 0 || index >= std::ssize(_storyMapStageIconUIList)) {
        return;
    }
    // The marker is made on first use and then moved from icon to icon. Its resting position, 50
    // above the prefab's, is read once before it is placed under an icon.
    if (!_mapCharaIconController) {
        _mapCharaIconController = Instantiate(_mapCharaIconPrefab, Ref<Node>(&Owner()));
        _markerPosition = _mapCharaIconController->Owner().AnchoredPosition() + Vec2(0, 50);
    }
    // It keeps its place above whichever icon it stands on.
    Node& placed = _mapCharaIconController->Owner();
    placed.SetParent(_storyMapStageIconUIList[index]->Anchor(), Keep::Local);
    placed.SetAnchoredPosition(_markerPosition);

    const std::shared_ptr<UserData> player = UserData::Current();
    if (!player || player->FavoriteCharacterId <= 0) {
        return;
    }
    const auto owned = player->HasCharacters()[player->FavoriteCharacterId];
    // A favourite character that the player does not own is shown in dress 0.
    const uint8_t dress = owned ? owned->DressId : 0;
    const Ref<MapCharaIconController> marker = _mapCharaIconController;
    MasterDataManager::Instance().PCMaster().LoadIcon(player->FavoriteCharacterId, dress,
                                                      [marker](std::shared_ptr<Sprite> sprite) {
                                                          if (marker && marker->IconImage()) {
                                                              marker->IconImage()->SetSprite(std::move(sprite));
                                                          }
                                                      });
}

void StoryMapMapImageController::WhenDisabled() {
    _openQuests.reset();
    _storyMapMapImageData = nullptr;
    _mapData = nullptr;
    _focusMapId = -1;
    for (const Ref<StoryMapStageIconUI>& icon : _storyMapStageIconUIList) {
        if (icon) {
            Destroy(Ref<Node>(&icon->Owner()));
        }
    }
    for (const std::vector<Ref<Node>>* list : {&_mapImageEffectList, &_stageIconEffectList}) {
        for (const Ref<Node>& effect : *list) {
            if (effect) {
                Destroy(effect);
            }
        }
    }
    _storyMapStageIconUIList.clear();
    _mapImageEffectList.clear();
    _stageIconEffectList.clear();
    if (_mapCharaIconController) {
        Destroy(Ref<Node>(&_mapCharaIconController->Owner()));
        // Null makes the next SetStagePos create a new marker and read its resting position again.
        _mapCharaIconController = nullptr;
    }
}

} // namespace Tamsel::Map
