#pragma once

#include "Prelude.h"

#include <map>
#include <variant>

namespace Tamsel::Battle {

class NodeBaseProcessController;

/// What an output yields; nothing for an output that does not exist.
using GraphValue = std::variant<std::monostate, bool, int32_t, float, std::string, Vec3, Ref<Trackable>>;

/// One input of a node, joined to the output `Name` of the node `ID`.
struct JointInfo {
    std::string JointerName;
    int ID = 0;
    std::string Name;

    RECORD(JointInfo, JointerName, ID, Name);
};

/// Base of every node of a graph. By itself it is a value node: it offers outputs that other nodes read.
/// A kind lists its own stored fields with DERIVED_RECORD.
class NodeBaseEditorNode : public Trackable, public std::enable_shared_from_this<NodeBaseEditorNode> {
public:
    /// Joins the controller's graph under that id, then lets the kind register its outputs and exits.
    void InitializeNode(int id, NodeBaseProcessController& controller);

    /// Leaves the graph.
    virtual void Dispose();
    virtual void RemoveAllJanction() { Input.clear(); }

    /// Worked out anew at every reading.
    GraphValue OutputValue(const std::string& name) const;

    /// T's default for an input that is not joined, or is joined to nothing or to another type.
    template <class T> T GetInputValue(const std::string& name) const {
        const GraphValue value = InputValue(name);
        if constexpr (requires(T ref) { ref.GetLife(); }) {
            const auto* object = std::get_if<Ref<Trackable>>(&value);
            return object ? object->As<std::remove_pointer_t<decltype(T().Get())>>() : nullptr;
        } else {
            const T* plain = std::get_if<T>(&value);
            return plain ? *plain : T{};
        }
    }

    bool IsInputExist(const std::string& name) const;
    void JointInput(const JointInfo& joint);
    void DoInputs(const Action<JointInfo&>& action);

    /// Drops the inputs that come from that node.
    void RemoveInput(int nodeId);

    int NodeID = -1;
    std::vector<JointInfo> Input;
    Ref<NodeBaseProcessController> MainProc;

    RECORD(NodeBaseEditorNode, NodeID, Input);

protected:
    /// Runs after the stored fields have been read.
    virtual void InitializeNode() {}
    void RegistrOutput(const std::string& name, Function<GraphValue()> yield) { Output[name] = std::move(yield); }

private:
    GraphValue InputValue(const std::string& name) const;

    std::map<std::string, Function<GraphValue()>> Output;
};

} // namespace Tamsel::Battle
