/*
 * Keeps the item requirements of a co-operative challenge and draws them, with their alerts, on
 * the needed-item panel, and fills the quest header. The data side holds one observable entry per
 * slot, and the panel side rebuilds a slot's icon from the values passed to it. The panel keeps no
 * flags of its own: whether an alert is on is read back from its node.
 */
#include "outgame/party/teambuild/MultiChallengeData.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/event/EventImage.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/UserPossessions.h"

namespace Tamsel::Multi {

DESCRIBE(MultiNeedItem) {
    FIELDS(_itemAnchors, _challengeButton, _alertShortageItem, _alertMaxCreateBattle);
}

DESCRIBE(MultiResult) {
    FIELDS(_bannerImage);
    OPTIONAL_FIELDS(_stageName);
}

void MultiChallengeData::SetItemBoxDto(const std::vector<MultiItemDto>& items) {
    _itemDto.fill(nullptr);
    for (size_t index = 0; index < items.size() && index < _itemLength; ++index) {
        // Each call makes a new Property, so subscriptions to an earlier entry do not carry over
        // and listeners must subscribe again.
        _itemDto[index] = std::make_shared<Property<MultiItemDto>>(items[index]);
    }
}

namespace {

bool IsShown(const Ref<Node>& node) {
    // This tests the whole hierarchy, so an alert that is switched on still counts as not shown
    // while one of its parents is hidden.
    return node && node->ActiveInHierarchy();
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

bool MultiNeedItem::AlertShortageItem() const {
    return IsShown(_alertShortageItem);
}

bool MultiNeedItem::AlertMaxCreateBattle() const {
    return IsShown(_alertMaxCreateBattle);
}

void MultiNeedItem::SetItemInfo(const std::optional<ItemID>& item, int needed, int slot) {
    // The negative case is tested before the cast to size_t, which would turn -1 into a huge
    // index.
    if (slot < 0 || slot >= std::ssize(_itemAnchors) || !_itemAnchors[static_cast<size_t>(slot)]) {
        return;
    }
    const Ref<Node>& anchor = _itemAnchors[static_cast<size_t>(slot)];
    // The old icon goes first, so repeated calls do not pile icons up, and a null item ends with
    // an empty slot.
    for (const Ref<Node>& child : anchor->Children()) {
        Destroy(child);
    }
    if (!item) {
        return;
    }
    const Ref<UIItemIcon> icon = Home::HomeCommon::MakeCommonUIItemIcon(anchor);
    if (!icon) {
        return;
    }
    icon->SetItemID(*item);
    icon->SetNumAlwaysDisp(needed);
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    // Without a current user the owned count shows as 0.
    icon->SetHaves(player ? player->HasItems()[*item] : 0);
}

void MultiNeedItem::SetChallengeButton(bool shown) {
    Show(_challengeButton, shown);
}

void MultiNeedItem::SetShortageFlg(bool shown) {
    Show(_alertShortageItem, shown);
}

void MultiNeedItem::SetMaxCreateBattle(bool shown) {
    Show(_alertMaxCreateBattle, shown);
}

void MultiResult::SetMultiResult(const RefQuestMaster& quest) {
    _bannerImage->SetStage(QuestMasterItemEx::Find(quest.GroupId, quest.StageId));
    if (_stageName) {
        _stageName->SetText(quest.Name);
    }
}

} // namespace Tamsel::Multi
