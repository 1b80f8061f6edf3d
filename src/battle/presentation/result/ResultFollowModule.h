#pragma once

#include "battle/presentation/result/ResultController.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Toggle;
} // namespace Engine

namespace Tamsel {
class IProfileWindow;
class UICharaIcon;
struct SupportUserDto;
struct SupportUserResponse;
struct UserProfileResponse;
struct UserQuestEndResponse;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

ENUM(ResultFollowButton, int32_t, None, Follow, Close, NextCheck);

class IResultFollowWindow {
public:
    virtual ~IResultFollowWindow() = default;
    virtual void OpenProfile(const UserQuestEndResponse& response, const UserProfileResponse& profile) = 0;
};

/// The profile of the support member's player, with its follow button, and a box that stops these offers.
class ResultFollowWindow final : public AnimatorCtrl, public IResultFollowWindow {
    DESCRIBED(ResultFollowWindow, AnimatorCtrl);

public:
    void OpenProfile(const UserQuestEndResponse& response, const UserProfileResponse& profile) override;
    void OpenProfile(const std::shared_ptr<const SupportUserDto>& user, const UserProfileResponse& profile);
    void PlayAnimation(const std::string& name);

    /// The names of the animations that have ended.
    Event<const std::string&>& OnAnimation() { return _animationSubject; }
    Event<ResultFollowButton>& OnButton() { return _buttonSubject; }

    /// Ticks or unticks the box, as the player does.
    void PressNext();

private:
    Ref<IProfileWindow> _profileWindow;
    Ref<Text> _lastLoginTime;
    UIButtonCtrl _nextButton;
    Ref<Image> _nextCheck;
    Event<const std::string&> _animationSubject;
    Event<ResultFollowButton> _buttonSubject;
};

/// Offers to follow the support member's player, unless the player follows them already or has asked for no more
/// offers.
class ResultFollowModule final : public ResultModule {
    DESCRIBED(ResultFollowModule, ResultModule);

public:
    bool Valid() const override { return IsFollow; }
    void Ready(const std::shared_ptr<const IResultDto>& data) override;
    void Skip() override {}
    void Dispose() override {}
    Routine Open() override;
    void Close() override {}

    static bool IsDispFollow(const std::shared_ptr<const IResultDto>& data);

    std::shared_ptr<const IResultDto> Dto;
    bool IsFollow = false;

private:
    void OnButton(ResultFollowButton button);

    Ref<ResultFollowWindow> _followWnd;
    Subscription _buttons;
    bool _closed = false;
    bool _next = false;
};

/// One listed player with their support character.
class FavoriteBoxCtrl final : public Component {
    DESCRIBED(FavoriteBoxCtrl, Component);

public:
    void Ready(const SupportUserResponse& user);
    Ref<UICharaIcon> CreateCharaIcon(int charaId, int dressId, Rarity rarity, int level);
    void SetUserName(const std::string& name);
    void SetUserRank(int rank);
    void SetCombatPower(int power);
    void SetLastLogin(const std::string& lastLogin);
    void SetFollowedNum(int num);
    void SetFollowFlg(bool on);
    bool Toggle() const;

private:
    Ref<UICharaIcon> _charaIconPrefab;
    Ref<Node> _characterIconAnchor;
    Ref<Text> _userName;
    Ref<Text> _userRank;
    Ref<Text> _combatPower;
    Ref<Text> _lastLogin;
    Ref<Text> _followedNum;
    Ref<Image> _followIcon;
    Ref<Engine::Toggle> _toggle;
};

} // namespace Tamsel::Battle::Presentation
