/*
 * Lists the players one follows and, on a second tab, those offered as supporters, a page at a
 * time. A tab change or an arrow goes through LoadTab to a request; the answer reaches
 * MakeFollowWindow or MakeSupportWindow, where InitWindow drops the old rows before MakeRows
 * builds the new ones. Both tabs share the page index, the page count and the OnUserListReset
 * event that holds the clean-up of the rows. Opening a profile and searching are handed to the
 * OnClicked and OnSearchClicked callbacks, while a supporter's character is fetched and opened
 * here.
 */
#include "outgame/home/profile/FollowWindowCtrl.h"

#include "api/client/INetworkManager.h"
#include "api/records/FollowRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/home/UserMasterItem.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/paging/UIArrowPager.h"
#include "ui/paging/UIPager.h"
#include "ui/text/UIInputFieldCtrl.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserStatus.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {

DESCRIBE(FollowerBoxCtrl) {
    FIELDS(_tapArea, _characterIconAnchor, _userLevel, _userName);
    OPTIONAL_FIELDS(_charaButton, _combatPower, _lastLoginTime, _followedNum);
    type.States({"In"});
}

// The player is saved before the row is switched on, because WhenEnabled fills the row from that
// saved copy. Init may therefore run twice for one call, so it has to stay repeatable.
void FollowerBoxCtrl::SetActive(const UserListResponse& user) {
    _saveResponse = user;
    Init(&user);
    Owner().SetActive(true);
}

// A null user leaves the row as it is.
void FollowerBoxCtrl::Init(const UserListResponse* user) {
    if (!user) {
        return;
    }
    // The former icon is discarded first; without this each refill would leave one more icon under
    // the same anchor.
    ComponentEx::Discard(std::exchange(_icon, nullptr));
    // Without the home layer the row gets no icon, but its texts and buttons are still set.
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        const Ref<UICharaIcon> icon = common->MakeCommonUICharaIcon(_characterIconAnchor);
        icon->SetSimple(user->SupportCharacterId, user->SupportCharacterDressId, user->SupportCharacterRarity, false);
        _icon = icon->Owner();
    }
    ComponentEx::SetText(_userLevel, user->UserLevel);
    ComponentEx::SetText(_userName, user->Name);
    ComponentEx::SetText(_combatPower, user->SupportCharacterCombatPower);
    ComponentEx::SetText(_lastLoginTime, user->LastLogin);
    ComponentEx::SetText(_followedNum, user->FollowedNum);
    // Set on each fill rather than once at creation, because WhenDisabled removes both listeners.
    _tapArea.SetListener(Bind(this, [this] { _userProfileSubject(); }));
    _charaButton.SetListener(Bind(this, [this] { _characterProfileSubject(); }));
}

void FollowerBoxCtrl::WhenEnabled() {
    if (_saveResponse) {
        Init(&*_saveResponse);
    }
}

void FollowerBoxCtrl::WhenDisabled() {
    _tapArea.SetListener(nullptr);
    _charaButton.SetListener(nullptr);
}

DESCRIBE(FollowWindowCtrl) {
    FIELDS(_playerBoxPrefab, _followWindowTransform, _followerUIAnchor, _supportWindowTransform, _supportUIAnchor,
           _followNumText, _searchButton, _closeButton, _tabCtrl, _arrowPager);
    // _pager may be absent and SetPage tests for it; _arrowPager is used without a test and so
    // belongs to the required fields.
    OPTIONAL_FIELDS(_tapArea, _pager);
    type.States({"In", "Out"});
}

// Adds up AddNum over the rows whose FavoriteValue the rank has reached; the rows are increments,
// not totals. With rows (1, 20), (10, 5) and (30, 5), rank 12 gives 20 + 5 = 25. The order of the
// rows does not matter, and a rank below all of them gives 0.
int FollowWindowCtrl::FollowLimit(int rank) {
    int limit = 0;
    for (const auto& row : MasterManager::Current().UserRankItems->FavoriteUserMaster) {
        limit += row->FavoriteValue <= rank ? row->AddNum : 0;
    }
    return limit;
}

