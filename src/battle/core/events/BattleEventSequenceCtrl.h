#pragma once

#include "battle/core/graph/NodeBaseNodeSerializer.h"
#include "battle/core/graph/NodeBaseProcessController.h"

namespace Tamsel::Battle {

class BattleEventer;

/// The graph of a battle script. It starts at its "BattleEventBegin" node, and its nodes act through the runner.
class BattleEventSequenceCtrl final : public NodeBaseProcessController {
public:
    BattleEventSequenceCtrl() = default;
    explicit BattleEventSequenceCtrl(Ref<BattleEventer> eventer) : Eventer(std::move(eventer)) {}

    /// Starts the graph at StepKey; a script without that start runs no node.
    void Play() { NodeBaseProcessController::Play(StepKey); }
    void Dispose() override { NodeBaseProcessController::Dispose(); }

    std::string StepKey = "BattleEventBegin";
    Ref<BattleEventer> Eventer;

protected:
    const NodeBaseNodeSerializer& Serializer() const override;
};

/// The node table of battle scripts. Saved scripts refer to its numbers, which therefore never change.
class BattleEventSerializer final : public NodeBaseNodeSerializer {
public:
    static const BattleEventSerializer& Instance();

    BattleEventSerializer();
    const Table& Nodes() const override { return _nodes; }

private:
    Table _nodes;
};

/// The start of every script.
class BattleEventStartSequenceNode final : public NodeBaseEditorSquenceStartNode {
public:
    static constexpr char EventBegin[] = "BattleEventBegin";

    std::string KeyName() const override { return EventBegin; }
    void EnterSquence() override { GoNext(); }

    DERIVED_RECORD(BattleEventStartSequenceNode, NodeBaseEditorSquenceStartNode);

protected:
    void InitializeNode() override;
};

/// What the script nodes that act at once share: the runner that they act through.
class BattleEventSequenceNode : public NodeBaseEditorSquenceNode {
public:
    DERIVED_RECORD(BattleEventSequenceNode, NodeBaseEditorSquenceNode);

protected:
    BattleEventSequenceCtrl* Owner() const;
    Ref<BattleEventer> Runner() const;
    void InitializeNode() override { RegistrExit(NextExit); }
};

/// A script node whose work is a routine on the runner, so that it stops with the runner. It then leaves through
/// "Next".
class BattleEventSingleThreadSequence : public SingleThreadSequenceNode {
public:
    static constexpr char NextTag[] = "Next";

    DERIVED_RECORD(BattleEventSingleThreadSequence, SingleThreadSequenceNode);

protected:
    BattleEventSequenceCtrl* Owner() const;
    Ref<BattleEventer> Runner() const;
    Ref<Component> Parent() const override;
    void InitializeNode() override { RegistrExit(NextTag); }

    /// Leaves through "Next" at its first step.
    Routine MainThread() override;
};

/// A script node that waits for a moment of the battle.
class BattleEventWaitSequence : public BattleEventSingleThreadSequence {
public:
    DERIVED_RECORD(BattleEventWaitSequence, BattleEventSingleThreadSequence);

protected:
    virtual bool Busy() const = 0;

    /// Waits while Busy, tested every frame, then leaves.
    Routine MainThread() override;
};

} // namespace Tamsel::Battle
