#pragma once

#include "battle/core/buff/BuffInfo.h"

#include <array>
#include <memory>
#include <vector>

namespace Tamsel::Battle::Presentation {
class BothSidesSupportEffectCtrlBase;
class BothSidesSupportEffectCtrlMaker;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle {

class BattleUnit;
class BuffCtrl;

/// How buffs of one kind land on a unit, and what the kind does by itself when a side's turn starts or ends. The base
/// applies the buff, plays the kind's sound and pops its text.
class SeveralBuffSetting : public Object {
    DESCRIBED(SeveralBuffSetting, Object);

public:
    /// The row's kind, or the editor's while no row is bound.
    BuffKind Kind() const { return BuffMaster ? BuffMaster->Kind : _kind; }
    BuffCategory Category() const { return BuffMaster ? BuffMaster->Category : BuffCategory::None; }
    BuffAffect Affect() const { return BuffMaster ? static_cast<BuffAffect>(BuffMaster->Affect) : BuffAffect::None; }
    BuffTiming Timing() const { return BuffMaster ? BuffMaster->Timing : BuffTiming::Always; }
    BuffValueKind ValueKind() const { return BuffMaster ? BuffMaster->Value : BuffValueKind::Auto; }
    Color EffectColor() const { return _effColor; }

    /// Worded without a buff.
    std::string IconText() const { return GetIconText(nullptr); }
    std::string BaseName() const { return GetName(nullptr); }

    /// Worded for the buff's target kind and element.
    std::string GetIconText(const IBuffInfo* info) const;
    std::string GetName(const IBuffInfo* info) const;

    void Ready(Row<RefBuffMaster> row) { BuffMaster = std::move(row); }

    /// Lands the buff on the unit; false when there is no unit or the unit blocks the kind.
    virtual bool Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const;

    /// The kind's own work for the party or the enemies at its timing; the base waits a frame.
    virtual Routine ApplyParty() const;
    virtual Routine ApplyEnemy() const;

    /// Pops the kind's text over the unit; without a buff, unworded.
    void ShotTextPop(const std::shared_ptr<BattleUnit>& unit, const BuffInfo* info) const;

    Row<RefBuffMaster> BuffMaster;

protected:
    void PlaySound() const;

    BuffKind _kind = BuffKind::None;
    Color _effColor{0.5f, 0.5f, 0.5f, 1.0f};
};

/// Regeneration: heals every turn by the ratio of the healer's heal that was fixed when it was applied.
class SeveralBuffRegenerateSetting final : public SeveralBuffSetting {
    DESCRIBED(SeveralBuffRegenerateSetting, SeveralBuffSetting);

public:
    bool Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const override;
    Routine ApplyParty() const override;
    Routine ApplyEnemy() const override;

private:
    /// Shown on each unit that the buff heals, through the battle's common side effect.
    std::shared_ptr<const Presentation::BothSidesSupportEffectCtrlMaker> _effect;
    float _span = 0.1f;
};

/// Poison: the strongest poison for the unit's element takes a share of its base hit points every turn.
class SeveralBuffPoisonSetting final : public SeveralBuffSetting {
    DESCRIBED(SeveralBuffPoisonSetting, SeveralBuffSetting);

public:
    Routine ApplyParty() const override;
    Routine ApplyEnemy() const override;

    /// floor(ratio x base hit points).
    static int PoisonDamage(float ratio, int baseHp);

private:
    Ref<Node> _effect;
    float _span = 0.1f;
};

/// Shown when a member cannot act.
class IShotEffectBuffSetting {
public:
    virtual ~IShotEffectBuffSetting() = default;
    virtual Routine ShotEffect(std::shared_ptr<BattleUnit> unit) const = 0;
};

/// Kinds that keep a member from acting: paralysis, stone.
class SeveralBuffIInabilitySetting final : public SeveralBuffSetting, public IShotEffectBuffSetting {
    DESCRIBED(SeveralBuffIInabilitySetting, SeveralBuffSetting);

public:
    Routine ShotEffect(std::shared_ptr<BattleUnit> unit) const override;

private:
    std::shared_ptr<const Presentation::BothSidesSupportEffectCtrlMaker> _effect;

    /// Made from _effect at the first use, and kept.
    mutable std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> _effectCtrl;
};

/// Draws the enemies' aim, or the player's focus to the buffed enemy.
class SeveralBuffHateSetting final : public SeveralBuffSetting {
    DESCRIBED(SeveralBuffHateSetting, SeveralBuffSetting);

public:
    bool Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const override;
};

/// Removes buffs instead of adding one: of a category, or else of the info's target kind.
class SeveralBuffRemovalSetting final : public SeveralBuffSetting {
    DESCRIBED(SeveralBuffRemovalSetting, SeveralBuffSetting);

public:
    bool Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const override;

private:
    BuffCategory _target = BuffCategory::None;
};

/// Moves a member's skill gauge by a share of its length.
class SeveralBuffSkillTurnSetting final : public SeveralBuffSetting {
    DESCRIBED(SeveralBuffSkillTurnSetting, SeveralBuffSetting);

public:
    bool Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const override;
};

/// Turn-count buffs replace each other.
class SeveralBuffTurnCountSetting final : public SeveralBuffSetting {
    DESCRIBED(SeveralBuffTurnCountSetting, SeveralBuffSetting);

public:
    bool Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const override;
};

/// Element kinds: as the base.
class SeveralBuffElementSetting final : public SeveralBuffSetting {
    DESCRIBED(SeveralBuffElementSetting, SeveralBuffSetting);
};

/// Every kind's setting, bound to the kinds' master rows. The battle settings load it from "Battle/Buffsetting.asset".
class BuffSetting final : public Asset {
    DESCRIBED(BuffSetting, Asset);

public:
    static constexpr char AssetPath[] = "Battle/Buffsetting.asset";

    /// The fallback of one category.
    struct DefSets {
        BuffCategory Category = BuffCategory::None;
        std::shared_ptr<SeveralBuffSetting> Base;

        RECORD(DefSets, Category, Base);
    };

    BuffSetting() = default;
    BuffSetting(std::vector<DefSets> defaults, std::vector<std::shared_ptr<SeveralBuffSetting>> buffs);

    /// The battle's setting: the one bound last. The buff queries read the kinds' settings through it.
    static std::shared_ptr<const BuffSetting> Current();

    /// Binds each buff row of the master data to the kind's own setting or a copy of its category's fallback, and
    /// makes this the battle's setting. Rows of kinds that a unit cannot hold are passed over.
    void Ready() const;
    void Ready(const Rows<RefBuffMaster>& rows) const;

    /// Null for a kind without setting.
    const SeveralBuffSetting* operator[](BuffKind kind) const;

    /// The kinds' own work at that timing, one kind after another.
    Routine ApplyParty(BuffTiming timing) const;
    Routine ApplyEnemy(BuffTiming timing) const;

private:
    std::vector<DefSets> _defSettings;
    std::vector<std::shared_ptr<SeveralBuffSetting>> _buffs;
    /// Made by Ready, not by the editor.
    mutable std::array<std::shared_ptr<SeveralBuffSetting>, BuffInfo::KindCount> _entitys{};
};

} // namespace Tamsel::Battle
