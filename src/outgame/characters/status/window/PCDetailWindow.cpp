#include "outgame/characters/status/window/PCDetailWindow.h"

#include "api/client/INetworkManager.h"
#include "api/records/SharedRecords.h"
#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/characters/detail/illustration/Viewer.h"
#include "outgame/characters/status/StatusUICharaParamPack.h"
#include "outgame/characters/status/StatusUIEquipParamPack.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/screen/HomeScene.h"
#include "outgame/party/costume/CostumeWindow.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/details/UIAbilityDetail.h"
#include "ui/details/UICharaProfile.h"
#include "ui/details/UIMainSkillDetail.h"
#include "ui/dialog/UISimpleConfirm.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/models/Reflectors.h"
#include "ui/paging/UIPager.h"
#include "ui/status/UIPCDataPlate.h"
#include "ui/status/UIStatusNumber.h"
#include "ui/status/UIStatusRarity.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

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
    OPTIONAL_FIELDS(_lock);
}

DESCRIBE(PCDetailWindow) {
    FIELDS(_detailUI, _abilitysUI, _profileUI, _rare, _pages, _pager, _viewAnchor, _ownPC, _buttonList, _equipBtn,
           _skilltreeBtn, _costumeBtn, _illustButton, _favoriteBtn, _viewBtn, _supporterBtn, _scenarioBtn, _favoriteOn,
           _supporterOn, _swipeCtrl, _spineAnchor, SpineSortingLayer, _costume, _abilityLvUp, _illustrationViewer,
           _bgController);
    OPTIONAL_FIELDS(SpineSortingOrder, _illustrationViewerOpenDelay, _illustrationViewerCloseDelay);
}

namespace {

constexpr char LevelUpConfirm[] = "LevelUpConfirm";

/// The sub-contents: each runs while it is open and tells its owner when it has ended.
class CostumeContent final : public PCDetailWindow::IContents, public Trackable {
public:
    CostumeContent(Ref<Party::CostumeWindow> window, Ref<PCDetailWindow> owner)
        : _costumeWindow(std::move(window)), _owner(std::move(owner)) {}

    void Open() {
        _costumeWindow->OKButton().SetListener(Bind(this, &CostumeContent::Decision));
        _costumeWindow->CancelButton().SetListener(Bind(this, &CostumeContent::Close));
        _costumeWindow->Open(_owner->Param);
    }
    void Close() override {
        _costumeWindow->Close();
        if (const Ref<PCDetailWindow> owner = _owner) {
            owner->ClearContent();
        }
    }
    void Dispose() override { _costumeWindow->Dispose(); }

private:
    void Decision() {
        const int dressId = _costumeWindow->CurrentDressId();
        if (!_owner || !_owner->Param || dressId == _owner->Param->DressId()) {
            Close();
            return;
        }
        GameMainManager::Instance()->NetworkManager()->SelectDressCharacter(
            _owner->Param->CharacterId(), dressId, Bind(this, [this](std::shared_ptr<UserPCDataResponse> answer) {
                if (!answer || !_owner) {
                    return;
                }
                const auto owned = UserData::Current()->HasCharacters()[answer->CharaID];
                if (!owned) {
                    return;
                }
                owned->DressId = answer->DressId;
                _owner->Init(StatusUICharaParamPack::Create(owned, /*naked=*/false));
                _owner->SetSpine();
                Close();
            }));
    }

    Ref<Party::CostumeWindow> _costumeWindow;
    Ref<PCDetailWindow> _owner;
};

class AbilityLvUPContent final : public PCDetailWindow::IContents, public Trackable {
public:
    AbilityLvUPContent(Ref<AbilityLevelUpWindow> window, Ref<PCDetailWindow> owner)
        : _abilityLevelupUI(std::move(window)), _owner(std::move(owner)) {}

