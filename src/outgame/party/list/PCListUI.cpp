/*
 * Shows the owned characters page by page in a grid of reused cells and turns raw pointer events
 * into taps, page swipes and long presses. Touches go from a cell or the tap area through the grid
 * and UIPartCtrl to the controller's OnTapEventListener; page requests go the other way, through
 * UIPartCtrl::SetPage to the grid. Both sides work on one character list owned by the common
 * layer. SetUp loads the sort setting, orders that list and prepares the cells; Begin must follow,
 * as it draws the first page and opens the input.
 */
#include "outgame/party/list/PCListUI.h"

#include "app/main/GameMainManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/characters/detail/CharacterDetailScene.h"
#include "outgame/characters/status/StatusParamList.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "outgame/party/sort/CharaSorting.h"
#include "sound/SeManager.h"
#include "ui/icons/characters/UICharaIconManager.h"
#include "ui/paging/UIPager.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Party {

DESCRIBE(PCListUI) {
    FIELDS(_iconPrefab, _iconFolder, _tapArea);
    OPTIONAL_FIELDS(_inSpan, _equipHas, _pager, _w, _h, _sortButton, _sortUi, _sortCloseButton);
}

DESCRIBE(PCListUICtrl) {
    FIELDS(_uiParts, _icomManager);
    OPTIONAL_FIELDS(_longTapDetail, _dispInParty, PartyMarks, _comment, _sortUiCtrl, _liftOrderSwitch, _sortType,
                    PageChangeDistance);
}

// The grid

void PCListUI::WhenCreated() {
    TrCtrl.init(Ref<Component>(_tapArea.Get()));
    // Events of the area itself carry no pack and index -1, so a swipe that starts between cells
    // is still followed.
    const auto report = [this](PointerEventType type, DraggableItemEvent event) {
        TrCtrl.Add(type, Bind(this, [this, event] { OntapEvent(event, nullptr, -1); }));
    };
    report(PointerEventType::PointerDown, DraggableItemEvent::Down);
    report(PointerEventType::PointerUp, DraggableItemEvent::Up);
    report(PointerEventType::PointerEnter, DraggableItemEvent::Enter);
    report(PointerEventType::PointerExit, DraggableItemEvent::Exit);
    TrCtrl.SetEnable(true);
    _sortButton.SetListener(Bind(this, [this] {
        if (_sortUi) {
            _sortUi->Open();
        }
    }));
    _sortCloseButton.SetListener(Bind(this, [this] {
        if (_sortUi) {
            _sortUi->Close();
        }
    }));
}

void PCListUI::OntapEvent(DraggableItemEvent event, CharacterPack pack, int index) const {
    if (!Lock && OnEventCallBack) {
        OnEventCallBack(event, std::move(pack), index);
    }
}

// Read the list through this method, not through _pcList: the raw pointer cannot show that the
// common layer is gone, while the holder reference can.
StatusParamList<StatusUICharaParamPack>* PCListUI::PCListCtrl() const {
    return _pcListHolder ? _pcList : nullptr;
}

int PCListUI::PageLength() const {
    const StatusParamList<StatusUICharaParamPack>* list = PCListCtrl();
    return list ? list->GetPageNum(DispLimit()) : 0;
}

void PCListUI::Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list) {
    IconFactory = std::move(iconFactory);
    // The list lives in the common layer, which a move may unload before this grid.
    _pcList = list;
    _pcListHolder = Ref<Component>(Home::HomeCommon::Instance().Get());
}

void PCListUI::Clear() {
    // Stops the fade while the cells still exist, since both the routine and StopFade walk Icons.
    StopFade();
    for (const Ref<FormationUIIconCtrl>& cell : Icons) {
        if (cell && IconFactory) {
            IconFactory->DeleteIcon(Ref<UICharaIconCtrl>(cell.Get()));
        }
    }
    Icons.clear();
}

void PCListUI::SetUp() {
    SetUpIcons();
}

