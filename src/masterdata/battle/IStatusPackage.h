#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

namespace Tamsel {

class StatusUIStanceParamPack;

/// The numbers of a character, of a piece of equipment, or of something that raises them.
class IStatusPackage {
public:
    virtual ~IStatusPackage() = default;

    virtual int Level() const = 0;

    /// The level cap until the next limit break.
    virtual int LimitLevel() const = 0;
    virtual int Hp() const = 0;
    virtual int Atk() const = 0;
    virtual int Def() const = 0;
    virtual int Heal() const = 0;

    /// Critical ratio and critical scale.
    virtual int CR() const = 0;
    virtual int CRD() const = 0;
    virtual int Tap() const = 0;
    virtual int EquipSlot() const = 0;
};

/// Something that raises a pack's numbers. Its own Level does not raise the pack's; IncreaseLevel does.
class IIncreaseStatusPackage : public IStatusPackage {
public:
    virtual int IncreaseLevel() const = 0;
};

/// How the menus read one character or one piece of equipment.
class IStatusUIParamPack : public IStatusPackage {
public:
    using AbilityVisitor = Action<int /*abilityId*/, uint8_t /*level*/, bool /*isCharacterAbility*/>;

    // What a pack without a master row gives.
    static constexpr int NoID = -1;
    static constexpr char NoName[] = "No Data";

    /// The master id.
    virtual int ID() const = 0;

    /// The unique id of the owned record; 0 when it is not owned.
    virtual int64_t HaveID() const = 0;
    virtual Rarity Rar() const = 0;
    virtual std::string Name() const = 0;
    virtual Tamsel::Element Element() const = 0;
    virtual CharacterRole Role() const = 0;
    virtual int LimitBreak() const = 0;
    virtual int Proficiency() const = 0;
    virtual int AbilityNum() const = 0;

    /// A character's own abilities first, then that of its equipment.
    virtual void DoAbilityID(const AbilityVisitor& func) const = 0;

    /// From now on the numbers include `st`, as it stands whenever they are read.
    virtual void AddInc(std::shared_ptr<const IIncreaseStatusPackage> st) = 0;

    /// Looks the record up again in the player's data.
    virtual void Reload() = 0;
};

/// The pack of a character.
class IStatusUICharacterParamPack : public IStatusUIParamPack {
public:
    using EquipVisitor = Action<int /*equipId*/, int /*level*/>;

    virtual int CharacterId() const = 0;
    virtual int SkillId() const = 0;
    virtual void DoEquips(const EquipVisitor& func) const = 0;
    virtual uint8_t DressId() const = 0;

    /// Null when none is set.
    virtual std::shared_ptr<const StatusUIStanceParamPack> CurrentStance() const = 0;
};

/// The pack of a piece of equipment.
class IStatusUIEquipItemParamPack : public IStatusUIParamPack {
public:
    virtual bool Equipped() const = 0;

    /// 0 when nobody wears it.
    virtual int EquippedPCId() const = 0;

    /// Against selling.
    virtual bool Locked() const = 0;
};

} // namespace Tamsel
