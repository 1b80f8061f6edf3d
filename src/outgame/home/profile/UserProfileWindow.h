#pragma once

#include "battle/presentation/result/IProfileWindow.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/details/UIEmblemInformation.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Tamsel {
class CommonInfoWindow;
struct UserProfileResponse;
class UICharaBustupImage;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Home {

class EmblemWindow;

/// One player's profile as the server tells it. The player's own can be renamed, greeted anew and given another
/// emblem; another player's can be followed or unfollowed.
class UserProfileWindow : public AnimatorCtrl, public IProfileWindow {
    DESCRIBED(UserProfileWindow, AnimatorCtrl);

public:
    static constexpr int NameLimit = 8;
    static constexpr int CommentLimit = 50;

    void Init(const UserProfileResponse& response, bool isMyProfile) override;

    void OnPlayerNameEditButton(bool ignoreWindow);
    void OnProfileCommentEditButton(bool ignoreWindow);
    void OnEmblemChangeButton();
    void OnAddOrRemoveFollowButton();
    void OnCloseButton();
    void OnIDCopyButton();

    void StartThread(Routine routine);

    /// The information window that holds it, if any: the one that fades while an edit dialog is up.
    Ref<CommonInfoWindow> Frame() const;

    bool Busy() const { return _busy; }
    void SetBusy(bool busy) { _busy = busy; }
    const std::shared_ptr<UserProfileResponse>& Response() const { return _response; }

    /// After the server has accepted a follow or an unfollow.
    Action<> OnFollowClicked;
    /// When the player closes it.
    Action<> OnClose;
    void SetOnFollowClicked(Action<> followed) override { OnFollowClicked = std::move(followed); }
    void SetOnClose(Action<> closed) override { OnClose = std::move(closed); }

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    Routine Edit(bool ignoreWindow, bool name);
    void ShowEmblem(int emblemId);
    void OnFollowAnswer(bool wasFollowing, bool accepted);

    Ref<Text> _userRankText;
    Ref<Slider> _userExpPercentage;
    Ref<Text> _followerNumText;
    Ref<Text> _playerNameText;
    UIButtonCtrl _playerNameButton;
    Ref<Text> _playerIdText;
    Ref<UICharaBustupImage> _characterBustupImage;
    Ref<Text> _profileCommentText;
    UIButtonCtrl _profileCommentButton;
    Ref<UIItemIcon> _emblemIcon;
    UIEmblemInformation _emblemInfo;
    Ref<EmblemWindow> _emblemWindowPrefab;
    UIButtonCtrl _emblemChangeButton;
    Ref<Text> _partyTotalHPText;
    Ref<Text> _combatPowerText;
    UIButtonCtrl _closeButton;
    UIButtonCtrl _followButton;
    Ref<Image> _followImage;
    Ref<Text> _followText;
    UIButtonCtrl _idCopyButton;
    std::shared_ptr<UserProfileResponse> _response;
    bool _busy = false;
    RoutineHandle _thread;
};

} // namespace Tamsel::Home
