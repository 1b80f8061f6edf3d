/*
 * Fills one row of the list from a MissionBoxData and reports its taps through two events.
 * SetMissionBox stores the data first, then sets icons, texts, buttons and marks from that stored
 * copy, and may be called again on the same row. The received flag is looked at before the
 * progress, so a received mission shows neither button nor progress text. Icons belong to the row,
 * which disposes them on each refill and when it is destroyed.
 */
#include "outgame/events/missions/MissionBoxUI.h"

#include "app/scene/GameSceneUtil.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Missions {

DESCRIBE(MissionBoxUI) {
    FIELDS(_missionAnchor, _itemIconParent, _bodyText, _limitText, _progressText, _progressSlider, _challengeButton,
           _getButton, _gotButton);
    OPTIONAL_FIELDS(_line, _maskLine, _maskImage, _extraImage, _extraItemIconParent, _extraHintText,
                    _extraProgressText);
    type.States({"In"});
}

// Shows just the largest whole unit, rounded down: 1500 minutes are 25 hours and read as 1 day, 90
// minutes read as 1 hour, and 45 stay 45 minutes. Zero isn't unlimited but reads as 0 minutes.
std::string MissionBoxUI::MakeLimitText(int minutes) {
    if (minutes < 0) {
        return MainTexts::GetCommonTxt("GiftLimitNone");
    }
    const int hours = minutes / 60;
    const int days = hours / 24;
    if (days >= 1) {
        return Format(MainTexts::GetCommonTxt("GiftLLimitDate"), days);
    }
    if (hours < 1) {
        return Format(MainTexts::GetCommonTxt("GiftLLimitMinute"), minutes % 60);
    }
    return Format(MainTexts::GetCommonTxt("GiftLLimitTime"), hours);
}

bool MissionBoxUI::OffersChallenge(MissionJumpType jump) {
    switch (jump) {
    case MissionJumpType::None:
        return false;
    case MissionJumpType::MultiGuest:
    case MissionJumpType::MultiHost:
        // Asked when the row is filled, so a lock that changes later shows only after the next
        // SetMissionBox.
        return !GameSceneUtil::IsLockedEventMap();
    default:
        return true;
    }
}

void MissionBoxUI::DisposeIcons(std::vector<Ref<UIItemIcon>>& icons) {
    // The exchange empties the caller's list before the loop, so a second call finds nothing to
    // dispose.
    for (const Ref<UIItemIcon>& icon : std::exchange(icons, {})) {
        if (icon) {
            icon->Dispose();
            ComponentEx::DestroyNode(icon);
        }
    }
}

// Makes one icon for each slot, also for those without a pack, so icons[i] always belongs to
// slots[i]. With 3 slots and 2 packs the third slot is switched off; packs beyond the last slot
// aren't shown.
void MissionBoxUI::FillIcons(const std::vector<Ref<Node>>& slots, std::vector<Ref<UIItemIcon>>& icons,
                             const std::vector<ItemPack>& packs, bool emblemDetail) {
    DisposeIcons(icons);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<UIItemIcon> icon = Home::HomeCommon::MakeCommonUIItemIcon(slots[i]);
        icons.push_back(icon);
        const bool holds = i < packs.size();
        if (holds) {
            icon->SetItemID(packs[i].item);
            icon->SetNum(packs[i].num);
            // Emblems keep the icon's own long tap, which shows the emblem.
            if (!emblemDetail || packs[i].item.Category() != ItemCategory::Emblem) {
                icon->EnableLongTap(false, false);
            }
        }
        slots[i]->SetActive(holds);
    }
}

void MissionBoxUI::SetMissionBox(MissionBoxData data) {
    _boxData = std::move(data);
    const MissionBoxData& box = _boxData;
    Owner().SetActive(true);
    FillIcons(_itemIconParent, _itemIconList, box.Items(), false);
    _bodyText->SetText(StringEx::ReplaceNewLine(box.BodyText()));

    // All three go off first because a refilled row may still show its former state; after that at
    // most one of them comes on.
    _challengeButton.SetActive(false);
    _getButton.SetActive(false);
    _gotButton->SetActive(false);
    _progressText->Owner().SetActive(false);
    if (box.IsGetReward()) {
        _gotButton->SetActive(true);
    } else {
        if (box.IsCleared()) {
            _getButton.SetActive(true);
        } else if (OffersChallenge(box.JumpType())) {
            _challengeButton.SetActive(true);
            // The listener keeps its own copy of the jump, so it needs nothing of this call's
            // locals when the tap comes.
            const MissionChallengeParam challenge{box.JumpType(), box.JumpParam()};
            _challengeButton.SetListener(Bind(this, [this, challenge] { OnClickChallenge(challenge); }));
        }
        _progressText->Owner().SetActive(true);
        _progressText->SetText(box.ProgressStr());
    }
    // Progress may pass the target, so 5 of 4 is drawn as a full bar, while the text still reads
    // 5/4.
    _progressSlider->SetValueWithoutNotify(std::min(box.ProgressValue(), 1.0f));

    _limitText->Owner().SetActive(!box.IsGetReward());
    _limitText->SetText(MakeLimitText(box.Limit()));
    ComponentEx::SetActiveSafe(_line, !box.IsGetReward());
    ComponentEx::SetActiveSafe(_maskLine, box.IsGetReward());
    ComponentEx::SetActiveSafe(_maskImage, box.IsGetReward());

    // The hint part is for an extra mission still under way; once it is cleared, the row looks
    // like any other.
    const bool extra = box.IsExtraMission() && !box.IsCleared();
    ComponentEx::SetActiveSafe(_extraImage, extra);
    if (extra) {
        FillIcons(_extraItemIconParent, _extraItemIconList, box.Items(), true);
        ComponentEx::SetText(_extraHintText, StringEx::ReplaceNewLine(box.ExtraMissionHint()));
        if (_extraProgressText) {
            _extraProgressText->Owner().SetActive(true);
            _extraProgressText->SetText(box.ProgressStr());
        }
    }
    SetFirstFrame("In");
    // Reads _boxData at the time of the tap, so the event carries what the row holds then.
    _getButton.SetListener(Bind(this, [this] { OnClickReward(_boxData); }));
}

void MissionBoxUI::WhenDestroyed() {
    DisposeIcons(_itemIconList);
    DisposeIcons(_extraItemIconList);
}

} // namespace Tamsel::Missions
