/*
 * Reads what a battle scene is started with, decides whether a battle can run on it and hands the
 * result to the BattleManager. Init has to come first, as Quest, Valid and Make work on the fields
 * it fills. For the introduction battle, Make replaces the given parameters with packaged ones
 * read from JSON. The records here adapt that data for the battle: Refine sets the names used in
 * serialization, and the accessors turn stored lists into the interface types the party code
 * takes.
 */
#include "battle/core/param/BattleParam.h"

#include "api/records/CurrentQuestRecords.h"
#include "api/records/OwnedItemRecords.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/WallClock.h"
#include "masterdata/MasterManager.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"
#include "util/serialization/JsonDotNetSerializer.h"

namespace Tamsel::Battle {

namespace {

// Each pair gives the member's name in the code and then its serialized name. The first has to
// match a described field, since it is the lookup key.
template <class T> void Rename(Describer<T>& type, std::initializer_list<std::pair<const char*, const char*>> names) {
    for (const auto& [field, name] : names) {
        type[field].name = name;
    }
}

/// Whether the master data holds what every battle reads: the groups of the board, the enemies, the members and
/// their skills, and for the quest at least one wave, each wave from the first to the last with an enemy that has
/// its enemy and monster rows. Without them a battle would wait for good, or have no enemy to end it.
bool HasWhatTheBattleReads(const RefQuestMaster& quest) {
    const MasterGroup& masters = MasterManager::Current();
    if (!masters.QuestMasterItems || !masters.EnemyItem || !masters.PanelMasterItems || !masters.BattleMasterItems ||
        !masters.PCItem || !masters.SkillItem || !masters.AbilityItem) {
        Log::Warning("The battle of quest {} lacks a group of master data.", quest.QuestId);
        return false;
    }
    // Keyed by wave number and sorted, so the first and last entries are the lowest and highest
    // wave.
    std::map<int, int> enemiesByWave;
    for (const Row<RefWaveMaster>& wave : masters.QuestMasterItems->Waves) {
        if (wave->WaveId != quest.WaveId) {
            continue;
        }
        // Two lookups have to succeed: the wave row names an enemy, and the enemy row names a
        // monster.
        const Row<ExEnemyMaster> enemy = (*masters.EnemyItem)[wave->EnemyId];
        if (!enemy || !masters.EnemyItem->GetMonster(enemy->MonsterId)) {
            Log::Warning("Wave {} of quest {} names enemy {}, which has no enemy or monster row.", wave->WaveCount,
                         quest.QuestId, wave->EnemyId);
            return false;
        }
        ++enemiesByWave[wave->WaveCount];
    }
    // Distinct numbers starting at 1 have no gap exactly when the highest equals their count.
    // Waves 1, 2, 3 give 3 and 3; waves 1 and 3 give 3 and 2 and are refused.
    const bool isWhole = !enemiesByWave.empty() && enemiesByWave.begin()->first == 1 &&
                         enemiesByWave.rbegin()->first == static_cast<int>(enemiesByWave.size());
    if (!isWhole) {
        Log::Warning("The waves {} of quest {} are missing or have gaps.", quest.WaveId, quest.QuestId);
    }
    return isWhole;
}

} // namespace

std::shared_ptr<Tamsel::Dropper> QuestDropper::PopDropper(int enemyId) {
    const auto found = std::ranges::find(Droppers, enemyId, &Tamsel::Dropper::EnemyId);
    if (found == Droppers.end()) {
        return nullptr;
    }
    // Copied before the erase, which invalidates the iterator. Each entry is handed out once: with
    // two entries for an enemy, the third call returns null.
    auto dropper = std::make_shared<Tamsel::Dropper>(*found);
    Droppers.erase(found);
    return dropper;
}

void JsonMemberInfo::Ability::Refine(Describer<Ability>& type) {
    Rename(type, {{"_abilityId", "AbilityId"}, {"_level", "Level"}});
}

void JsonMemberInfo::Refine(Describer<JsonMemberInfo>& type) {
    Rename(type, {{"_characterId", "CharacterId"},
                  {"_dressId", "DressId"},
                  {"_inPartyIndex", "InPartyIndex"},
                  {"_level", "Level"},
                  {"_limitLevel", "LimitLevel"},
                  {"_turnNum", "TurnNum"},
                  {"_hasAbilitys", "HasAbilitys"},
                  {"_mHp", "MHp"},
                  {"_atk", "Atk"},
                  {"_def", "Def"},
                  {"_heal", "Heal"},
                  {"_criticalRatio", "CriticalRatio"},
                  {"_criticalScale", "CriticalScale"},
                  {"_skillID", "SkillID"},
                  {"_groupMachinaId", "GroupMachinaId"}});
    // The server's party entries share their record with other answers, which spell these so.
    type["CharacterId"].aliases = {"CharaId"};
    type["TurnNum"].aliases = {"TapCount"};
    type["LimitLevel"].aliases = {"Limitlevel"};
}

std::shared_ptr<const std::vector<std::shared_ptr<Party::IHaveAbility>>> JsonMemberInfo::Abilitys() const {
    if (!_hasAbilitys) {
        // Null means that the list was absent, as distinct from a list that is present but empty.
        return nullptr;
    }
    auto abilities = std::make_shared<std::vector<std::shared_ptr<Party::IHaveAbility>>>();
    for (const auto& ability : *_hasAbilitys) {
        abilities->push_back(ability);
    }
    return abilities;
}

BattleStartParam::BattleStartParam() = default;
// A copy shares an already built _questDropper with its source, so an entry popped through one is
// gone for the other as well.
BattleStartParam::BattleStartParam(const BattleStartParam&) = default;
BattleStartParam& BattleStartParam::operator=(const BattleStartParam&) = default;
BattleStartParam::~BattleStartParam() = default;

void BattleStartParam::Refine(Describer<BattleStartParam>& type) {
    Rename(type, {{"_teamSkillId", "TeamSkillId"}, {"_teamSkillNeeds", "TeamSkillNeeds"}});
}

std::vector<Party::PartyMemberInfoPtr> BattleStartParam::Members() const {
    return {Party.begin(), Party.end()};
}

int BattleStartParam::GroupMachinaId() const {
    // The first member speaks for the whole party; an empty party or an empty first slot gives 0.
    return Party.empty() || !Party.front() ? 0 : Party.front()->GroupMachinaId();
}

std::shared_ptr<Battle::QuestDropper> BattleStartParam::QuestDropper() const {
    // Built on first use and then kept, so entries already popped stay gone on later calls.
    // Popping works on the object's own list and leaves Droppers whole.
    if (!_questDropper) {
        _questDropper = std::make_shared<Battle::QuestDropper>(Droppers);
    }
    return _questDropper;
}

void BattleStartParam::SetDroppers(std::vector<Tamsel::Dropper> droppers) {
    Droppers = std::move(droppers);
    // Rebuilt at once, because a kept one would go on serving the previous list. Whoever already
    // holds the old object keeps it.
    _questDropper = std::make_shared<Battle::QuestDropper>(Droppers);
}

std::shared_ptr<const QuestMissionResult> BattleStartParam::GetMission(int index) const {
    if (!Missions || index < 0 || index >= static_cast<int>(Missions->QuestMissionResults.size())) {
        return nullptr;
    }
    // The pointer refers to one element but shares ownership of the whole Missions object, so the
    // result stays valid even if this parameter object goes away first.
    return std::shared_ptr<const QuestMissionResult>(Missions, &Missions->QuestMissionResults[index]);
}

void BattleArgment::Init(const ParamArgumentsPtr& args) {
    Param = ParamArgumentsEx::Find<IBattleParam>(args, TamselDefine::BattleParam);
    QuestData = ParamArgumentsEx::Find<UserCurrentQuestDataResponse>(args, TamselDefine::Quest);
    WakeKind = ParamArgumentsEx::Get<BattleAwakeKind>(args, TamselDefine::BattleOption);
    MultiContinueTime = ParamArgumentsEx::Get<float>(args, TamselDefine::MultiInterrupt);
    MultiBattleId = ParamArgumentsEx::Get<int64_t>(args, TamselDefine::BattleId);
    MultiLimitTime = ParamArgumentsEx::Get<float>(args, TamselDefine::MultiLimitTime);
}

Row<RefQuestMaster> BattleArgment::Quest() const {
    // Makes the row anew on each call, so callers that need it more than once should hold on to
    // the result, as Valid does.
    return QuestData ? QuestMasterItemEx::MakeQuest(*QuestData) : nullptr;
}

bool BattleArgment::IntroductionButtle() const {
    // The introduction is recognised by three ids of 0; missing quest data does not count as one.
    return QuestData && QuestData->GroupId == 0 && QuestData->StageId == 0 && QuestData->QuestId == 0;
}

bool BattleArgment::Valid() const {
    const Row<RefQuestMaster> quest = Quest();
    if (!Param || !quest) {
        return false;
    }
    // The introduction brings its own data, and its own waves.
    if (!IntroductionButtle() && !HasWhatTheBattleReads(*quest)) {
        return false;
    }
    // The party has four slots and needs someone to take the first turn.
    return Party::PartyData::IsValidParty(Param->Members());
}

Routine BattleArgment::Make() {
    if (IntroductionButtle()) {
        if (const Ref<MasterManager> masters = MasterManager::Instance()) {
            masters->LoadIntroduction();
        }
        // Cleared before loading, so a missing asset leaves no parameters at all and the battle
        // cannot start on those passed in.
        Param.reset();
        if (const auto text = Resources::Load<TextAsset>("IntroductionBattle/BattleParam")) {
            Param =
                std::make_shared<BattleStartParam>(JsonDotNetSerializer::Deserialize<BattleStartParam>(text->Text()));
        } else {
            Log::Error("The introduction battle has no parameters");
        }
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Param may be null after a failed load, which then counts as a single battle. The manager is
    // used without a test, so it has to exist before this routine runs.
    manager->IsMultiBattle = Param && Param->IsMultiBattle();
    manager->Seed = LocalTicks();
    // Nothing is awaited here; this statement is what makes the function a coroutine, as its
    // Routine return type needs.
    co_return;
}

uint64_t LocalTicks() {
    // The offset is widened to 64 bits before it is multiplied, as the tick count could overflow
    // an int. An offset of 540 minutes adds 32400 seconds' worth of ticks.
    const int64_t local =
        WallClock::UtcTicks() + int64_t{WallClock::LocalOffsetMinutes()} * 60 * WallClock::TicksPerSecond;
    return static_cast<uint64_t>(local);
}

} // namespace Tamsel::Battle
