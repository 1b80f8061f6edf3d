/*
 * Fills one slot per party member from the result data, then plays the slots side by side and
 * waits until they have ended. ResultPartyModule::Ready gives each slot either an experience gauge
 * or the lender's details, and Open starts the filled slots and counts them down. Inside a slot,
 * Proc runs the gauge first and the rank-up window after it. The gauge asks back for level borders
 * through FindBorder, which reads the curve that SetCharacter loaded, so a slot must be readied
 * before it plays.
 */
#include "battle/presentation/result/ResultPartyModule.h"

#include "app/main/GameMainManager.h"
#include "battle/presentation/result/ProficiencyRankUpWindow.h"
#include "battle/presentation/result/ResultData.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "ui/gauges/UIUserExpObj.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "userdata/UserStatus.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/records/ResultProficiency.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(SurpportUser) {
    FIELDS(_disp, _name);
    OPTIONAL_FIELDS(_rank, _rankObj, _follow);
}

DESCRIBE(ResultPartyMemberModule) {
    FIELDS(_proficiency, _icon, _name, _surpport, _rankupWindow);
}

DESCRIBE(ResultPartyModule) {
    FIELDS(_members);
    OPTIONAL_FIELDS(_animator);
}

// The old curve is dropped first, so an unknown id or absent tables leave no levels behind and
// GetNeed answers 0.
void ProficiencyInfo::Ready(int proficiencyId) {
    _needs.clear();
    const auto tables = MasterManager::Current().ProficiencyMasterItems;
    if (!tables) {
        return;
    }
    for (const auto& row : tables->ProficiencyMaster) {
        if (row->Id == proficiencyId) {
            _needs[row->Level] = row->Exp;
        }
    }
}

// A level missing between two others also gets the last level's total: with rows 1: 0, 2: 100 and
// 4: 400, GetNeed(2) is 100, while GetNeed(3) and GetNeed(9) are both 400.
int ProficiencyInfo::GetNeed(int level) const {
    if (const auto found = _needs.find(level); found != _needs.end()) {
        return found->second;
    }
    return _needs.empty() ? 0 : std::prev(_needs.end())->second;
}

// A null user and one with id 0 are both shown as a trial character, without rank or follow mark.
// A real user with an empty name gets a notice that the user data was deleted.
void SurpportUser::Ready(const std::shared_ptr<const SupportUserDto>& user) {
    const bool present = user && user->UserId != 0;
    if (present) {
        _rank.SetText(std::to_string(user->UserRank));
    }
    ComponentEx::SetActiveSafe(_rankObj, present);
    if (!present) {
        _name.SetText(GameMainManager::GetCommonTxt("TrialCharacter"));
    } else {
        _name.SetText(user->UserName.empty() ? "ユーザーデータが削除されています。" : user->UserName);
    }
    ComponentEx::SetActiveSafe(_follow, present && !user->FriendCode.empty() && user->IsFollow);
}

void SurpportUser::SetActive(bool on) {
    ComponentEx::SetActiveSafe(_disp, on);
}

void ResultPartyMemberModule::SetCharacter(const ResultCharacterDto& member) {
    const auto pcs = MasterManager::Current().PCItem;
    const auto chara =
        pcs ? FirstRow(pcs->PlayerCharacterMaster, &PlayerCharacterMaster::Id, member.CharacterId) : nullptr;
    InfoProfic.Ready(chara ? chara->ProficiencyId : -1);
    _name.SetText(chara ? chara->FullName : "");
    _icon->SetSimple(member.CharacterId, static_cast<uint8_t>(member.DressId), member.Rarity, false);
}

void ResultPartyMemberModule::Ready(const ResultCharacterDto& member, std::optional<UserExpDto> proficiency) {
    _proficiency->Owner().SetActive(true);
    _surpport->SetActive(false);
    _proficiency->SetExpDto(proficiency);
    _proficiency->FindBorder = [this](ExpBorder& border) { FindProficiencyRank(border); };
    RankUp.Clear();
    if (proficiency) {
        // The whole part of a ratio is the level: 3.8 to 4.1 gives 3 and 4, a rank-up, while 3.2
        // to 3.9 gives 3 twice and no window.
        RankUp.Befor = static_cast<int>(std::floor(proficiency->BeforeRatio));
        RankUp.After = static_cast<int>(std::floor(proficiency->AfterRatio));
    }
    SetCharacter(member);
    // Comes after SetCharacter, so that the borders asked for from here on belong to this member's
    // curve.
    _proficiency->Ready();
    _rankupWindow->Owner().SetActive(false);
    if (RankUp.RankUp()) {
        _rankupWindow->Ready({member.CharacterId, member.DressId, RankUp.Befor, RankUp.After});
    }
}

