/*
 * Builds the player's party from member information, starts the loading of each member's resources
 * and answers questions about stats, effects and skill use. ApplyParty filters the entries and
 * makes a PartyMember for each one it keeps; that step finds the character row, builds skill and
 * abilities and requests the resources, whose holders ReadyResource checks later. Loads go through
 * the battle manager's loader, so the manager must exist with its loader set before a party is
 * applied.
 */
#include "battle/core/party/PartyData.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/stage/BattleSpaineManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"

#include <algorithm>

namespace Tamsel::Battle::Party {

namespace {

// Null both without a battle manager and for a manager whose loader is not set, so callers test
// one result.
std::shared_ptr<IBtlABResMgr> Loader() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->AssetBundleLoader : nullptr;
}

// The loader gets the holder before its fields are cleared, while the bundle name is still in it.
// Without a loader the holder is emptied all the same.
template <class T> void Unload(const std::shared_ptr<ABResData<T>>& holder) {
    if (const std::shared_ptr<IBtlABResMgr> loader = Loader()) {
        loader->Unload(holder);
    }
    holder->ClearResource();
    holder->BundleName.clear();
    holder->Loaded = false;
}

// Without a loader this logs and leaves the holder as it was, and done is not called. Otherwise
// the holder's earlier content is given back first, so a second LoadBustUp does not strand the
// first picture.
template <class T>
void LoadInto(const std::string& path, const std::shared_ptr<ABResData<T>>& holder, Action<AssetHandle<T>> done = {}) {
    const std::shared_ptr<IBtlABResMgr> loader = Loader();
    if (!loader) {
        Log::Warning("No battle loader for {}", path);
        return;
    }
    Unload(holder);
    loader->Load<T>(path, holder, std::move(done));
}

} // namespace

// Ready reads Info through the accessors and calls shared_from_this, so the information must be
// stored and a shared_ptr must own the member before it runs. Neither holds inside a constructor.
std::shared_ptr<PartyMember> PartyMember::Make(PartyMemberInfoPtr info) {
    auto member = std::make_shared<PartyMember>();
    member->Info = std::move(info);
    member->Ready();
    return member;
}

void PartyMember::Ready() {
    Master = PlayerCharacterMasterManager()[CharacterId()];
    // Stopping here leaves AbilityCtrl and SkillData null and keeps LoadResources from
    // dereferencing a null Master.
    if (!Master) {
        return;
    }
    if (SkillID() > 0) {
        SkillData = Combat::PCMainSkillData::Create(SkillID());
    }
    // Made even when the information brings no ability list; only its own Ready is skipped then.
    AbilityCtrl = std::make_shared<Combat::PartyMemberAbilityCtrl>();
    if (const auto abilities = HasAbilitys()) {
        AbilityCtrl->Ready();
        const auto self = std::static_pointer_cast<PartyMember>(shared_from_this());
        for (size_t place = 0; place < abilities->size(); ++place) {
            const std::shared_ptr<IHaveAbility>& entry = (*abilities)[place];
            const auto ability =
                entry ? AbilityMasterDataMaster::MakeAbilityData(entry->AbilityId(), entry->Level()) : nullptr;
            if (!ability) {
                continue;
            }
            // Index is the place in the incoming list counted from 1, and skipped entries still
            // use up their number: if the second of three gives no ability, the others get 1 and
            // 3.
            ability->Index = static_cast<int>(place) + 1;
            AbilityCtrl->AddAbility(ability, self);
        }
    }
    LoadResources();
}

void PartyMember::LoadResources() {
    const int id = CharacterId();
    const uint8_t dress = DressId();
    _iconRequested = true;
    LoadInto(PlayerCharacterMasterManager::GetBattleIconPath(id, dress, false), _icon);
    LoadInto(PlayerCharacterMasterManager::GetBattleIconPath(id, dress, true), _iconD);
    const int partyIndex = InPartyIndex();
    // The callback captures the index and not the member, so a pending load does not keep the
    // member alive through it. The facade is looked up when the model arrives, as it may not exist
    // by then.
    LoadInto<Node>(PlayerCharacterMasterManager::GetSpinePath(id, dress), _spine, [partyIndex](const Ref<Node>& model) {
        const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
        if (facade && facade->SpineMgr()) {
            facade->SpineMgr()->Joine(partyIndex, model);
        }
    });
    _atkRequested = true;
    if (const std::optional<std::string> path = PlayerCharacterMasterManager::GetAtkEffectPath(*Master, false)) {
        LoadInto(*path, _AtkEffRes);
    } else {
        // Without an effect row nothing can arrive; the member must not hold the start-up.
        _AtkEffRes->Loaded = true;
    }
    // ReadyResource waits for neither this effect nor the danger icon or the spine, so a member
    // can count as ready while they are still loading.
    if (const std::optional<std::string> path = PlayerCharacterMasterManager::GetAtkEffectPath(*Master, true)) {
        LoadInto(*path, _AtkEffCRRes);
    }
}

Tamsel::Element PartyMember::Element() const {
    return Master ? Master->Element : Tamsel::Element::None;
}

std::shared_ptr<MemberScore> PartyMember::MemberScoreOf() const {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->Score()) {
        return nullptr;
    }
    return manager->Score()->GetScore(
        std::const_pointer_cast<PartyMember>(std::static_pointer_cast<const PartyMember>(shared_from_this())));
}

std::shared_ptr<UnitScore> PartyMember::Score() const {
    return MemberScoreOf();
}

