#pragma once

#include "battle/core/graph/NodeBaseEditorNode.h"
#include "engine/codec/Json.h"

namespace Tamsel::Battle {

/// One node of a graph's text: its kind's number, and its own JSON object as a text.
struct NodeSerializeInfo {
    int TypeID = 0;
    std::string Json;

    RECORD(NodeSerializeInfo, TypeID, Json);
};

/// A graph's text.
struct SerializableProcessData {
    /// The id that an editor gives to the next new node.
    int NodeID = 0;
    std::vector<NodeSerializeInfo> Nodes;

    RECORD(SerializableProcessData, NodeID, Nodes);
};

// How the editing tool shows a kind of node. The game keeps them beside its table and never consults them.

/// The kind's box and its place in the tool's menu.
struct NodeScriptAttribute {
    std::string Name;
    std::string Menu;
    Rect Area{310, 10, 200, 60};

    std::string MenuPath() const { return Menu + "/" + Name; }
};

/// An input that the kind reads, by the name that joints to it carry.
struct NodeScriptInputAttribute {
    std::string Name;
    const std::type_info* Type = nullptr;
};

/// An output that the kind registers.
struct NodeScriptOutputAttribute {
    std::string Name;
    const std::type_info* Type = nullptr;
};

/// A field's name in the tool.
struct NodeScriptFieldParamaAttribute {
    std::string Name;
    bool Visible = true;
};

/// A field that the tool does not show: a node's id, inputs and controller, and a sequence node's exits.
struct NodeScriptHideFieldAttribute {};

/// A text field that the tool edits over several lines.
struct NodeScriptMultiLineTextAttribute {};

/// One kind of node in a node table.
class INodeInfo {
public:
    virtual ~INodeInfo() = default;
    virtual int ID() const = 0;
    virtual const TypeInfo& Type() const = 0;
    virtual std::string Serialize(const NodeBaseEditorNode& node) const = 0;
    virtual std::shared_ptr<NodeBaseEditorNode> Deserialize(std::string_view json) const = 0;

    /// The kind as the editing tool shows it.
    virtual const NodeScriptAttribute& Script() const = 0;
};

template <class T> class NodeInfo final : public INodeInfo {
public:
    explicit NodeInfo(int id, NodeScriptAttribute script = {}) : _id(id), _script(std::move(script)) {}

    int ID() const override { return _id; }
    const TypeInfo& Type() const override { return TypeOf<T>(); }

    std::string Serialize(const NodeBaseEditorNode& node) const override {
        return Json::Write(dynamic_cast<const T&>(node), Json::Dialect::Plain);
    }

    std::shared_ptr<NodeBaseEditorNode> Deserialize(std::string_view json) const override {
        auto node = std::make_shared<T>();
        Json::ReadInto(json, Type(), node.get(), Json::Dialect::Plain);
        return node;
    }

    const NodeScriptAttribute& Script() const override { return _script; }

private:
    int _id;
    NodeScriptAttribute _script;
};

/// The node table of one kind of graph. Saved graphs depend on its numbers, so they never change.
class NodeBaseNodeSerializer {
public:
    using Table = std::vector<std::shared_ptr<const INodeInfo>>;

    virtual ~NodeBaseNodeSerializer() = default;
    virtual const Table& Nodes() const = 0;

    /// The first entry that matches, or null.
    const INodeInfo* FindNodeInfo(int id) const;
    const INodeInfo* FindNodeInfo(const std::type_info& kind) const;

    /// Null for a negative number. Throws for one that the table lacks, and for a malformed text.
    std::shared_ptr<NodeBaseEditorNode> Deserialize(const NodeSerializeInfo& info) const;

    /// Nothing for a kind that the table lacks.
    std::optional<NodeSerializeInfo> Serialize(const NodeBaseEditorNode& node) const;
    std::vector<const TypeInfo*> GetTypes() const;

protected:
    template <class T> static std::shared_ptr<const INodeInfo> Entry(int id, NodeScriptAttribute script = {}) {
        return std::make_shared<NodeInfo<T>>(id, std::move(script));
    }
};

} // namespace Tamsel::Battle
