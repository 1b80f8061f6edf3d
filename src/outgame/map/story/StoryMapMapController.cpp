/*
 * Builds and drives the scrolling list of one map's stages and quests. Init loads the map into a
 * fresh StoryMapData, then either sends an unplayed opening story straight on or makes the boxes,
 * newest stage first. Taps travel upwards from a box or button to its subject, then to the
 * controller, which tests its lock and passes them on to its own subscribers. The focused stage
 * decides which quest boxes are visible. Disable resets the state at once but keeps the boxes
 * until the out-animation has ended.
 */
#include "outgame/map/story/StoryMapMapController.h"

#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/UserData.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/ParamArguments.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {

DESCRIBE(StoryMapQuestBoxUI) {
    FIELDS(_storyUI, _questUI, _questMainUI, _questSubUI, _questButton, _storyName, _questName);
    OPTIONAL_FIELDS(_progressInfo, _storyFirstClearItem, _attributeCtrl, _missionInfo, _questMissionCompleteItem,
                    _subMissionInfo);
}

DESCRIBE(StoryMapStageBoxUI) {
    FIELDS(_questPrefab, _questAnchor, _stageName, _stageButton);
    OPTIONAL_FIELDS(_progressInfo);
}

DESCRIBE(StoryMapMapUI) {
    FIELDS(_stagePrefab, _stageAnchor, _scrollRect, _content, _mapTitleText, _selectMapButton, _latestMapButton,
           _changeDispButton);
    OPTIONAL_FIELDS(_mapNameText, _mapSubNameText, _hardParent, _normalButton, _hardButton);
}

DESCRIBE(StoryMapMapController) {
    FIELDS(_mapUI);
    // The two states that Enable and Disable play.
    type.States({"In", "Out"});
}

