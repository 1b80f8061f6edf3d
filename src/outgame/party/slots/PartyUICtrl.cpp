/*
 * Shows one party page at a time and turns touches on its slots into a click, a long tap, a page
 * swipe or a member swap. SetUp prepares the view, Begin draws the selected party and opens input,
 * and Dispose closes both again. View events pass through UIPartCtrl to OnTapEventListener, which
 * keeps the press in StartPos, Click, Tapped and FinalLocate until OnUp or EachFrame settles what
 * it was. A swap runs as the NetWorkThread routine with input closed, and ClearTap puts the whole
 * press state back to idle.
 */
#include "outgame/party/slots/PartyUICtrl.h"

#include "app/main/GameMainManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "outgame/characters/detail/CharacterDetailScene.h"
#include "outgame/characters/status/StatusParamList.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "outgame/party/slots/PartySlotUI.h"
#include "sound/SeManager.h"
#include "ui/buttons/UIButtonObjEx.h"
#include "ui/icons/characters/UICharaIconManager.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel::Party {

namespace {

std::shared_ptr<UserData> User() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    return main ? main->UserData() : nullptr;
}

} // namespace

DESCRIBE(PartyUICtrl) {
    FIELDS(_uiParts, _icomManager, _arrowR, _arrowL);
    OPTIONAL_FIELDS(_canPartyCtrl, _longTapDetail, _canChangeParty, _enableswipe, _pointer, _machinaBtn);
}

// The binding to the view

void PartyUICtrl::UIPartCtrl::Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list) {
    _ui->Init(std::move(iconFactory), list);
    // The lambda captures a binding that lives inside the controller, so the copied Ref is tested
    // before any member is touched. Holder must be set before Init: with an empty one, every event
    // would be dropped. WhenCreated sets it, and SetUp calls Init.
    _ui->OnEventCallBack = [this, holder = Holder](DraggableItemEvent event, CharacterPack pack, int slot) {
        if (holder && OnEventCallBack) {
            OnEventCallBack(event, std::move(pack), slot);
        }
    };
    _ui->OnMakeCtrlEvent = [this, owner = Holder](Ref<FormationUIIconCtrl> holder) {
        if (owner && OnMakeCtrlEvent) {
            OnMakeCtrlEvent(std::move(holder));
        }
    };
    // -1 means that no page is drawn, so the next valid page counts as a change even without
    // force.
    Page = -1;
}

void PartyUICtrl::UIPartCtrl::SetUp() {
    _ui->SetUp();
    Page = -1;
}

void PartyUICtrl::UIPartCtrl::SetPage(int page, bool fade, bool force) {
    // MovePage may ask for a page below the first or past the last, so the number is adjusted
    // first and Page holds what was really requested of the view.
    page = PCListUIPartBase::PageWithin(page, _ui->PageLength(), _pageLoop);
    if (force || page != Page) {
        _ui->SetPage(page, fade);
        Page = page;
    }
}

void PartyUICtrl::UIPartCtrl::Clear() {
    _ui->Clear();
    Page = -1;
}

bool PartyUICtrl::UIPartCtrl::Busy() const {
    return _ui->IsPlaying();
}

Ref<UICharaIconCtrl> PartyUICtrl::UIPartCtrl::Find(int charaId) const {
    return _ui->Find(charaId);
}

Ref<FormationUIIconCtrl> PartyUICtrl::UIPartCtrl::FindFromInex(int slot) const {
    return _ui->FindFromIndex(slot);
}

Ref<UIPartyTotalCombat> PartyUICtrl::UIPartCtrl::FindCombat() const {
    return _ui->FindCombat();
}

void PartyUICtrl::UIPartCtrl::SetGroupMachina(std::shared_ptr<const UserGroupMachina> machina) const {
    _ui->UpdateMachina(std::move(machina));
}

void PartyUICtrl::UIPartCtrl::SetDisplay(bool shown) const {
    _ui->Owner().SetActive(shown);
}

// The controller

void PartyUICtrl::WhenCreated() {
    _uiParts.Holder = Ref<Component>(this);
    _uiParts.OnMakeCtrlEvent = Bind(this, [this](Ref<FormationUIIconCtrl> holder) {
        if (OnMakeCtrlEvent) {
            OnMakeCtrlEvent(std::move(holder));
        }
    });
    if (_machinaBtn) {
        _machinaBtn->SetListener(Bind(this, [this] {
            if (OnMachinaClick) {
                OnMachinaClick();
            }
        }));
    }
    _arrowL.SetListener(Bind(this, [this] { MovePage(-1); }));
    _arrowR.SetListener(Bind(this, [this] { MovePage(+1); }));
    _playing = false;
}

