/*
 * Offers to follow the player behind a support character once a battle is over, and fills a list
 * entry that describes such a player. ResultFollowModule decides in Ready whether there is an
 * offer; Open then fetches the profile, hands it to the window and waits until that is closed. The
 * window does not act on its buttons itself but raises events, which the module handles while the
 * offer is open. FavoriteBoxCtrl stands apart from this and only copies a response into its texts
 * and icons.
 */
#include "battle/presentation/result/ResultFollowModule.h"

#include "api/client/INetworkManager.h"
#include "api/records/FollowRecords.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "battle/presentation/result/IProfileWindow.h"
#include "battle/presentation/result/ResultData.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "userdata/UserKeptChoices.h"
#include "userdata/operations/Answers.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(ResultFollowWindow) {
    OPTIONAL_FIELDS(_profileWindow, _lastLoginTime, _nextButton, _nextCheck);
}

DESCRIBE(ResultFollowModule) {
    FIELDS(_followWnd);
}

DESCRIBE(FavoriteBoxCtrl) {
    OPTIONAL_FIELDS(_charaIconPrefab, _characterIconAnchor, _userName, _userRank, _combatPower, _lastLogin,
                    _followedNum, _followIcon, _toggle);
}

void ResultFollowWindow::OpenProfile(const UserQuestEndResponse& response, const UserProfileResponse& profile) {
    OpenProfile(response.SupportUser, profile);
}

// Each part is optional and is passed over when it is not set, and a null user only leaves the
// login time as it was. The In animation starts in every case.
void ResultFollowWindow::OpenProfile(const std::shared_ptr<const SupportUserDto>& user,
                                     const UserProfileResponse& profile) {
    if (_profileWindow) {
        _profileWindow->Init(profile, false);
    }
    if (_lastLoginTime && user) {
        _lastLoginTime->SetText(user->LastLogin);
    }
    // Wired only when there is both a button and a mark to switch.
    if (_nextButton.Transform() && _nextCheck) {
        _nextButton.SetListener([this] { PressNext(); });
    }
    if (_profileWindow) {
        _profileWindow->SetOnFollowClicked([this] { _buttonSubject(ResultFollowButton::Follow); });
        _profileWindow->SetOnClose([this] { _buttonSubject(ResultFollowButton::Close); });
    }
    PlayAnimation("In");
}

void ResultFollowWindow::PressNext() {
    if (_nextCheck) {
        _nextCheck->Owner().SetActive(!_nextCheck->Owner().ActiveSelf());
    }
    // The event carries no state: the module keeps its own flag and flips it each time this
    // arrives.
    _buttonSubject(ResultFollowButton::NextCheck);
}

void ResultFollowWindow::PlayAnimation(const std::string& name) {
    Play(name, 0.0f);
    // The name is captured by value because the callback runs after this call has returned.
    OnAnimationEnd().Add([this, name] { _animationSubject(name); });
}

bool ResultFollowModule::IsDispFollow(const std::shared_ptr<const IResultDto>& data) {
    return data && OffersFollow(data->SupportDto());
}

void ResultFollowModule::Ready(const std::shared_ptr<const IResultDto>& data) {
    // Valid() reads IsFollow, so it has to be set before the window is shown or hidden by it
    // below.
    IsFollow = IsDispFollow(data);
    Dto = data;
    _followWnd->Owner().SetActive(Valid());
}

