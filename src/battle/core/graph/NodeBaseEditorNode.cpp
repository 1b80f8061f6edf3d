/*
 * Implements the reading side of a graph by pulling values on demand. A node looks up the joint
 * for an input name and asks the controller for the joined node's output, whose closure may read
 * that node's own inputs in turn. An unknown name or missing joint yields an empty GraphValue.
 */
#include "battle/core/graph/NodeBaseEditorNode.h"

#include "battle/core/graph/NodeBaseProcessController.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Battle {

void NodeBaseEditorNode::InitializeNode(int id, NodeBaseProcessController& controller) {
    NodeID = id;
    MainProc = controller;
    // Join files the node under NodeID, so the id is set first; kinds use MainProc while
    // registering, so it precedes their InitializeNode.
    controller.Join(shared_from_this());
    InitializeNode();
}

void NodeBaseEditorNode::Dispose() {
    if (MainProc) {
        MainProc->Unjoint(shared_from_this());
    }
}

GraphValue NodeBaseEditorNode::OutputValue(const std::string& name) const {
    const auto output = Output.find(name);
    return output == Output.end() ? GraphValue() : output->second();
}

GraphValue NodeBaseEditorNode::InputValue(const std::string& name) const {
    const JointInfo* joint = FindFirst(Input, &JointInfo::JointerName, name);
    return MainProc && joint ? MainProc->GetOutputValue(joint->ID, joint->Name) : GraphValue();
}

bool NodeBaseEditorNode::IsInputExist(const std::string& name) const {
    const JointInfo* joint = FindFirst(Input, &JointInfo::JointerName, name);
    // A joint with a negative id counts as not joined.
    return MainProc && joint && joint->ID >= 0;
}

void NodeBaseEditorNode::JointInput(const JointInfo& joint) {
    // An input name has one joint here, so joining it again replaces the old source.
    if (JointInfo* existing = FindFirst(Input, &JointInfo::JointerName, joint.JointerName)) {
        *existing = joint;
    } else {
        Input.push_back(joint);
    }
}

void NodeBaseEditorNode::DoInputs(const Action<JointInfo&>& action) {
    std::ranges::for_each(Input, action);
}

void NodeBaseEditorNode::RemoveInput(int nodeId) {
    std::erase_if(Input, [&](const JointInfo& joint) { return joint.ID == nodeId; });
}

} // namespace Tamsel::Battle
