/*
 * Asks the player to confirm raising a character to the next rarity, and shows the character
 * before and after, the ability gained and the items needed. DispWindow fills the display from the
 * master data and the player's possessions, plays the window in, waits for a result and plays it
 * out; the caller then reads ConfirmResult. The buttons' enabled state is part of the logic: an
 * answer disables them, which keeps a second one from being taken.
 */
#include "outgame/characters/skilltree/windows/RarityBreakWindow.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "outgame/characters/detail/ability/SkillAbilitiesUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/LevelledAbilities.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel::SkillTree {

DESCRIBE(RarityBreakWindow) {
    FIELDS(_needItemsUI, _coine, _befor, _after, _ability, _decideBtn, _closeBtn);
    type.States({"In", "Out"});
}

void RarityBreakWindow::CharaIconDisp::Show(int characterId, uint8_t dressId, Rarity rarity) {
    // The icon is made on first use and kept, so later calls only change what it shows. If
    // HomeCommon is not there yet, the icon is left out and tried again at the next call.
    if (!_icon && _anchor) {
        if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
            _icon = common->MakeCommonUICharaIcon(_anchor);
        }
    }
    if (_icon) {
        _icon->SetSimple(characterId, dressId, rarity, /*detail=*/false);
    }
    if (_limitLv) {
        _limitLv->SetText(Format("{0}", PlayerCharacterMasterManager::GetLimitLevel(rarity)));
    }
}

void RarityBreakWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    if (_decideBtn) {
        _decideBtn->SetListener([this] {
            // A press during an animation is dropped, so the window cannot be answered before it
            // has fully come in.
            if (IsPlaying()) {
                return;
            }
            // Both buttons go off with the first answer, which also makes CloseRequest refuse from
            // then on.
            SetBtnEnable(false);
            _confirmResult = Result::Decide;
        });
    }
    // The close button and the overlap window's request share one path, so the same checks hold
    // for both.
    _closeBtn.SetListener([this] { CloseRequest(); });
    OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this), [this] { return CloseRequest(); });
}

void RarityBreakWindow::WhenDestroyed() {
    AnimatorCtrl::WhenDestroyed();
    if (_needItemsUI) {
        _needItemsUI->Dispose();
    }
}

void RarityBreakWindow::SetBtnEnable(bool enable) {
    if (_decideBtn) {
        _decideBtn->SetEnable(enable);
    }
    _closeBtn.SetEnable(enable);
}

bool RarityBreakWindow::DecideEnabled() const {
    return _decideBtn && _decideBtn->Enable();
}

bool RarityBreakWindow::CloseRequest() {
    // The close button's enabled state doubles as the sign that no answer has been given yet.
    if (!_closeBtn.Enable() || IsPlaying()) {
        return false;
    }
    SetBtnEnable(false);
    _confirmResult = Result::Cancel;
    return true;
}

// `pack` must not be null, as it is dereferenced without a check.
Routine RarityBreakWindow::DispWindow(std::shared_ptr<StatusUICharaParamPack> pack) {
    Owner().SetActive(true);
    _confirmResult = Result::None;
    // Has to come before InitDisplay, which switches the decide button off again when the price
    // cannot be paid. In the other order the button would end up enabled regardless.
    SetBtnEnable(true);
    InitDisplay(*pack);
    co_await PlayToEnd("In");
    co_await Until([this] { return _confirmResult != Result::None; });
    Play("Out");
    // InitDisplay only adds to the item list, so it must be emptied here or the next showing would
    // repeat these items.
    Clear();
    co_await While([this] { return IsPlaying(); });
    Owner().SetActive(false);
}

void RarityBreakWindow::InitDisplay(const StatusUICharaParamPack& pack) {
    const PCMasterItem& characters = *MasterManager::Current().PCItem;
    const int characterId = pack.CharacterId();
    const auto master = RowAt(characters.PCMaster, characterId);
    // The rarity after the break is one step up: a character at 3 is shown going to 4, and the
    // rows below are searched for 4.
    const Rarity next{static_cast<int>(pack.Rar()) + 1};
    // Stays null when the master data has no row for this character at the next rarity; the dress
    // then stays the same and the ability is hidden.
    Row<PCReachRarityMaster> reach;
    for (const auto& row : characters.ReachRarity()) {
        if (row->Id == characterId && row->Rarity == next) {
            reach = row;
            break;
        }
    }
    // Starts as the current dress and changes only if the break grants a dress item. The row names
    // the item, so its dress id has to be looked up in the dress master.
    uint8_t dressAfter = pack.DressId();
    if (reach && reach->DressItemId > 0) {
        for (const auto& dress : MasterManager::Current().ItemsItem->DressItemMaster) {
            if (dress->DressItemId == reach->DressItemId) {
                dressAfter = static_cast<uint8_t>(dress->DressId);
                break;
            }
        }
    }
    _befor.Show(characterId, pack.DressId(), pack.Rar());
    _after.Show(characterId, dressAfter, next);

    const bool hasAbility = reach && reach->AbilityId > 0;
    if (hasAbility && _ability._ability) {
        // The character's own ability as the break brings it: what it needs, its level and the rarity it comes at.
        CharacterDetail::SkillAbility::CharacterAbilityInfoUIRefrector::Refrect(*_ability._ability,
                                                                                CharacterAbilityModel(reach));
    }
    // Ability and caption are shown or hidden together. They are set both ways each time, because
    // the window is reused and may still show the state of the last character.
    if (_ability._ability) {
        _ability._ability->Owner().SetActive(hasAbility);
    }
    if (_ability._caption) {
        _ability._caption->Owner().SetActive(hasAbility);
    }

    bool payable = true;
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    for (const auto& row : characters.RarityBreakItems()) {
        // Only rows for this character's break id and the next rarity make up the price; prices of
        // other steps are passed over.
        if (!master || row->RarityBreakId != master->LimitBreakId || row->Rarity != next) {
            continue;
        }
        const ItemID item{row->CategoryId, row->ItemId};
        // Without player data the count is 0, so any row that asks for at least one item counts as
        // unpaid.
        const int have = player ? player->HasItems()[item] : 0;
        // Coins go to their own display and not into the icon list. It holds one entry, so a
        // further coin row would replace the one shown.
        if (item.Category() == ItemCategory::Coin) {
            _coine.SetCoine(item);
            _coine.SetNum(row->ItemNum, have);
        } else if (_needItemsUI) {
            if (const Ref<UIItemIcon> icon = _needItemsUI->Add<UIItemIcon>(item)) {
                icon->SetHaves(row->ItemNum, have);
            }
        }
        // One short item is enough to block the break: owning 5 of 3 and then 40 of 100 gives
        // false, and no later row can turn it back to true.
        payable = payable && have >= row->ItemNum;
    }
    if (_decideBtn) {
        _decideBtn->SetEnable(payable);
    }
    // Called once after the loop, when all the item icons have been added.
    ItemIconDistributor::Apply();
}

void RarityBreakWindow::Clear() {
    if (_needItemsUI) {
        _needItemsUI->Clear();
    }
}

void RarityBreakWindow::Close() {
    Play("Out");
    Clear();
    // The object is switched off only when "Out" has ended, so the animation stays visible. Close
    // itself returns at once and leaves the stored result as it is.
    OnAnimationEnd().Add(Bind(this, [this] { Owner().SetActive(false); }));
}

} // namespace Tamsel::SkillTree
