#pragma once

#include "battle/puzzle/panel/Panel.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel::Battle::Puzzle {

class PanelDamage;

/// How much a damage panel hurts the member whose turn it is.
class DamagePanelCalclator {
public:
    PanelAttEfficacyBase Kind = PanelAttEfficacyBase::Fix;
    int Param = 0;
    Tamsel::Element Element = Tamsel::Element::None;

    /// Of a member with that base HP. A share of the current HP gives 0, as the master rows expect.
    int Calc(int baseHP) const;

    /// Hurts the rotation member, or the living members when it is dead.
    void Apply() const;
};

/// A panel that hurts the party when it is linked.
class PanelDamage : public Panel {
    DESCRIBED(PanelDamage, Panel);

public:
    class IDamageBehavior {
    public:
        virtual ~IDamageBehavior() = default;
        virtual void ShotDamage(const std::shared_ptr<const DamagePanelCalclator>& calculator,
                                const Ref<PanelDamage>& panel) const = 0;
    };

    const std::shared_ptr<const DamagePanelCalclator>& Damage() const { return _damage; }
    void SetDamage(std::shared_ptr<const DamagePanelCalclator> damage) { _damage = std::move(damage); }
    const std::shared_ptr<const IDamageBehavior>& DamageBehavior() const { return _behavior; }
    void SetDamageBehavior(std::shared_ptr<const IDamageBehavior> behavior) { _behavior = std::move(behavior); }

    int TransChain(float seconds, float delay, PanelAdditionalKind ignored) override;
    void Init(PanelType panelType, Tamsel::Element element) override;

protected:
    void InitProc() override {}

private:
    std::shared_ptr<const DamagePanelCalclator> _damage;
    std::shared_ptr<const IDamageBehavior> _behavior;
};

} // namespace Tamsel::Battle::Puzzle