void PartyUICtrl::WhenEnabled() {
    // Only a controller between Begin and Dispose redraws here; before Begin, enabling the node
    // shows nothing.
    if (_playing) {
        _uiParts.SetPage(DispPartyIndex(), true, true);
    }
}

void PartyUICtrl::SetUp() {
    StatusParamList<StatusUICharaParamPack>* list = PCListCtrl();
    if (list) {
        StatusParamListMaker::MakePCList(*list);
    }
    _uiParts.Init(_icomManager, list);
    EnableListener(false);
    // The drag pointer gets its icon once; the test keeps a second SetUp without Dispose from
    // adding another.
    if (_pointer && !_pointer->IsExistIcon()) {
        _icomManager->MakeCharaIconOnly(Ref<UICharaIconCtrl>(_pointer.Get()));
    }
    _uiParts.SetUp();
}

void PartyUICtrl::Begin() {
    _uiParts.SetPage(DispPartyIndex(), true, true);
    EnableListener(true);
    _playing = true;
}

void PartyUICtrl::ResetUI() {
    // The page number is unchanged after a swap, so without force SetPage would skip the redraw.
    _uiParts.SetPage(DispPartyIndex(), false, true);
}

void PartyUICtrl::Dispose() {
    // The swap routine must stop first: resumed later, it would draw a page and open input again
    // on a cleared view.
    NetWorkThread.Stop();
    ClearTap();
    EnableListener(false);
    _uiParts.Clear();
    if (_pointer && _pointer->IsExistIcon()) {
        _icomManager->DeleteIcon(_pointer->Dispose());
    }
    _playing = false;
}

void PartyUICtrl::EnableListener(bool enable) {
    _inputEnable = enable;
    // Emptying the callback stops events at UIPartCtrl; OnTapEventListener tests _inputEnable as
    // well.
    _uiParts.OnEventCallBack =
        enable ? Action<DraggableItemEvent, CharacterPack, int>(Bind(this, &PartyUICtrl::OnTapEventListener)) : nullptr;
}

int PartyUICtrl::DispPartyIndex() const {
    const std::shared_ptr<UserData> user = User();
    return user ? user->SelectedParty() : 0;
}

void PartyUICtrl::SetDispPartyIndex(int index) const {
    if (const std::shared_ptr<UserData> user = User()) {
        user->SetSelectedParty(index);
    }
}

StatusParamList<StatusUICharaParamPack>* PartyUICtrl::PCListCtrl() const {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    return common ? &common->PCListCtrl() : nullptr;
}

void PartyUICtrl::SetGroupMachina(std::shared_ptr<const UserGroupMachina> machina) const {
    _uiParts.SetGroupMachina(std::move(machina));
}

void PartyUICtrl::MovePage(int step) {
    _uiParts.SetPage(_uiParts.Page + step, true, false);
    // Saved after SetPage, because only then does Page hold the adjusted number rather than the
    // raw sum.
    SetDispPartyIndex(_uiParts.Page);
    if (const auto sounds = SeManager::Instance()) {
        sounds->PlayCommon(SoundAssets::SE::SE162);
    }
}

void PartyUICtrl::ReleaseTapInfo() {
    // While a swap is running input is closed, and the press is left for SwapParty to clear.
    if (_inputEnable) {
        ClearTap();
    }
}

void PartyUICtrl::SetDrag(bool drag) {
    Draging = drag;
    if (_pointer) {
        _pointer->Owner().SetActive(drag);
        if (drag) {
            _pointer->WakeUp(0);
        }
    }
}

// Touches