namespace {

// At most one of the three icons is lit; for a status such as Locked or None all stay dark.
void ShowIcons(ProgressInfo& info, ProgressStatus progress) {
    info.SetIcons(progress == ProgressStatus::New, progress == ProgressStatus::Cleared,
                  progress == ProgressStatus::Complete);
}

// Does nothing without a target, so callers can pass a field that the box or view does not have.
void SetText(const Ref<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

Row<RefQuestMaster> NextQuest() {
    const std::shared_ptr<UserData> player = UserData::Current();
    return player ? player->NextQuest() : nullptr;
}

} // namespace

// The quest box.

void StoryMapQuestBoxUI::Init(std::shared_ptr<QuestData> quest) {
    // Kept so that SetStagePos can show or hide this box by its stage.
    _stageId = quest->StageId();
    ShowIcons(_progressInfo, quest->Progress());

    if (quest->QuestType() == QuestType::Story) {
        SetShown(_storyUI, true);
        SetShown(_questUI, false);
        SetShown(_questMainUI, false);
        SetShown(_questSubUI, false);
        SetText(_storyName, quest->Name());
        ShowReward(_storyFirstClearItem, *quest);
    } else {
        SetShown(_storyUI, false);
        SetShown(_questUI, true);
        SetShown(_questMainUI, true);
        // Starts on the main side, in step with the controller, whose Init sets the display mode
        // back to QuestInfo.
        SetShown(_questSubUI, false);
        SetText(_questName, quest->Name());
        if (quest->Master()) {
            _attributeCtrl.SetAttribute(quest->Master()->Element);
        }
        ShowReward(_questMissionCompleteItem, *quest);

        // Only the lines that both the quest and the box have. A line that the quest lacks is unlit and, among the
        // goals, hidden with its wording, so that nothing of the box's look or of another quest stays on it.
        const std::vector<QuestMissionResult> none;
        const std::vector<QuestMissionResult>& missions = quest->Mission() ? *quest->Mission() : none;
        for (size_t i = 0; i < std::max(_missionInfo.size(), _subMissionInfo.size()); ++i) {
            const bool exists = i < missions.size();
            // `exists` is tested first, which keeps the index within the quest's results. With 2
            // results and 3 lines, the line at index 2 counts as not achieved.
            const bool achieved = exists && missions[i].Status != MissionStatus::None;
            if (i < _missionInfo.size()) {
                SetShown(_missionInfo[i].ClearIcon(), achieved);
            }
            if (i < _subMissionInfo.size()) {
                SetShown(_subMissionInfo[i].ClearIcon(), achieved);
                if (const Ref<Text>& text = _subMissionInfo[i].MissionText()) {
                    text->SetText(exists ? std::string(missions[i].Message) : std::string());
                    text->SetColor(achieved ? _achievedColor : _notAchievedColor);
                    // The text's parent is switched, so whatever else sits under that node goes
                    // with it.
                    SetShown(text->Owner().Parent(), exists);
                }
            }
        }
    }
    // No lock is tested here; the controller's OnQuestTap does that.
    _questButton.SetListener(Bind(this, [this] { _selectQuestSubject(); }));
}

void StoryMapQuestBoxUI::ShowReward(const Ref<UIItemIcon>& icon, const QuestData& quest) {
    if (!icon) {
        return;
    }
    // A quest without a first-clear row pays nothing to show.
    const Row<ClearRwardMaster> reward = quest.FirstClearRewardMaster();
    icon->Owner().SetActive(reward != nullptr);
    if (reward) {
        icon->SetItemID(quest.FirstClearReward());
        icon->SetNum(reward->Count);
        ItemIconDistributor::Apply();
    }
}

// Swaps just the main and sub sides and leaves the choice between story and quest, made in Init,
// as it is.
void StoryMapQuestBoxUI::ChangeDispQuestDetail(DispQuestDetail mode) {
    if (mode == DispQuestDetail::MissionInfo) {
        SetShown(_questMainUI, false);
        SetShown(_questSubUI, true);
    } else if (mode == DispQuestDetail::QuestInfo) {
        SetShown(_questMainUI, true);
        SetShown(_questSubUI, false);
    }
}

// The stage box.

void StoryMapStageBoxUI::Init(const StageData& stage) {
    SetText(_stageName, stage.Name());
    ShowIcons(_progressInfo, stage.Progress());
    _stageButton.SetListener(Bind(this, [this] { _selectStageSubject(); }));
}

// Quest boxes hang under their stage's box, or directly under its own node when no anchor is set,
// so destroying the stage box can take them along.
Ref<StoryMapQuestBoxUI> StoryMapStageBoxUI::CreateQuestBoxUI() const {
    return Instantiate(_questPrefab, _questAnchor ? _questAnchor : Ref<Node>(&Owner()));
}

// The view.

void StoryMapMapUI::RemoveDifficultyActions() {
    _normalButton._difficultyButton.SetListener(nullptr);
    _hardButton._difficultyButton.SetListener(nullptr);
}

void StoryMapMapUI::WhenDisabled() {
    AnimatorCtrl::WhenDisabled();
    RemoveDifficultyActions();
}

void StoryMapMapUI::Init(const MapData& data) {
    // Init does not set both difficulty buttons for every map, so the old listeners go first;
    // otherwise a button could still lead to the previous map's counterpart.
    RemoveDifficultyActions();
    _scrollRect->SetNormalizedPosition({0, 1});
    SetText(_mapTitleText, data.Title());
    SetText(_mapNameText, data.Name());
    SetText(_mapSubNameText, data.SubName());

    const std::shared_ptr<MapData> other = data.OtherDifficultyMap();
    if (data.Difficulty() == Difficulty::Normal) {
        // A normal map offers the switch only if it has a hard counterpart. The lock icon replaces
        // the button's picture while that counterpart has no progress at all.
        SetShown(_hardParent, other != nullptr);
        if (other) {
            const bool unopened = other->Progress() == ProgressStatus::None;
            ComponentEx::SetActive(_hardButton.ButtonImage(), !unopened);
            SetShown(_hardButton.LockButtonIcon(), unopened);
            // The id is copied into the listener, which therefore does not depend on the map
            // object.
            _hardButton._difficultyButton.SetListener(
                Bind(this, [this, id = other->GroupId()] { _moveMapSubject(id); }));
        }
    } else if (data.Difficulty() == Difficulty::Hard) {
        SetShown(_hardParent, true);
        if (other) {
            _normalButton._difficultyButton.SetListener(
                Bind(this, [this, id = other->GroupId()] { _moveMapSubject(id); }));
        }
    }
    _selectMapButton.SetListener(Bind(this, [this] { _moveSelectMapSubject(); }));
    _latestMapButton.SetListener(Bind(this, [this] { _moveLatestMapSubject(); }));
    _changeDispButton.SetListener(Bind(this, [this] { _changeDispSubject(); }));
}

Ref<StoryMapStageBoxUI> StoryMapMapUI::CreateStageBoxUI() const {
    return Instantiate(_stagePrefab, _stageAnchor);
}

void StoryMapMapUI::SetContentPos(float x, float y) {
    if (_content) {
        _content->SetAnchoredPosition({x, y});
    }
}

void StoryMapMapUI::SetScrollRectVelocity(float x, float y) {
    _scrollRect->SetVelocity({x, y});
}

// The controller.

Routine StoryMapMapController::Init(ParamArgumentsPtr args) {
    _isLock = false;
    // Disable also resets the rewards, the map id and the focused stage, so it has to run before
    // the arguments are read.
    Disable();
    // Cleared here as well, because Disable leaves its own clearing to the end of the animation
    // and the new boxes must not join the old ones.
    ClearStageBox();
    ClearQuestBox();
    co_await NextFrame();

    _dispQuestDetail = DispQuestDetail::QuestInfo;
    _mapId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusMapId);
    _focusStageId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusStageId);
    _rewards = args && args->IsExist(MapDefine::Rewards)
                   ? std::optional(ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, MapDefine::Rewards))
                   : std::nullopt;
    // A new object each time, since StoryMapData keeps a map it already holds whatever id is asked
    // for. The local pointer keeps it alive through the waits.
    const auto mapData = std::make_shared<StoryMapData>();
    _mapData = mapData;
    co_await mapData->LoadStoryMapQuestData(_mapId);

    const std::shared_ptr<MapData> map = mapData->MapData();
    if (!map) {
        Log::Warning("The story map has no map {}", _mapId);
        // The empty view still appears, so the screen does not stay blank, but it gets no boxes
        // and no button handlers.
        Enable();
        co_return;
    }
    _mapUI->Init(*map);
    StageDatas stages;
    std::ranges::copy_if(mapData->StageData(), std::back_inserter(stages),
                         [&](const auto& stage) { return stage->GroupId() == map->GroupId(); });
    // PlayStoryAtOnce reads the first stage's quests and finds nothing to play if they are
    // missing.
    if (!stages.empty()) {
        co_await stages.front()->LoadQuestsAndWait();
    }

    // The player's current quest, when it is the map's first and an unplayed story, plays at once.
    if (PlayStoryAtOnce(stages)) {
        // Leaves before any box is made and before Enable, since the story takes over from here.
        co_return;
    }
    CreateStageBoxes(*mapData, stages, *map);

    UntilDisabled(AfterSeconds(0.5f, [] { TutorialGuideManager::ResetWait(WaitTag::ステージ演出); }));
    UntilDisabled(_mapUI->OnMoveMap().Add(this, &StoryMapMapController::OnSelectMap));
    UntilDisabled(_mapUI->OnMoveSelectMap().Add(this, &StoryMapMapController::OnSelectWorld));
    UntilDisabled(_mapUI->OnMoveLatestMap().Add(this, &StoryMapMapController::OnLatestStage));
    UntilDisabled(_mapUI->OnChangeDisp().Add(this, &StoryMapMapController::OnChangeDisp));
    Enable();
}