// Blanks the cells at hand and makes only those still lacking: a 5 by 3 grid makes 15 the first
// time and none on the next SetUp, unless Clear came between.
void PCListUI::SetUpIcons() {
    for (const Ref<FormationUIIconCtrl>& cell : Icons) {
        cell->SetCharacter(nullptr);
        cell->Owner().SetActive(false);
        cell->SetVisible(false);
    }
    while (std::ssize(Icons) < DispLimit()) {
        const Ref<FormationUIIconCtrl> cell =
            IconFactory->MakeCharaIcon(_iconFolder, Ref<UICharaIconCtrl>(_iconPrefab.Get())).As<FormationUIIconCtrl>();
        if (!cell) {
            throw std::runtime_error("the character list needs a cell for each place of its page");
        }
        cell->Owner().SetActive(false);
        cell->SetVisible(false);
        cell->OnEventCallBack.Add(this, [this](Ref<FormationUIIconCtrl> touched, DraggableItemEvent event) {
            // The character is read at the moment of the touch, because a cell changes its
            // character with each page. The index passed on is not a position: 0 means a pack is
            // present, -1 that there is none.
            const CharacterPack pack = touched ? touched->Character() : nullptr;
            OntapEvent(event, pack, pack ? 0 : -1);
        });
        Icons.push_back(cell);
    }
}

void PCListUI::SetIcon(int index, CharacterPack pack) {
    if (index < 0 || index >= std::ssize(Icons)) {
        return;
    }
    const Ref<FormationUIIconCtrl>& cell = Icons[index];
    cell->Owner().SetActive(pack != nullptr);
    cell->SetCharacter(pack);
}

void PCListUI::SetPage(int page, bool fade) {
    // A list that is hidden, as under a screen's other page while the sort is changed, cannot play its entrance, and
    // icons left waiting for it would stay unseen: it shows them at once.
    fade = fade && Owner().ActiveInHierarchy();
    const StatusParamList<StatusUICharaParamPack>* list = PCListCtrl();
    const int pages = PageLength();
    if (_pager) {
        _pager->Init(pages);
    }
    // Every cell is emptied first, as a page may fill only some. With 32 characters and 15 places,
    // page 2 fills two cells and the other 13 must not keep those of page 1.
    for (int index = 0; index < std::ssize(Icons); ++index) {
        SetIcon(index, nullptr);
    }
    if (list) {
        int index = 0;
        list->GetPageItems(page, DispLimit(), [&](std::shared_ptr<StatusUICharaParamPack> pack) {
            SetIcon(index, pack);
            // A cell that will fade starts unseen and is revealed by ProcFadeIn; without a fade
            // nothing else would show it.
            Icons[index]->SetVisible(!fade);
            ++index;
        });
        _equipHas.Set(list->Total(), 0);
    }
    if (_pager) {
        _pager->SetPage(page);
    }
    // Called after the cells are filled, so that a listener can find a character's cell on the new
    // page.
    if (OnPageChangeCallBack) {
        OnPageChangeCallBack();
    }
    if (fade) {
        // A page turned during an entrance ends that entrance first, so one routine at most drives
        // the cells.
        StopFade();
        FadeThread = StartRoutine(ProcFadeIn());
    }
}

// Reveals the page column by column: with 5 by 3 cells, first 0, 5 and 10, then 1, 6 and 11. At
// the default span of 0.1 seconds the fifth column starts after about 0.4 seconds. The counter is
// shared by all fading cells, and the routine waits until it is below 1.
Routine PCListUI::ProcFadeIn() {
    const auto counter = std::make_shared<int>(0);
    for (int x = 0; x < _w; ++x) {
        for (int y = 0; y < _h; ++y) {
            const int index = x + y * _w;
            if (index >= std::ssize(Icons) || !Icons[index]->Character()) {
                continue;
            }
            Icons[index]->FadeIn(counter);
        }
        co_await Seconds(_inSpan);
    }
    co_await Until([counter] { return *counter < 1; });
    // Cleared before StopFade, which would otherwise stop the very routine that is calling it.
    FadeThread = nullptr;
    StopFade();
}