void FollowWindowCtrl::WhenEnabled() {
    _tabCtrl.Init();
    _tabCtrl.OnChangeTab = Bind(this, [this](int) {
        // The index is shared by the tabs, so it goes back to the first page; otherwise page 4 of
        // one list would be asked of the other.
        _pageNum = 0;
        LoadTab();
    });
    _arrowPager->OnArrowClick = Bind(this, &FollowWindowCtrl::OnArrow);
    _searchButton.SetListener(Bind(this, &FollowWindowCtrl::SearchUser));
    _closeButton.SetListener(Bind(this, &FollowWindowCtrl::Close));
    _tapArea.SetListener(Bind(this, &FollowWindowCtrl::Close));
    OverlapWindowCtrl::AddOverlapWindow(this, &FollowWindowCtrl::OnBackButton);
}

void FollowWindowCtrl::WhenDisabled() {
    ResetUserList();
    Close();
    Destroy(Owner());
}

// The handlers are moved out and the event is cleared before they run, so the event is already
// empty while rows are being discarded, and a second call finds nothing left to destroy.
void FollowWindowCtrl::ResetUserList() {
    const Event<> reset = std::move(OnUserListReset);
    OnUserListReset.Clear();
    reset();
}

bool FollowWindowCtrl::OnBackButton() {
    Close();
    return true;
}

void FollowWindowCtrl::LoadTab() {
    // Any tab other than FollowTab loads the supporters.
    _tabCtrl.NowId() == FollowTab ? GetFollowUsers() : GetSupportUsers();
}

void FollowWindowCtrl::GetFollowUsers() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The server counts pages from 1 and _pageNum from 0, hence the + 1 here and the - 1 in
    // InitWindow.
    main->NetworkManager()->GetFollowUser(_pageNum + 1, Bind(this, [this](std::shared_ptr<FavoriteResponses> page) {
                                              GameMainManager::Instance()->SetNowLoading(false);
                                              MakeFollowWindow(page);
                                          }));
}

void FollowWindowCtrl::GetSupportUsers() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    main->NetworkManager()->GetSupportUser(_pageNum + 1, Bind(this, [this](std::shared_ptr<FavoriteResponses> page) {
                                               GameMainManager::Instance()->SetNowLoading(false);
                                               MakeSupportWindow(page);
                                           }));
}

// Takes the page numbers as the server gives them: page 3 of 5 becomes _pageNum 2 and _pageMax 5.
// It must run before MakeRows, since the reset at its end would otherwise destroy the new rows. As
// the event is common to both tabs, this also clears the rows of the tab that was left.
void FollowWindowCtrl::InitWindow(int pageNum, int pageMax) {
    _pageNum = pageNum - 1;
    _pageMax = pageMax;
    SetPage();
    ResetUserList();
}

void FollowWindowCtrl::SetPage() {
    if (_pager) {
        _pager->Init(_pageMax);
        _pager->SetPage(_pageNum);
    }
    _arrowPager->SetPage(_pageNum, _pageMax);
}

void FollowWindowCtrl::MakeFollowWindow(const std::shared_ptr<FavoriteResponses>& page) {
    // Without an answer the rows stay as they were.
    if (!page) {
        return;
    }
    InitWindow(page->PageNum, page->PageMax);
    _followWindowTransform->SetActive(true);
    _supportWindowTransform->SetActive(false);
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (page->UserNum == 0) {
        // Started on the main manager and not awaited, so the count is still updated below while
        // the dialog is up.
        main->StartRoutine(
            main->ShowDialogOK({}, {}, GameMainManager::GetCommonTxt("NotExistFollower"), {}, nullptr, true));
    }
    // Follows in use against the allowance for the player's own level, such as 12 and 25.
    _followNumText->SetText(Format(GameMainManager::GetCommonTxt("Fraction"), page->UserNum,
                                   FollowLimit(UserStatus::Current()->UserLevel)));
    MakeRows(*page, _followerUIAnchor);
}

void FollowWindowCtrl::MakeSupportWindow(const std::shared_ptr<FavoriteResponses>& page) {
    if (!page) {
        return;
    }
    InitWindow(page->PageNum, page->PageMax);
    _followWindowTransform->SetActive(false);
    _supportWindowTransform->SetActive(true);
    MakeRows(*page, _supportUIAnchor);
}