// Returns true once the story has been sent. The quest must be the first of the first stage, a
// story, not cleared, and equal to the player's next quest in all three ids, so replaying an old
// map starts nothing by itself.
bool StoryMapMapController::PlayStoryAtOnce(const StageDatas& stages) {
    const std::shared_ptr<StageData> first = stages.empty() ? nullptr : stages.front();
    if (first && first->Quests() && !first->Quests()->empty()) {
        const QuestData& quest = *first->Quests()->front();
        const Row<RefQuestMaster> next = NextQuest();
        if (quest.QuestType() == QuestType::Story && !quest.IsClear() && next && next->GroupId == quest.GroupId() &&
            next->StageId == quest.StageId() && next->QuestId == quest.QuestId()) {
            _scenarioSubject(next);
            return true;
        }
    }
    return false;
}

// The newest stage on top; locked stages keep their number but get no box.
void StoryMapMapController::CreateStageBoxes(const StoryMapData& data, const StageDatas& stages, const MapData& map) {
    StageDatas ordered = stages;
    // Sorting a copy leaves the caller's list in its order.
    std::ranges::stable_sort(ordered, std::greater<>(), &StageData::StageId);
    const int count = static_cast<int>(stages.size());
    for (int k = 0; k < count; ++k) {
        const std::shared_ptr<StageData>& stage = ordered[k];
        if (stage->Progress() == ProgressStatus::Locked) {
            continue;
        }
        const Ref<StoryMapStageBoxUI> box = _mapUI->CreateStageBoxUI();
        box->Init(*stage);
        // Turns the place from the top into a position counted from the oldest stage. With 4
        // stages, k = 0 gives 3; if that stage is locked and skipped, the first box has k = 1 and
        // still gives 2. SetStagePos uses the number as an index into the model's list, so that
        // list has to run by ascending stage id.
        UntilDisabled(box->OnSelectStage().Add(this, [this, index = count - k - 1] {
            if (!_isLock) {
                _tapStageSubject(index);
            }
        }));

        QuestDatas quests;
        std::ranges::copy_if(data.QuestData(), std::back_inserter(quests), [&](const auto& quest) {
            return quest->GroupId() == map.GroupId() && quest->StageId() == stage->StageId();
        });
        // The highest DispOrder comes first; equal ones keep the model's order.
        std::ranges::stable_sort(quests, std::greater<>(), &QuestData::DispOrder);
        for (const std::shared_ptr<QuestData>& quest : quests) {
            const Ref<StoryMapQuestBoxUI> questBox = box->CreateQuestBoxUI();
            questBox->Init(quest);
            // Boxes are made for every open stage's quests, but only the focused stage's are
            // visible. SetStagePos later switches them without building anything.
            questBox->Owner().SetActive(quest->StageId() == _focusStageId);
            // The handler holds the quest by shared pointer, so the record lives as long as the
            // subscription does.
            UntilDisabled(questBox->OnSelectQuest().Add(this, [this, quest] { OnQuestTap(quest); }));
            _questBoxList.push_back(questBox);
        }
        _stageBoxList.push_back(box);
    }
}