void PCListUI::StopFade() {
    FadeThread.Stop();
    for (const Ref<FormationUIIconCtrl>& cell : Icons) {
        if (cell) {
            cell->ForgetFadeIn();
        }
    }
}

Ref<UICharaIconCtrl> PCListUI::Find(int charaId) const {
    for (const Ref<FormationUIIconCtrl>& cell : Icons) {
        // Emptied cells are switched off and skipped, so a match is a character on the page now
        // shown.
        if (cell && cell->Owner().ActiveSelf() && cell->Character() && cell->Character()->CharacterId() == charaId) {
            return Ref<UICharaIconCtrl>(cell.Get());
        }
    }
    return nullptr;
}

void PCListUI::UpdateIcon(int64_t haveId) {
    for (const Ref<FormationUIIconCtrl>& cell : Icons) {
        // Compares the id of the owned record, not the character id that Find uses.
        if (cell && cell->Character() && cell->Character()->HaveID() == haveId) {
            cell->Reupdate();
            return;
        }
    }
}

// The binding

void PCListUICtrl::UIPartCtrl::Init(Ref<UICharaIconManager> iconFactory,
                                    StatusParamList<StatusUICharaParamPack>* list) {
    _ui->Init(std::move(iconFactory), list);
    // The lambda points into the controller, so it carries the holder and tests it before it
    // touches any member.
    _ui->OnEventCallBack = [this, holder = Holder](DraggableItemEvent event, CharacterPack pack, int) {
        if (holder && OnEventCallBack) {
            OnEventCallBack(event, std::move(pack));
        }
    };
    _ui->OnPageChangeCallBack = [this, holder = Holder] {
        if (holder && OnPageChange) {
            OnPageChange();
        }
    };
    // -1 means that no page is drawn, so the next SetPage goes through even for page 0 without
    // force.
    Page = -1;
}

void PCListUICtrl::UIPartCtrl::SetUp() {
    _ui->SetUp();
    Page = -1;
}

void PCListUICtrl::UIPartCtrl::SetPage(int page, bool fade, bool force) {
    page = PCListUIPartBase::PageWithin(page, _ui->PageLength(), _pageLoop);
    if (force || page != Page) {
        // Page takes the new number only after the grid returns. A listener of the page change,
        // which runs inside this call, still reads the old one.
        _ui->SetPage(page, fade);
        Page = page;
    }
}

void PCListUICtrl::UIPartCtrl::Clear() {
    _ui->Clear();
    Page = -1;
}

Ref<UICharaIconCtrl> PCListUICtrl::UIPartCtrl::Find(int charaId) const {
    return _ui->Find(charaId);
}

bool PCListUICtrl::UIPartCtrl::Busy() const {
    return _ui->IsPlaying();
}

void PCListUICtrl::UIPartCtrl::Display(bool shown) const {
    _ui->Owner().SetActive(shown);
}

// The controller

void PCListUICtrl::WhenCreated() {
    // Must be set before UIPartCtrl::Init, which copies Holder into its callbacks.
    _uiParts.Holder = Ref<Component>(this);
    _uiParts.OnPageChange = Bind(this, [this] {
        if (OnPageChange) {
            OnPageChange();
        }
    });
    if (PartyMarks._prefab) {
        for (Ref<Node>& mark : PartyMarks._marks) {
            // The marks are made once and then moved between cells and their folder, never made
            // anew for a page.
            mark = Instantiate(PartyMarks._prefab, PartyMarks._folder);
            mark->SetActive(false);
        }
    }
}

StatusParamList<StatusUICharaParamPack>* PCListUICtrl::PCListCtrl() const {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    return common ? &common->PCListCtrl() : nullptr;
}

void PCListUICtrl::SetComment(const std::string& comment) {
    if (_comment) {
        _comment->SetText(comment);
    }
}

