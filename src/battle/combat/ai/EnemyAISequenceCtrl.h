#pragma once

#include "battle/core/graph/NodeBaseNodeSerializer.h"
#include "battle/core/graph/NodeBaseProcessController.h"

#include <memory>

namespace Tamsel::Battle::Presentation {
class EnemyDisplay;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class EnemyMonster;

/// The behaviour of one enemy: a node graph with three fixed entries ("AIStart", "RoundStartAI", "ModeChangeAI") and
/// a step key, the entry at which its next ordinary turn starts. Step keys and cycle counters last as long as the
/// controller, so a pattern can span turns.
class EnemyAISequenceCtrl final : public NodeBaseProcessController {
public:
    EnemyAISequenceCtrl() = default;
    explicit EnemyAISequenceCtrl(const std::shared_ptr<EnemyMonster>& owner) : Owner(owner) {}

    /// Starts the graph at StepKey; false when it has no such entry.
    bool Play();

    /// Starts the graph at "RoundStartAI"; false when it has none.
    bool PlayBeginRound();

    /// Starts the graph at "ModeChangeAI"; false when it has none.
    bool PlayModeChanged();

    void Dispose() override { NodeBaseProcessController::Dispose(); }

    std::shared_ptr<EnemyMonster> OwnerEnemy() const { return Owner.lock(); }

    std::string StepKey = "AIStart";
    std::weak_ptr<EnemyMonster> Owner;

protected:
    const NodeBaseNodeSerializer& Serializer() const override;
};

/// The node kinds that an enemy graph may hold. Saved graphs refer to these numbers, which therefore never change.
class EnemyAISerializer final : public NodeBaseNodeSerializer {
public:
    static const EnemyAISerializer& Instance();

    EnemyAISerializer();
    const Table& Nodes() const override { return _nodes; }

private:
    Table _nodes;
};

/// The controller and owner that enemy nodes act through.
class EnemyAINodeAccess {
protected:
    static EnemyAISequenceCtrl* Controller(const NodeBaseEditorNode& node);
    static std::shared_ptr<EnemyMonster> OwnerOf(const NodeBaseEditorNode& node);
};

/// The entry of an ordinary turn.
class EnemyAIUtilStartSequenceNode final : public NodeBaseEditorSquenceStartNode {
public:
    static constexpr char EnemyAIBegin[] = "AIStart";

    std::string KeyName() const override { return EnemyAIBegin; }
    void EnterSquence() override { GoNext(); }

    DERIVED_RECORD(EnemyAIUtilStartSequenceNode, NodeBaseEditorSquenceStartNode);

protected:
    void InitializeNode() override;
};

/// The entry run at every round start.
class EnemyAIUtilRoundStartSequenceNode final : public NodeBaseEditorSquenceStartNode {
public:
    static constexpr char EnemyAIBegin[] = "RoundStartAI";

    std::string KeyName() const override { return EnemyAIBegin; }
    void EnterSquence() override { GoNext(); }

    DERIVED_RECORD(EnemyAIUtilRoundStartSequenceNode, NodeBaseEditorSquenceStartNode);

protected:
    void InitializeNode() override;
};

/// The entry run after the enemy has moved to its next form.
class EnemyAIUtilModeChangeSequenceNode final : public NodeBaseEditorSquenceStartNode {
public:
    static constexpr char EnemyAIModeChange[] = "ModeChangeAI";

    std::string KeyName() const override { return EnemyAIModeChange; }
    void EnterSquence() override { GoNext(); }

    DERIVED_RECORD(EnemyAIUtilModeChangeSequenceNode, NodeBaseEditorSquenceStartNode);

protected:
    void InitializeNode() override;
};

/// A step of a pattern that spans turns: an entry under its own key.
class EnemyAIUtilStepSequenceNode final : public StartSequenceNode {
public:
    DERIVED_RECORD(EnemyAIUtilStepSequenceNode, StartSequenceNode);
};

/// A node that works in at most one routine, run on the owner's display.
class EnemuAISingleThreadSequenceBase : public NodeBaseEditorSquenceNode, protected EnemyAINodeAccess {
public:
    std::shared_ptr<EnemyMonster> Owner() const { return OwnerOf(*this); }

    /// The owner's display, which runs the node's routine; null when the owner has none.
    Ref<Presentation::EnemyDisplay> OwnerDisplay() const;

    /// Stops the routine held and starts this one. False when there is nothing to run it on.
    bool StartThread(Routine routine);
    void StopThread();
    bool HasThread() const { return static_cast<bool>(Thread); }

    DERIVED_RECORD(EnemuAISingleThreadSequenceBase, NodeBaseEditorSquenceNode);

protected:
    /// Lets go of the routine without stopping it: for a routine that is about to leave the node itself.
    void ForgetThread() { Thread = {}; }

