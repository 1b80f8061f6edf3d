#pragma once

#include "engine/reflect/DeepCopy.h"
#include "engine/scene/Component.h"

namespace Engine {

class Template;

/// Makes the deep copies behind Instantiate and scene loading.
class NodeCopier {
public:
    /// Copies one tree under `parent` and gives the copy of `wanted`, which is `original` or a part of it.
    static Ref<Object> Instantiate(const Node& original, const Ref<Node>& parent, const Object& wanted);

    /// Copies all roots of `scene` under `holder`. None of their hooks runs before all are in place.
    static void Populate(const Template& scene, Node& holder);

private:
    static std::shared_ptr<const Asset> OriginOf(const Node& node);

    std::unique_ptr<Node> CopyTree(const Node& original);
    void CopyFields() const;

    CopyMap _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

} // namespace Engine
