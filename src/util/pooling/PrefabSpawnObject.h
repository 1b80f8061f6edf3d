#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Spawns and plays a template whenever it is enabled, and hands the copy back when it is disabled.
class PrefabSpawnObject : public Component {
    DESCRIBED(PrefabSpawnObject, Component);

public:
    /// Deactivates every spawner on and below `obj`.
    static void FindADisable(const Ref<Node>& obj);

    const Ref<Node>& Template() const { return _template; }
    void SetTemplate(Ref<Node> prefab) { _template = std::move(prefab); }

    /// Null when nothing is spawned, and for an unbound copy that returns by itself.
    const Ref<Node>& Entity() const { return _entity; }

protected:
    void WhenEnabled() override { SpawnObject(); }
    void WhenDisabled() override;

    virtual void SpawnObject();
    virtual void DispownObject(const Ref<Node>& obj);

    std::string _poolerAccessName;
    Ref<Node> _template;
    Ref<Node> _anchorObj;
    bool _oneshot = false;

    /// Whether the copy hangs under the anchor; otherwise it is a root, placed where this node is.
    bool _bindChild = true;
    bool _autoDisable = false;
    Ref<Node> _entity;

private:
    Ref<Node> Anchor();
    void OnEntityEnd(const Ref<Node>& instance);
};

} // namespace Tamsel
