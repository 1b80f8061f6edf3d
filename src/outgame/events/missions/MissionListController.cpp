/*
 * Turns the server's missions into rows, spread over frames, and passes the rows' clicks on
 * through its own events. UpdateMissionList cancels the pending rows, scrolls to the top, destroys
 * the old rows and schedules the new ones, which AddRow creates and appends to _panels. Until the
 * last timer has fired, _panels holds only the first part of the list.
 */
#include "outgame/events/missions/MissionListController.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/controls/ScrollView.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Missions {
namespace {

/// Where a row's content is kept on, by the summed heights of the content and the row.
constexpr float ShownTop = 300;
constexpr float ShownBottom = -1200;

} // namespace

DESCRIBE(MissionListController) {
    FIELDS(_boxPrefab, _scrollRect, _anchor, _contentRect);
}

void MissionListController::UpdateMissionList(const std::vector<MissionUserResponse>& missions) {
    // A timer left from the former list would add its row to the new one.
    for (Subscription& timer : std::exchange(_timers, {})) {
        timer.Dispose();
    }
    _scrollRect->SetNormalizedPosition(Vec2(0, 1));
    ClearPanels();
    for (size_t i = 0; i < missions.size(); ++i) {
        MissionBoxData data = MissionBoxData::SetMissionBoxData(missions[i]);
        if (i == 0) {
            AddRow(std::move(data));
            continue;
        }
        // Row i waits i frames: the first is built at once, the fourth three frames later. The
        // closure copies the data because the caller's vector may be gone by then.
        _timers.push_back(
            AfterFrames(static_cast<int>(i), Bind(this, [this, data] { AddRow(data); })).UntilDestroyed(*this));
    }
    ItemIconDistributor::Apply();
}

void MissionListController::AddRow(MissionBoxData data) {
    const Ref<MissionBoxUI> row = Instantiate(_boxPrefab, _anchor);
    row->SetMissionBox(std::move(data));
    row->Play("In");
    row->OnClickReward.Add(this, [this](const MissionBoxData& box) { OnRewardClick(box); });
    row->OnClickChallenge.Add(this, [this](const MissionChallengeParam& challenge) { OnChallengeClick(challenge); });
    _panels.push_back(row);
    ItemIconDistributor::Apply();
}

// Counts only rows built so far, so the number can still grow while rows are coming in.
int MissionListController::ClearedMissionAndNotReceiveNum(int missionId) const {
    return static_cast<int>(std::ranges::count_if(_panels, [missionId](const Ref<MissionBoxUI>& row) {
        return row && row->BoxData().MissionId() == missionId && row->BoxData().IsCleared() &&
               !row->BoxData().IsGetReward();
    }));
}

void MissionListController::ClearPanels() {
    for (const Ref<MissionBoxUI>& row : std::exchange(_panels, {})) {
        ComponentEx::DestroyNode(row);
    }
}

// ClearPanels alone leaves the timers running, and their rows would still arrive; stopping the
// list takes both steps.
void MissionListController::Dispose() {
    for (Subscription& timer : std::exchange(_timers, {})) {
        timer.Dispose();
    }
    ClearPanels();
}

void MissionListController::EachFrame() {
    const float content = _contentRect->AnchoredPosition().y;
    for (const Ref<MissionBoxUI>& row : _panels) {
        if (!row) {
            continue;
        }
        // With the content at 500, a row at -900 sums to -400 and is shown, while one at -100 sums
        // to 400 and is off. Only the anchor inside the row is switched; the row's own node stays
        // on.
        const float y = content + row->Owner().AnchoredPosition().y;
        ComponentEx::SetActiveSafe(row->MissionAnchor(), y >= ShownBottom && y <= ShownTop);
    }
}

} // namespace Tamsel::Missions