// The order matters: the setting is loaded before Adjust reads it, the list is filled before it is
// sorted, and the grid gets its icon factory before it makes cells. Input stays closed until
// Begin.
void PCListUICtrl::SetUp() {
    ReturnMarks();
    _sortSetting = Status::SortSettingManager::Load(_sortType);
    Status::ConnectSortControls(
        this, _sortUiCtrl, _liftOrderSwitch, _sortSetting,
        [this](SortOrder order, Status::LiftOrder lift, int pickups) { ReloadList(order, lift, pickups); });
    if (StatusParamList<StatusUICharaParamPack>* list = PCListCtrl()) {
        StatusParamListMaker::MakePCList(*list);
    }
    Adjust();
    _uiParts.Init(_icomManager, PCListCtrl());
    EnableInput(false);
    _uiParts.SetUp();
}

void PCListUICtrl::Adjust() {
    StatusParamList<StatusUICharaParamPack>* list = PCListCtrl();
    if (!list) {
        return;
    }
    auto sorter = std::make_shared<CharaSorter>();
    sorter->SetOrder(_sortSetting.SortOrder);
    sorter->SetAscending(_sortSetting.IsAscending());
    auto picker = std::make_shared<CharaPicker>();
    picker->SetOrder(static_cast<PickUpOrder>(_sortSetting.PickupOrder));
    list->Adjust(std::move(sorter), std::move(picker));
}

void PCListUICtrl::Begin() {
    // Forced, so that the first page is drawn again even if it is the one already shown.
    _uiParts.SetPage(0, true, true);
    EnableInput(true);
    // Comes after SetPage, because the marks are placed on cells found by character id.
    ResetPartyMark();
}

void PCListUICtrl::Dispose() {
    NetWorkThread.Stop();
    // Takes the marks off the cells before Clear deletes those cells.
    ReturnMarks();
    ClearTap();
    EnableInput(false);
    _uiParts.Clear();
}

// Does nothing if all three values are unchanged. Otherwise it stores the setting, sorts again and
// returns to the first page.
void PCListUICtrl::ReloadList(SortOrder sortOrder, Status::LiftOrder liftOrder, int pickupOrder) {
    if (sortOrder == _sortSetting.SortOrder && liftOrder == _sortSetting.LiftOrder &&
        pickupOrder == _sortSetting.PickupOrder) {
        return;
    }
    _sortSetting.SortOrder = sortOrder;
    _sortSetting.LiftOrder = liftOrder;
    _sortSetting.PickupOrder = pickupOrder;
    Status::SortSettingManager::Save(_sortType, _sortSetting);
    Adjust();
    _uiParts.Init(_icomManager, PCListCtrl());
    EnableInput(false);
    _uiParts.SetUp();
    Begin();
}

void PCListUICtrl::EnableInput(bool enable) {
    _inputEnable = enable;
    // Closing the input removes the callback itself, so UIPartCtrl stops passing events on.
    _uiParts.OnEventCallBack =
        enable ? Action<DraggableItemEvent, CharacterPack>(Bind(this, &PCListUICtrl::OnTapEventListener)) : nullptr;
}

void PCListUICtrl::StartNetWorkThread(Routine routine) {
    NetWorkThread.Stop();
    // One routine at a time: the one started before is stopped first.
    NetWorkThread = StartRoutine(std::move(routine));
}

void PCListUICtrl::ReleaseTapInfo() {
    if (_inputEnable) {
        ClearTap();
    }
}

void PCListUICtrl::ClearTap() {
    Click = false;
    Tapped = nullptr;
    StartPos.reset();
    _tapTime = 0;
}

