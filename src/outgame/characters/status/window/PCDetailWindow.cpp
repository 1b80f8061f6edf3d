/*
 * Drives the overlay that shows a character's status, abilities, profile and animated figure, with
 * buttons for costume, stories, equipment, skill tree and illustration. Init takes the character
 * pack and Open then fills and shows the window, so Init has to come first. Param is the state
 * that most steps share, and a null Param means that nothing is shown. Costume, ability level-up
 * and story list run as sub-contents, held in CurrentContent, with NetworkThread holding the
 * routine of the latter two. They report their end through ClearContent, while the back button
 * closes them through ClimbHierarchy.
 */
#include "outgame/characters/status/window/PCDetailWindow.h"

#include "api/client/INetworkManager.h"
#include "api/records/SharedRecords.h"
#include "app/main/MainServices.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/characters/detail/illustration/Viewer.h"
#include "outgame/characters/status/UIPCDataPlate.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/screen/HomeScene.h"
#include "outgame/party/costume/CostumeWindow.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/details/UIAbilityDetail.h"
#include "ui/details/UICharaProfile.h"
#include "ui/details/UIMainSkillDetail.h"
#include "ui/paging/UIPager.h"
#include "ui/status/UIStatusNumber.h"
#include "ui/status/UIStatusRarity.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Status {

DESCRIBE(PCDetailWindow) {
    FIELDS(_detailUI, _abilitysUI, _profileUI, _rare, _pages, _pager, _viewAnchor, _ownPC, _buttonList, _equipBtn,
           _skilltreeBtn, _costumeBtn, _illustButton, _favoriteBtn, _viewBtn, _supporterBtn, _scenarioBtn, _favoriteOn,
           _supporterOn, _swipeCtrl, _spineAnchor, SpineSortingLayer, _costume, _abilityLvUp, _illustrationViewer,
           _bgController);
    OPTIONAL_FIELDS(SpineSortingOrder, _illustrationViewerOpenDelay, _illustrationViewerCloseDelay);
}

namespace {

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
        // The local copy of the owner matters: ClearContent can release the last hold on this
        // content, and the member with it. Nothing of this object may be used after that call.
        if (const Ref<PCDetailWindow> owner = _owner) {
            owner->ClearContent();
        }
    }
    void Dispose() override { _costumeWindow->Dispose(); }

private:
    void Decision() {
        const int dressId = _costumeWindow->CurrentDressId();
        // An unchanged costume closes the window without a request to the server.
        if (!_owner || !_owner->Param || dressId == _owner->Param->DressId()) {
            Close();
            return;
        }
        MainServices::NetworkManager()->SelectDressCharacter(
            _owner->Param->CharacterId(), dressId, Bind(this, [this](std::shared_ptr<UserPCDataResponse> answer) {
                // An empty answer leaves the costume window open, with the old costume still in
                // place.
                if (!answer || !_owner) {
                    return;
                }
                const auto owned = UserData::Current()->HasCharacters()[answer->CharaID];
                if (!owned) {
                    return;
                }
                owned->DressId = answer->DressId;
                // A new pack is built from the updated record. It has to reach the owner before
                // SetSpine, which takes the costume to load from Param.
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
        // Both cells are shared with the callback, which may run long after this line. The routine
        // sleeps until answered turns true.
        const auto answered = Cell<bool>();
        const auto confirmed = Cell<bool>();
        _abilityLevelupUI->OnResult = [answered, confirmed](bool yes) {
            // The choice is stored before answered is set, because the waiting routine reads it as
            // soon as answered is true.
            confirmed.Set(yes);
            answered.Set(true);
        };
        _abilityLevelupUI->Open(abilityId, level);
        co_await Until([answered] { return *answered; });
        _abilityLevelupUI->Close();
        if (*confirmed) {
            // The request names the level to reach, not the step: an ability at level 3 asks for
            // 4.
            co_await UserData::Current()->EnhanceAbility(charaId, abilityId, static_cast<uint8_t>(level + 1));
            if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
                common->UpdateUserData();
            }
            if (_owner && _owner->Param) {
                // The pack reloads first, so that Refresh shows the new level.
                _owner->Param->Reload();
                _owner->Refresh(*_owner->Param);
            }
        }
        if (_owner) {
            _owner->ClearContent();
        }
    }
    // Hides the window but does not end the waiting routine; ClimbHierarchy does that by stopping
    // NetworkThread after this call.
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
        const Ref<CommonInfoWindow> window = MainServices::InfoWnd();
        co_await window->OpenCharaStorys(param->Name(), param->CharacterId(), UIParamArgument(param));
        // After Close or Dispose the wait may still end here. The flag then keeps this old content
        // from clearing one that was opened since.
        if (_owner && _active) {
            _owner->ClearContent();
        }
    }
    void Close() override {
        _active = false;
        MainServices::InfoWnd()->Close();
        if (_owner) {
            _owner->ClearContent();
        }
    }
    void Dispose() override {
        _active = false;
        MainServices::InfoWnd()->Close(/*force=*/true);
    }

private:
    Ref<PCDetailWindow> _owner;
    bool _active = true;
};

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
        // Swipes are ignored while the window is busy. The step may lead past either end, as
        // SetPage wraps it.
        if (!Busy() && step != 0) {
            SetPage(_page + step);
        }
    });
}