Row<RefQuestMaster> StoryMapMapController::StoryOf(const QuestData& quest) {
    return quest.Master();
}

// The single place where a quest tap meets the lock. A story sends its table row, any other quest
// its server record.
void StoryMapMapController::OnQuestTap(const std::shared_ptr<QuestData>& quest) {
    if (_isLock) {
        return;
    }
    if (quest->QuestType() == QuestType::Story) {
        _scenarioSubject(StoryOf(*quest));
    } else {
        _questSubject(quest->Dto());
    }
}

Routine StoryMapMapController::Perform() {
    co_await WaitRewardWindow();
}

// Shows the first-clear rewards, if Init was given some, and waits for the window.
Routine StoryMapMapController::WaitRewardWindow() {
    if (_rewards) {
        std::vector<RewardWindow::RewardItemSet> lines;
        for (const QuestRewardDto& reward : *_rewards) {
            lines.push_back({ItemID(reward.ItemCategory, reward.ItemId), reward.Count});
        }
        co_await MainServices::GorgeousRewardWnd()->RewardQuest("初回クリア報酬", std::move(lines));
    }
    // Reset with or without rewards, so that a guide waiting on this tag is not held up when there
    // was no window.
    TutorialGuideManager::ResetWait(WaitTag::初回クリア報酬演出);
}

