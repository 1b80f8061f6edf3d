/*
 * Shows the world as a row of pages with a box for each island, and plays rewards and the opening
 * of a new map on it. Init first fades out and empties the earlier view, then builds the boxes and
 * fades in; Perform follows and runs its steps one after another. _focusMapId holds a map of the
 * island in view and decides whether a tap selects or only scrolls. Taps are ignored while _isLock
 * is set.
 */
#include "outgame/map/story/StoryMapWorldController.h"

#include "app/main/MainDialogs.h"
#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/model/MapBoxData.h"
#include "ui/dialog/Review.h"
#include "ui/paging/UIPageScrollRect.h"
#include "ui/windows/RewardWindow.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/ParamArguments.h"

namespace Tamsel::Map {

DESCRIBE(StoryMapWorldController) {
    FIELDS(_worldMapUI, _pageScrollRect);
    OPTIONAL_FIELDS(_foregroundMask);
    type.States({"In", "Out"});
}

int StoryMapWorldController::FirstMapOf(const WorldMapData& island) {
    return island.Maps().empty() ? -1 : island.Maps().front().GroupId;
}

// Gives the number of islands when none holds the map, so callers compare the result with the list
// size. With four islands, a map of the third gives 2 and an unknown one gives 4.
int StoryMapWorldController::IndexOfMap(int mapId) const {
    int index = 0;
    for (const std::shared_ptr<WorldMapData>& island : _worldMapData) {
        if (std::ranges::any_of(island->Maps(), [&](const MapDto& map) { return map.GroupId == mapId; })) {
            break;
        }
        ++index;
    }
    return index;
}

Routine StoryMapWorldController::Init(ParamArgumentsPtr args) {
    _isLock = false;
    const Flag done;
    // Disable clears the data at once but removes the old boxes only when "Out" has ended. The new
    // data and boxes must therefore wait for its callback, or they would be cleared with the old.
    Disable(done.Setter());
    co_await Until(done);

    _worldMapData = ParamArgumentsEx::Get<WorldMapDatas>(args, MapDefine::WorldMapData);
    _focusMapId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusMapId);
    _rewards = args && args->IsExist(MapDefine::Rewards)
                   ? std::optional(ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, MapDefine::Rewards))
                   : std::nullopt;
    _openQuests = args && args->IsExist(MapDefine::NewStoryData)
                      ? std::optional(ParamArgumentsEx::Get<std::vector<OpenQuestDto>>(args, MapDefine::NewStoryData))
                      : std::nullopt;
    co_await InitMaps();
    Enable();
    co_await NextFrame();
}

Routine StoryMapWorldController::InitMaps() {
    int focusIndex = 0;
    // A copy, because Disable may empty the member while a box is being set up.
    const WorldMapDatas islands = _worldMapData;
    for (int i = 0; i < std::ssize(islands); ++i) {
        const std::shared_ptr<WorldMapData> island = islands[i];
        if (std::ranges::any_of(island->Maps(), [&](const MapDto& map) { return map.GroupId == _focusMapId; })) {
            focusIndex = i;
        }
        const Ref<MapBoxUI> box = _worldMapUI->CreateMapBoxUI();
        co_await box->InitMapBoxUI(island);
        // The box may have been destroyed during the wait.
        if (!box) {
            continue;
        }
        const std::shared_ptr<MapBoxData> boxData = island->MapBoxData();
        if (HasOpening() && _openQuests->front().GroupId == boxData->NormalMapId()) {
            // Its opening is played by Perform.
            box->OpenWindow(false);
            // Starts one page before the focused island, so that WaitScrollNewMap has a way to
            // travel to the new one: 2 becomes 1, and 0 stays 0.
            focusIndex = std::max(0, focusIndex - 1);
        } else {
            box->OpenWindow(boxData->MapGroupProgress() != ProgressStatus::Locked);
        }
        UntilDisabled(box->OnDifficultyButton().Add(
            this, [this, island, i](const SelectMapData& selection) { OnSelectMapData(selection, island, i); }));
        UntilDisabled(box->OnMapTap().Add(this, [this, island, i] { OnTapMap(island, i); }));
        _mapBoxList.push_back(box);
    }
    _pageScrollRect->ForceMovePosition(focusIndex);
    // The focus is updated before _finishMove fires, so whoever waits for the move already finds
    // the new _focusMapId.
    _pageScrollRect->OnFinishMove = Bind(this, [this](int page) {
        OnPageReached(page);
        _finishMove(page);
    });
    co_await NextFrame();
}

void StoryMapWorldController::OnPageReached(int page) {
    // A page outside the list leaves the focus as it was.
    if (page >= 0 && page < std::ssize(_worldMapData)) {
        _focusMapId = FirstMapOf(*_worldMapData[page]);
    }
}

