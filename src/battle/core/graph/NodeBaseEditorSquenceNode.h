#pragma once

#include "battle/core/graph/NodeBaseEditorNode.h"

namespace Tamsel::Battle {

/// One way out of a sequence node.
struct ExitInfo {
    static constexpr int NotConnected = -1;

    std::string Name;
    int NextNodeID = NotConnected;

    RECORD(ExitInfo, Name, NextNodeID);
};

/// A node that is entered, and hands control on through one of its exits, at once or later.
class NodeBaseEditorSquenceNode : public NodeBaseEditorNode {
public:
    /// The usual name of a node's only exit.
    static constexpr char NextExit[] = "Next";

    virtual void EnterSquence() = 0;
    void RemoveAllJanction() override;

    /// Keeps an exit of that name that was read from the text.
    void RegistrExit(const std::string& name);
    ExitInfo* FindExit(const std::string& name);
    ExitInfo* FindExit(int nextId);
    void SetExit(const ExitInfo& exit);
    int GetNextNodeID(const std::string& name);

    /// Make it the node's last act. An exit that is missing or not connected ends the run.
    void GoNext(const std::string& exitName = NextExit);

    /// Ends the run.
    void Exit();

    std::vector<ExitInfo> Exits;

    DERIVED_RECORD(NodeBaseEditorSquenceNode, NodeBaseEditorNode, Exits);
};

/// A node at which a run can begin.
class NodeBaseEditorSquenceStartNode : public NodeBaseEditorSquenceNode {
public:
    virtual std::string KeyName() const = 0;

protected:
    void InitializeNode() override;
};

/// A start node whose key is stored in the text.
class StartSequenceNode : public NodeBaseEditorSquenceStartNode {
public:
    std::string KeyName() const override { return Key; }
    void EnterSquence() override { GoNext(); }

    std::string Key = "Start";

    DERIVED_RECORD(StartSequenceNode, NodeBaseEditorSquenceStartNode, Key);

protected:
    void InitializeNode() override;
};

/// A node that does its work in a routine, which ends by calling GoNext or Exit.
class SingleThreadSequenceNode : public NodeBaseEditorSquenceNode {
public:
    void EnterSquence() override { StartThread(MainThread()); }

    /// Without a parent nothing runs, and the graph stays on this node.
    void StartThread(Routine routine);
    void StopThread() { Thread.Stop(); }

protected:
    /// The host of the routine.
    virtual Ref<Component> Parent() const = 0;
    virtual Routine MainThread() = 0;

private:
    Routine EndingRunOnFailure(Routine routine);

    RoutineHandle Thread;
};

} // namespace Tamsel::Battle
