/*
 * Shows a profile and keeps a private copy of it in _response, from which later edits are sent.
 * Init fills the window and chooses between the controls for the player's own profile and the
 * follow button for another's. Name and comment edits share the Edit routine, while a new emblem
 * arrives through the events of an EmblemWindow. _busy is shared by the edit dialogs and the
 * follow request, so that one of them shuts out the others, the emblem list and OnCloseButton.
 * Init has to run before the buttons that need _response do anything.
 */
#include "outgame/home/profile/UserProfileWindow.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/profile/EmblemWindow.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/text/UIInputFieldCtrl.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {

namespace {

constexpr float Percent = 100;

} // namespace

DESCRIBE(UserProfileWindow) {
    FIELDS(_playerNameText, _playerIdText, _profileCommentText, _emblemIcon);
    // The pointers among these may be null: Init tests the slider and the character image itself
    // and passes the texts and the follow image through ComponentEx.
    OPTIONAL_FIELDS(_closeButton, _userRankText, _userExpPercentage, _followerNumText, _playerNameButton,
                    _characterBustupImage, _profileCommentButton, _emblemInfo, _emblemWindowPrefab, _emblemChangeButton,
                    _partyTotalHPText, _combatPowerText, _followButton, _followImage, _followText, _idCopyButton);
    type.States({"In"});
}

// These four listeners are set once and survive a switch-off. The close and follow buttons are
// different: WhenDisabled clears them, and Init has to run again to restore them.
void UserProfileWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _playerNameButton.SetListener(Bind(this, [this] { OnPlayerNameEditButton(false); }));
    _profileCommentButton.SetListener(Bind(this, [this] { OnProfileCommentEditButton(false); }));
    _emblemChangeButton.SetListener(Bind(this, &UserProfileWindow::OnEmblemChangeButton));
    _idCopyButton.SetListener(Bind(this, &UserProfileWindow::OnIDCopyButton));
}

void UserProfileWindow::WhenDisabled() {
    _closeButton.SetListener(nullptr);
    _followButton.SetListener(nullptr);
}

void UserProfileWindow::Init(const UserProfileResponse& response, bool isMyProfile) {
    ComponentEx::SetText(_userRankText, response.UserLevel);
    if (_userExpPercentage) {
        // The server sends 0 to 100 and the slider is given a fraction: 45 becomes 0.45. The cast
        // comes before the division, so the fraction is kept.
        _userExpPercentage->SetValue(static_cast<float>(response.UserExpPercentage) / Percent);
    }
    ComponentEx::SetText(_followerNumText, response.FollowerNum);
    _playerNameText->SetText(response.PlayerName);
    _playerIdText->SetText(response.Friendcode);
    if (_characterBustupImage) {
        _characterBustupImage->Load(response.SupportCharacterId, response.SupportCharacterDressId);
    }
    _profileCommentText->SetText(response.ProfileComment);
    ShowEmblem(response.PlayerEmblemId);
    _emblemInfo.SetEmblemNum(response.GoldEmblemNum, response.SilverEmblemNum, response.BronzeEmblemNum,
                             response.EventEmblemNum);
    ComponentEx::SetText(_partyTotalHPText, response.TotalHP);
    ComponentEx::SetText(_combatPowerText, response.CombatPower);

    _playerNameButton.SetActive(isMyProfile);
    _profileCommentButton.SetActive(isMyProfile);
    _emblemChangeButton.SetActive(isMyProfile);
    // The reverse of the three edit buttons above, so a profile can be either edited or followed,
    // not both.
    _followButton.SetActive(!isMyProfile);
    _followButton.SetListener(Bind(this, &UserProfileWindow::OnAddOrRemoveFollowButton));
    // The handler is taken out of OnClose before it runs, so a second tap cannot run it again, and
    // a handler that sets a new OnClose does not have it overwritten.
    _closeButton.SetListener(Bind(this, [this] { std::exchange(OnClose, {})(); }));
    ComponentEx::SetActive(_followImage, response.IsFollow);
    ComponentEx::SetActive(_followText, response.IsFollow);
    // A copy, so that later edits, emblem changes and follows do not alter the caller's record.
    _response = std::make_shared<UserProfileResponse>(response);
}

