#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tamsel::Battle::Party {

/// An ability that a member brings, and its level.
class IHaveAbility {
public:
    virtual ~IHaveAbility() = default;
    virtual int AbilityId() const = 0;
    virtual uint8_t Level() const = 0;
};

/// What a party member is built from, whichever answer brought it.
class IPartyMemberInfo {
public:
    virtual ~IPartyMemberInfo() = default;

    /// 0 or less marks an empty entry.
    virtual int CharacterId() const = 0;
    virtual int InPartyIndex() const = 0;
    virtual int Level() const = 0;
    virtual int LimitLevel() const = 0;

    /// Taps per turn before buffs.
    virtual int TurnNum() const = 0;
    virtual uint8_t DressId() const = 0;

    /// May be null.
    virtual std::shared_ptr<const std::vector<std::shared_ptr<IHaveAbility>>> Abilitys() const = 0;
    virtual int MHp() const = 0;
    virtual int Atk() const = 0;
    virtual int Def() const = 0;
    virtual int Heal() const = 0;
    virtual int CriticalRatio() const = 0;
    virtual int CriticalScale() const = 0;

    /// 0 or less for none.
    virtual int SkillID() const = 0;
};

using PartyMemberInfoPtr = std::shared_ptr<IPartyMemberInfo>;

} // namespace Tamsel::Battle::Party
