/*
 * Shows the members of a co-operative result: one box per member, a ranking with the player's box
 * apart from the others, and the player's own page with an animation chosen by rank. The ranking
 * makes its boxes from one prefab and replaces them at each call. The page's module must be given
 * its data by Ready before Open, because the stored member decides which animation plays. Profile
 * taps rise from a box to the ranking, which adds the member's friend code.
 */
#include "multiplayer/result/MultiResultPlayerBox.h"

#include "battle/presentation/result/ResultData.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/UserStatus.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Multi::Result {

DESCRIBE(MultiResultPlayerBox) {
    FIELDS(_userName, _charaIcon, _contributionPoint, _totalDamage);
    OPTIONAL_FIELDS(_userRank, _playerIcon, _contributionRankImage, _contributionRankText, _partyIcon, _emblemIcon,
                    _emblemIconScale, _profileButton);
}

DESCRIBE(MultiResultRanking) {
    FIELDS(_playerBoxPrefab, _ownBoxTransform, _otherBoxTransform);
}

DESCRIBE(MultiResultUserInfoModule) {
    FIELDS(_multiResultPlayerBox, _animator, _animeInfos);
}

namespace {

// Gives 0 while there is no current player.
int OwnUserId() {
    const std::shared_ptr<UserStatus> player = UserStatus::Current();
    return player ? player->UserId : 0;
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

void MultiResultPlayerBox::SetMultiResultPlayerBox(const MultiMemberDto& member) {
    SetUserInfo(member.Name, member.Level, member.UserId == OwnUserId());
    SetCharacterIcon(member.Chara.get());
    SetContribution(member.Rank, member.Contribution);
    SetTotalDamage(member.TotalDamage);
    SetPartyIcon(member.Party);
    SetEmblem(member.EmblemId);
    _profileButton.SetListener(Bind(this, [this] { _profileSubject(); }));
    // Raised last, when all parts of the box are filled, so a listener finds the finished box.
    _subject();
}

void MultiResultPlayerBox::SetUserInfo(const std::string& name, int level, bool own) {
    SetText(_userName, name);
    SetText(_userRank, std::to_string(level));
    if (_playerIcon) {
        _playerIcon->SetActive(own);
    }
}

void MultiResultPlayerBox::SetCharacterIcon(const MultiCharacterDto* chara) {
    // A member without a character leaves the icon as it was.
    if (_charaIcon && chara) {
        _charaIcon->SetSprite(chara->CharaId, static_cast<uint8_t>(chara->DressId), chara->Rarity, chara->Level, true);
    }
}

void MultiResultPlayerBox::SetContribution(int rank, int points) {
    if (_contributionRankImage && _contributionRankText) {
        // The first place has an image of its own in place of the number. Rank 1 shows the image
        // and hides the number's plate; rank 3 hides the image and shows the plate with "3".
        _contributionRankImage->SetActive(rank == 1);
        // The plate is the text's parent node, so the backing goes with the number; a text without
        // a parent is switched by itself.
        const Ref<Node> plate = _contributionRankText->Owner().Parent();
        (plate ? plate : Ref<Node>(&_contributionRankText->Owner()))->SetActive(rank != 1);
        _contributionRankText->SetText(std::to_string(rank));
    }
    SetText(_contributionPoint, std::to_string(points));
}

void MultiResultPlayerBox::SetTotalDamage(int64_t damage) {
    SetText(_totalDamage, std::to_string(damage));
}

void MultiResultPlayerBox::SetPartyIcon(const std::vector<MultiCharacterDto>& party) {
    // Stops at the shorter of the two: a party of five on four slots fills four, and a party of
    // two leaves the other slots untouched.
    for (size_t index = 0; index < party.size() && index < _partyIcon.size(); ++index) {
        if (const Ref<UICharaIcon>& slot = _partyIcon[index]) {
            const MultiCharacterDto& member = party[index];
            slot->SetSprite(member.CharaId, static_cast<uint8_t>(member.DressId), member.Rarity, member.Level, true);
        }
    }
}

void MultiResultPlayerBox::SetEmblem(int emblemId) {
    if (!_emblemIcon) {
        return;
    }
    _emblemIcon->SetItemID(ItemID(ItemCategory::Emblem, emblemId));
    _emblemIcon->Owner().SetLocalScale({_emblemIconScale, _emblemIconScale, 1});
    ItemIconDistributor::Apply();
}

// The members are not compared with the own one here. A caller that passes the player in both gets
// two boxes for the same person.
void MultiResultRanking::SetMultiResultRanking(const MultiMemberDto* own, const std::vector<MultiMemberDto>& members) {
    SetOwnBox(own);
    SetOtherBoxes(members);
}

void MultiResultRanking::SetOwnBox(const MultiMemberDto* member) {
    if (_ownBox) {
        Destroy(_ownBox->Owner());
        // Cleared before the null check, so that a call without a member leaves an empty place and
        // no reference to the destroyed box.
        _ownBox = nullptr;
    }
    if (!member) {
        return;
    }
    _ownBox = Instantiate(_playerBoxPrefab, _ownBoxTransform);
    _ownBox->SetMultiResultPlayerBox(*member);
    // Only the player's own box loses the button; the other boxes keep it and are wired to the
    // ranking's event.
    _ownBox->HideProfileButton();
}

void MultiResultRanking::SetOtherBoxes(const std::vector<MultiMemberDto>& members) {
    for (const Ref<MultiResultPlayerBox>& box : _otherBoxes) {
        if (box) {
            Destroy(box->Owner());
        }
    }
    _otherBoxes.clear();
    for (const MultiMemberDto& member : members) {
        const Ref<MultiResultPlayerBox> box = Instantiate(_playerBoxPrefab, _otherBoxTransform);
        box->SetMultiResultPlayerBox(member);
        // The friend code is copied into the handler, since `member` refers into the caller's
        // list, which need not live until the tap.
        box->UntilDisabled(box->OnProfileButton().Add(
            Bind(this, [this, code = std::string(member.FriendCode)] { _profileSubject(code); })));
        _otherBoxes.push_back(box);
    }
}

void MultiResultUserInfoModule::Ready(const std::shared_ptr<const Battle::Presentation::IResultDto>& data) {
    // Forgets the member of an earlier call first; otherwise data without members, or without the
    // player, would leave the old rank to choose the animation.
    User.reset();
    const std::vector<MultiMemberDto>* members = data ? data->MultiMemberDtos() : nullptr;
    if (members) {
        if (const auto found = std::ranges::find(*members, OwnUserId(), &MultiMemberDto::UserId);
            found != members->end()) {
            // Keeps a copy, so the module does not depend on the lifetime of the data it was
            // given.
            User = *found;
        }
    }
    if (_multiResultPlayerBox && User) {
        _multiResultPlayerBox->SetMultiResultPlayerBox(*User);
    }
}

// The first entry whose border is not above the rank wins, so the entries must run from the
// highest border down. With borders 4, 2, 1, rank 3 fails the 4 and takes the second entry, and
// rank 1 takes the third. Put in rising order, the entry with border 1 would win for each rank
// from 1 up.
std::string MultiResultUserInfoModule::GetAnimationName() const {
    if (_animeInfos.empty()) {
        return {};
    }
    const int rank = User ? User->Rank : 0;
    for (const RankingInAnimation& info : _animeInfos) {
        if (info._border <= rank) {
            return info._animationName;
        }
    }
    // Reached when each border lies above the rank, as with borders from 1 up and no member, which
    // counts as rank 0.
    return _animeInfos.back()._animationName;
}

Routine MultiResultUserInfoModule::Open() {
    // The node is switched on before its animation starts; the routine ends when that animation
    // has ended.
    Owner().SetActive(true);
    co_await _animator->PlayToEnd(GetAnimationName());
}

void MultiResultUserInfoModule::Close() {
    _animator->Play("Out");
    // Close itself returns at once. The node stays active while "Out" plays, and disposing and
    // hiding wait for the animator to report the end.
    _animator->OnAnimationEnd().Add(Bind(this, [this] {
        Dispose();
        Owner().SetActive(false);
    }));
}

} // namespace Tamsel::Multi::Result
