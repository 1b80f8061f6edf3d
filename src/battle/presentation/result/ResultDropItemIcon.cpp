/*
 * Drives one treasure box on a result page: Ready fills it from a drop while it is hidden, and In,
 * Special, Open or Skip then shows it at the start or end of an animation. The item icon comes
 * from a common factory and goes back there before the box is destroyed. Special stores an anchor
 * that the move methods read when the animation calls them; In, Open and Skip clear it, so those
 * calls do nothing for an ordinary box.
 */
#include "battle/presentation/result/ResultDropItemIcon.h"

#include "app/main/GameMainManager.h"
#include "battle/core/settings/OtherSettings.h"
#include "engine/animation/Tween.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayout.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/item/ItemIDEx.h"
#include "sound/SeManager.h"
#include "ui/factories/CommonItemIconFactory.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/text/UITextCtrlObj.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(ResultDropItemIcon) {
    FIELDS(_iconAnchor, _tweenObject);
    OPTIONAL_FIELDS(_rewardTypeIcon, _num, _se);
    METHODS(MoveDirectPosition, ReturnDirectPosition, OpenSound);
}

DESCRIBE(ResultSound) {
    METHODS(MenberIn);
}

// Picks the sprite from the drop's reward type before the plain Ready takes over. A group without
// a sprite disables the image, while a type without a group leaves the image as it was.
bool ResultDropItemIcon::Ready(std::shared_ptr<const IDipDropDto> drop,
                               const Setting::Battle::DropGroupTypeSetting& groups) {
    if (_rewardTypeIcon && drop) {
        if (const auto* group = groups.GetGroupSetting(static_cast<MultiRewardGroupType>(drop->RewardType()))) {
            _rewardTypeIcon->SetEnabled(static_cast<bool>(group->_groupSprite));
            _rewardTypeIcon->SetSprite(group->_groupSprite);
        }
    }
    return Ready(std::move(drop));
}

bool ResultDropItemIcon::Ready(std::shared_ptr<const IDipDropDto> drop) {
    DropDto = std::move(drop);
    // Hidden until the box plays in, opens or is presented.
    Owner().SetActive(false);
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Generated once and reused if Ready runs again. Without a factory the icon stays null and the
    // box is set up without it.
    if (!_itemIcon && main && main->CmnIconFactory()) {
        _itemIcon = main->CmnIconFactory()->Generate(_iconAnchor, false);
    }
    if (_itemIcon && DropDto) {
        // The icon takes the cell size of the grid that holds the box, so the box has to be under
        // its parent before Ready is called.
        if (const Ref<Node> parent = Owner().Parent()) {
            if (const Ref<GridLayout> grid = parent->GetComponent<GridLayout>()) {
                _itemIcon->Owner().SetSize(grid->CellSize());
            }
        }
        _itemIcon->Owner().SetSiblingIndex(0);
        _itemIcon->Owner().SetActive(true);
        _itemIcon->SetItemID(DropDto->Item());
        _itemIcon->SetNum(DropDto->Num());
        _itemIcon->SetHaveTextViewable(false);
    }
    if (_num && DropDto) {
        // Three of a stackable item read "x3"; for other items the text is hidden.
        _num->SetActive(ItemIDEx::IsStackable(DropDto->Item()));
        _num->SetText(Format("x{0}", DropDto->Num()));
    }
    if (_rewardTypeIcon && DropDto) {
        _rewardTypeIcon->Owner().SetActive(DropDto->RewardType() != 0);
    }
    return true;
}

void ResultDropItemIcon::In(float delay) {
    DirectAnchor = nullptr;
    Owner().SetActive(true);
    SetFirstFrame("In");
    Play("In", delay);
}

void ResultDropItemIcon::Special(Ref<Node> anchor) {
    DirectAnchor = std::move(anchor);
    Owner().SetActive(true);
    SetFirstFrame("Special");
    Play("Special", 0.0f);
}

void ResultDropItemIcon::Open() {
    DirectAnchor = nullptr;
    Owner().SetActive(true);
    SetFirstFrame();
    Play(0.0f);
}

void ResultDropItemIcon::Skip() {
    DirectAnchor = nullptr;
    Owner().SetActive(true);
    // Jumping to the last frame does not end a running move, so the tween is cancelled and the box
    // is put back at its resting place by hand.
    SetLastFrame();
    Tween::Cancel(_tweenObject);
    _tweenObject->SetLocalPosition({0, 0, 0});
}

void ResultDropItemIcon::MoveDirectPosition(float seconds) {
    if (!DirectAnchor) {
        return;
    }
    // Drops the earlier move first, so that two tweens never pull the same node. The target is the
    // anchor's position, whereas the way back ends at local zero.
    Tween::Cancel(_tweenObject);
    Tween::Position(_tweenObject, DirectAnchor->Position(), seconds, {.ease = Ease::InQuad});
}

void ResultDropItemIcon::ReturnDirectPosition(float seconds) {
    if (!DirectAnchor) {
        return;
    }
    Tween::Cancel(_tweenObject);
    Tween::LocalPosition(_tweenObject, {0, 0, 0}, seconds, {.ease = Ease::InQuad});
}

void ResultDropItemIcon::OpenSound() {
    if (const auto se = SeManager::Instance()) {
        se->PlayCommon(_se, 0);
    }
}

void ResultDropItemIcon::WhenDestroyed() {
    AnimatorCtrl::WhenDestroyed();
    ReleaseItemIcon();
}

// A tree is retired whole before any of its hooks runs, so an item icon still under a box that is being destroyed
// goes with it: the pool takes it back only while the box stands.
void ResultDropItemIcon::ReleaseItemIcon() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (_itemIcon && main && main->CmnIconFactory()) {
        main->CmnIconFactory()->Relese(_itemIcon);
    }
    // Cleared even when the factory is gone, so the second call, from WhenDestroyed, finds nothing
    // to give back.
    _itemIcon = nullptr;
}

void ResultSound::MenberIn() {
    if (const auto se = SeManager::Instance()) {
        se->PlayCommon(SoundAssets::SE::SE017, 0);
    }
}

} // namespace Tamsel::Battle::Presentation