    Routine ProcAbilityLevelUp(int charaId, int abilityId, int level) {
        const auto answered = Cell<bool>();
        const auto confirmed = Cell<bool>();
        _abilityLevelupUI->OnResult = [answered, confirmed](bool yes) {
            confirmed.Set(yes);
            answered.Set(true);
        };
        _abilityLevelupUI->Open(abilityId, level);
        co_await Until([answered] { return *answered; });
        _abilityLevelupUI->Close();
        if (*confirmed) {
            co_await UserData::Current()->EnhanceAbility(charaId, abilityId, static_cast<uint8_t>(level + 1));
            if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
                common->UpdateUserData();
            }
            if (_owner && _owner->Param) {
                _owner->Param->Reload();
                _owner->Refresh(*_owner->Param);
            }
        }
        if (_owner) {
            _owner->ClearContent();
        }
    }
    void Close() override { _abilityLevelupUI->Close(); }
    void Dispose() override { _abilityLevelupUI->DisposeWindow(); }

private:
    Ref<AbilityLevelUpWindow> _abilityLevelupUI;
    Ref<PCDetailWindow> _owner;
};

} // namespace

/// The character's story list in the common information window.
class CharaStoryContent final : public PCDetailWindow::IContents, public Trackable {
public:
    explicit CharaStoryContent(Ref<PCDetailWindow> owner) : _owner(std::move(owner)) {}

    Routine Open(std::shared_ptr<IStatusUICharacterParamPack> param) {
        const Ref<CommonInfoWindow> window = GameMainManager::Instance()->InfoWnd();
        co_await window->OpenCharaStorys(param->Name(), param->CharacterId(), UIParamArgument(param));
        if (_owner && _active) {
            _owner->ClearContent();
        }
    }
    void Close() override {
        _active = false;
        GameMainManager::Instance()->InfoWnd()->Close();
        if (_owner) {
            _owner->ClearContent();
        }
    }
    void Dispose() override {
        _active = false;
        GameMainManager::Instance()->InfoWnd()->Close(/*force=*/true);
    }

private:
    Ref<PCDetailWindow> _owner;
    bool _active = true;
};

// The background

void BGController::Init() {
    _animator->Play(AnimationNameDefault);
}

void BGController::ZoomIn() {
    _isAnimation = true;
    _animator->SetTrigger(AnimationNameZoomIn);
}

void BGController::ZoomOut() {
    _isAnimation = true;
    _animator->SetTrigger(AnimationNameZoomOut);
}

void BGController::OnFinishedAnimation(const std::string&) {
    _isAnimation = false;
}

// The overlay's ability window

void AbilityLevelUpWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _enhanceBtn->SetListener(Bind(this, [this] { _confirm->Open(GameMainManager::GetCommonTxt(LevelUpConfirm)); }));
    _confirm->OnResult = Bind(this, [this] {
        if (OnResult) {
            OnResult(true);
        }
    });
    _closeBtn.SetListener(Bind(this, [this] {
        if (OnResult) {
            OnResult(false);
        }
    }));
}

void AbilityLevelUpWindow::Open(int abilityId, int level) {
    _confirm->Close();
    Play("In");
    WakeUP(abilityId, level);
}

void AbilityLevelUpWindow::Close() {
    _confirm->Close();
    Play("Out");
    OnAnimationEnd().Add(this, &AbilityLevelUpWindow::DisposeWindow);
}

void AbilityLevelUpWindow::DisposeWindow() {
    _confirm->Close();
    _itemNeeds->Clear();
    Owner().SetActive(false);
}

