#pragma once

#include "Prelude.h"
#include "api/realtime/Responses.h"
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/combat/efficacy/EfficacyCalculator.h"
#include "battle/combat/shot/SkillShot.h"
#include "battle/combat/targeting/CombatTargetModule.h"
#include "masterdata/battle/MultiRows.h"
#include "masterdata/skill/IPanelChangeMasterItems.h"
#include "masterdata/table/Rows.h"
#include "multiplayer/battle/MultiEventManager.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tamsel {
struct MultiMasterItem;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class EfficacyTagNode;
class ICombatBehavior;
class SkillPanelActionEffect;
class SkillPanelActionEffectCtrl;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Multi {

/// What another player's skill does on this board: the ids of its affect rows, played one after the other.
struct AffectDto : MultiNoticeDto {
    AffectDto(MultiNotice kind, Message::AffectResponse response,
              std::optional<std::vector<int16_t>> affectIds = std::nullopt)
        : MultiNoticeDto(kind), Responce(std::move(response)), AffectIds(std::move(affectIds)) {}

    Message::AffectResponse Responce;
    std::optional<std::vector<int16_t>> AffectIds;

    int UserId() const { return Responce.OwnerId; }
    int SkillId() const { return Responce.SkillId; }
    int UniqueActionId() const { return Responce.UniqueActionId; }
};

/// Another player's hit on the shared enemy, as the log shows it.
struct MultiDamageDto : MultiNoticeDto {
    explicit MultiDamageDto(const Message::AttackResponse& response)
        : MultiNoticeDto(MultiNotice::Damage), Damage(response.Damage), Addition(response.Addition) {}

    int Damage = 0;
    int16_t Addition = 0;
};

/// The targets of an affect row; a selector made from it is refreshed when a later row of its kind is played.
struct AffectTargetState : Battle::Combat::TargetStatus {
    void Set(const MultiAffectMaster& row) {
        Target = row.Target;
        TargetParam = row.TargetParam;
        TargetNum = row.TargetNum;
    }
};

/// One kind of affect, readied for one affect id and then played through its targets.
class IMultiAffectBehavior : public Trackable {
public:
    virtual ~IMultiAffectBehavior() = default;

    /// The combat behaviour may be null for a kind that acts on the board.
    virtual Routine Action(std::shared_ptr<Battle::Combat::ICombatBehavior> combat) = 0;
};

/// One term of an affect's healing: a fixed amount, or a share of the healed unit's parameter. It has no owner.
class HealCalculator final : public Battle::Combat::EfficacyCalculator {
public:
    HealCalculator() : EfficacyCalculator(EfficacyBase::Fixed) {}

    void Ready(Row<MultiAffectHealMaster> master);

    void SetTarget(std::shared_ptr<Battle::Combat::UnitParams> target) override { _target = std::move(target); }
    std::shared_ptr<Battle::Combat::UnitParams> Target() const override { return _target; }
    std::shared_ptr<Battle::Combat::UnitParams> Owner() const override { return nullptr; }
    int Ratio() const override { return _master ? _master->Param : 0; }

    const Row<MultiAffectHealMaster>& Master() const { return _master; }

private:
    Row<MultiAffectHealMaster> _master;
    std::shared_ptr<Battle::Combat::UnitParams> _target;
};

/// Heals the targets by the sum of the affect's heal rows. Its calculators are kept from one affect to the next.
class MultiAffectHeal final : public IMultiAffectBehavior {
public:
    void Ready(int affectId);
    Routine Action(std::shared_ptr<Battle::Combat::ICombatBehavior> combat) override;

    const std::shared_ptr<Battle::Combat::EfficacyUnitModule>& Module() const { return module; }
    const std::vector<std::shared_ptr<HealCalculator>>& Pool() const { return buff; }

private:
    std::shared_ptr<Battle::Combat::EfficacyUnitModule> module = std::make_shared<Battle::Combat::EfficacyUnitModule>();
    std::vector<std::shared_ptr<HealCalculator>> buff;
};

/// Gives the targets the affect's buffs, marked with the sender and an action id apart from the local ones.
class MultiAffectBuff final : public IMultiAffectBehavior {
public:
    /// The bit that keeps other players' action ids apart from this client's.
    static constexpr uint32_t RemoteActionBit = 0x80000000U;

