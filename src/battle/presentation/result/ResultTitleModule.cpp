/*
 * Fills and plays two result pages, the quest's title and the player's experience, along with the
 * rank-up window of the second. Ready puts the data into the controls, and Open plays the
 * entrance. On the player's page, Open then runs the gauge and, if RankUp shows a rise, waits in
 * RankUpWindow until the player closes the window. Ready computes RankUp, so it has to come before
 * Open.
 */
#include "battle/presentation/result/ResultTitleModule.h"

#include "battle/presentation/result/ResultData.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/home/UserMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/RowSearch.h"
#include "ui/gauges/UIUserExpObj.h"
#include "util/playback/AnimatorCtrl.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(ResultTitleModule) {
    FIELDS(_questName, _animator);
    OPTIONAL_FIELDS(_chapterName, _mapName, _mapSubName, _missionAnchor, _missions, _complete);
}

DESCRIBE(UserRankUpWindow) {
    FIELDS(_prevRank, _afterRank, _closeButton);
    OPTIONAL_FIELDS(_prevFollowNum, _afterFollowNum, _defaultColor, _upColor);
}

DESCRIBE(ResultUserModule) {
    FIELDS(_userExp, _animator, _rankupWindow);
}

void ResultTitleModule::Ready(const std::shared_ptr<const IResultDto>& data) {
    const Row<RefQuestMaster> quest = data ? data->Quest() : nullptr;
    const Row<WorldMapMaster> map = quest ? QuestMasterItemEx::GetMap(quest) : nullptr;
    _chapterName.SetText(map ? map->Title : "");
    _mapName.SetText(map ? map->Name : "");
    _mapSubName.SetText(map ? map->SubName : "");
    _questName.SetText(quest ? quest->Name : "");
    const auto missions = data ? data->MissionDto() : nullptr;
    // Without mission data the marks keep the state they had.
    if (!missions) {
        return;
    }
    // The shorter list sets the end: 3 results and 2 marks touch only marks 0 and 1.
    for (size_t i = 0; i < missions->QuestMissionResults.size() && i < _missions.size(); ++i) {
        if (_missions[i]) {
            _missions[i]->SetActive(missions->QuestMissionResults[i].Status != MissionStatus::None);
        }
    }
    if (_complete) {
        _complete->SetActive(missions->IsComplete);
    }
}

Routine ResultTitleModule::Open() {
    co_await _animator->PlayToEnd("In");
}

// Both colours are set on each call, so none is left from an earlier one. A pair of 10 and 12
// shows the 12 in _upColor; 10 and 10 shows both in _defaultColor.
void UserRankUpWindow::SetPair(UITextCtrl& prevText, UITextCtrl& afterText, int prev, int after) {
    prevText.SetText(std::to_string(prev));
    prevText.SetColor(_defaultColor);
    afterText.SetText(std::to_string(after));
    afterText.SetColor(prev < after ? _upColor : _defaultColor);
}

void UserRankUpWindow::SetRank(int prev, int after) {
    SetPair(_prevRank, _afterRank, prev, after);
}

void UserRankUpWindow::SetFollowNum(int prev, int after) {
    SetPair(_prevFollowNum, _afterFollowNum, prev, after);
}

void ResultUserModule::FindUserRanks(ExpBorder& border) {
    const auto ranks = MasterManager::Current().UserRankItems;
    // An empty table is caught here together with an absent one, because back() below needs at
    // least one row.
    if (!ranks || ranks->UserRankMaster.empty()) {
        border.BorderExp = -1;
        return;
    }
    Row<UserRankMaster> row = FirstRow(ranks->UserRankMaster, &UserRankMaster::UserLevel, border.Level);
    if (!row) {
        // A level without a row takes the last row's total: in a table that ends at level 50,
        // level 51 gets the border of 50.
        row = ranks->UserRankMaster.back();
    }
    border.BorderExp = row->TotalExp;
}

void ResultUserModule::Ready(const std::shared_ptr<const IResultDto>& data) {
    const auto exp = data ? data->UserExpDto() : nullptr;
    _userExp->SetExpDto(exp ? std::optional<UserExpDto>(*exp) : std::nullopt);
    _userExp->FindBorder = &ResultUserModule::FindUserRanks;
    RankUp.Clear();
    if (exp) {
        // Only whole levels count: 24.9 to 25.1 is a rise from 24 to 25, while 24.1 to 24.9 is
        // none.
        RankUp.Befor = static_cast<int>(std::floor(exp->BeforeRatio));
        RankUp.After = static_cast<int>(std::floor(exp->AfterRatio));
    }
    _userExp->Ready();
    _rankupWindow->Owner().SetActive(false);
}

Routine ResultUserModule::Open() {
    co_await _animator->PlayToEnd("In");
    _userExp->Play(0);
    co_await While([this] { return _userExp->IsPlaying(); });
    if (RankUp.RankUp()) {
        co_await RankUpWindow();
    }
}

Routine ResultUserModule::RankUpWindow() {
    const auto ranks = MasterManager::Current().UserRankItems;
    const int beforeFollow = ranks ? ranks->GetFollowNum(RankUp.Befor) : 0;
    const int afterFollow = ranks ? ranks->GetFollowNum(RankUp.After) : 0;
    // Reset before the listener is set; a true left from an earlier window would end the wait
    // below at once.
    _closed = false;
    _rankupWindow->Init([this] { _closed = true; });
    _rankupWindow->Owner().SetActive(true);
    _rankupWindow->SetRank(RankUp.Befor, RankUp.After);
    _rankupWindow->SetFollowNum(beforeFollow, afterFollow);
    const Ref<AnimatorCtrl> animator = _rankupWindow->Owner().GetComponent<AnimatorCtrl>();
    if (animator) {
        co_await animator->PlayToEnd("In");
    }
    // A tap during the entrance has already set _closed, so the window then closes without a
    // second tap.
    co_await Until([this] { return _closed; });
    // Removes the listener, which captures this module, before the exit plays; further taps do
    // nothing.
    _rankupWindow->Init({});
    if (animator) {
        co_await animator->PlayToEnd("Out");
        _rankupWindow->Owner().SetActive(false);
    }
}

// Affects only the gauge. An open rank-up window still waits for its button.
void ResultUserModule::Skip() {
    _userExp->Skip();
}

void ResultUserModule::Dispose() {
    _userExp->FindBorder = {};
}

// Hides a window that RankUpWindow did not hide itself, because it was cut short or the window has
// no animator.
void ResultUserModule::WhenDisabled() {
    if (_rankupWindow) {
        _rankupWindow->Owner().SetActive(false);
    }
}

} // namespace Tamsel::Battle::Presentation
