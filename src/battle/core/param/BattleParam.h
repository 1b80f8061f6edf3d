#pragma once

#include "Prelude.h"
#include "api/records/QuestDropRecords.h"
#include "battle/core/party/IPartyMemberInfo.h"
#include "masterdata/table/Rows.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel {
struct QuestMissionDto;
struct QuestMissionResult;
struct RefQuestMaster;
struct UserCurrentQuestDataResponse;
struct UserItemDataResponse;
class ParamArguments;
using ParamArgumentsPtr = std::shared_ptr<ParamArguments>;
} // namespace Tamsel

namespace Tamsel::Battle {

/// How a battle was entered.
ENUM(BattleAwakeKind, int32_t, Normal, MultiHost, MultiJoine, MultiContinue);

/// The drops of a solo battle: each dropper is handed out once, when its enemy dies.
class QuestDropper {
public:
    QuestDropper() = default;
    explicit QuestDropper(std::vector<Tamsel::Dropper> droppers) : Droppers(std::move(droppers)) {}

    /// The first dropper of that enemy, taken off the list; null when there is none.
    std::shared_ptr<Tamsel::Dropper> PopDropper(int enemyId);

    /// One more chest of that id was shown.
    void IncrimentDrop(int chestId) { ++MemoryDroppers[chestId]; }

    std::vector<Tamsel::Dropper> Droppers;

    /// Chest id to the number of those chests shown so far.
    std::map<int, int> MemoryDroppers;
};

/// A battle's start parameters, whichever road brought them.
class IBattleParam {
public:
    virtual ~IBattleParam() = default;

    /// Sent back with the quest's end; empty in a multiplayer battle.
    virtual std::string QuestUniqueID() const = 0;
    virtual bool IsMultiBattle() const = 0;
    virtual std::vector<Party::PartyMemberInfoPtr> Members() const = 0;
    virtual int GroupMachinaId() const = 0;
    virtual int TeamSkillId() const = 0;
    virtual int TeamSkillNeeds() const = 0;

    /// Null in a multiplayer battle.
    virtual std::shared_ptr<Battle::QuestDropper> QuestDropper() const = 0;

    /// Null out of range and in a multiplayer battle.
    virtual std::shared_ptr<const QuestMissionResult> GetMission(int index) const = 0;
};

using BattleParamPtr = std::shared_ptr<IBattleParam>;

/// A solo party member as the quest start answer gives it.
class JsonMemberInfo final : public Party::IPartyMemberInfo {
public:
    /// An ability with its level.
    class Ability final : public Party::IHaveAbility {
    public:
        int AbilityId() const override { return _abilityId; }
        uint8_t Level() const override { return _level; }

        int _abilityId = 0;
        uint8_t _level = 0;

        RECORD(Ability, _abilityId, _level);
        static void Refine(Describer<Ability>& type);
    };

    int CharacterId() const override { return _characterId; }
    int InPartyIndex() const override { return _inPartyIndex; }
    int Level() const override { return _level; }
    int LimitLevel() const override { return _limitLevel; }
    int TurnNum() const override { return _turnNum; }
    uint8_t DressId() const override { return _dressId; }
    std::shared_ptr<const std::vector<std::shared_ptr<Party::IHaveAbility>>> Abilitys() const override;
    int MHp() const override { return _mHp; }
    int Atk() const override { return _atk; }
    int Def() const override { return _def; }
    int Heal() const override { return _heal; }
    int CriticalRatio() const override { return _criticalRatio; }
    int CriticalScale() const override { return _criticalScale; }
    int SkillID() const override { return _skillID; }
    int GroupMachinaId() const { return _groupMachinaId; }

    // The answer's members, under their own names on the wire.
    int _characterId = 0;
    uint8_t _dressId = 0;
    int _inPartyIndex = 0;
    int _level = 0;
    int _limitLevel = 0;
    int _turnNum = 0;
    std::optional<std::vector<std::shared_ptr<Ability>>> _hasAbilitys;
    int _mHp = 0;
    int _atk = 0;
    int _def = 0;
    int _heal = 0;
    int _criticalRatio = 0;
    int _criticalScale = 0;
    int _skillID = 0;
    int _groupMachinaId = 0;

    RECORD(JsonMemberInfo, _characterId, _dressId, _inPartyIndex, _level, _limitLevel, _turnNum, _hasAbilitys, _mHp,
           _atk, _def, _heal, _criticalRatio, _criticalScale, _skillID, _groupMachinaId);
    static void Refine(Describer<JsonMemberInfo>& type);
};

/// The start parameters of a solo battle: the answer of the quest start request.
class BattleStartParam final : public IBattleParam {
public:
    // Made and destroyed in the source, which knows the owned items' record.
    BattleStartParam();
    BattleStartParam(const BattleStartParam&);
    BattleStartParam& operator=(const BattleStartParam&);
    ~BattleStartParam() override;

    std::string QuestUniqueID() const override { return QuestStartId; }
    bool IsMultiBattle() const override { return false; }
    std::vector<Party::PartyMemberInfoPtr> Members() const override;
    int GroupMachinaId() const override;
    int TeamSkillId() const override { return _teamSkillId; }
    int TeamSkillNeeds() const override { return _teamSkillNeeds; }

    /// Made over the answer's drop list the first time it is asked for.
    std::shared_ptr<Battle::QuestDropper> QuestDropper() const override;
    std::shared_ptr<const QuestMissionResult> GetMission(int index) const override;

    /// Makes a new drop table over that list.
    void SetDroppers(std::vector<Tamsel::Dropper> droppers);

    std::string QuestStartId;
    std::vector<UserItemDataResponse> Items;
    std::vector<std::shared_ptr<JsonMemberInfo>> Party;
    int _teamSkillId = 0;
    int _teamSkillNeeds = 0;
    std::shared_ptr<QuestMissionDto> Missions;
    std::vector<Tamsel::Dropper> Droppers;

    RECORD(BattleStartParam, QuestStartId, Party, Droppers, Missions, Items, _teamSkillId, _teamSkillNeeds);
    static void Refine(Describer<BattleStartParam>& type);

private:
    mutable std::shared_ptr<Battle::QuestDropper> _questDropper;
};

/// Options of a multiplayer start.
struct MultiBattleOption {
    BattleAwakeKind Kind = BattleAwakeKind::Normal;
    std::string QueueHost;
    std::string QueueName;

    /// The battle to join or resume; 0 when opening one.
    int64_t ContextId = 0;
};

/// The battle scene's arguments, unpacked.
class BattleArgment : public Trackable {
public:
    void Init(const ParamArgumentsPtr& args);

    /// Puts the introduction's data in place when this is the introduction battle, and makes the battle's seed.
    Routine Make();

    /// The quest row of QuestData; null without it.
    Row<RefQuestMaster> Quest() const;

    /// The quest record (0, 0, 0).
    bool IntroductionButtle() const;

    /// Parameters and a quest row are there, the master data holds the waves and tables that the battle reads, and
    /// the party has one to four members.
    bool Valid() const;

    BattleParamPtr Param;
    std::shared_ptr<UserCurrentQuestDataResponse> QuestData;
    int64_t MultiBattleId = 0;
    BattleAwakeKind WakeKind = BattleAwakeKind::Normal;
    float MultiContinueTime = 0;
    float MultiLimitTime = 0;
};

/// The local date and time now, in ticks of 100 ns since 0001-01-01 00:00.
uint64_t LocalTicks();

} // namespace Tamsel::Battle
