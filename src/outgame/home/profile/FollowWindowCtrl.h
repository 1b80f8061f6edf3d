#pragma once

#include "api/records/UserListRecords.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/paging/UITabsCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UIArrowPager;
class UIPager;
struct FavoriteResponses;
} // namespace Tamsel

namespace Tamsel::Home {

/// One player of the follow list: rank, name, support character and when they were last seen.
class FollowerBoxCtrl : public AnimatorCtrl {
    DESCRIBED(FollowerBoxCtrl, AnimatorCtrl);

public:
    void SetActive(const UserListResponse& user);
    void Init(const UserListResponse* user);
    const std::optional<UserListResponse>& User() const { return _saveResponse; }

    Event<>& OnCharacterProfile() { return _characterProfileSubject; }
    Event<>& OnUserProfile() { return _userProfileSubject; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    UIButtonCtrl _charaButton;
    UIButtonCtrl _tapArea;
    Ref<Node> _characterIconAnchor;
    Ref<Text> _userLevel;
    Ref<Text> _userName;
    Ref<Text> _combatPower;
    Ref<Text> _lastLoginTime;
    Ref<Text> _followedNum;
    std::optional<UserListResponse> _saveResponse;
    Ref<Node> _icon;
    Event<> _characterProfileSubject;
    Event<> _userProfileSubject;
};

/// The players whom the player follows and, on a second tab, those the server offers as supporters; and a search by
/// friend code. It destroys itself when it is switched off.
class FollowWindowCtrl : public AnimatorCtrl {
    DESCRIBED(FollowWindowCtrl, AnimatorCtrl);

public:
    static constexpr int FollowTab = 0;
    static constexpr int SupportTab = 1;
    static constexpr int SearchLimit = 9;
    /// Said when the detail of a followed player's character comes back without the character.
    static constexpr char NoUserMessage[] = "ユーザーが見つかりませんでした";

    void MakeFollowWindow(const std::shared_ptr<FavoriteResponses>& page);
    void MakeSupportWindow(const std::shared_ptr<FavoriteResponses>& page);
    void InitWindow(int pageNum, int pageMax);
    void SetPage();
    void GetFollowUsers();
    void GetSupportUsers();
    void SearchUser();
    void GetUserProfile(std::string friendCode);
    void OpenUserProfile(const std::string& friendCode);
    void OpenSupportCharacterProfile(int userId, int characterId);
    void Close();

    /// The rank's allowance of follows.
    static int FollowLimit(int rank);

    bool Lock() const { return _lock; }
    void SetLock(bool lock) { _lock = lock; }
    bool Busy() const { return _busy; }
    int PageNum() const { return _pageNum; }
    int PageMax() const { return _pageMax; }

    Action<> OnClose;
    /// Destroys the rows of the page shown; each row adds itself. It is cleared once it has run.
    Event<> OnUserListReset;
    Action<const std::string&> OnClicked;
    Action<const std::string&, bool> OnSearchClicked;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    bool OnBackButton();
    void OnArrow(bool right);
    void LoadTab();
    void ResetUserList();
    void MakeRows(const FavoriteResponses& page, const Ref<Node>& anchor);
    Routine Search();

    Ref<FollowerBoxCtrl> _playerBoxPrefab;
    Ref<Node> _followWindowTransform;
    Ref<Node> _followerUIAnchor;
    Ref<Node> _supportWindowTransform;
    Ref<Node> _supportUIAnchor;
    Ref<Text> _followNumText;
    UIButtonCtrl _searchButton;
    UIButtonCtrl _closeButton;
    UIButtonCtrl _tapArea;
    UITabsCtrl _tabCtrl;
    Ref<UIPager> _pager;
    Ref<UIArrowPager> _arrowPager;
    int _pageNum = 0;
    int _pageMax = 0;
    bool _lock = false;
    bool _busy = false;
};

} // namespace Tamsel::Home
