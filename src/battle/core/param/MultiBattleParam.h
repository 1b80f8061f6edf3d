#pragma once

#include "api/realtime/BattleParams.h"
#include "battle/core/param/BattleParam.h"

namespace Tamsel::Battle {

/// A member of a shared battle's party, read from the room's answer.
class MPMemberParam final : public Party::IPartyMemberInfo {
public:
    /// An ability of the member, copied from the answer.
    class Ability final : public Party::IHaveAbility {
    public:
        Ability(int id, uint8_t level) : _abilityId(id), _level(level) {}
        int AbilityId() const override { return _abilityId; }
        uint8_t Level() const override { return _level; }

    private:
        int _abilityId = 0;
        uint8_t _level = 0;
    };

    explicit MPMemberParam(MPMemberInfo info) : Info(std::move(info)) {}

    int CharacterId() const override { return Info.Info ? Info.Info->Id : 0; }
    int InPartyIndex() const override { return Info.InPartyIndex; }
    int Level() const override { return Info.Info ? Info.Info->Level : 0; }
    int LimitLevel() const override { return Info.Limitlevel; }
    int TurnNum() const override { return Info.TapCount; }
    uint8_t DressId() const override { return Info.Info ? static_cast<uint8_t>(Info.Info->DressId) : 0; }
    std::shared_ptr<const std::vector<std::shared_ptr<Party::IHaveAbility>>> Abilitys() const override;
    int MHp() const override { return Info.MHp; }
    int Atk() const override { return Info.Atk; }
    int Def() const override { return Info.Def; }
    int Heal() const override { return Info.Heal; }
    int CriticalRatio() const override { return Info.CriticalRatio; }
    int CriticalScale() const override { return Info.CriticalScale; }
    int SkillID() const override { return Info.SkillID; }

    MPMemberInfo Info;
};

/// The start of a shared battle: the room's answer to Create, Join or Interrupt, as the battle reads it. There is no
/// quest run to report back and nothing drops.
class MultiBattleParam final : public IBattleParam {
public:
    ENUM(Answer, int32_t, Start, Create, Interrupt);

    explicit MultiBattleParam(const MultiBattleStartParam& start);
    explicit MultiBattleParam(const MultiBattleCreateParam& created);
    explicit MultiBattleParam(const MultiBattleInterraptParam& back);

    std::string QuestUniqueID() const override { return {}; }
    bool IsMultiBattle() const override { return true; }
    std::vector<Party::PartyMemberInfoPtr> Members() const override;
    int GroupMachinaId() const override { return Start.GroupMachinaId; }
    int TeamSkillId() const override { return Start.TeamSkillId; }
    int TeamSkillNeeds() const override { return Start.TeamSkillNeeds; }
    std::shared_ptr<Battle::QuestDropper> QuestDropper() const override { return nullptr; }
    std::shared_ptr<const QuestMissionResult> GetMission(int) const override { return nullptr; }

    /// The quest of the answer as a current-quest record.
    std::shared_ptr<UserCurrentQuestDataResponse> Quest() const;

    Answer Kind = Answer::Start;
    MultiBattleStartParam Start;

    /// Of a created room; 0 otherwise.
    int64_t BattleId = 0;

    /// Of a battle come back to; 0 otherwise.
    int RestOfMinute = 0;
};

} // namespace Tamsel::Battle