void PCDetailWindow::WhenDisabled() {
    RemoveSpine();
    NetworkThread = {};
}

// Null when Param is empty or another kind of pack. The skill tree, equipment and ability level-up
// need the player's own record from this type and do nothing without it.
std::shared_ptr<StatusUICharaParamPack> PCDetailWindow::CharaPack() const {
    return std::dynamic_pointer_cast<StatusUICharaParamPack>(Param);
}

void PCDetailWindow::Init(std::shared_ptr<IStatusUICharacterParamPack> chara) {
    Param = std::move(chara);
    // An ID above 0 marks a character that the player owns; others are shown without the owner's
    // controls.
    const bool own = Param && Param->HaveID() > 0;
    _ownPC->SetSwitch(own);
    _equipBtn.SetEnable(own);
    _illustrationViewer->Init(Param ? Param->CharacterId() : 0);
    _bgController->Init();
    // Opening the illustration hides both anchors, so a new character has to bring them back along
    // with the cleared flags below.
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
    // Also decides whether the abilities panel, switched off above, appears on the first page.
    SetPage(0);
    ShowMarks();
    if (story) {
        OpenStoryList();
    }
}

// Compares against the player's current record, so it has to run again after either choice has
// changed.
void PCDetailWindow::ShowMarks() {
    const auto player = UserData::Current();
    _favoriteOn->Owner().SetActive(Param && player && player->FavoriteCharacterId == Param->CharacterId());
    _supporterOn->Owner().SetActive(Param && player && player->SupportCharacterId == Param->CharacterId());
}

// The detail plate takes Param while the other parts take the argument, so callers must pass
// *Param for all of them to show the same character.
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
    // Wraps at both ends: with three pages, 3 leads to 0 and -1 leads to 2. An id further out
    // lands on the same end page, so 5 also leads to 0.
    _page = id < 0 ? count - 1 : (id >= count ? 0 : id);
    _pager->Init(count);
    _pager->SetPage(_page);
    for (int index = 0; index < count; ++index) {
        _pages[index]->SetActive(index == _page);
    }
    // The abilities panel, hidden while the window opens, shows with the page that holds it.
    bool onPage = false;
    // Climbs from the panel towards the root until it meets the current page, so the panel may sit
    // at any depth below it.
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
                // A load that came too late, failed or outlived the window is still paired with an
                // unload, since RemoveSpine does not know of it.
                MasterDataManager::Instance().PCMaster().UnloadSpine(characterId, dressId);
                return;
            }
            // Remembers what was loaded, because Param may already hold another character or
            // costume when the figure is removed.
            self->_spineLoadedFor = {characterId, dressId};
            self->SpineObject = Instantiate(prefab, self->_spineAnchor);
            Node& figure = self->SpineObject->Owner();
            figure.SetLayer(self->Owner().Layer());
            ComponentEx::SetSortingLayer(figure, self->SpineSortingLayer, self->SpineSortingOrder);
            self->SpineObject->LoopMotion("Idle");
        });
}

