#pragma once

#include "ui/status/UIPartyTotalCombat.h"

#include <vector>

namespace Tamsel {

class AbilityInfoUI;
class StanceInfoUI;
class StatusUI;
class UIBaseUserStatus;
class UICharaProfile;
class UIMissionDetail;
class UIStatusLimitBreak;
class UIStatusNumberBase;
class UIStatusRarityBase;

/// The gallery's page of status values, comparisons, stances, abilities and profiles.
class StatusGallery : public Component {
    DESCRIBED(StatusGallery, Component);

    void WhenStarted() override;

    /// Against a present value of 100 for each number.
    void Compare(int value);
    void ShowDifference(int difference);
    void EndComparison();
    /// Rarity and limit break go up a step, and start again after the top.
    void Grow();
    /// The next character of the tables takes the first place of the party.
    void SwapMember();
    void KeepParty();
    void NextStance();
    void NextCharacter();

    std::vector<Ref<UIStatusNumberBase>> _numbers;
    Ref<UIStatusRarityBase> _rarity;
    Ref<UIStatusLimitBreak> _limitBreak;
    Ref<UIPartyTotalCombat> _party;
    Ref<StanceInfoUI> _stance;
    Ref<StatusUI> _bonuses;
    Ref<AbilityInfoUI> _ability;
    Ref<UICharaProfile> _profile;
    Ref<UIBaseUserStatus> _player;
    std::vector<Ref<UIMissionDetail>> _missions;

    std::shared_ptr<UIPartyTotalCombat::Members> _members;
    int _grown = 0;
    int _swapped = 0;
    int _stanceShown = 0;
    int _characterShown = 0;
};

} // namespace Tamsel