    void Ready(int affectId, int unitId, int uniqueActionId);
    Routine Action(std::shared_ptr<Battle::Combat::ICombatBehavior> combat) override;

    const Battle::Combat::BuffShotBehavior& Behavior() const { return behavior; }
    int UnitId() const { return _unitId; }
    int UniqueActionId() const { return _uniqueActionId; }

private:
    Battle::Combat::BuffShotBehavior behavior;
    int _unitId = 0;
    int _uniqueActionId = 0;
};

/// Changes panels on the board with the affect's board action.
class MultiAffectPanel final : public IMultiAffectBehavior {
public:
    /// Without a panel row for the affect there is no board action, and the affect does nothing.
    void Ready(int affectId, const std::shared_ptr<const IPanelChangeMasterItems>& masters,
               std::shared_ptr<Battle::Combat::SkillPanelActionEffectCtrl> effect);
    Routine Action(std::shared_ptr<Battle::Combat::ICombatBehavior> combat) override;

    const std::shared_ptr<Battle::Combat::SkillPanelUnitBehavior>& Behavior() const { return _behavior; }
    const std::shared_ptr<Battle::Combat::SkillInvokeParam>& Param() const { return _param; }

private:
    std::shared_ptr<Battle::Combat::SkillPanelUnitBehavior> _behavior;
    std::shared_ptr<Battle::Combat::SkillInvokeParam> _param = std::make_shared<Battle::Combat::SkillInvokeParam>();
};

/// The panel tables of the multiplayer group, as a board action reads them; the action id does not matter.
class AffectPanelChangeMasters final : public IPanelChangeMasterItems {
public:
    explicit AffectPanelChangeMasters(std::shared_ptr<const MultiMasterItem> items) : _items(std::move(items)) {}

    Row<RefPanelMaster> GetPanel(int id, int actionId) const override;
    void DoChanges(int id, int actionId, const ChangeVisitor& visit) const override;

private:
    std::shared_ptr<const MultiMasterItem> _items;
};

/// Plays the affects of other players' skills on this board, one affect id after the other.
class MultiAffectBehaviorCtrl : public Trackable {
public:
    enum Kind : uint8_t { Heal = 1, Buff = 2, Panel = 3 };

    /// Makes the behaviours, the panel tables and the board effect anew and forgets the target selectors.
    void Ready();

    /// Plays every affect id of the record in turn, each to its end.
    Routine Affect(std::shared_ptr<const AffectDto> record);

    /// The target selector for the row's kind of target, made once and refreshed from the row; null for Self.
    std::shared_ptr<Battle::Combat::ICombatBehavior> MakeCombat(const MultiAffectMaster& row);

    std::shared_ptr<IMultiAffectBehavior> BehaviorOf(uint8_t kind) const;
    const std::shared_ptr<Battle::Combat::SkillPanelActionEffectCtrl>& Effect() const { return _effect; }
    size_t CombatCount() const { return _combats.size(); }

    RECORD(MultiAffectBehaviorCtrl, _effectObj);

private:
    Routine Behavior(std::shared_ptr<const AffectDto> record, size_t index);

    std::shared_ptr<const Battle::Combat::SkillPanelActionEffect> _effectObj;
    std::shared_ptr<AffectPanelChangeMasters> _masters;
    std::map<uint8_t, std::shared_ptr<IMultiAffectBehavior>> _behaviors;
    std::vector<std::pair<std::shared_ptr<AffectTargetState>, std::shared_ptr<Battle::Combat::ICombatBehavior>>>
        _combats;
    std::shared_ptr<Battle::Combat::SkillPanelActionEffectCtrl> _effect;
};

namespace MultiAffectUtil {

/// The first affect row of that id, or null.
Row<MultiAffectMaster> FindAffect(int affectId);

/// The effect tag that describes an affect; null when the id has no row, or a board affect has no panel row.
std::shared_ptr<Battle::Combat::EfficacyTagNode> MakeTag(int affectId);

} // namespace MultiAffectUtil

} // namespace Tamsel::Multi