/// The icon and the name; the counts stay as they were.
void UserProfileWindow::ShowEmblem(int emblemId) {
    const ItemID emblem(ItemCategory::Emblem, emblemId);
    _emblemIcon->SetItemID(emblem);
    ItemIconDistributor::Apply();
    const auto row = (*MasterManager::Current().ItemsItem)[emblem];
    // An id without an item row, as when no emblem is chosen, shows the common text instead of a
    // name.
    _emblemInfo.SetEmblemName(row ? row->Name : GameMainManager::GetCommonTxt("NonSelectEmblem"));
}

// Keeps one routine at a time: the former is stopped before its handle is replaced.
void UserProfileWindow::StartThread(Routine routine) {
    _thread.Stop();
    _thread = StartRoutine(std::move(routine));
}

void UserProfileWindow::OnPlayerNameEditButton(bool ignoreWindow) {
    // The flag is set before the routine starts and cleared in Edit once the dialog has ended, so
    // taps in between are dropped.
    if (!std::exchange(_busy, true)) {
        StartThread(Edit(ignoreWindow, true));
    }
}

void UserProfileWindow::OnProfileCommentEditButton(bool ignoreWindow) {
    if (!std::exchange(_busy, true)) {
        StartThread(Edit(ignoreWindow, false));
    }
}

// Serves both texts: name true edits the name, on one line of up to NameLimit characters, and
// false the comment, on several lines of up to CommentLimit. With ignoreWindow the surrounding
// frame is not faded.
Routine UserProfileWindow::Edit(bool ignoreWindow, bool name) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto input = std::make_shared<InputFieldStatus>(
        InputFieldStatus{._textComponent = name ? _playerNameText : _profileCommentText,
                         ._textType = InputTextType::Anything,
                         ._lineType = name ? InputLines::SingleLine : InputLines::MultiLineSubmit,
                         ._strCount = name ? NameLimit : CommentLimit});
    // Looked up once and kept, so that the frame faded out before the dialog is the same one faded
    // in after it.
    const Ref<CommonInfoWindow> frame = Frame();
    if (!ignoreWindow && frame) {
        frame->Play("FadeOut");
    }
    const Cell<bool> accepted;
    co_await main->InputWindow(GameMainManager::GetCommonTxt(name ? "PlayerName" : "ProfileEdit"), {},
                               Format(GameMainManager::GetCommonTxt(name ? "InputPlayerName" : "InputProfileEdit"),
                                      name ? NameLimit : CommentLimit),
                               {}, nullptr, false, input, [accepted](bool yes) { accepted.Set(yes); });
    if (!ignoreWindow && frame) {
        frame->Play("FadeIn");
    }
    // Cleared before the answer is looked at, so that cancelling frees the buttons too.
    _busy = false;
    if (!*accepted || !_response) {
        co_return;
    }
    if (name) {
        _playerNameText->SetText(input->_inputString);
        _response->PlayerName = input->_inputString;
    } else {
        _profileCommentText->SetText(input->_inputString);
        _response->ProfileComment = input->_inputString;
    }
    // The request carries the name, the comment and the emblem together, so _response must be
    // current in all three: a stale field would be written back over a newer one. The texts on
    // screen have already changed by now, without waiting for the server.
    co_await main->UserData()->UpdateUserProfile(
        {_response->PlayerName, _response->ProfileComment, _response->PlayerEmblemId});
}

