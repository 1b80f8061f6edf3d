/*
 * Fills a page of status widgets with samples when it starts and lets its other methods step
 * through their states. The number widgets start from a present value of 100 and are then
 * compared, given a difference or returned together. Grow, SwapMember, NextStance and
 * NextCharacter each keep a counter of their own and wrap it with a remainder. The party starts
 * with the first characters of the table, and swaps draw from those after them.
 */
#include "devtools/gallery/StatusGallery.h"

#include "devtools/gallery/GallerySamples.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/MissionEnums.h"
#include "ui/details/UIBaseUserStatus.h"
#include "ui/details/UICharaProfile.h"
#include "ui/details/UIMissionDetail.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "ui/status/UIStatusLimitBreak.h"
#include "ui/status/UIStatusNumber.h"
#include "ui/status/UIStatusRarity.h"
#include "userdata/models/AbilityModel.h"
#include "userdata/models/StanceModel.h"
#include "userdata/models/StatusModel.h"

#include <array>

namespace Tamsel {
namespace {

constexpr int PresentValue = 100;
constexpr int PartySize = 4;
constexpr int TopLimitBreak = 9;
constexpr int Rarities = 5;
constexpr int MaxStanceLevel = 3;

// Fixed answers let the user panel be filled without a signed-in player.
struct Wanderer : IUIUserParam {
    std::string Name() const override { return "Wanderer"; }
    int Title() const override { return 1; }
    int Rank() const override { return 12; }
};

const Rows<PlayerCharacterMaster>& Characters() {
    return MasterManager::Current().PCItem->PlayerCharacterMaster;
}

// The place is not checked here, so callers must keep it below the number of rows.
CharacterPack Recruit(int place) {
    return SampleCharacter(*Characters()[place]);
}

// Six plain ints in a row are easy to swap unnoticed: (0, 15, -5, 8, 0, 0) adds 15 attack and 8
// healing and takes 5 defence.
StatusModel Bonuses(int hp, int atk, int def, int heal, int criticalRatio, int criticalScale) {
    StatusModel bonuses;
    bonuses.Hp = hp;
    bonuses.Atk = atk;
    bonuses.Def = def;
    bonuses.Heal = heal;
    bonuses.CriticalRatio = criticalRatio;
    bonuses.CriticalScale = criticalScale;
    return bonuses;
}

StanceInfoModel Stance(CharacterRole role, bool locked, int level) {
    StanceInfoModel model;
    model.SubRoleName = IconSettings().GetRoleText(role);
    model.IsDisplayLock = locked;
    // The lock and the limit break marks exclude each other, so a locked stance does not show its
    // level.
    model.IsDisplayLimitBreak = !locked;
    model.LimitBreakCount = level;
    model.MaxLimitBreakCount = MaxStanceLevel;
    model.SubRole = role;
    return model;
}

/// A locked stance, one broken once and one at its top, each with the bonuses it gives.
std::vector<std::pair<StanceInfoModel, StatusModel>> SampleStances() {
    return {
        {Stance(CharacterRole::Tunker, true, 0), {}},
        {Stance(CharacterRole::Healer, false, 1), Bonuses(0, 15, -5, 8, 0, 0)},
        {Stance(CharacterRole::Supporter, false, MaxStanceLevel), Bonuses(20, 10, 10, 10, 5, 25)},
    };
}

} // namespace

DESCRIBE(StatusGallery) {
    FIELDS(_numbers, _rarity, _limitBreak, _party, _stance, _bonuses, _ability, _profile, _player, _missions);
    METHODS(Compare, ShowDifference, EndComparison, Grow, SwapMember, KeepParty, NextStance, NextCharacter);
}

void StatusGallery::WhenStarted() {
    for (const auto& number : _numbers) {
        number->Init(PresentValue);
    }
    Grow();

    _members = std::make_shared<UIPartyTotalCombat::Members>();
    // A table with fewer than four characters gives a smaller party.
    for (int place = 0; place < PartySize && place < std::ssize(Characters()); ++place) {
        _members->push_back(Recruit(place));
    }
    _party->Init(_members);

    const Wanderer player;
    _player->Set(&player);
    const std::array<std::pair<MissionStatus, const char*>, 3> missions = {{
        {MissionStatus::FirestClear, "Win with three members or fewer"},
        {MissionStatus::Clear, "Clear the quest"},
        {MissionStatus::None, "Win within ten turns"},
    }};
    // Serial numbers count from 1, and lines beyond the three samples are left as they are.
    for (size_t line = 0; line < missions.size() && line < _missions.size(); ++line) {
        const QuestMissionResult result{.SerialNumber = static_cast<int>(line) + 1,
                                        .Status = missions[line].first,
                                        .Message = missions[line].second};
        _missions[line]->SetMissionDto(&result);
    }

    // The step comes before the showing, so -1 makes the first call land on 0.
    _stanceShown = -1;
    NextStance();
    _characterShown = -1;
    NextCharacter();
}

void StatusGallery::Compare(int value) {
    for (const auto& number : _numbers) {
        number->StartComparison(value);
    }
}

void StatusGallery::ShowDifference(int difference) {
    for (const auto& number : _numbers) {
        number->SetDifference(difference);
    }
}

void StatusGallery::EndComparison() {
    for (const auto& number : _numbers) {
        number->EndDiff();
    }
}

void StatusGallery::Grow() {
    // The two cycles differ in length: with _grown at 6 the rarity is 1 and the limit break 7.
    // Rarities run from 0 to 4, limit breaks from 1 to 9.
    _rarity->SetRarity(static_cast<Rarity>(_grown % Rarities));
    _limitBreak->SetLimitBreak(_grown % TopLimitBreak + 1);
    ++_grown;
}

void StatusGallery::SwapMember() {
    const int others = static_cast<int>(std::ssize(Characters())) - PartySize;
    if (others > 0) {
        // With six characters two are left over, so the first slot takes places 4, 5, 4 and so on,
        // never one of the starting four. With none left over, nothing is swapped.
        _party->SetItem(0, Recruit(PartySize + _swapped++ % others));
    }
}

void StatusGallery::KeepParty() {
    _party->EndDiff();
    _party->Init(_members);
}

void StatusGallery::NextStance() {
    const auto stances = SampleStances();
    _stanceShown = (_stanceShown + 1) % static_cast<int>(stances.size());
    // These names refer into stances, which therefore has to stay alive until both panels are
    // filled.
    const auto& [stance, bonuses] = stances[_stanceShown];
    StanceInfoUIRefrector::Refrect(*_stance, stance);
    // A locked stance passes null, which keeps "no bonuses" apart from bonuses that are all zero.
    StatusUIRefrector::Refrect(*_bonuses, stance.IsDisplayLock ? nullptr : &bonuses);
}

void StatusGallery::NextCharacter() {
    // An empty table would make the remainder below divide by zero.
    if (Characters().empty()) {
        return;
    }
    _characterShown = (_characterShown + 1) % static_cast<int>(std::ssize(Characters()));
    const PlayerCharacterMaster& character = *Characters()[_characterShown];
    _profile->SetCharacterProfile(character.Id);
    AbilityInfoUIRefrector::Refrect(*_ability, AbilityModel(character.AbilityId));
}

} // namespace Tamsel