void AbilityLevelUpWindow::WakeUP(int abilityId, int level) {
    const int newLv = level + 1;
    _ability->Set(abilityId, static_cast<uint8_t>(newLv), true);
    _itemNeeds->Clear();
    const auto& abilities = *MasterManager::Current().AbilityItem;
    const auto master = FirstRow(abilities.AbilityMaster, &RefAbilityMaster::AbilityId, abilityId);
    const auto player = UserData::Current();
    bool enough = master != nullptr && player != nullptr;
    for (const auto& row : abilities.EnhanceNeedItem()) {
        if (!master || row->EnhanceId != master->EnhanceId || row->Level != newLv) {
            continue;
        }
        const ItemID item{row->ItemCategory, row->ItemId};
        const int owned = player ? player->HasItems()[item] : 0;
        enough = enough && owned >= row->Use;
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
    OnSellButtonCallBack = {};
    _animaCtrl->Play("Out");
    _animaCtrl->OnAnimationEnd().Add(this, [this] { _animaCtrl->Owner().SetActive(false); });
    _displayed = false;
}

void DetailUIWindow::ShowNode(const SwitchNode& shown, const SwitchNode& hidden) {
    hidden.Node->SetActive(false);
    shown.Node->SetActive(true);
    // The status part writes its level and rarity into the node that is shown.
    _level = shown.Level;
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
    WhenDisabled();
    _iconEquip.Show(param->ItemID());
    ItemIconDistributor::Apply();
    Apply(*param);
    if (_uiSwitch.Equip.Rare) {
        RarityUIRefrector::Refrect(*_uiSwitch.Equip.Rare, param->Rar());
    }
    ShowAbilities(*param);
    SetLimitBreak(param->LimitBreak());
    _sellArea->SetActive(!param->Equipped());
    if (_lock) {
        _lock->SetActive(param->Locked());
    }
}

void DetailUIWindow::SetCharacter(const std::shared_ptr<StatusUICharaParamPack>& param) {
    Param = param;
    ShowNode(_uiSwitch.Chara, _uiSwitch.Equip);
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

// The overlay

void PCDetailWindow::WhenCreated() {
    _skilltreeBtn.SetListener(Bind(this, &PCDetailWindow::GoSkillTree));
    _equipBtn.SetListener(Bind(this, &PCDetailWindow::GoEquip));
    _viewBtn.SetListener(Bind(this, [this] { _viewAnchor->SetActive(!_viewAnchor->ActiveSelf()); }));
    _favoriteBtn.SetListener(Bind(this, &PCDetailWindow::SelectFavorite));
    _supporterBtn.SetListener(Bind(this, &PCDetailWindow::SelectSupport));
    _illustButton.SetListener(Bind(this, &PCDetailWindow::OpenOrCloseIllustrationViewer));
    _costumeBtn.SetListener(Bind(this, &PCDetailWindow::OpenCostumeWindow));
    _scenarioBtn.SetListener(Bind(this, &PCDetailWindow::OpenStoryList));
    _abilitysUI->OnAbilityLevelUpClick = Bind(this, &PCDetailWindow::OpenAbilityLevelUp);
    _swipeCtrl.Init();
    _swipeCtrl.OnResponse = Bind(this, [this](int step) {
        if (!Busy() && step != 0) {
            SetPage(_page + step);
        }
    });
}

void PCDetailWindow::WhenDisabled() {
    RemoveSpine();
    NetworkThread = {};
}

std::shared_ptr<StatusUICharaParamPack> PCDetailWindow::CharaPack() const {
    return std::dynamic_pointer_cast<StatusUICharaParamPack>(Param);
}

void PCDetailWindow::Init(std::shared_ptr<IStatusUICharacterParamPack> chara) {
    Param = std::move(chara);
    const bool own = Param && Param->HaveID() > 0;
    _ownPC->SetSwitch(own);
    _equipBtn.SetEnable(own);
    _illustrationViewer->Init(Param ? Param->CharacterId() : 0);
    _bgController->Init();
    _spineAnchor->SetActive(true);
    _viewAnchor->SetActive(true);
    isOpenedIllustrationViewer = false;
    isIllustrationViewerAnimation = false;
}

void PCDetailWindow::Open(bool story) {
    if (!Param) {
        return;
    }
    _abilitysUI->Owner().SetActive(false);
    Owner().SetActive(true);
    NetworkThread.Stop();
    Refresh(*Param);
    SetSpine();
    SetPage(0);
    ShowMarks();
    if (story) {
        OpenStoryList();
    }
}

void PCDetailWindow::ShowMarks() {
    const auto player = UserData::Current();
    _favoriteOn->Owner().SetActive(Param && player && player->FavoriteCharacterId == Param->CharacterId());
    _supporterOn->Owner().SetActive(Param && player && player->SupportCharacterId == Param->CharacterId());
}

void PCDetailWindow::Refresh(const IStatusUICharacterParamPack& chara) {
    if (_rare) {
        _rare->SetRarity(chara.Rar());
    }
    if (_detailUI && Param) {
        _detailUI->SetCharacter(Param);
    }
    if (_abilitysUI) {
        _abilitysUI->SetCharacter(chara);
    }
    if (_profileUI) {
        _profileUI->SetCharacterProfile(chara.CharacterId());
    }
}

void PCDetailWindow::SetPage(int id) {
    const int count = static_cast<int>(_pages.size());
    if (count == 0) {
        return;
    }
    _page = id < 0 ? count - 1 : (id >= count ? 0 : id);
    _pager->Init(count);
    _pager->SetPage(_page);
    for (int index = 0; index < count; ++index) {
        _pages[index]->SetActive(index == _page);
    }
    // The abilities panel, hidden while the window opens, shows with the page that holds it.
    bool onPage = false;
    for (Ref<Node> node = _abilitysUI->Owner().Parent(); node && !onPage; node = node->Parent()) {
        onPage = node == _pages[_page];
    }
    _abilitysUI->Owner().SetActive(onPage);
}

void PCDetailWindow::SetSpine() {
    RemoveSpine();
    if (!Param) {
        return;
    }
    const int characterId = Param->ID();
    const uint8_t dressId = Param->DressId();
    const int generation = ++_spineGeneration;
    MasterDataManager::Instance().PCMaster().LoadSpine(
        characterId, dressId, [self = Ref(this), characterId, dressId, generation](Ref<Skeleton> prefab) {
            if (!self || generation != self->_spineGeneration || !prefab) {
                MasterDataManager::Instance().PCMaster().UnloadSpine(characterId, dressId);
                return;
            }
            self->_spineLoadedFor = {characterId, dressId};
            self->SpineObject = Instantiate(prefab, self->_spineAnchor);
            Node& figure = self->SpineObject->Owner();
            figure.SetLayer(self->Owner().Layer());
            ComponentEx::SetSortingLayer(figure, self->SpineSortingLayer, self->SpineSortingOrder);
            self->SpineObject->LoopMotion("Idle");
        });
}

void PCDetailWindow::RemoveSpine() {
    ++_spineGeneration;
    if (!SpineObject) {
        return;
    }
    ComponentEx::DestroyNode(std::exchange(SpineObject, nullptr));
    MasterDataManager::Instance().PCMaster().UnloadSpine(_spineLoadedFor.first, _spineLoadedFor.second);
}

void PCDetailWindow::Close() {
    NetworkThread.Stop();
    RemoveSpine();
    Param = nullptr;
    if (_detailUI) {
        _detailUI->Dispose();
    }
    Owner().SetActive(false);
    _abilitysUI->Owner().SetActive(false);
    _illustrationViewer->Dispose();
}

bool PCDetailWindow::ClimbHierarchy() {
    if (CurrentContent) {
        std::exchange(CurrentContent, nullptr)->Close();
        NetworkThread.Stop();
        return true;
    }
    if (Param) {
        Close();
        return true;
    }
    return false;
}

void PCDetailWindow::ClearContent() {
    CurrentContent = nullptr;
    NetworkThread = {};
}

void PCDetailWindow::GoSkillTree() {
    const auto pack = CharaPack();
    if (Busy() || !pack) {
        return;
    }
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::SkillTree,
                                                       ParamArguments::Of({{TamselDefine::Character, pack->UserInfo}}));
}

void PCDetailWindow::GoEquip() {
    const auto pack = CharaPack();
    if (Busy() || !pack) {
        return;
    }
    const auto equips = pack->GetEquips();
    if (equips.empty() || !equips.front() || equips.front()->ID() < 1) {
        GameSceneManager::Instance()->MoveNextOverlapScene(
            SceneID::Equip, ParamArguments::Of({{TamselDefine::EquipChara, pack->UserInfo}}));
        return;
    }
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (!common || !common->EquipWindow()) {
        return;
    }
    common->EquipWindow()->PlayIn(equips.front(), Equip::EquipDetailWindow::ValidFunction_ALL);
    common->EquipWindow()->OnUpdate.Set(Bind(this, &PCDetailWindow::OnEquipReload));
}

void PCDetailWindow::OnEquipReload() {
    if (Param) {
        Param->Reload();
        Refresh(*Param);
    }
}

void PCDetailWindow::SelectFavorite() {
    const auto player = UserData::Current();
    if (Param && Param->HaveID() > 0 && player && player->FavoriteCharacterId != Param->CharacterId()) {
        StartRoutine(ProcSelectFavorite());
    }
}

void PCDetailWindow::SelectSupport() {
    const auto player = UserData::Current();
    if (Param && Param->HaveID() > 0 && player && player->SupportCharacterId != Param->CharacterId()) {
        StartRoutine(ProcSelectSupport());
    }
}

Routine PCDetailWindow::ProcSelectFavorite() {
    const int characterId = Param->CharacterId();
    co_await UserData::Current()->SelectFavoriteCharacter(characterId, [](int) {});
    ShowMarks();
    if (const Ref<Home::HomeScene> home = Home::HomeScene::Instance()) {
        home->ChangeFavoriteCharacterSpine();
    }
}

Routine PCDetailWindow::ProcSelectSupport() {
    co_await UserData::Current()->SelectSupportCharacter(Param->CharacterId(), [](int) {});
    ShowMarks();
}

void PCDetailWindow::OpenCostumeWindow() {
    if (Busy() || !Param) {
        return;
    }
    auto content = std::make_shared<CostumeContent>(_costume, this);
    SetCurrentContent(content);
    content->Open();
}

void PCDetailWindow::OpenStoryList() {
    if (Busy() || !Param) {
        return;
    }
    _storys = std::make_shared<CharaStoryContent>(this);
    SetCurrentContent(_storys);
    NetworkThread = StartRoutine(_storys->Open(Param));
}

void PCDetailWindow::OpenAbilityLevelUp(int index) {
    const auto pack = CharaPack();
    if (Busy() || !pack || !pack->UserInfo) {
        return;
    }
    const auto ability = pack->UserInfo->HasAbility(index);
    if (!ability) {
        return;
    }
    auto content = std::make_shared<AbilityLvUPContent>(_abilityLvUp, this);
    SetCurrentContent(content);
    NetworkThread = StartRoutine(content->ProcAbilityLevelUp(pack->CharacterId(), ability->AbilityId, ability->Level));
}

void PCDetailWindow::OpenOrCloseIllustrationViewer() {
    if (isIllustrationViewerAnimation) {
        return;
    }
    StartRoutine(isOpenedIllustrationViewer ? CloseIllustrationViewer() : OpenIllustrationViewer());
}

Routine PCDetailWindow::OpenIllustrationViewer() {
    isOpenedIllustrationViewer = true;
    isIllustrationViewerAnimation = true;
    _viewAnchor->SetActive(false);
    _spineAnchor->SetActive(false);
    _bgController->ZoomIn();
    co_await Seconds(_illustrationViewerOpenDelay);
    _illustrationViewer->Open();
    const Ref<SpecialIllustration::Viewer> viewer = _illustrationViewer;
    co_await Until([viewer] { return !viewer || !viewer->IsAnimation(); });
    isIllustrationViewerAnimation = false;
}

Routine PCDetailWindow::CloseIllustrationViewer() {
    isIllustrationViewerAnimation = true;
    _illustrationViewer->Close();
    co_await Seconds(_illustrationViewerCloseDelay);
    _bgController->ZoomOut();
    const Ref<BGController> background = _bgController;
    co_await Until([background] { return !background || !background->IsAnimation(); });
    _viewAnchor->SetActive(true);
    _spineAnchor->SetActive(true);
    isOpenedIllustrationViewer = false;
    isIllustrationViewerAnimation = false;
}

} // namespace Tamsel::Status
