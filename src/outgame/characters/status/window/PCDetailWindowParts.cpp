/*
 * Drives the smaller pieces of the character status screens: the background zoom, the window that
 * raises an ability a level, and a detail panel for either a character or a piece of equipment.
 * The level-up window compares the cost of the next level with what the player owns and passes the
 * decision to OnResult, spending nothing itself. The detail panel keeps the pack it shows in
 * Param, fills the inherited status part from it, and its buttons read Param back when pressed.
 * Its equipment icon is given back to ItemIconDistributor before another is shown and when the
 * panel is disabled.
 */
#include "app/scene/SceneID.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/characters/status/window/PCDetailWindow.h"

#include "app/scene/GameSceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/text/MainTexts.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/details/UIAbilityDetail.h"
#include "ui/details/UIMainSkillDetail.h"
#include "ui/dialog/UISimpleConfirm.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/models/Reflectors.h"
#include "ui/status/UIStatusNumber.h"
#include "ui/status/UIStatusRarity.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "userdata/UserPossessions.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Status {

DESCRIBE(ButtonList) {}

DESCRIBE(BGController) {
    FIELDS(_animator);
    METHODS(OnFinishedAnimation);
    type.States("_animator", {AnimationNameDefault, AnimationNameZoomIn, AnimationNameZoomOut});
}

DESCRIBE(AbilityLevelUpWindow) {
    FIELDS(_ability, _itemNeeds, _coin, _confirm, _enhanceBtn, _closeBtn);
    type.States({"In", "Out"});
}

DESCRIBE(DetailUIWindow) {
    FIELDS(_animaCtrl, _iconEquip, _iconCharacter, _btnSkillTree, _btnEquipment, _btnSell, _sellArea, _detailMainSkill,
           _detailAbilitys, _limitBreak, _uiSwitch);
    // The lock mark may be missing from a layout, so SetEquip checks it before use.
    OPTIONAL_FIELDS(_lock);
}

namespace {

constexpr char LevelUpConfirm[] = "LevelUpConfirm";

} // namespace

// The background

void BGController::Init() {
    _animator->Play(AnimationNameDefault);
}

// The busy flag goes up before the trigger is set and stays up until OnFinishedAnimation, so
// IsAnimation is already true when this returns.
void BGController::ZoomIn() {
    _isAnimation = true;
    _animator->SetTrigger(AnimationNameZoomIn);
}

void BGController::ZoomOut() {
    _isAnimation = true;
    _animator->SetTrigger(AnimationNameZoomOut);
}

// The name is ignored: the end of whichever state reports first clears the flag for both zoom
// directions.
void BGController::OnFinishedAnimation(const std::string&) {
    _isAnimation = false;
}

// The overlay's ability window

void AbilityLevelUpWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    // The enhance button only opens the confirmation; OnResult hears true from the confirmation's
    // own result, so one press never reports a level-up.
    _enhanceBtn->SetListener(Bind(this, [this] { _confirm->Open(MainTexts::GetCommonTxt(LevelUpConfirm)); }));
    _confirm->OnResult = Bind(this, [this] {
        if (OnResult) {
            OnResult(true);
        }
    });
    // The button reports false and leaves the window open; Close has to be called separately.
    _closeBtn.SetListener(Bind(this, [this] {
        if (OnResult) {
            OnResult(false);
        }
    }));
}

void AbilityLevelUpWindow::Open(int abilityId, int level) {
    // A confirmation left open from an earlier ability must not carry over to this one.
    _confirm->Close();
    Play("In");
    WakeUP(abilityId, level);
}

void AbilityLevelUpWindow::Close() {
    _confirm->Close();
    Play("Out");
    // Deactivation waits for the end of the Out animation, since an inactive node would vanish
    // before sliding away.
    OnAnimationEnd().Add(this, &AbilityLevelUpWindow::DisposeWindow);
}

void AbilityLevelUpWindow::DisposeWindow() {
    _confirm->Close();
    _itemNeeds->Clear();
    Owner().SetActive(false);
}

