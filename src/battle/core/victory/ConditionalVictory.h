#pragma once

#include "Prelude.h"
#include "battle/core/resources/BattleResources.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/BattleOutcomeEnums.h"
#include "masterdata/quest/WaveRows.h"
#include "masterdata/table/Rows.h"
#include "util/containers/ScoreValues.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::ConditionalVictory {

/// The HUD element of a goal: its caption, its limit and a counter that follows the progress.
class ConditionalVictoryUIBasic final : public Component {
    DESCRIBED(ConditionalVictoryUIBasic, Component);

public:
    /// Follows the range until it is full, when the range's listeners are dropped.
    void Ready(const std::string& caption, const std::shared_ptr<ScoreIntRange>& range);
    void PlayFadeInDirect();
    void PlayVictoryDirect();
    void UpdateCount();
    bool IsPlaying() const;

    const Ref<Text>& Counter() const { return _nowCounter; }
    const Ref<Text>& LimitText() const { return _limitText; }

private:
    Ref<Text> _nowCounter;
    Ref<Text> _limitText;
    Ref<Text> _caption;
    Ref<AnimatorCtrl> _animator;
    std::shared_ptr<ScoreIntRange> _score;
};

/// One kind of goal. Cells are settings objects; the battle works on a copy of the factory's.
class VConditionalCell : public Asset {
    DESCRIBED(VConditionalCell, Asset);

public:
    virtual VictoryKind Kind() const = 0;
    virtual bool Victory() const = 0;
    virtual void Init(const Row<VictoryCondMaster>& master, int goal) = 0;
    virtual Routine PlayFadeInDirect() = 0;
    virtual Routine PlayVictoryDirect() = 0;
};

/// A goal with a counter towards it and its HUD element.
class VCondCellBasic : public VConditionalCell {
    DESCRIBED(VCondCellBasic, VConditionalCell);

public:
    bool Victory() const override { return Progress->Ratio() >= 1; }
    void Init(const Row<VictoryCondMaster>& master, int goal) override;
    Routine PlayFadeInDirect() override;
    Routine PlayVictoryDirect() override;

    std::shared_ptr<ScoreIntRange> Progress = std::make_shared<ScoreIntRange>();
    Ref<ConditionalVictoryUIBasic> UI;

protected:
    /// Subscribes the progress to the kind's counter.
    virtual void Follow(const Row<VictoryCondMaster>& master) = 0;

    /// A listener that sets the progress to a followed counter's value.
    Action<int, int> SetProgress();

private:
    Ref<ConditionalVictoryUIBasic> _uiPrefab;
};

/// Clear panels of chosen types: "AllBomb" or the name of one panel type.
class VCPanelDelete final : public VCondCellBasic {
    DESCRIBED(VCPanelDelete, VCondCellBasic);

public:
    VictoryKind Kind() const override { return VictoryKind::PanelDelete; }

    /// The selected types as a set of bits; false for a parameter that names no type.
    static bool ParseTypes(const std::string& param, uint32_t& types);
    uint32_t Types() const { return _type; }

private:
    void Follow(const Row<VictoryCondMaster>& master) override;
    uint32_t _type = 0;
};

/// Endure a number of rounds.
class VCEndureTurn final : public VCondCellBasic {
    DESCRIBED(VCEndureTurn, VCondCellBasic);

public:
    VictoryKind Kind() const override { return VictoryKind::EndureTurn; }

private:
    void Follow(const Row<VictoryCondMaster>& master) override;
};

/// Fire abilities.
class VCAbilityCount final : public VCondCellBasic {
    DESCRIBED(VCAbilityCount, VCondCellBasic);

public:
    VictoryKind Kind() const override { return VictoryKind::AbilityTotalCount; }

private:
    void Follow(const Row<VictoryCondMaster>& master) override;
};

/// Use mana bonuses.
class VCMachinaCount final : public VCondCellBasic {
    DESCRIBED(VCMachinaCount, VCondCellBasic);

public:
    VictoryKind Kind() const override { return VictoryKind::MachinaCount; }

private:
    void Follow(const Row<VictoryCondMaster>& master) override;
};

/// Start fevers.
class VCFeverCount final : public VCondCellBasic {
    DESCRIBED(VCFeverCount, VCondCellBasic);

public:
    VictoryKind Kind() const override { return VictoryKind::FeverCount; }

private:
    void Follow(const Row<VictoryCondMaster>& master) override;
};

/// The cells of every kind of goal, at most one per kind.
class ConditionalVictoryFactory final : public Asset {
    DESCRIBED(ConditionalVictoryFactory, Asset);

public:
    /// A copy of the first cell of the row's kind, made ready for the goal; null when there is none.
    std::shared_ptr<VConditionalCell> Make(const Row<VictoryCondMaster>& master, int goal) const;

    std::vector<std::shared_ptr<const VConditionalCell>> _cell;
};

/// Finds a quest's goal, makes its cell and tells whether the battle is won by it.
class ConditionalVictoryCtrl : public Trackable {
public:
    static constexpr const char* FactoryPath = "Battle/VictoryConditionalFactory.asset";

    /// Nothing without a row or with a victory id of 0, or when no condition row has that id.
    void Init(const Row<BattleEventMaster>& battleEvent);
    bool Ready() const;
    bool Victory() const { return Cell && Cell->Victory(); }
    Routine PlayFadeInDirect();
    Routine PlayVictoryDirect();

    Row<VictoryCondMaster> Master;
    std::shared_ptr<VConditionalCell> Cell;

private:
    std::shared_ptr<ABResDataBase> _factory;
};

} // namespace Tamsel::Battle::ConditionalVictory
