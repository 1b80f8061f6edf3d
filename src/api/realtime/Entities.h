#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Entities {

/// A character as other players see it.
struct CharaInfo {
    int Id = 0;
    int DressId = 0;
    int Level = 0;
    Tamsel::Rarity Rarity{};

    RECORD(CharaInfo, Id, DressId, Level, Rarity);
};

/// An ability of a party member.
struct AbilityInfoBase {
    int AbilityId = 0;
    uint8_t Level = 0;

    RECORD(AbilityInfoBase, AbilityId, Level);
};

/// One member of the party that enters a battle.
struct MemberInfo {
    std::shared_ptr<CharaInfo> Info;
    uint8_t Limitlevel = 0;
    int MHp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    int TapCount = 0;
    int SkillID = 0;
    std::optional<std::vector<AbilityInfoBase>> HasAbilitys;
    int InPartyIndex = 0;

    RECORD(MemberInfo, Info, Limitlevel, MHp, Atk, Def, Heal, CriticalRatio, CriticalScale, TapCount, SkillID,
           HasAbilitys, InPartyIndex);
};

/// One line of a room's ranking; the first place is 1.
struct PlayerInfo {
    int UserId = 0;
    int Rank = 0;
    int Contribution = 0;
    int64_t TotalDamage = 0;
    std::optional<std::string> Name;
    std::shared_ptr<CharaInfo> Chara;
    int UserRank = 0;

    RECORD(PlayerInfo, UserId, Rank, Contribution, TotalDamage, Name, Chara, UserRank);
};

/// The keys of a quest.
struct QuestInfo {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;

    RECORD(QuestInfo, GroupId, StageId, QuestId);
};

/// An amount of an item.
struct ItemInfo {
    int ItemId = 0;
    int Num = 0;
    Tamsel::ItemCategory ItemCategory{};

    RECORD(ItemInfo, ItemId, Num, ItemCategory);
};

/// A chat stamp.
struct Stamp {
    int64_t StampPackId = 0;
    int64_t StampId = 0;

    RECORD(Stamp, StampPackId, StampId);
};

/// Names a party member across players.
struct MemberBase {
    int UserId = 0;
    int OwnerUserId = 0;
    int CharacterId = 0;
    int InPartyIndex = 0;

    RECORD(MemberBase, UserId, OwnerUserId, CharacterId, InPartyIndex);
};

/// Hit points and their top.
struct HitPoint {
    int Value = 0;
    int Max = 0;

    RECORD(HitPoint, Value, Max);
};

/// How a battle stands.
struct BattleScoreBase {
    std::shared_ptr<HitPoint> PartyHitPoint;
    int Round = 0;
    std::shared_ptr<HitPoint> EnemyHitPoint;

    RECORD(BattleScoreBase, PartyHitPoint, Round, EnemyHitPoint);
};

/// Names an enemy.
struct EnemyMonsterBase {
    int UniqueID = 0;

    RECORD(EnemyMonsterBase, UniqueID);
};

/// The levels of a member's abilities.
struct ExSkillBase {
    std::optional<std::vector<int>> Levels;

    RECORD(ExSkillBase, Levels);
};

/// What one member dealt and healed. Two are equal when they are of the same member.
struct PlayerAttackInfoBase {
    int InPartyId = 0;
    std::optional<std::vector<int>> Damages;
    std::optional<std::vector<int>> Heals;
    int DirectHeal = 0;

    RECORD(PlayerAttackInfoBase, InPartyId, Damages, Heals, DirectHeal);

    bool operator==(const PlayerAttackInfoBase& other) const { return InPartyId == other.InPartyId; }
};

/// Where a room's channel is.
struct GameServerInfo {
    std::optional<std::string> QueueHost;
    std::optional<std::string> QueueName;

    RECORD(GameServerInfo, QueueHost, QueueName);
};

} // namespace Tamsel::Entities
