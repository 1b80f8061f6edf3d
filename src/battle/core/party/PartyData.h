#pragma once

#include "Prelude.h"
#include "battle/core/party/IPartyMemberInfo.h"
#include "battle/core/resources/BattleResources.h"
#include "battle/core/units/BattleUnit.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "masterdata/table/Rows.h"
#include "sound/voices/MemberVoice.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Tamsel {
struct PlayerCharacterMaster;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class PCMainSkillData;
class PartyMemberAbilityCtrl;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle {
class MemberScore;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Party {

/// A character that the player brought into the battle.
class PartyMember final : public BattleUnit {
public:
    /// Stores the information and readies the member.
    static std::shared_ptr<PartyMember> Make(PartyMemberInfoPtr info);

    /// The main skill, or null.
    std::shared_ptr<Combat::PCMainSkillData> SkillData;

    /// Null for a member without a character row.
    std::shared_ptr<Combat::PartyMemberAbilityCtrl> AbilityCtrl;

    /// Null when the character id has no row.
    Row<PlayerCharacterMaster> Master;
    PartyMemberInfoPtr Info;

    bool IsPlayerSide() const override { return true; }
    Tamsel::Element Element() const override;
    std::shared_ptr<UnitScore> Score() const override;
    int BasicMHp() const override { return Info->MHp(); }
    int BasicAtk() const override { return Info->Atk(); }
    int BasicDef() const override { return Info->Def(); }
    int BasicHeal() const override { return Info->Heal(); }
    int BasicCR() const override { return Info->CriticalRatio(); }
    int BasicCRDamage() const override { return Info->CriticalScale(); }
    int PositionScore() const override;

    std::shared_ptr<MemberScore> MemberScoreOf() const;

    int CharacterId() const { return Info->CharacterId(); }
    uint8_t DressId() const { return Info->DressId(); }
    int InPartyIndex() const { return Info->InPartyIndex(); }
    int Level() const { return Info->Level(); }
    int LimitLevel() const { return Info->LimitLevel(); }
    int SkillID() const { return Info->SkillID(); }
    std::shared_ptr<const std::vector<std::shared_ptr<IHaveAbility>>> HasAbilitys() const { return Info->Abilitys(); }

    /// Taps per turn with the turn count buffs; at least 1.
    int TurnNum() const;

    /// The main role, or -1 without a character row.
    int Role() const;
    Tamsel::Element FeverID() const { return Element(); }
    bool HasSkill() const { return SkillData != nullptr; }
    Tamsel::MemberVoice MemberVoice() const { return {InPartyIndex(), CharacterId()}; }

    std::shared_ptr<Sprite> MemberIcon(bool danger) const;
    Ref<Node> AtkPrefab() const;

    /// The critical attack effect when it has loaded, else the normal one.
    Ref<Node> AtkCRPrefab() const;

    /// The battle icon and the attack effect have loaded; a member without a character row loads nothing and is ready.
    bool ReadyResource() const;

    void LoadBustUp(Action<std::shared_ptr<Texture>> callback);
    void UnLoadBustUp();

    /// Gives back every resource the member loaded.
    void Release();

private:
    void Ready();
    void LoadResources();

    std::shared_ptr<ABResData<Node>> _AtkEffRes = std::make_shared<ABResData<Node>>();
    std::shared_ptr<ABResData<Node>> _AtkEffCRRes = std::make_shared<ABResData<Node>>();
    std::shared_ptr<ABResData<Texture>> _bustUpRes = std::make_shared<ABResData<Texture>>();
    std::shared_ptr<ABResData<Sprite>> _icon = std::make_shared<ABResData<Sprite>>();
    std::shared_ptr<ABResData<Sprite>> _iconD = std::make_shared<ABResData<Sprite>>();
    std::shared_ptr<ABResData<Node>> _spine = std::make_shared<ABResData<Node>>();
    bool _iconRequested = false;
    bool _atkRequested = false;
};

/// The up to four members of the battle, filled slots first.
class PartyData {
public:
    static constexpr int SlotCount = 4;

    PartyData();
    ~PartyData();
    PartyData(const PartyData&) = delete;
    PartyData& operator=(const PartyData&) = delete;

    /// Places every entry with a character id above 0 into the next slot. False, with the slots left empty, for more
    /// than four such entries or for none: such a party cannot fight.
    bool ApplyParty(const std::vector<PartyMemberInfoPtr>& members);

    /// Whether these entries make a party that ApplyParty takes.
    static bool IsValidParty(const std::vector<PartyMemberInfoPtr>& members);

    int ValidMemberNum = 0;
    int Count() const { return ValidMemberNum; }
    int ActiveCount() const { return ValidMemberNum; }

    /// Null for an index that is negative or not below ValidMemberNum.
    std::shared_ptr<PartyMember> operator[](int index) const;

    /// All four slots, empty ones as null.
    std::vector<std::shared_ptr<PartyMember>> GetMembers() const;
    const std::array<std::shared_ptr<PartyMember>, SlotCount>& GetAllMember() const { return _party; }
    void DoMember(int64_t userId, const Action<const std::shared_ptr<PartyMember>&>& action) const;

    /// One entry per slot; an empty slot gives none.
    std::array<std::optional<Tamsel::MemberVoice>, SlotCount> GetAllMemberVoices() const;
    int TotalHP() const;
    int TotalHeal() const;
    static bool IsLeader(int id) { return id == 0; }

    /// The buffs of the party as a whole, made with the party.
    const std::shared_ptr<BuffCtrl>& Buff() const { return _buffCtrl; }

private:
    /// An ability or skill that acts on its own member holds that member, which holds it in turn: the party breaks
    /// those rings when it lets its members go.
    void Release();

    std::array<std::shared_ptr<PartyMember>, SlotCount> _party;
    std::shared_ptr<BuffCtrl> _buffCtrl;
};

/// Whether a member's main skill may be used now.
class PartyMemberEx {
public:
    /// The skill when the member has one, its cooldown is full, it has not tapped this round and no skill lock is on.
    static std::shared_ptr<Combat::PCMainSkillData> TryActivateSkill(const std::shared_ptr<PartyMember>& member,
                                                                     const ScoreIntRange& coolDown);
};

} // namespace Tamsel::Battle::Party
