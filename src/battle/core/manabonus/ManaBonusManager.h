#pragma once

#include "Prelude.h"
#include "battle/core/resources/BattleResources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <memory>

namespace Tamsel {
class IGaugeCtrlBase;
class UIGaugeCtrlBase;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class PCMainSkillData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::ManaBonus {

/// The team skill of a party's group machina: its gauge fills from all mana, and every need's worth of mana makes one
/// bonus ready, which the player fires.
class ManaBonusManager final : public Component {
    DESCRIBED(ManaBonusManager, Component);

public:
    /// At start-up, from the start parameters' group machina, team skill and need.
    void Init();

    /// Bonuses that the mana gathered so far makes; 0 without a team skill or with a need of 0.
    int BonusReadyCount() const;
    int ManaBonusCount() const;

    /// The team skill's id; 0 without one.
    int SkillId() const;
    bool CheckBonus() const;

    /// Shows the mana towards the next bonus.
    void OnManaUpdate(int totalMana);

    /// Fires one bonus: its effect, the voice and the team skill.
    Routine ActionBonus();

    /// The share of the need gathered towards the next bonus, as last shown.
    float GaugeRatio() const { return _gaugeRatio; }

private:
    static int TeamSkillNeeds();
    static int GroupMachinaId();
    static int TeamSkillId();

    Ref<Node> _prefab;
    Ref<Node> _anchor;
    Ref<UIGaugeCtrlBase> _gauge;
    Ref<Text> _counter;
    Ref<Text> _lim;
    Ref<Image> _icon;
    std::shared_ptr<Combat::PCMainSkillData> _skill;
    std::shared_ptr<ABResData<Sprite>> _iconBundle = std::make_shared<ABResData<Sprite>>();
    float _gaugeRatio = 0;
};

} // namespace Tamsel::Battle::ManaBonus