Routine ResultFollowModule::Open() {
    if (!Valid()) {
        co_return;
    }
    const auto support = Dto->SupportDto();
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // The callback captures both by value, so a late answer does not touch the locals of a routine
    // that has already ended.
    const Flag answered;
    const Cell<std::shared_ptr<UserProfileResponse>> profile;
    main->NetworkManager()->GetUserProfile(support->FriendCode,
                                           [answered, profile](std::shared_ptr<UserProfileResponse> got) {
                                               profile.Set(std::move(got));
                                               answered.Set();
                                           });
    // A failure is the network layer's to show; the offer is then left out.
    co_await Until([answered, this] { return static_cast<bool>(answered) || !Owner().ActiveInHierarchy(); });
    // Null when the answer brought no profile, and also when the module was hidden before any
    // answer came. Either way the window is not opened.
    const std::shared_ptr<UserProfileResponse> got = *profile;
    if (!got) {
        co_return;
    }
    const auto kept = UserKeptChoices::Current();
    _next = kept && kept->TempData().DispResultFollowWindow;
    _followWnd->OpenProfile(support, *got);
    co_await While([this] { return _followWnd->IsPlaying(); });
    // A previous offer leaves this true, which would end the wait below at once.
    _closed = false;
    // The module listens only after the In animation is over, so a press on Close cannot start Out
    // in the middle of it.
    _buttons = _followWnd->OnButton().Add(Bind(this, &ResultFollowModule::OnButton));
    co_await Until([this] { return _closed || !Owner().ActiveInHierarchy(); });
    // Lets go of the window's events, also when the wait ended because the module was hidden.
    _buttons = {};
}

void ResultFollowModule::OnButton(ResultFollowButton button) {
    switch (button) {
    case ResultFollowButton::Close:
        _followWnd->Play("Out", 0.0f);
        // Open is released only when Out has ended; setting the flag at the press would let the
        // result move on with the window still visible.
        _followWnd->OnAnimationEnd().Add([this] {
            _closed = true;
            _followWnd->Owner().SetActive(false);
        });
        break;
    case ResultFollowButton::NextCheck:
        // Flipped and stored on every press: starting from false, one press keeps true and a
        // second one false again. Without kept choices only the local flag changes.
        _next = !_next;
        if (const auto kept = UserKeptChoices::Current()) {
            kept->TempData().DispResultFollowWindow = _next;
        }
        break;
    default:
        break;
    }
}

void FavoriteBoxCtrl::Ready(const SupportUserResponse& user) {
    CreateCharaIcon(user.SupportCharacterId, user.SupportCharacterDressId, user.SupportCharacterRarity,
                    user.SupportCharacterLevel);
    SetUserName(user.Name);
    SetUserRank(user.UserLevel);
    SetCombatPower(user.SupportCharacterCombatPower);
    SetLastLogin(user.LastLogin);
    SetFollowedNum(user.FollowedNum);
    SetFollowFlg(user.IsFollow);
}

// Returns null without a prefab. A character id missing from the master table still yields an
// icon, but one whose sprite has not been set.
Ref<UICharaIcon> FavoriteBoxCtrl::CreateCharaIcon(int charaId, int dressId, Rarity rarity, int level) {
    if (!_charaIconPrefab) {
        return nullptr;
    }
    const Ref<UICharaIcon> icon = Instantiate(_charaIconPrefab, _characterIconAnchor);
    const auto pcs = MasterManager::Current().PCItem;
    if (pcs && FirstRow(pcs->PlayerCharacterMaster, &PlayerCharacterMaster::Id, charaId)) {
        // The dress id is narrowed to eight bits, so only values from 0 to 255 come through
        // unchanged.
        icon->SetSprite(charaId, static_cast<uint8_t>(dressId), rarity, level, true);
    }
    return icon;
}

void FavoriteBoxCtrl::SetUserName(const std::string& name) {
    ComponentEx::SetText(_userName, name);
}

void FavoriteBoxCtrl::SetUserRank(int rank) {
    ComponentEx::SetText(_userRank, rank);
}

void FavoriteBoxCtrl::SetCombatPower(int power) {
    ComponentEx::SetText(_combatPower, power);
}

void FavoriteBoxCtrl::SetLastLogin(const std::string& lastLogin) {
    ComponentEx::SetText(_lastLogin, lastLogin);
}

void FavoriteBoxCtrl::SetFollowedNum(int num) {
    ComponentEx::SetText(_followedNum, num);
}

void FavoriteBoxCtrl::SetFollowFlg(bool on) {
    if (_followIcon) {
        _followIcon->Owner().SetActive(on);
    }
}

// Without a toggle the entry counts as not ticked.
bool FavoriteBoxCtrl::Toggle() const {
    return _toggle && _toggle->IsOn();
}

} // namespace Tamsel::Battle::Presentation
