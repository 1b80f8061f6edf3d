/*
 * Owns the nodes of a graph, loads and saves them, and drives the run. Play disposes of what was
 * registered earlier and enters a start node; from then on nodes report their successor through
 * NextScequence. A loop in EnterNodes enters successors one after another until a node waits or
 * the run ends. Value nodes are read through GetOutputValue, which bounds how deeply readings
 * nest.
 */
#include "battle/core/graph/NodeBaseProcessController.h"

#include "battle/core/graph/NodeBaseNodeSerializer.h"
#include "util/extensions/DictionaryExtensions.h"

namespace Tamsel::Battle {
namespace {

// Far beyond any real graph: only a cycle gets there.
constexpr int MostStepsWithoutWaiting = 10'000;
// Readings nest as real calls, so this limit stops a loop of value nodes before the stack runs
// out.
constexpr int DeepestReading = 200;

struct IdCounter {
    int id = 1;
};

PerRun<IdCounter> idCounter;

} // namespace

int& NodeBaseProcessController::NodeIdCtrl::Sync() {
    return idCounter->id;
}

std::string NodeBaseProcessController::Serializable() const {
    SerializableProcessData data{.NodeID = NodeIdCtrl::Sync()};
    for (const auto& [id, node] : _nodes) {
        if (auto entry = Serializer().Serialize(*node)) {
            data.Nodes.push_back(std::move(*entry));
        }
    }
    return Json::Write(data, Json::Dialect::Plain);
}

void NodeBaseProcessController::SetSerializable(std::string_view text, std::string_view name) {
    _nodes.clear();
    try {
        const auto data = Json::Read<SerializableProcessData>(text, Json::Dialect::Plain);
        // The counter is shared, so loading one graph sets the next id for all of them.
        NodeIdCtrl::Sync() = data.NodeID;
        for (const NodeSerializeInfo& entry : data.Nodes) {
            if (const NodePtr node = Serializer().Deserialize(entry)) {
                node->InitializeNode(node->NodeID, *this);
            }
        }
    } catch (...) {
        Log::CurrentException(name.empty() ? std::string("loading a graph")
                                           : fmt::format("loading a graph ({})", name));
        // Nodes loaded before the failure go too, so no partial graph remains.
        _nodes.clear();
    }
}

bool NodeBaseProcessController::Play(const std::string& key) {
    if (!Starts.contains(key)) {
        return false;
    }
    Dispose();
    NextScequence(Starts.at(key));
    return true;
}

void NodeBaseProcessController::NextScequence(int nextId) {
    Sequence = std::dynamic_pointer_cast<NodeBaseEditorSquenceNode>(FindNodeInfo(nextId));
    _hasMovedOn = true;
    // When node 1 calls GoNext while being entered, this only records node 2 and returns; the loop
    // in EnterNodes enters it next. Long chains therefore do not deepen the stack. A call from a
    // waiting routine finds the flag off and starts a new loop.
    if (!_isEntering) {
        EnterNodes();
    }
}

void NodeBaseProcessController::EnterNodes() {
    // A node may bring about the end of this controller.
    const Ref<NodeBaseProcessController> self = this;
    _isEntering = true;
    try {
        // Taking the flag back to false tells a node that moved on from one that waits. A waiting
        // node ends the loop but stays in Sequence, so Playing remains true.
        for (int steps = 0; self && Sequence && std::exchange(_hasMovedOn, false); ++steps) {
            // Steps count from zero, so 10,000 nodes are entered and the next one throws; a wait
            // starts the count anew.
            if (steps == MostStepsWithoutWaiting) {
                throw std::runtime_error(fmt::format("node {} is in a cycle that never waits", Sequence->NodeID));
            }
            // The temporary pointer keeps the node alive while it runs, since its own GoNext
            // overwrites Sequence.
            std::shared_ptr(Sequence)->EnterSquence();
        }
    } catch (...) {
        Log::CurrentException("running a graph");
        if (self) {
            Sequence = nullptr;
            // An exception skips the decrements in GetOutputValue, so the depth is reset here.
            _readDepth = 0;
        }
    }
    if (self) {
        _isEntering = false;
    }
}

NodeBaseProcessController::NodePtr NodeBaseProcessController::FindNodeInfo(int nodeId) const {
    return nodeId < 0 ? nullptr : DictionaryExtensions::GetValueOrDefault(_nodes, nodeId);
}

GraphValue NodeBaseProcessController::GetOutputValue(int nodeId, const std::string& name) {
    const NodePtr node = FindNodeInfo(nodeId);
    if (!node) {
        return {};
    }
    // The 201st nested reading throws.
    if (++_readDepth > DeepestReading) {
        _readDepth = 0;
        throw std::runtime_error(fmt::format("the output {} of node {} depends on itself", name, nodeId));
    }
    GraphValue value = node->OutputValue(name);
    --_readDepth;
    return value;
}

void NodeBaseProcessController::Join(const NodePtr& node) {
    _nodes.try_emplace(node->NodeID, node);
}

void NodeBaseProcessController::Unjoint(const NodePtr& node) {
    // A node that lost its id to an earlier one was never stored, and must not remove the holder
    // of that id.
    if (FindNodeInfo(node->NodeID) != node) {
        return;
    }
    _nodes.erase(node->NodeID);
    for (const auto& [id, other] : _nodes) {
        other->RemoveInput(node->NodeID);
    }
}

void NodeBaseProcessController::JointInput(int nodeId, const JointInfo& joint) {
    if (const NodePtr node = FindNodeInfo(nodeId)) {
        node->JointInput(joint);
    }
}

void NodeBaseProcessController::JointExit(int nodeId, const ExitInfo& exit) {
    if (const auto node = std::dynamic_pointer_cast<NodeBaseEditorSquenceNode>(FindNodeInfo(nodeId))) {
        node->SetExit(exit);
    }
}

void NodeBaseProcessController::RemoveAllJanction() {
    for (const auto& [id, node] : _nodes) {
        node->RemoveAllJanction();
    }
}

void NodeBaseProcessController::Dispose() {
    // The map is emptied before the calls, so a Dispose that adds or removes registrations does
    // not disturb this loop.
    for (const auto& [object, dispose] : std::exchange(DisposeRegistr, decltype(DisposeRegistr)())) {
        dispose();
    }
}

} // namespace Tamsel::Battle