// Fills the window for the level after the given one and enables the enhance button only if every
// listed cost is covered. It can be called again without Open to refresh the contents, because the
// item list is cleared first.
void AbilityLevelUpWindow::WakeUP(int abilityId, int level) {
    // With level 3 this is 4: the ability is previewed at level 4 and only cost rows whose Level
    // is 4 count.
    const int newLv = level + 1;
    _ability->Set(abilityId, static_cast<uint8_t>(newLv), true);
    _itemNeeds->Clear();
    const auto& abilities = *MasterManager::Current().AbilityItem;
    const auto master = FirstRow(abilities.AbilityMaster, &RefAbilityMaster::AbilityId, abilityId);
    const auto player = UserPossessions::Current();
    // An unknown ability or absent possessions start this as false, and nothing below can turn it
    // back to true, so the button ends up disabled.
    bool enough = master != nullptr && player != nullptr;
    for (const auto& row : abilities.EnhanceNeedItem()) {
        if (!master || row->EnhanceId != master->EnhanceId || row->Level != newLv) {
            continue;
        }
        const ItemID item{row->ItemCategory, row->ItemId};
        const int owned = player ? player->HasItems()[item] : 0;
        // One shortage is enough to fail the whole set: needing 5 and owning 3 makes this false,
        // and later rows that are covered keep it false.
        enough = enough && owned >= row->Use;
        // Coins go to their own counter, while other items each get an icon in the list.
        if (item.Category() == ItemCategory::Coin) {
            _coin.SetCoine(item);
            _coin.SetNum(row->Use, owned);
        } else if (const Ref<UIItemIcon> icon = _itemNeeds->Add<UIItemIcon>(item)) {
            icon->SetHaves(row->Use, owned);
        }
    }
    _enhanceBtn->SetEnable(enough);
    ItemIconDistributor::Apply();
}

// The detail window that nothing fills

void DetailUIWindow::WhenCreated() {
    _animaCtrl->Owner().SetActive(false);
    _btnSkillTree.SetListener(Bind(this, &DetailUIWindow::GoSkillTree));
    _btnEquipment.SetListener(Bind(this, &DetailUIWindow::GoEquipment));
    _btnSell.SetListener(Bind(this, [this] {
        if (OnSellButtonCallBack) {
            OnSellButtonCallBack(std::dynamic_pointer_cast<StatusUIEquipParamPack>(Param));
        }
    }));
}

// Gives the equipment icon back and empties its id. The check on the id lets SetEquip call this
// too, and makes a second call do nothing.
void DetailUIWindow::WhenDisabled() {
    if (_iconEquip.ItemID()) {
        ItemIconDistributor::Unuse(_iconEquip);
        _iconEquip.SetItemID(std::nullopt);
    }
}

void DetailUIWindow::PlayIn() {
    if (_displayed) {
        return;
    }
    _animaCtrl->Owner().SetActive(true);
    _animaCtrl->Play("In");
    _displayed = true;
}

void DetailUIWindow::PlayOut() {
    if (!_displayed) {
        return;
    }
    // The sell callback lasts for one showing only, so it has to be set again before the next one.
    OnSellButtonCallBack = {};
    _animaCtrl->Play("Out");
    _animaCtrl->OnAnimationEnd().Add(this, [this] { _animaCtrl->Owner().SetActive(false); });
    // Cleared as the animation starts, not when it ends, so GoSkillTree and GoEquipment already
    // ignore presses while the panel slides out.
    _displayed = false;
}

// Has to run before Apply, which writes the level through the _level set here.
void DetailUIWindow::ShowNode(const SwitchNode& shown, const SwitchNode& hidden) {
    hidden.Node->SetActive(false);
    shown.Node->SetActive(true);
    // The status part writes its level and rarity into the node that is shown.
    _level = shown.Level;
    // The inherited rarity control is emptied because SetEquip and SetCharacter draw the rarity
    // into the node's own Rare image.
    _rare = UIRarityCtrl();
    if (shown.Rare) {
        shown.Rare->Owner().SetActive(true);
    }
}