    RoutineHandle Thread;
};

/// Carries out one of the owner's named attacks and leaves through "Next" when it has ended.
class EnemuAISkillSequenceNode : public EnemuAISingleThreadSequenceBase {
public:
    void EnterSquence() override;

    std::string SkillName;

    DERIVED_RECORD(EnemuAISkillSequenceNode, EnemuAISingleThreadSequenceBase, SkillName);

protected:
    void InitializeNode() override { RegistrExit(NextExit); }

private:
    Routine AttackThread();
};

class EnemuAIUtilSkillSequenceNode final : public EnemuAISkillSequenceNode {
public:
    DERIVED_RECORD(EnemuAIUtilSkillSequenceNode, EnemuAISkillSequenceNode);
};

/// Names the step at which the next ordinary turn starts.
class EnemyAIUtilMoveStepSequenceNode final : public NodeBaseEditorSquenceNode, EnemyAINodeAccess {
public:
    void EnterSquence() override;

    std::string stepName = "NextStep";

    DERIVED_RECORD(EnemyAIUtilMoveStepSequenceNode, NodeBaseEditorSquenceNode, stepName);

protected:
    void InitializeNode() override { RegistrExit(NextExit); }
};

/// Sends the next ordinary turn back to "AIStart".
class EnemyAIUtilResetStepSequenceNode final : public NodeBaseEditorSquenceNode, EnemyAINodeAccess {
public:
    void EnterSquence() override;

    DERIVED_RECORD(EnemyAIUtilResetStepSequenceNode, NodeBaseEditorSquenceNode);

protected:
    void InitializeNode() override { RegistrExit(NextExit); }
};

/// The owner's share of HP against a border.
class EnemyAIUtilBranchHPRatioNode final : public NodeBaseEditorSquenceNode, EnemyAINodeAccess {
public:
    static constexpr char Above[] = "より上";
    static constexpr char AtOrBelow[] = "以下";

    void EnterSquence() override;

    float Ratio = 0.5f;

    DERIVED_RECORD(EnemyAIUtilBranchHPRatioNode, NodeBaseEditorSquenceNode, Ratio);

protected:
    void InitializeNode() override;
};

/// Whether another enemy of that enemy id still stands in the wave.
class EnemyAIUtilBranchEnemyAliveNode final : public NodeBaseEditorSquenceNode, EnemyAINodeAccess {
public:
    static constexpr char Alive[] = "生きてる";
    static constexpr char Dead[] = "死んでる";

    void EnterSquence() override;

    int32_t EnemyCharaID = 0;

    DERIVED_RECORD(EnemyAIUtilBranchEnemyAliveNode, NodeBaseEditorSquenceNode, EnemyCharaID);

protected:
    void InitializeNode() override;
};

/// The wave's round counter against a number.
class EnemyAIUtilBranchTurnNode final : public NodeBaseEditorSquenceNode {
public:
    static constexpr char Below[] = "未満";
    static constexpr char Equal[] = "等しい";
    static constexpr char Above[] = "より上";

    void EnterSquence() override;

    int32_t Turn = 0;

    DERIVED_RECORD(EnemyAIUtilBranchTurnNode, NodeBaseEditorSquenceNode, Turn);

protected:
    void InitializeNode() override;
};

/// How many board panels of a kind and colour there are, against a border.
class EnemyAIUtilBranchPanelExistNode final : public NodeBaseEditorSquenceNode {
public:
    static constexpr char AtOrAbove[] = "以上";
    static constexpr char Below[] = "未満";

    void EnterSquence() override;

    /// -1 for any.
    int32_t Type = -1;
    int32_t Element = -1;
    int32_t Border = 1;

    DERIVED_RECORD(EnemyAIUtilBranchPanelExistNode, NodeBaseEditorSquenceNode, Type, Element, Border);

protected:
    void InitializeNode() override;
};

/// How many board panels carry an addition, against a border.
class EnemyAIUtilBranchPanelAdditionExistNode final : public NodeBaseEditorSquenceNode {
public:
    void EnterSquence() override;

    int32_t Border = 1;

    DERIVED_RECORD(EnemyAIUtilBranchPanelAdditionExistNode, NodeBaseEditorSquenceNode, Border);

protected:
    void InitializeNode() override;
};

/// Exits named Key + 1, Key + 2, ... taken in a rotation, or by weight.
class EnemyAIUtilActionCycleNodeBase : public NodeBaseEditorSquenceNode {
public:
    /// The name of the local value that keeps a node's rotation.
    static constexpr char CycleValue[] = "EnemyAIActionCycle";

