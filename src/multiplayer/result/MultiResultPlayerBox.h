#pragma once

#include "battle/presentation/result/ResultController.h"
#include "masterdata/dto/MultiDtos.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class UICharaIcon;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Multi::Result {

/// What fills a player's box, step by step.
class IMultiResultPlayerBox {
public:
    virtual ~IMultiResultPlayerBox() = default;
    virtual void SetUserInfo(const std::string& name, int level, bool own) = 0;
    virtual void SetCharacterIcon(const MultiCharacterDto* chara) = 0;
    virtual void SetContribution(int rank, int points) = 0;
    virtual void SetTotalDamage(int64_t damage) = 0;
    virtual void SetPartyIcon(const std::vector<MultiCharacterDto>& party) = 0;
    virtual void SetEmblem(int emblemId) = 0;
};

/// What fills the participants.
class IMultiRusultRanking {
public:
    virtual ~IMultiRusultRanking() = default;
    virtual void SetOwnBox(const MultiMemberDto* member) = 0;
    virtual void SetOtherBoxes(const std::vector<MultiMemberDto>& members) = 0;
};

/// One player of a co-operative battle: name and level, character, contribution rank and points, total damage, party
/// and emblem, with a button to the profile.
class MultiResultPlayerBox : public Component, public IMultiResultPlayerBox {
    DESCRIBED(MultiResultPlayerBox, Component);

public:
    /// Taps of the profile button.
    Event<>& OnProfileButton() { return _profileSubject; }

    /// The box has been filled.
    Event<>& OnFinished() { return _subject; }

    void SetMultiResultPlayerBox(const MultiMemberDto& member);
    void SetUserInfo(const std::string& name, int level, bool own) override;
    void SetCharacterIcon(const MultiCharacterDto* chara) override;
    void SetContribution(int rank, int points) override;
    void SetTotalDamage(int64_t damage) override;
    void SetPartyIcon(const std::vector<MultiCharacterDto>& party) override;
    void SetEmblem(int emblemId) override;

    /// The player's own box leads to no profile.
    void HideProfileButton() { _profileButton.SetActive(false); }

private:
    Ref<Text> _userName;
    Ref<Text> _userRank;
    Ref<Node> _playerIcon;
    Ref<UICharaIcon> _charaIcon;
    Ref<Node> _contributionRankImage;
    Ref<Text> _contributionRankText;
    Ref<Text> _contributionPoint;
    Ref<Text> _totalDamage;
    std::vector<Ref<UICharaIcon>> _partyIcon;
    Ref<UIItemIcon> _emblemIcon;
    float _emblemIconScale = 0.7f;
    UIButtonCtrl _profileButton;
    Event<> _profileSubject;
    Event<> _subject;
};

/// The participants: the player's own box on top, and one box per member below, each with its profile button.
class MultiResultRanking : public Component, public IMultiRusultRanking {
    DESCRIBED(MultiResultRanking, Component);

public:
    /// A member's friend code.
    Event<std::string>& OnTapUserProfile() { return _profileSubject; }

    /// The list has been closed.
    Event<>& OnFinished() { return _subject; }

    void SetMultiResultRanking(const MultiMemberDto* own, const std::vector<MultiMemberDto>& members);
    void SetOwnBox(const MultiMemberDto* member) override;
    void SetOtherBoxes(const std::vector<MultiMemberDto>& members) override;

protected:
    void WhenDisabled() override { _subject(); }

private:
    Ref<MultiResultPlayerBox> _playerBoxPrefab;
    Ref<Node> _ownBoxTransform;
    Ref<Node> _otherBoxTransform;
    Ref<MultiResultPlayerBox> _ownBox;
    std::vector<Ref<MultiResultPlayerBox>> _otherBoxes;
    Event<std::string> _profileSubject;
    Event<> _subject;
};

/// A result page's part that shows the player's own box and plays an entry by the player's contribution rank.
class MultiResultUserInfoModule : public Battle::Presentation::ResultModule {
    DESCRIBED(MultiResultUserInfoModule, Battle::Presentation::ResultModule);

public:
    struct RankingInAnimation {
        int _border = 0;
        std::string _animationName;

        RECORD(RankingInAnimation, _border, _animationName);
    };

    bool Valid() const override { return true; }
    void Ready(const std::shared_ptr<const Battle::Presentation::IResultDto>& data) override;
    void Skip() override {}
    void Dispose() override {}
    Routine Open() override;
    void Close() override;

    /// The first entry whose border is not above the rank; the last when none is.
    std::string GetAnimationName() const;

private:
    Ref<MultiResultPlayerBox> _multiResultPlayerBox;
    Ref<AnimatorCtrl> _animator;
    std::vector<RankingInAnimation> _animeInfos;
    std::optional<MultiMemberDto> User;
};

} // namespace Tamsel::Multi::Result