void PCDetailWindow::RemoveSpine() {
    // Raised even when no figure is shown, so that a load still under way is dropped when it
    // arrives.
    ++_spineGeneration;
    if (!SpineObject) {
        return;
    }
    // The figure is destroyed before the asset it was made from is unloaded.
    ComponentEx::DestroyNode(std::exchange(SpineObject, nullptr));
    MasterDataManager::Instance().PCMaster().UnloadSpine(_spineLoadedFor.first, _spineLoadedFor.second);
}

void PCDetailWindow::Close() {
    NetworkThread.Stop();
    RemoveSpine();
    // Marks the window as closed: a further ClimbHierarchy finds nothing left to close and returns
    // false.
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
        // The member is emptied first, while the temporary keeps the content alive until its Close
        // has returned, even if that calls ClearContent.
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
    // Passes on the player's own record, not the view pack.
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::SkillTree,
                                                       ParamArguments::Of({{TamselDefine::Character, pack->UserInfo}}));
}

void PCDetailWindow::GoEquip() {
    const auto pack = CharaPack();
    if (Busy() || !pack) {
        return;
    }
    const auto equips = pack->GetEquips();
    // No list, an empty first place or an ID below 1 all count as nothing equipped, and lead to
    // the equipment screen instead of the detail window.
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
    // Changes made in the equipment window come back through OnEquipReload, which refreshes this
    // one.
    common->EquipWindow()->OnUpdate.Set(Bind(this, &PCDetailWindow::OnEquipReload));
}

void PCDetailWindow::OnEquipReload() {
    // This window may have been closed while the equipment window was still open.
    if (Param) {
        Param->Reload();
        Refresh(*Param);
    }
}

void PCDetailWindow::SelectFavorite() {
    const auto player = UserData::Current();
    // No request is sent for a character that is not owned or is the favourite already.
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
    // SelectFavorite has checked Param. After the wait it may be null, which ShowMarks allows for.
    const int characterId = Param->CharacterId();
    co_await UserData::Current()->SelectFavoriteCharacter(characterId, [](int) {});
    ShowMarks();
    // The home screen shows the favourite too, so its figure is changed when that screen exists.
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
    // Registered before it opens, so that the back button finds it from the start.
    SetCurrentContent(content);
    content->Open();
}

void PCDetailWindow::OpenStoryList() {
    if (Busy() || !Param) {
        return;
    }
    // This second hold keeps the content, whose routine is still running, alive when ClearContent
    // empties CurrentContent.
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
    // The index comes from the abilities panel; a place without an ability opens nothing.
    if (!ability) {
        return;
    }
    auto content = std::make_shared<AbilityLvUPContent>(_abilityLvUp, this);
    SetCurrentContent(content);
    NetworkThread = StartRoutine(content->ProcAbilityLevelUp(pack->CharacterId(), ability->AbilityId, ability->Level));
}

void PCDetailWindow::OpenOrCloseIllustrationViewer() {
    // Taps are dropped until the running routine clears the flag, so opening and closing cannot
    // overlap.
    if (isIllustrationViewerAnimation) {
        return;
    }
    StartRoutine(isOpenedIllustrationViewer ? CloseIllustrationViewer() : OpenIllustrationViewer());
}

Routine PCDetailWindow::OpenIllustrationViewer() {
    isOpenedIllustrationViewer = true;
    // Set before the first wait, so that a second tap during the delay is already refused.
    isIllustrationViewerAnimation = true;
    _viewAnchor->SetActive(false);
    _spineAnchor->SetActive(false);
    _bgController->ZoomIn();
    co_await Seconds(_illustrationViewerOpenDelay);
    _illustrationViewer->Open();
    // The wait holds its own reference to the viewer and also ends if the viewer is gone.
    const Ref<SpecialIllustration::Viewer> viewer = _illustrationViewer;
    co_await Until([viewer] { return !viewer || !viewer->IsAnimation(); });
    isIllustrationViewerAnimation = false;
}

Routine PCDetailWindow::CloseIllustrationViewer() {
    // Undoes the opening in reverse: viewer, delay, background, then the anchors. The opened flag
    // stays true until the end, so the state changes once everything is back.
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