    void EnterSquence() override;

    std::string Key = "行動";

    /// The number of exits; set when the node is initialised.
    int32_t Cycle = 0;

    DERIVED_RECORD(EnemyAIUtilActionCycleNodeBase, NodeBaseEditorSquenceNode, Key);

protected:
    virtual int32_t CycleLength() const = 0;
    void InitializeNode() override;

    /// Leaves through the exit at that place of the list.
    void LeaveAt(int index);
};

class EnemyAIUtilActionCycle2Node final : public EnemyAIUtilActionCycleNodeBase {
public:
    DERIVED_RECORD(EnemyAIUtilActionCycle2Node, EnemyAIUtilActionCycleNodeBase);

protected:
    int32_t CycleLength() const override { return 2; }
};

class EnemyAIUtilActionCycle3Node final : public EnemyAIUtilActionCycleNodeBase {
public:
    DERIVED_RECORD(EnemyAIUtilActionCycle3Node, EnemyAIUtilActionCycleNodeBase);

protected:
    int32_t CycleLength() const override { return 3; }
};

class EnemyAIUtilActionCycle4Node final : public EnemyAIUtilActionCycleNodeBase {
public:
    DERIVED_RECORD(EnemyAIUtilActionCycle4Node, EnemyAIUtilActionCycleNodeBase);

protected:
    int32_t CycleLength() const override { return 4; }
};

/// A rotation of any length.
class EnemyAIUtilActionCycleNode final : public EnemyAIUtilActionCycleNodeBase {
public:
    int32_t way = 0;

    DERIVED_RECORD(EnemyAIUtilActionCycleNode, EnemyAIUtilActionCycleNodeBase, way);

protected:
    int32_t CycleLength() const override { return way; }
};

/// One exit per weight, drawn from the battle's seeded sequence.
class EnemyAIUtilProbabilityBranchNode final : public EnemyAIUtilActionCycleNodeBase {
public:
    void EnterSquence() override;

    std::vector<int32_t> way = {0};

    DERIVED_RECORD(EnemyAIUtilProbabilityBranchNode, EnemyAIUtilActionCycleNodeBase, way);

protected:
    int32_t CycleLength() const override { return static_cast<int32_t>(way.size()); }
};

/// Whether the owner is in that form.
class EnemyAIUtilIfEnemyModeNode final : public NodeBaseEditorSquenceNode, EnemyAINodeAccess {
public:
    static constexpr char Yes[] = "yes";
    static constexpr char No[] = "no";

    void EnterSquence() override;

    int32_t TargetMode = 1;

    DERIVED_RECORD(EnemyAIUtilIfEnemyModeNode, NodeBaseEditorSquenceNode, TargetMode);

protected:
    void InitializeNode() override;
};

/// The owner's rage state.
class EnemyAIUtilIfRageNode final : public NodeBaseEditorSquenceNode, EnemyAINodeAccess {
public:
    static constexpr char Normal[] = "Normal";
    static constexpr char Rage[] = "Rage";
    static constexpr char Break[] = "Break";

    void EnterSquence() override;

    DERIVED_RECORD(EnemyAIUtilIfRageNode, NodeBaseEditorSquenceNode);

protected:
    void InitializeNode() override;
};

/// Base of the nodes that show the owner's charge gauge and go on.
class EnemyAIUtilChargeNodeBase : public NodeBaseEditorSquenceNode, protected EnemyAINodeAccess {
public:
    static constexpr char ExitName[] = "Exit";

    DERIVED_RECORD(EnemyAIUtilChargeNodeBase, NodeBaseEditorSquenceNode);

protected:
    void InitializeNode() override { RegistrExit(ExitName); }
};

/// Shows the charge gauge with that many steps.
class EnemyAIUtilChargeONNode final : public EnemyAIUtilChargeNodeBase {
public:
    void EnterSquence() override;

    int32_t limit = 3;

    DERIVED_RECORD(EnemyAIUtilChargeONNode, EnemyAIUtilChargeNodeBase, limit);
};

/// Hides the charge gauge.
class EnemyAIUtilChargeOFFNode final : public EnemyAIUtilChargeNodeBase {
public:
    void EnterSquence() override;

    DERIVED_RECORD(EnemyAIUtilChargeOFFNode, EnemyAIUtilChargeNodeBase);
};

/// Fills the charge gauge to a value.
class EnemyAIUtilChargeNode final : public EnemyAIUtilChargeNodeBase {
public:
    void EnterSquence() override;

    int32_t charge = 0;

    DERIVED_RECORD(EnemyAIUtilChargeNode, EnemyAIUtilChargeNodeBase, charge);
};

} // namespace Tamsel::Battle::Combat
