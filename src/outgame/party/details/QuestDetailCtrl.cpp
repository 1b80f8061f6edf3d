/*
 * Shows a quest's missions, rewards, element and recommended combat value, and runs a menu of play
 * modes. QuestDetailCtrl hands the quest to its mission rows, then fills its own fields; the rows
 * register their icons with ItemIconDistributor, and a single Apply follows at the end. A null
 * quest empties the rows, as does disabling the view.
 */
#include "outgame/party/details/QuestDetailCtrl.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "outgame/map/model/QuestData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::TeamBuild {

DESCRIBE(MissionDetailCtrl) {
    FIELDS(_complete, _missions);
}

DESCRIBE(QuestDetailCtrl) {
    OPTIONAL_FIELDS(_missionDetail, _attributeCtrl, _enoughCombat);
}

DESCRIBE(MultiplaySelectMenu) {
    FIELDS(_btns, _close);
}

// One mission row

void MissionDetailCtrl::MissionCtrl::SetDetail(const QuestMissionResult& result) {
    // Any status other than None sets the marker, so it does not tell those statuses apart.
    SetMarked(result.Status != MissionStatus::None);
    ComponentEx::SetText(_text, result.Message);
}

void MissionDetailCtrl::MissionCtrl::SetReward(const QuestRewardDto& reward) {
    SetIcon(ItemID(reward.ItemCategory, reward.ItemId));
    // A count of 3 reads "x3".
    ComponentEx::SetText(_num, Format("x{0}", reward.Count));
}

void MissionDetailCtrl::MissionCtrl::SetIcon(const ItemID& item) {
    // A row without a picture stays out of the icon distribution, though SetReward still writes
    // its count.
    if (_icon.Picture()) {
        _icon.SetItemID(item);
        ItemIconDistributor::Use(_icon);
    }
}

void MissionDetailCtrl::MissionCtrl::SetMarked(bool marked) const {
    ComponentEx::SetActiveSafe(_marker, marked);
}

void MissionDetailCtrl::MissionCtrl::ClearReward() {
    ItemIconDistributor::Unuse(_icon);
    _icon.SetItemID(std::nullopt);
    _icon.SetIcon(nullptr);
    ComponentEx::SetText(_num, "");
}

void MissionDetailCtrl::MissionCtrl::Dispose() {
    ItemIconDistributor::Unuse(_icon);
    ComponentEx::SetText(_text, "");
    SetMarked(false);
}

// The rows

void MissionDetailCtrl::SetQuest(const std::shared_ptr<const Map::QuestData>& quest) {
    if (_missions.empty()) {
        return;
    }
    // The completion reward is optional in itself: a quest can list missions without one, and then
    // that row is emptied.
    const std::optional<QuestRewardDto> complete = quest ? quest->MissionCompleteRewardDto() : std::nullopt;
    if (complete) {
        _complete.SetReward(*complete);
        _complete.SetMarked(quest->IsCompleted());
    } else {
        _complete.Dispose();
    }
    const std::vector<QuestMissionResult>* results = quest ? quest->Mission() : nullptr;
    const std::vector<QuestRewardDto>* rewards = quest ? quest->MissionReword() : nullptr;
    for (size_t i = 0; i < _missions.size(); ++i) {
        MissionCtrl& row = _missions[i];
        // The number of rows is fixed apart from the quest. With three rows and two results, index
        // 2 is not below 2, so the third row is emptied; results beyond the last row are not
        // shown.
        if (!results || i >= results->size()) {
            row.Dispose();
            continue;
        }
        row.SetDetail((*results)[i]);
        // Rewards pair with missions by index, and their list may be the shorter one.
        if (rewards && i < rewards->size()) {
            row.SetReward((*rewards)[i]);
        } else {
            // Otherwise the row would go on showing the reward of the quest shown before.
            row.ClearReward();
        }
    }
}

void MissionDetailCtrl::Dispose() {
    for (MissionCtrl& row : _missions) {
        row.Dispose();
    }
    _complete.Dispose();
}

// The quest

void QuestDetailCtrl::SetQuest(const std::shared_ptr<const Map::QuestData>& quest) {
    if (_missionDetail) {
        _missionDetail->SetQuest(quest);
    }
    // Without a quest or its master data the attribute falls back to 0.
    _attributeCtrl.SetAttribute(quest && quest->Master() ? quest->Master()->Element : 0);
    // A recommendation of 0 or less counts as none and hides the text.
    const bool asks = quest && quest->RecommendCombat() > 0;
    if (const Ref<Node>& text = _enoughCombat.TextObject()) {
        text->SetActive(asks);
    }
    if (quest) {
        _enoughCombat.SetText(std::to_string(quest->RecommendCombat()));
    }
    // Comes last so that it follows the icon changes the rows made above.
    ItemIconDistributor::Apply();
}

// Enabling the view again does not bring the rows back; SetQuest has to fill them anew.
void QuestDetailCtrl::WhenDisabled() {
    if (_missionDetail) {
        _missionDetail->Dispose();
    }
}

// The play-mode menu

void MultiplaySelectMenu::WhenCreated() {
    for (SelectBtn& choice : _btns) {
        // The result is copied because the loop's reference ends with the loop. OnResult is read
        // at the press, so it may be set later or left empty.
        choice._btn.SetListener(Bind(this, [this, result = choice._result] {
            if (OnResult) {
                OnResult(result);
            }
        }));
    }
    _close.SetListener(Bind(this, [this] { Off(); }));
}

} // namespace Tamsel::TeamBuild