void DetailUIWindow::ShowAbilities(const IStatusUIParamPack& param) {
    // Every row is handed every ability in turn, so each shows the last one; which row shows which is not settled.
    for (const Ref<UIAbilityDetail>& row : _detailAbilitys) {
        param.DoAbilityID([&](int abilityId, uint8_t level, bool character) { row->Set(abilityId, level, character); });
    }
}

void DetailUIWindow::SetEquip(const std::shared_ptr<StatusUIEquipParamPack>& param) {
    Param = param;
    ShowNode(_uiSwitch.Equip, _uiSwitch.Chara);
    // Releases the previous piece's icon before the new one takes its place.
    WhenDisabled();
    _iconEquip.Show(param->ItemID());
    ItemIconDistributor::Apply();
    Apply(*param);
    if (_uiSwitch.Equip.Rare) {
        RarityUIRefrector::Refrect(*_uiSwitch.Equip.Rare, param->Rar());
    }
    ShowAbilities(*param);
    SetLimitBreak(param->LimitBreak());
    // A piece that is currently equipped offers no selling.
    _sellArea->SetActive(!param->Equipped());
    if (_lock) {
        _lock->SetActive(param->Locked());
    }
}

void DetailUIWindow::SetCharacter(const std::shared_ptr<StatusUICharaParamPack>& param) {
    Param = param;
    ShowNode(_uiSwitch.Chara, _uiSwitch.Equip);
    // Numbers each icon request so that only the newest may set the picture. If request 1 finishes
    // after request 2 was made, 1 no longer equals 2 and its sprite is dropped instead of
    // replacing the later character.
    const int load = ++_iconLoads;
    MasterDataManager::Instance().PCMaster().LoadIcon(param->CharacterId(), param->DressId(),
                                                      Bind(this, [this, load](std::shared_ptr<const Sprite> sprite) {
                                                          if (load == _iconLoads) {
                                                              _iconCharacter->SetSprite(std::move(sprite));
                                                              _iconCharacter->Owner().SetActive(true);
                                                          }
                                                      }));
    Apply(*param);
    if (_uiSwitch.Chara.Rare) {
        RarityUIRefrector::Refrect(*_uiSwitch.Chara.Rare, param->Rar());
    }
    _detailMainSkill->Set(param->SkillId());
    ShowAbilities(*param);
    SetLimitBreak(param->LimitBreak());
}

// Lights the first limit marks: with four marks and a limit of 2, indexes 0 and 1 are on and 2 and
// 3 off. The index is cast to int so that a negative limit turns all of them off; compared as
// unsigned it would light them all.
void DetailUIWindow::SetLimitBreak(int limit) {
    for (size_t index = 0; index < _limitBreak.size(); ++index) {
        _limitBreak[index]->SetActive(static_cast<int>(index) < limit);
    }
}

void DetailUIWindow::SetLimit(UIStatusGauge* uiGauge, int limit) {
    if (uiGauge) {
        uiGauge->Full = limit;
    }
}

void DetailUIWindow::GoSkillTree() {
    if (!_displayed) {
        return;
    }
    // The cast gives null when Param holds equipment or nothing, and the press is then ignored.
    if (const auto chara = std::dynamic_pointer_cast<StatusUICharaParamPack>(Param)) {
        GameSceneManager::Instance()->MoveNextOverlapScene(
            SceneID::SkillTree, ParamArguments::Of({{TamselDefine::Character, chara->UserInfo}}));
    }
}

void DetailUIWindow::GoEquipment() {
    if (!_displayed) {
        return;
    }
    if (const auto chara = std::dynamic_pointer_cast<StatusUICharaParamPack>(Param)) {
        GameSceneManager::Instance()->MoveNextOverlapScene(
            SceneID::Equip, ParamArguments::Of({{TamselDefine::EquipChara, chara->UserInfo}}));
    }
}

} // namespace Tamsel::Status