// Clears what an earlier Ready left in the slot: without experience and with RankUp at 0, Proc
// passes over both of its steps.
void ResultPartyMemberModule::ReadySupport(const ResultCharacterDto& member,
                                           const std::shared_ptr<const SupportUserDto>& user) {
    _proficiency->Owner().SetActive(false);
    _proficiency->SetExpDto(std::nullopt);
    _proficiency->FindBorder = {};
    RankUp.Clear();
    SetCharacter(member);
    _surpport->SetActive(true);
    _surpport->Ready(user);
    _rankupWindow->Owner().SetActive(false);
}

void ResultPartyMemberModule::FindProficiencyRank(ExpBorder& border) const {
    border.BorderExp = InfoProfic.GetNeed(border.Level);
}

// Drops the listeners of an earlier run, so a listener must be added after this call, as
// ResultPartyModule::Open does.
void ResultPartyMemberModule::Play(float) {
    Owner().SetActive(true);
    _onAnimationEnd.Clear();
    Thread.Stop();
    Thread = StartRoutine(Proc());
}

Routine ResultPartyMemberModule::Proc() {
    Owner().SetActive(true);
    if (_proficiency->ExpDto()) {
        _proficiency->Play(0);
        co_await While([this] { return _proficiency->IsPlaying(); });
    }
    if (RankUp.RankUp()) {
        _rankupWindow->Owner().SetActive(true);
        _rankupWindow->Open();
        co_await While([this] { return _rankupWindow->IsPlaying(); });
    }
    // Cleared before the listeners fire, so that IsPlaying is already false for them.
    Thread = {};
    FireAnimationEndOnce();
}

// Jumps only the gauge; Proc goes on from there and still shows a due rank-up window.
void ResultPartyMemberModule::Skip() {
    if (IsPlaying()) {
        _proficiency->Skip();
    }
}

void ResultPartyMemberModule::Dispose() {
    // The callback captures this slot, so the gauge must not keep it after the slot is disposed.
    _proficiency->FindBorder = {};
    _icon->Dispose();
    _onAnimationEnd.Clear();
}

void ResultPartyMemberModule::CloseRankUp() {
    if (RankUp.RankUp()) {
        _rankupWindow->Out();
    }
}

void ResultPartyModule::Ready(const std::shared_ptr<const IResultDto>& data) {
    const auto status = UserStatus::Current();
    const int myId = status ? status->UserId : 0;
    const auto party = data ? data->PartyDto() : nullptr;
    const auto proficiency = data ? data->ProficiencyDto() : nullptr;
    const size_t members = party ? party->Party.size() : 0;
    _valid = false;
    _readied.clear();
    // With 4 slots and 3 members, slots 0 to 2 are readied and slot 3 is hidden. Members beyond
    // the last slot are not shown.
    for (size_t i = 0; i < _members.size(); ++i) {
        const Ref<ResultPartyMemberModule>& slot = _members[i];
        slot->Owner().SetActive(i < members);
        if (i >= members) {
            continue;
        }
        const ResultCharacterDto& member = party->Party[i];
        // A member owned by someone else is the lent one. Here data can't be null, since the party
        // came from it.
        if (member.OwnerUserId != myId) {
            slot->ReadySupport(member, data->SupportDto());
        } else {
            std::optional<UserExpDto> exp;
            if (proficiency) {
                if (const auto found = proficiency->Party.find(member.CharacterId); found != proficiency->Party.end()) {
                    exp = found->second;
                }
            }
            slot->Ready(member, exp);
        }
        _readied.push_back(slot);
        _valid = true;
    }
}

Routine ResultPartyModule::Open() {
    if (_animator) {
        co_await _animator->PlayToEnd("In");
    }
    _count = static_cast<int>(_readied.size());
    for (const auto& slot : _readied) {
        slot->Play(0);
        // A slot that has already ended would not call a listener added now, so it is counted off
        // directly. Three slots start _count at 3, and the wait ends when the third brings it to
        // 0.
        if (slot->IsPlaying()) {
            slot->OnAnimationEnd().Add([this] { --_count; });
        } else {
            --_count;
        }
    }
    co_await While([this] { return _count > 0; });
}

void ResultPartyModule::Skip() {
    for (const auto& slot : _members) {
        slot->Skip();
    }
}

void ResultPartyModule::Dispose() {
    for (const auto& slot : _members) {
        slot->Dispose();
    }
}

void ResultPartyModule::Close() {
    for (const auto& slot : _members) {
        slot->CloseRankUp();
    }
}

} // namespace Tamsel::Battle::Presentation
