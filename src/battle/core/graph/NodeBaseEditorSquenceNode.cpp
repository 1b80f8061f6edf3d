/*
 * Moves control between sequence nodes: a node turns an exit's name into the next node's id and
 * hands that to the controller. NotConnected stands for a missing exit as well, and the controller
 * ends the run on it. A node with a routine calls GoNext or Exit from there, possibly long after
 * it was entered.
 */
#include "battle/core/graph/NodeBaseEditorSquenceNode.h"

#include "battle/core/graph/NodeBaseProcessController.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Battle {

void NodeBaseEditorSquenceNode::RemoveAllJanction() {
    NodeBaseEditorNode::RemoveAllJanction();
    for (ExitInfo& exit : Exits) {
        exit.NextNodeID = ExitInfo::NotConnected;
    }
}

void NodeBaseEditorSquenceNode::RegistrExit(const std::string& name) {
    // Exits read from the text are already in the list, so registering the name again must not
    // lose their connection.
    if (!FindExit(name)) {
        Exits.push_back({name});
    }
}

ExitInfo* NodeBaseEditorSquenceNode::FindExit(const std::string& name) {
    return FindFirst(Exits, &ExitInfo::Name, name);
}

ExitInfo* NodeBaseEditorSquenceNode::FindExit(int nextId) {
    // When several exits lead to the same node, this finds only the first.
    return FindFirst(Exits, &ExitInfo::NextNodeID, nextId);
}

void NodeBaseEditorSquenceNode::SetExit(const ExitInfo& exit) {
    if (ExitInfo* existing = FindExit(exit.Name)) {
        existing->NextNodeID = exit.NextNodeID;
    }
}

int NodeBaseEditorSquenceNode::GetNextNodeID(const std::string& name) {
    const ExitInfo* exit = FindExit(name);
    return exit ? exit->NextNodeID : ExitInfo::NotConnected;
}

void NodeBaseEditorSquenceNode::GoNext(const std::string& exitName) {
    MainProc->NextScequence(GetNextNodeID(exitName));
}

void NodeBaseEditorSquenceNode::Exit() {
    MainProc->NextScequence(ExitInfo::NotConnected);
}

void NodeBaseEditorSquenceStartNode::InitializeNode() {
    // Start nodes are filed by key, so a later one with the same key takes its place.
    MainProc->RegisterStartNode(KeyName(), *this);
}

void StartSequenceNode::InitializeNode() {
    NodeBaseEditorSquenceStartNode::InitializeNode();
    RegistrExit(NextExit);
}

void SingleThreadSequenceNode::StartThread(Routine routine) {
    // Entering the node again ends its earlier routine, which could otherwise move the graph on a
    // second time.
    StopThread();
    if (const Ref<Component> parent = Parent()) {
        // The routine may run through to the end of the graph, whose owner may then drop it.
        const auto alive = shared_from_this();
        Thread = parent->StartRoutine(EndingRunOnFailure(std::move(routine)));
    }
}

Routine SingleThreadSequenceNode::EndingRunOnFailure(Routine routine) {
    try {
        co_await routine;
    } catch (...) {
        Log::CurrentException(fmt::format("graph node {}", NodeID));
        // A failed routine never reaches its own GoNext, so without this the graph would stay on
        // the node.
        if (MainProc) {
            Exit();
        }
    }
}

} // namespace Tamsel::Battle