// A press on a cell arms both a click and the long press; a press on the bare area arms neither
// but can still become a swipe. StartPos marks a press in progress, and without it Up and Exit do
// nothing.
void PCListUICtrl::OnTapEventListener(DraggableItemEvent event, CharacterPack pack) {
    if (!_inputEnable) {
        return;
    }
    switch (event) {
    case DraggableItemEvent::Down:
        ClearTap();
        StartPos = Input::PointerPosition();
        Click = pack != nullptr;
        _tapTime = pack ? LongTapSeconds : 0;
        Tapped = pack;
        break;
    // With a start at x 100, a release on the same cell at 95 is a click, while one at 60 turns
    // the page and gives no click. If the long press time has run out with _longTapDetail off, a
    // release on the cell does neither.
    case DraggableItemEvent::Up:
        if (StartPos) {
            // A release after the finger left the cell it pressed is the area's, whichever cell reports it.
            if ((!pack || !Tapped || _tapTime > 0) && !CheckSwipe() && Click && pack && OnCharacterClick) {
                OnCharacterClick(pack);
            }
            ClearTap();
        }
        break;
    case DraggableItemEvent::Exit:
        // The press stays, so that a swipe that leaves the cell still turns the page.
        if (StartPos) {
            Click = false;
            _tapTime = 0;
            Tapped = nullptr;
        }
        break;
    // Coming back into a cell does not restore the click that Exit took away; that takes a new
    // Down.
    case DraggableItemEvent::Enter:
    case DraggableItemEvent::Disable:
        break;
    }
}

// Counts down from LongTapSeconds only while a cell is held; at 0 or below the press is over or
// was never armed.
void PCListUICtrl::EachFrame() {
    if (_tapTime <= 0) {
        return;
    }
    _tapTime -= Time::Delta();
    if (_tapTime <= 0 && _longTapDetail) {
        // Read before ClearTap, which empties Tapped. Clearing also drops StartPos, so the later
        // release is ignored.
        const int characterId = Tapped ? Tapped->CharacterId() : 0;
        ClearTap();
        if (characterId > 0) {
            CharacterDetail::CharacterDetailScene::Jump(characterId);
        }
    }
}

bool PCListUICtrl::CheckSwipe() {
    if (!StartPos) {
        return false;
    }
    // Positive when the finger moved left, which leads to the next page. From 400 to 350 gives 50,
    // more than the default 30, so Page + 1 is asked for; exactly 30 is not yet a swipe.
    const float dx = StartPos->x - Input::PointerPosition().x;
    if (std::abs(dx) <= PageChangeDistance) {
        return false;
    }
    _uiParts.SetPage(_uiParts.Page + (dx > 0 ? 1 : -1), true, false);
    ResetPartyMark();
    if (const auto sounds = SeManager::Instance()) {
        sounds->PlayCommon(SoundAssets::SE::SE162);
    }
    // The distance alone decides the result, so a swipe suppresses the click even if the page
    // stays the same.
    return true;
}

void PCListUICtrl::ReturnMarks() {
    for (const Ref<Node>& mark : PartyMarks._marks) {
        if (mark) {
            mark->SetParent(PartyMarks._folder);
            mark->SetActive(false);
        }
    }
}

void PCListUICtrl::ResetPartyMark() {
    ReturnMarks();
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const std::shared_ptr<UserData> user = main ? main->UserData() : nullptr;
    if (!_dispInParty || !user || !PartyMarks._prefab) {
        return;
    }
    const std::shared_ptr<UserParty> party = user->PartyList()[user->SelectedParty()];
    for (int slot = 0; party && slot < std::ssize(PartyMarks._marks); ++slot) {
        // A member who is not on this page has no cell, and the mark stays hidden in its folder.
        const Ref<UICharaIconCtrl> cell = Find((*party)[slot]);
        const Ref<Node>& mark = PartyMarks._marks[slot];
        if (!cell || !mark || !cell->OrganaizedAnchor()) {
            continue;
        }
        mark->SetActive(true);
        mark->SetParent(cell->OrganaizedAnchor());
        // Position and scale are set again under the new parent, so the mark sits on each anchor
        // as the prefab does on its own.
        mark->SetLocalPosition(PartyMarks._prefab->LocalPosition());
        mark->SetLocalScale(PartyMarks._prefab->LocalScale());
    }
}

} // namespace Tamsel::Party
