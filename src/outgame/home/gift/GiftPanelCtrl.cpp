/*
 * Fills one row of the gift box from a GiftPanelIconStatus and reports presses of its receive
 * button. SetGift rebuilds the item icons, writes the texts, lets ShowProgress pick the button
 * that fits the progress, and last keeps the status as _status, which the receive button hands to
 * OnClickCallBack. The row owns its icons and disposes of them on a refill and when it is switched
 * off, so a row that comes back needs SetGift again to show its items.
 */
#include "outgame/home/gift/GiftPanelCtrl.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/equipment/inventory/InventoryModel.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home::Gift {

DESCRIBE(GiftPanelCtrl) {
    // A template may leave these unset, so a new use of one needs its own test, as _limit and
    // _progress have.
    OPTIONAL_FIELDS(_itemIconParent, _caption, _num, _bodyText, _limit, _receivingTime, _progress, _progressSlider,
                    _line, _maskLine, _challenge, _get, _got, _mask, _extraImage, _extraItemIconParent, _extraHintText,
                    _extraProgress);
    type.States({"In"});
}

void GiftPanelCtrl::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    // Reads _status at the press, not at binding, so one listener set at creation serves a row
    // that is refilled many times.
    _get.SetListener(Bind(this, [this] { OnClickCallBack(_status); }));
}

void GiftPanelCtrl::WhenDisabled() {
    DisposeIcons(_iconList);
    DisposeIcons(_extraIconList);
}

// Takes the list out of the member before going through it, so icons is already empty while they
// are disposed of, and a second call finds nothing to do. Null entries are skipped.
void GiftPanelCtrl::DisposeIcons(std::vector<Ref<UIItemIcon>>& icons) {
    for (const Ref<UIItemIcon>& icon : std::exchange(icons, {})) {
        if (icon) {
            icon->Dispose();
            ComponentEx::DestroyNode(icon);
        }
    }
}

// Makes one icon for each slot, also for slots without a pack, which are then switched off. With
// three slots and two packs, slots 0 and 1 show and slot 2 is hidden; packs beyond the last slot
// are not shown.
void GiftPanelCtrl::FillIcons(const std::vector<Ref<Node>>& slots, std::vector<Ref<UIItemIcon>>& icons,
                              const std::vector<ItemPack>& packs, bool emblemDetail) {
    DisposeIcons(icons);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<UIItemIcon> icon = HomeCommon::MakeCommonUIItemIcon(slots[i]);
        icons.push_back(icon);
        const bool holds = i < packs.size();
        if (holds) {
            icon->SetItemID(packs[i]._itemId);
            icon->SetNum(packs[i]._count);
            // The long tap is left as the icon was made only for an emblem with emblemDetail set,
            // which SetGift asks for in the extra area alone.
            if (!emblemDetail || packs[i]._itemId.Category() != ItemCategory::Emblem) {
                icon->EnableLongTap(false, false);
            }
        }
        slots[i]->SetActive(holds);
    }
}

void GiftPanelCtrl::SetGift(const GiftPanelIconStatus& status) {
    Owner().SetActive(true);
    FillIcons(_itemIconParent, _iconList, status._itemPackList, false);
    for (size_t i = 0; i < _caption.size() && i < status._itemName.size(); ++i) {
        _caption[i]->SetText(status._itemName[i]);
    }
    ComponentEx::SetText(_bodyText, status._bodyText);
    ShowProgress(status);
    if (!status._itemPackList.empty()) {
        ComponentEx::SetText(_num, Format("x {0}", status._itemPackList.front()._count));
    }
    if (_limit) {
        _limit->Owner().SetActive(!status._isGetReward);
        _limit->SetText(MakeLimitText(status._limit));
    }
    ComponentEx::SetText(_receivingTime, status._receivingTime);
    ComponentEx::SetActive(_line, !status._isGetReward);
    ComponentEx::SetActive(_maskLine, status._isGetReward);
    ComponentEx::SetActive(_mask, status._isGetReward);

    // A status without the key reads as false, so the extra area stays shut for it; it also shuts
    // once the total is reached.
    const bool extra = status.GetBool("isExtraMission") && status._currentNum < status._totalNum;
    ComponentEx::SetActive(_extraImage, extra);
    if (extra) {
        FillIcons(_extraItemIconParent, _extraIconList, status._itemPackList, true);
        ComponentEx::SetText(_extraHintText, status.GetString("extraMissionHint"));
        ComponentEx::SetText(_extraProgress, MakeFraction(status._currentNum, status._totalNum));
    }
    if (RefAnimator()) {
        SetFirstFrame("In");
    }
    // Stored last: the steps above must read status, as _status still holds the row's former
    // content.
    _status = status;
}