int PartyMember::PositionScore() const {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->GetMemberPosition(InPartyIndex()) : 0;
}

int PartyMember::TurnNum() const {
    // A base of 3 with a buff value of -4 would give -1, which is raised to 1.
    return std::max(1, Info->TurnNum() + GetBuffEffectyValue(BuffAffect::TurnCount));
}

int PartyMember::Role() const {
    return Master ? static_cast<int>(Master->MainRole) : -1;
}

std::shared_ptr<Sprite> PartyMember::MemberIcon(bool danger) const {
    return danger ? _iconD->Resource : _icon->Resource;
}

Ref<Node> PartyMember::AtkPrefab() const {
    return _AtkEffRes->Resource;
}

Ref<Node> PartyMember::AtkCRPrefab() const {
    return _AtkEffCRRes->Ready() ? _AtkEffCRRes->Resource : AtkPrefab();
}

bool PartyMember::ReadyResource() const {
    if (!Master) {
        return true;
    }
    return _iconRequested && _icon->IsLoaded() && _atkRequested && _AtkEffRes->IsLoaded();
}

void PartyMember::LoadBustUp(Action<std::shared_ptr<Texture>> callback) {
    LoadInto<Texture>(PlayerCharacterMasterManager::GetBustUpImagePath(CharacterId(), DressId()), _bustUpRes,
                      std::move(callback));
}

void PartyMember::UnLoadBustUp() {
    Unload(_bustUpRes);
}

void PartyMember::Release() {
    Unload(_AtkEffRes);
    Unload(_AtkEffCRRes);
    Unload(_icon);
    Unload(_iconD);
    Unload(_bustUpRes);
    Unload(_spine);
}

PartyData::PartyData() : _buffCtrl(std::make_shared<BuffCtrl>()) {}

PartyData::~PartyData() {
    Release();
}

void PartyData::Release() {
    // Dropping the ability control and the skill first matters because either may hold the member,
    // and clearing the slot alone would then not destroy it. Anyone else still holding the member
    // keeps one without skill or abilities.
    for (std::shared_ptr<PartyMember>& member : _party) {
        if (member) {
            member->AbilityCtrl.reset();
            member->SkillData.reset();
        }
        member.reset();
    }
}

// Counts usable entries, not the length of the list: five entries of which one has character id 0
// pass as a party of four.
bool PartyData::IsValidParty(const std::vector<PartyMemberInfoPtr>& members) {
    const auto count =
        std::ranges::count_if(members, [](const PartyMemberInfoPtr& info) { return info && info->CharacterId() > 0; });
    return count >= 1 && count <= SlotCount;
}

bool PartyData::ApplyParty(const std::vector<PartyMemberInfoPtr>& members) {
    _party.fill(nullptr);
    ValidMemberNum = 0;
    if (!IsValidParty(members)) {
        Log::Error("A party of {} entries cannot fight: it needs 1 to {} members", members.size(), SlotCount);
        return false;
    }
    for (const PartyMemberInfoPtr& info : members) {
        if (info && info->CharacterId() > 0) {
            // IsValidParty counted with the same condition, so the slot index stays below
            // SlotCount; change the two together. Character ids 0, 12, 0, 7 put 12 in slot 0 and 7
            // in slot 1, so a slot number need not match the member's InPartyIndex.
            _party[ValidMemberNum++] = PartyMember::Make(info);
        }
    }
    return true;
}

std::shared_ptr<PartyMember> PartyData::operator[](int index) const {
    return index < 0 || index >= ValidMemberNum ? nullptr : _party[index];
}

std::vector<std::shared_ptr<PartyMember>> PartyData::GetMembers() const {
    return {_party.begin(), _party.end()};
}

// The user id is ignored: the action runs for the filled slots in slot order, whoever is named.
void PartyData::DoMember(int64_t /*userId*/, const Action<const std::shared_ptr<PartyMember>&>& action) const {
    for (int slot = 0; slot < ValidMemberNum; ++slot) {
        if (_party[slot]) {
            action(_party[slot]);
        }
    }
}

std::array<std::optional<Tamsel::MemberVoice>, PartyData::SlotCount> PartyData::GetAllMemberVoices() const {
    std::array<std::optional<Tamsel::MemberVoice>, SlotCount> voices;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (_party[slot]) {
            voices[slot] = _party[slot]->MemberVoice();
        }
    }
    return voices;
}

int PartyData::TotalHP() const {
    int total = 0;
    for (const auto& member : _party) {
        total += member ? member->BaseHP() : 0;
    }
    return total;
}

int PartyData::TotalHeal() const {
    int total = 0;
    for (const auto& member : _party) {
        total += member ? member->TotalHEAL() : 0;
    }
    return total;
}

// Only checks and hands back the skill; starting it and resetting the cooldown are left to the
// caller.
std::shared_ptr<Combat::PCMainSkillData> PartyMemberEx::TryActivateSkill(const std::shared_ptr<PartyMember>& member,
                                                                         const ScoreIntRange& coolDown) {
    if (!member || !member->HasSkill() || coolDown.Ratio() < 1) {
        return nullptr;
    }
    const std::shared_ptr<MemberScore> score = member->MemberScoreOf();
    // A member without a score, as when there is no battle manager, is not held back by taps or a
    // lock.
    if (score && (score->Round.TapCounter != 0 || score->SkillLocked())) {
        return nullptr;
    }
    return member->SkillData;
}

} // namespace Tamsel::Battle::Party
