#pragma once

#include "battle/core/graph/NodeBaseEditorSquenceNode.h"
#include "battle/core/graph/NodeBaseLocalValueManager.h"
#include "engine/core/OrderedMap.h"

namespace Tamsel::Battle {

class NodeBaseNodeSerializer;

/// Holds a node graph and runs it, one sequence node at a time. Battle scripts and enemy behaviour are such graphs.
class NodeBaseProcessController : public Trackable {
public:
    using NodePtr = std::shared_ptr<NodeBaseEditorNode>;

    /// The counter, shared by all graphs, from which new nodes get their ids.
    struct NodeIdCtrl {
        static int Create() { return Sync()++; }
        static int& Sync();
    };

    /// The graph as text.
    std::string Serializable() const;

    /// Loads a graph. A malformed text is logged as an error that names `name`, where given, and leaves the graph
    /// empty.
    void SetSerializable(std::string_view text, std::string_view name = {});

    /// Releases what the last run left behind and enters the start node of that key. False when there is none.
    bool Play(const std::string& key);
    bool Playing() const { return Sequence != nullptr; }

    /// Enters a node, or ends the run when it is no sequence node of this graph.
    void NextScequence(int nextId);

    const OrderedMap<int, NodePtr>& Nodes() const { return _nodes; }
    NodePtr FindNodeInfo(int nodeId) const;
    GraphValue GetOutputValue(int nodeId, const std::string& name);
    NodeBaseLocalValueManager& LocalValues() { return _licalValues; }

    /// The first node with an id keeps it.
    void Join(const NodePtr& node);
    void Unjoint(const NodePtr& node);
    void RegisterStartNode(const std::string& name, const NodeBaseEditorSquenceNode& node) {
        Starts[name] = node.NodeID;
    }

    // Editing
    int MakeNodeID() { return NodeIdCtrl::Create(); }
    void JointInput(int nodeId, const JointInfo& joint);
    void JointExit(int nodeId, const ExitInfo& exit);
    void RemoveAllJanction();

    /// Has the next Play or Dispose call the object's Dispose(), unless it is removed first.
    template <class T> void AddDisposeRegister(const std::shared_ptr<T>& disposable) {
        if (disposable) {
            DisposeRegistr.try_emplace(disposable.get(), [disposable] { disposable->Dispose(); });
        }
    }

    void RemoveDisposeRegister(const std::shared_ptr<const void>& disposable) {
        DisposeRegistr.erase(disposable.get());
    }
    virtual void Dispose();

    /// The node that is running, if any.
    std::shared_ptr<NodeBaseEditorSquenceNode> Sequence;
    std::map<std::string, int> Starts;

protected:
    virtual const NodeBaseNodeSerializer& Serializer() const = 0;

private:
    void EnterNodes();

    OrderedMap<int, NodePtr> _nodes;
    NodeBaseLocalValueManager _licalValues;
    OrderedMap<const void*, Action<>> DisposeRegistr;

    /// A node is being entered; it leaves its successor in Sequence rather than entering it itself.
    bool _isEntering = false;
    bool _hasMovedOn = false;
    int _readDepth = 0;
};

} // namespace Tamsel::Battle