Routine StoryMapWorldController::Perform() {
    // The mask stays up through the reward window, the scroll and the opening, and is taken down
    // before the dialog.
    if (_foregroundMask) {
        _foregroundMask->SetActive(true);
    }
    co_await WaitRewardWindow();
    co_await WaitScrollNewMap();
    co_await WaitOpenMapAnimation();
    if (_foregroundMask) {
        _foregroundMask->SetActive(false);
    }
    co_await WaitOpenDialog();
    co_await Review::Induce(Ref<Node>(&Owner()));
}

Routine StoryMapWorldController::WaitRewardWindow() {
    // Without a reward list there is no window. Each reward becomes one line of item and count.
    if (!_rewards) {
        co_return;
    }
    std::vector<RewardWindow::RewardItemSet> lines;
    for (const QuestRewardDto& reward : *_rewards) {
        lines.push_back({ItemID(reward.ItemCategory, reward.ItemId), reward.Count});
    }
    co_await MainServices::GorgeousRewardWnd()->RewardQuest("初回クリア報酬", std::move(lines));
}

Routine StoryMapWorldController::WaitScrollNewMap() {
    if (!HasOpening()) {
        co_return;
    }
    // A map of no island has no page to scroll to.
    const int index = IndexOfMap(_openQuests->front().GroupId);
    if (index >= std::ssize(_mapBoxList)) {
        co_return;
    }
    const Flag arrived;
    // Subscribed before the scroll starts, so that a move which ends at once is not missed and the
    // wait below cannot hang on it.
    UntilDisabled(_finishMove.Add(arrived.Setter()));
    _pageScrollRect->OnTap(index);
    co_await Until(arrived);
}

Routine StoryMapWorldController::WaitOpenMapAnimation() {
    if (!HasOpening()) {
        co_return;
    }
    const int index = IndexOfMap(_openQuests->front().GroupId);
    if (index >= std::ssize(_mapBoxList)) {
        co_return;
    }
    // InitMaps left this box's window shut. It is opened only after "Open" has played to its end,
    // and the box is tested again because it may be gone by then.
    const Ref<MapBoxUI> box = _mapBoxList[index];
    co_await box->PlayToEnd("Open");
    if (box) {
        box->OpenWindow(true);
        box->Play("Close");
    }
}

Routine StoryMapWorldController::WaitOpenDialog() {
    if (!HasOpening()) {
        co_return;
    }
    const Flag closed;
    MainDialogs::OpenDialogOK("", "新しいマップが解放されました", closed.Setter());
    co_await Until(closed);
}

void StoryMapWorldController::Enable() {
    // The node is switched on before "In" is played, as Disable leaves it off.
    Owner().SetActive(true);
    if (_foregroundMask) {
        _foregroundMask->SetActive(false);
    }
    Play("In");
}

void StoryMapWorldController::Disable(Action<> onComplete) {
    // The data goes at once, while the boxes stay visible until "Out" has ended.
    _worldMapData.clear();
    _rewards.reset();
    _openQuests.reset();
    _focusMapId = -1;
    if (_foregroundMask) {
        _foregroundMask->SetActive(false);
    }
    Play("Out");
    OnAnimationEnd().Add(this, [this, onComplete] {
        ClearMapBox();
        if (onComplete) {
            // Runs once the boxes are gone but before the node is switched off.
            onComplete();
        }
        _pageScrollRect->OnFinishMove = nullptr;
        _finishMove.Clear();
        Owner().SetActive(false);
    });
}

void StoryMapWorldController::ClearMapBox() {
    for (const Ref<MapBoxUI>& box : _mapBoxList) {
        if (box) {
            Destroy(Ref<Node>(&box->Owner()));
        }
    }
    _mapBoxList.clear();
}

void StoryMapWorldController::OnSelectMapData(SelectMapData mapData, const std::shared_ptr<WorldMapData>& island,
                                              int index) {
    if (_isLock) {
        return;
    }
    // On the island in focus a difficulty button selects its map. On another island the first tap
    // only scrolls there, but it moves the focus at once, so a second tap selects even before the
    // scroll has ended.
    if (std::ranges::any_of(island->Maps(), [&](const MapDto& map) { return map.GroupId == _focusMapId; })) {
        _selectMapSubject(mapData);
        return;
    }
    _pageScrollRect->OnTap(index);
    _focusMapId = FirstMapOf(*island);
}

void StoryMapWorldController::OnTapMap(const std::shared_ptr<WorldMapData>& island, int index) {
    if (_isLock) {
        return;
    }
    // Only the island's first map decides this. The notice shows when the island is already in
    // focus; a tap on a neighbouring one just scrolls to it.
    const bool unpublished = !island->Maps().empty() && island->Maps().front().AppearType == AppearType::None;
    if (unpublished && index == IndexOfMap(_focusMapId)) {
        MainDialogs::OpenDialogOK("現在未公開の島です", "公開までお楽しみにお待ち下さい");
    }
    _pageScrollRect->OnTap(index);
    _focusMapId = FirstMapOf(*island);
}

} // namespace Tamsel::Map