void UserProfileWindow::OnEmblemChangeButton() {
    // Checks _busy but does not set it; opening the list does not block the other buttons.
    if (_busy || !_response) {
        return;
    }
    const Ref<CommonInfoWindow> frame = GameMainManager::Instance()->InfoWnd();
    const Ref<EmblemWindow> list =
        frame->OpenCloneContents(GameMainManager::GetCommonTxt("EmblemList"), _emblemWindowPrefab);
    if (!list) {
        return;
    }
    list->Init(*_response);
    // Both handlers are added with this window as their owner, as they write to its _response.
    list->OnEmblemChange().Add(this, [this](int emblemId) {
        // The kept profile learns the emblem at once, so that a later edit does not send the old one.
        if (_response) {
            _response->PlayerEmblemId = emblemId;
        }
        ShowEmblem(emblemId);
        if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
            common->SetEmblem({ItemCategory::Emblem, emblemId});
        }
        // ShowEmblem has already called Apply, but before the home layer was given its emblem;
        // this call follows that change.
        ItemIconDistributor::Apply();
    });
    list->OnClose().Add(this, [this](const std::shared_ptr<UserProfileResponse>& response) {
        if (response) {
            // The list hands back its own profile on closing, and it replaces the one kept here.
            // It is copied so that the two windows do not share a record; a null one changes
            // nothing.
            _response = std::make_shared<UserProfileResponse>(*response);
        }
    });
}

void UserProfileWindow::OnAddOrRemoveFollowButton() {
    if (_busy || !_response) {
        return;
    }
    _busy = true;
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // Remembered as it was when the request was sent, so the answer is applied to that state and
    // not to whatever _response says later.
    const bool following = _response->IsFollow;
    const auto answered = Bind(this, [this, following](bool accepted) { OnFollowAnswer(following, accepted); });
    if (following) {
        main->NetworkManager()->RemoveFavoriteUser(_response->PlayerId, answered);
    } else {
        main->NetworkManager()->AddFavoriteUser(_response->PlayerId, answered);
    }
}

// Nothing is changed until the server accepts, so a refusal needs only a message and no undoing.
// The flag and the loading display are cleared first, for both outcomes.
void UserProfileWindow::OnFollowAnswer(bool wasFollowing, bool accepted) {
    _busy = false;
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(false);
    if (!accepted) {
        main->StartRoutine(main->ShowDialogOK(
            {}, {}, wasFollowing ? "フォロー解除に失敗しました" : "フォローに失敗しました", {}, nullptr, true));
        return;
    }
    // From 12 followers a follow shows 13 and an unfollow 11; an unfollow at 0 stays at 0 instead
    // of showing -1.
    _response->IsFollow = !wasFollowing;
    // The player is one of the followers now, or no longer; the count shown came before.
    _response->FollowerNum = std::max(0, _response->FollowerNum + (wasFollowing ? -1 : 1));
    ComponentEx::SetText(_followerNumText, _response->FollowerNum);
    ComponentEx::SetActive(_followImage, _response->IsFollow);
    ComponentEx::SetActive(_followText, _response->IsFollow);
    // Called last, when _response and the screen already show the new state.
    OnFollowClicked();
}

Ref<CommonInfoWindow> UserProfileWindow::Frame() const {
    return Owner().GetComponentInParent<CommonInfoWindow>();
}

// Refused during an edit dialog or a follow request. The frame is closed only if there is one and
// it is showing, but OnClose runs either way.
void UserProfileWindow::OnCloseButton() {
    if (_busy) {
        return;
    }
    const Ref<CommonInfoWindow> frame = Frame();
    if (frame && frame->Owner().ActiveInHierarchy()) {
        frame->Close();
    }
    OnClose();
}

void UserProfileWindow::OnIDCopyButton() {
    // Copies the text on screen, which Init set to the friend code.
    Input::SetClipboard(_playerIdText->GetText());
    // Nothing on the screen changes, so the player is told that the code is ready to paste.
    GameMainManager::Instance()->ShowMessage(GameMainManager::GetCommonTxt("IdCopied"));
}

} // namespace Tamsel::Home