void StoryMapMapController::Enable() {
    Owner().SetActive(true);
    Play("In");
}

// The state is reset at once, while the boxes stay until the animation ends so that they can be
// seen leaving.
void StoryMapMapController::Disable(Action<> onComplete) {
    _rewards.reset();
    _dispQuestDetail = DispQuestDetail::QuestInfo;
    _mapId = -1;
    _focusStageId = -1;
    Play("Out");
    OnAnimationEnd().Add(this, [this, onComplete] {
        ClearStageBox();
        ClearQuestBox();
        if (onComplete) {
            // Runs before the node is switched off. The callbacks that StoryMapController passes
            // start a routine that first waits a frame, so the next Init cannot enable this view
            // only to have it switched off by the line below.
            onComplete();
        }
        Owner().SetActive(false);
    });
}

void StoryMapMapController::ClearStageBox() {
    for (const Ref<StoryMapStageBoxUI>& box : _stageBoxList) {
        if (box) {
            Destroy(Ref<Node>(&box->Owner()));
        }
    }
    _stageBoxList.clear();
}

void StoryMapMapController::ClearQuestBox() {
    for (const Ref<StoryMapQuestBoxUI>& box : _questBoxList) {
        // A quest box may already be gone, having hung under a stage box that was destroyed just
        // before.
        if (box) {
            Destroy(Ref<Node>(&box->Owner()));
        }
    }
    _questBoxList.clear();
}

// Focuses the stage at that position of the model's list: shows its quest boxes, hides the others
// and scrolls to it. An index out of range, or a call before any data is held, changes nothing.
void StoryMapMapController::SetStagePos(int index) {
    if (!_mapData || index < 0 || index >= std::ssize(_mapData->StageData())) {
        return;
    }
    _focusStageId = _mapData->StageData()[index]->StageId();
    for (const Ref<StoryMapQuestBoxUI>& box : _questBoxList) {
        box->Owner().SetActive(box->StageId() == _focusStageId);
    }
    // Counts the boxes, not the stages, so locked newest stages take no room. With 5 boxes, index
    // 4 is on top and gives 0, index 2 gives two heights and one spacing, and index 0 gives four
    // heights and three spacings.
    const int n = static_cast<int>(_stageBoxList.size());
    const float y = static_cast<float>(n - index) * StageBoxHeight +
                    static_cast<float>(std::max(0, n - index - 2)) * StageBoxSpacing - StageBoxHeight;
    _mapUI->SetContentPos(0, y);
    // Stops a scroll still in motion, which would carry the list away from the position just set.
    _mapUI->SetScrollRectVelocity(0, 0);
}

void StoryMapMapController::OnSelectMap(int mapId) {
    if (!_isLock) {
        _moveMapSubject(mapId);
    }
}

void StoryMapMapController::OnSelectWorld() {
    if (!_isLock) {
        // No map is expected under -1, which StoryMapController therefore takes as the way back to
        // the islands.
        _moveMapSubject(-1);
    }
}

void StoryMapMapController::OnLatestStage() {
    if (!_isLock) {
        if (const Row<RefQuestMaster> next = NextQuest()) {
            _moveMapSubject(next->GroupId);
        }
    }
}

void StoryMapMapController::OnChangeDisp() {
    if (_isLock) {
        return;
    }
    _dispQuestDetail =
        _dispQuestDetail == DispQuestDetail::QuestInfo ? DispQuestDetail::MissionInfo : DispQuestDetail::QuestInfo;
    // Hidden boxes of other stages are switched too, so that they show the same side once their
    // stage is focused.
    for (const Ref<StoryMapQuestBoxUI>& box : _questBoxList) {
        box->ChangeDispQuestDetail(_dispQuestDetail);
    }
}

} // namespace Tamsel::Map