// Shows one of three states: received (_got), complete (_get) or under way (_challenge, if there
// is somewhere to jump). 3 of 5 is under way, 5 of 5 can be received, and 0 of 0 counts as
// complete too. The buttons are touched only in templates that have _progress.
void GiftPanelCtrl::ShowProgress(const GiftPanelIconStatus& status) {
    if (_progress) {
        if (status._isGetReward) {
            _got.SetActive(true);
            _get.SetActive(false);
            _challenge.SetActive(false);
            _progress->Owner().SetActive(false);
        } else {
            _got.SetActive(false);
            _progress->Owner().SetActive(true);
            _progress->SetText(MakeFraction(status._currentNum, status._totalNum));
            const bool complete = status._currentNum >= status._totalNum;
            _get.SetActive(complete);
            if (complete) {
                _challenge.SetActive(false);
            } else {
                switch (status._jumpType) {
                case MissionJumpType::None:
                    _challenge.SetActive(false);
                    break;
                case MissionJumpType::StoryMap:
                case MissionJumpType::Map:
                    _challenge.SetActive(true);
                    _challenge.SetListener([] { JumpMap(); });
                    break;
                default:
                    _challenge.SetActive(true);
                    break;
                }
            }
        }
    }
    // Both numbers become float before the division: 3 of 4 gives 0.75, where whole numbers would
    // give 0.
    if (_progressSlider) {
        // A row without a total, as gifts and the log are, shows nothing done.
        _progressSlider->SetValue(
            status._totalNum == 0 ? 0 : static_cast<float>(status._currentNum) / static_cast<float>(status._totalNum));
    }
}

// Shows only the largest whole unit, rounded down: 1500 minutes are 25 hours and read as 1 day,
// 119 read as 1 hour, 45 as 45 minutes. 0 still takes the minute text; only negative values mean
// no limit.
std::string GiftPanelCtrl::MakeLimitText(int minutes) {
    constexpr int MinutesPerHour = 60;
    constexpr int HoursPerDay = 24;
    if (minutes < 0) {
        return MainTexts::GetCommonTxt("GiftLimitNone");
    }
    const int hours = minutes / MinutesPerHour;
    const int days = hours / HoursPerDay;
    if (days >= 1) {
        return Format(MainTexts::GetCommonTxt("GiftLLimitDate"), days);
    }
    if (hours < 1) {
        return Format(MainTexts::GetCommonTxt("GiftLLimitMinute"), minutes % MinutesPerHour);
    }
    return Format(MainTexts::GetCommonTxt("GiftLLimitTime"), hours);
}

std::string GiftPanelCtrl::MakeFraction(int current, int total) {
    return Format(MainTexts::GetCommonTxt("Fraction"), current, total);
}

std::string GiftPanelCtrl::MakeNumText(int count) {
    return Format(MainTexts::GetCommonTxt("ItemNeeds"), count);
}

void GiftPanelCtrl::JumpMap() {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Map);
}

void GiftPanelCtrl::JumpMap(const std::string&) {
    JumpMap();
}

void GiftPanelCtrl::JumpEventMap() {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::EventMap);
}

void GiftPanelCtrl::JumpFormation() {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Party);
}

void GiftPanelCtrl::JumpEquip() {
    // The inventory reads its argument as a category of its own, and opens on the first of them.
    GameSceneManager::Instance()->MoveNextOverlapScene(
        SceneID::Inventory, ParamArguments::Of({{TamselDefine::InventorySceneArgInventoryCategory,
                                                 Inventory::InventoryCategory::EquipmentItem}}));
}

/// Leads to the event map, as the rows have always done.
void GiftPanelCtrl::JumpGacha(const std::string&) {
    JumpEventMap();
}

} // namespace Tamsel::Home::Gift