void PartyUICtrl::OnTapEventListener(DraggableItemEvent event, CharacterPack pack, int slot) {
    if (!_inputEnable) {
        return;
    }
    switch (event) {
    case DraggableItemEvent::Down:
        // Must come before the assignments below, which it would otherwise wipe.
        ClearTap();
        StartPos = Input::PointerPosition();
        // A press on an empty slot can become neither a click, a drag nor a long tap, but StartPos
        // is set, so it can still be a swipe.
        Click = pack != nullptr;
        _tapTime = pack ? LongTapSeconds : 0;
        _swipeTime = SwipeGuardSeconds;
        FinalLocate.Set(slot);
        Tapped = pack;
        break;
    case DraggableItemEvent::Exit:
        if (StartPos) {
            // Leaving the pressed slot turns the press into a drag. The lines after it cancel the
            // click and the long tap, and the target stays -1 until another slot is entered.
            if (!Draging && Click) {
                if (pack && _pointer) {
                    _pointer->SetCharacter(pack);
                }
                SetDrag(true);
            }
            Tapped = nullptr;
            Click = false;
            FinalLocate.Set(-1);
            _tapTime = 0;
        }
        break;
    case DraggableItemEvent::Enter:
        if (StartPos) {
            FinalLocate.Set(slot);
        }
        break;
    case DraggableItemEvent::Disable:
        break;
    case DraggableItemEvent::Up:
        // StartPos is empty when a long tap has already used up the press, so lifting the finger
        // then does not click too.
        if (StartPos) {
            OnUp(pack, slot);
        } else {
            ClearTap();
        }
        break;
    }
}

void PartyUICtrl::OnUp(const CharacterPack& pack, int slot) {
    // The slot that comes with Up is the source and the last slot entered is the target. Pressed
    // on 0, moved onto 2 and released after 0.3 s, with Up reporting 0, this calls StartSwap(0,
    // 2). Within the first 0.2 s the same move is judged as a swipe instead.
    if (Draging && slot >= 0 && _canPartyCtrl && _swipeTime <= 0 && slot != FinalLocate.ID) {
        StartSwap(slot, FinalLocate.ID);
        // ClearTap is left to the end of SwapParty, so the pointer stays visible while the swap is
        // under way.
        return;
    }
    // A drag dropped back on its own slot after the guard time skips this block and is just
    // cleared. A swipe wins over a click, so one release never does both.
    if (!(Draging && slot >= 0 && _canPartyCtrl && _swipeTime <= 0)) {
        if (!CheckSwipe() && slot >= 0 && pack && Click && OnCharacterClick) {
            OnCharacterClick(pack, slot);
        }
    }
    ClearTap();
}

bool PartyUICtrl::CheckSwipe() {
    if (!_canChangeParty || !_enableswipe || !StartPos) {
        return false;
    }
    // Positive when the finger moved left: from x 400 to 350 gives 50, over the limit of 30, and
    // turns to the next party. From 400 to 425 gives -25 and turns nothing; exactly 30 is not
    // enough either.
    const float dx = StartPos->x - Input::PointerPosition().x;
    if (std::abs(dx) <= PageChangeDistance) {
        return false;
    }
    MovePage(dx > 0 ? +1 : -1);
    return true;
}

void PartyUICtrl::ClearTap() {
    SetDrag(false);
    StartPos.reset();
    Click = false;
    FinalLocate.Set(-1);
    _tapTime = 0;
    _swipeTime = 0;
    Tapped = nullptr;
}

void PartyUICtrl::EachFrame() {
    if (_tapTime > 0) {
        _tapTime -= Time::Delta();
        if (_tapTime <= 0 && _longTapDetail && Tapped) {
            // The id is read first because ClearTap drops Tapped.
            const int characterId = Tapped->CharacterId();
            ClearTap();
            CharacterDetail::CharacterDetailScene::Jump(characterId);
        }
    }
    if (_swipeTime > 0) {
        _swipeTime -= Time::Delta();
    }
}

// Swapping

void PartyUICtrl::StartSwap(int source, int target) {
    NetWorkThread.Stop();
    NetWorkThread = StartRoutine(SwapParty(source, target));
}

Routine PartyUICtrl::SwapParty(int source, int target) {
    // Closed until the routine ends, so no new press can start a second swap during the wait.
    EnableListener(false);
    const std::shared_ptr<UserData> user = User();
    const std::shared_ptr<UserParty> party = user ? user->PartyList()[user->SelectedParty()] : nullptr;
    if (party && party->CheckSwap(source, target)) {
        // The source slot is given the member who stands in the target slot. Drawing waits for
        // this call, so the page is not redrawn before it has finished.
        co_await user->ChangePartyMember(user->SelectedParty(), source, (*party)[target]);
        ResetUI();
    }
    ClearTap();
    EnableListener(true);
    NetWorkThread = nullptr;
}

} // namespace Tamsel::Party
