/*
 * Puts the values handed over by a quest panel into the texts, marks and icons of its window. The
 * base handles what all the windows show and calls SetGetImage virtually, so that each kind
 * decides which status marks the reward as taken. The battle window adds side goal lines and a
 * lock overlay, which shows either the item that opens the quest or a message.
 */
#include "outgame/map/classic/QuestWindows.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {
namespace {

// Touches the image only when its state would really change, and skips one that is not wired.
void SwitchIfChanged(const Ref<Image>& image, bool shown) {
    if (image && ComponentEx::IsActive(image) != shown) {
        ComponentEx::SetActive(image, shown);
    }
}

} // namespace

DESCRIBE(MissionWindowDescriptorBase) {
    FIELDS(_missionStateImage);
    OPTIONAL_FIELDS(_rewardItem, _getImage, _missionName);
}

DESCRIBE(StoryWindowDescriptor) {}

DESCRIBE(DifficultyWindowDescriptor) {
    OPTIONAL_FIELDS(_difficultyText);
}

DESCRIBE(QuestWindowDescriptor) {
    FIELDS(_missionInformation, _ticketItemImage);
    OPTIONAL_FIELDS(_missionObject, _missionDetailObject, _conditions, _openItemBase, _ticketName, _ticketNum,
                    _ticketHave, _LockMessage);
}

void MissionStateImage::SetImageEnable(bool isNew, bool isClear, bool isComplete) const {
    SwitchIfChanged(_newImage, isNew);
    SwitchIfChanged(_clearImage, isClear);
    SwitchIfChanged(_completeImage, isComplete);
}

// The base

void MissionWindowDescriptorBase::InitState(ProgressStatus status) {
    using enum ProgressStatus;
    // At most one mark is lit; a status such as Progress turns all three off.
    _missionStateImage.SetImageEnable(status == New, status == Cleared, status == Complete);
    // Resolved by the kind of window: for Cleared, a story also shows its reward as taken, while a
    // battle waits for Complete.
    SetGetImage(status);
}

void MissionWindowDescriptorBase::SetMissionName(const std::string& name) {
    ComponentEx::SetText(_missionName, name);
}

void MissionWindowDescriptorBase::SetRewardItem(const Row<ClearRwardMaster>& reward) {
    if (!_rewardItem) {
        return;
    }
    // Without a reward row both item and count are emptied, so that the reward of an earlier quest
    // does not linger.
    _rewardItem->SetItemID(reward ? std::optional(ItemID(reward->ItemCategoryId, reward->ItemId)) : std::nullopt);
    _rewardItem->SetNum(reward ? reward->Count : 0);
}

void MissionWindowDescriptorBase::SetGetImage(ProgressStatus status) {
    ShowGetImage(status == ProgressStatus::Complete);
}

void MissionWindowDescriptorBase::ShowGetImage(bool shown) {
    SwitchIfChanged(_getImage, shown);
}

void StoryWindowDescriptor::SetGetImage(ProgressStatus status) {
    // Cleared alone lights the mark here; Complete does not.
    ShowGetImage(status == ProgressStatus::Cleared);
}

void DifficultyWindowDescriptor::SetGetImage(ProgressStatus status) {
    ShowGetImage(status == ProgressStatus::Cleared);
}

void DifficultyWindowDescriptor::SetDifficulty(const std::string& text) {
    ComponentEx::SetText(_difficultyText, text);
}

// Side goals

void MissionInformation::SetClearFlg(bool clear) const {
    SwitchIfChanged(_missionBall, clear);
    SwitchIfChanged(_missionBallDetail, clear);
}

void MissionInformation::SetText(const std::string& text) const {
    ComponentEx::SetText(_missionText, text);
}

// Battle quests

void QuestWindowDescriptor::SetConditions(bool isLocked, bool isBlock) {
    if (_conditions) {
        ComponentEx::SetActive(_conditions, isLocked);
        _conditions->SetRaycastTarget(isBlock);
    }
}

void QuestWindowDescriptor::SetOpenConditions(const Row<OpenItemMaster>& row) {
    // The overlay lets taps through here, unlike in SetLockConditions, so a quest that waits for
    // an item can still be tapped.
    SetConditions(row != nullptr, false);
    ComponentEx::SetActiveSafe(_openItemBase, row != nullptr);
    if (!row) {
        return;
    }
    // Item and message exclude each other: this path hides the message, and SetLockConditions
    // hides the item part.
    ComponentEx::SetActive(_LockMessage, false);
    if (_conditions) {
        _conditions->SetRaycastTarget(false);
    }
    const ItemID item(row->ItemCategoryId, row->ItemId);
    ComponentEx::SetText(_ticketName, ItemIDEx::GetName(item));
    _ticketItemImage.Show(item);
    ItemIconDistributor::Apply();
    ComponentEx::SetText(_ticketNum, row->ItemNum);
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto user = main ? main->UserData() : nullptr;
    // Falls back to 0 without user data, which agrees with the count ShowConditions uses for the
    // blind.
    ComponentEx::SetText(_ticketHave, user ? user->GetHaveItemFacade(item) : 0);
}

void QuestWindowDescriptor::SetLockConditions(const std::string& message) {
    // Shown and catching taps, so the overlay keeps them from what lies beneath it.
    SetConditions(true, true);
    ComponentEx::SetActiveSafe(_openItemBase, false);
    ComponentEx::SetActive(_LockMessage, true);
    ComponentEx::SetText(_LockMessage, message);
}

void QuestWindowDescriptor::SetMissionClearFlg(int line, bool clear) {
    if (line < MissionLines()) {
        _missionInformation[line].SetClearFlg(clear);
    }
}

void QuestWindowDescriptor::SetMissionString(int line, const std::string& text) {
    if (line < MissionLines()) {
        _missionInformation[line].SetText(text);
    }
}

void QuestWindowDescriptor::ChangeDetail(DispQuestDetail detail) {
    // Both views are needed, since showing one means hiding the other; with either unwired the
    // window stays as it is.
    if (!_missionObject || !_missionDetailObject) {
        return;
    }
    if (detail == DispQuestDetail::MissionInfo) {
        _missionObject->SetActive(false);
        _missionDetailObject->SetActive(true);
    } else if (detail == DispQuestDetail::QuestInfo) {
        _missionObject->SetActive(true);
        _missionDetailObject->SetActive(false);
    }
}

} // namespace Tamsel::Map