void FollowWindowCtrl::MakeRows(const FavoriteResponses& page, const Ref<Node>& anchor) {
    // The handlers below copy the code and the ids, because user refers into the page, which may
    // be gone by the time the row is tapped.
    for (const UserListResponse& user : page.Users) {
        const Ref<FollowerBoxCtrl> row = Instantiate(_playerBoxPrefab, anchor);
        row->SetActive(user);
        row->OnUserProfile().Add(this, [this, code = user.Friendcode] { OpenUserProfile(code); });
        row->OnCharacterProfile().Add(this, [this, id = user.UserId, chara = user.SupportCharacterId] {
            OpenSupportCharacterProfile(id, chara);
        });
        // Each row registers its own removal, so the next InitWindow or the closing of the window
        // takes it away.
        OnUserListReset.Add([node = Ref<Node>(row->Owner())] { ComponentEx::Discard(node); });
    }
}

// Moves within 0 to _pageMax - 1 and asks for nothing at either end. With 5 pages, right from
// index 3 gives 4, as 3 + 1 < 5; right from 4 returns, as 5 < 5 fails. The pagers are redrawn
// before the answer comes, and InitWindow then sets them again from the server's numbers.
void FollowWindowCtrl::OnArrow(bool right) {
    if (!right && _pageNum >= 1) {
        --_pageNum;
    } else if (right && _pageNum + 1 < _pageMax) {
        ++_pageNum;
    } else {
        return;
    }
    SetPage();
    LoadTab();
}

void FollowWindowCtrl::SearchUser() {
    // Tests and sets the flag in one step, so a second tap cannot open a second dialog. Close also
    // does nothing while it is set.
    if (!std::exchange(_busy, true)) {
        StartRoutine(Search());
    }
}

Routine FollowWindowCtrl::Search() {
    // Shared with the dialog, which leaves the typed text in _inputString to be read after the
    // wait.
    const auto input = std::make_shared<InputFieldStatus>(InputFieldStatus{
        ._textType = InputTextType::Number, ._lineType = InputLines::SingleLine, ._strCount = SearchLimit});
    const Cell<bool> accepted;
    co_await GameMainManager::Instance()->InputWindow(GameMainManager::GetCommonTxt("SearchPlayer"), {},
                                                      GameMainManager::GetCommonTxt("InputPlayerId"), {}, nullptr,
                                                      false, input, [accepted](bool yes) { accepted.Set(yes); });
    if (!*accepted) {
        // A refused dialog frees the window here; an accepted one does so in GetUserProfile.
        _busy = false;
        co_return;
    }
    GetUserProfile(input->_inputString);
}

/// One's own code is sent empty, and so finds nobody.
void FollowWindowCtrl::GetUserProfile(std::string friendCode) {
    GameMainManager::Instance()->SetNowLoading(true);
    if (friendCode == UserStatus::Current()->Friendcode) {
        friendCode.clear();
    }
    // Cleared before the callback runs, so that a handler that closes this window is not turned
    // away by Close.
    _busy = false;
    OnSearchClicked(friendCode, false);
}

void FollowWindowCtrl::OpenUserProfile(const std::string& friendCode) {
    // The lock is set from outside through SetLock; taps on a row's profile are dropped while it
    // holds.
    if (!_lock) {
        OnClicked(friendCode);
    }
}

void FollowWindowCtrl::OpenSupportCharacterProfile(int userId, int characterId) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    main->NetworkManager()->GetCharacterDetail<SupportUserCharacterResponse>(
        userId, characterId, [](std::shared_ptr<SupportUserCharacterResponse> detail) {
            // This callback is not bound to the window, so it runs even if the window has gone. It
            // therefore captures nothing and looks the manager up again.
            const Ref<GameMainManager> main = GameMainManager::Instance();
            if (!main) {
                return;
            }
            // Lowered before the answer is checked, so that the error path does not leave the
            // loading display up.
            main->SetNowLoading(false);
            // An answer without the character (the player has left, or set another) has no detail to show: say so
            // here, as the supporter picker does, rather than open a screen that can only close again.
            if (!detail || !detail->Character) {
                main->ShowError(NoUserMessage);
                return;
            }
            GameSceneManager::Instance()->MoveNextOverlapScene(
                SceneID::CharacterDetail, ParamArguments::Of({{TamselDefine::SupportCharacter, detail}}));
        });
}

// Refused while a search dialog is up. It does not switch the window off itself: that is left to
// OnClose.
void FollowWindowCtrl::Close() {
    if (_busy) {
        return;
    }
    OnClose();
    OverlapWindowCtrl::RemoveOverlapWindow(this);
}

} // namespace Tamsel::Home
