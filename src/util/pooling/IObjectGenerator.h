#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Makes copies of templates and takes them back: a pool, or something that simply instantiates and destroys.
/// Hold one as a Ref.
class IObjectGenerator {
public:
    virtual ~IObjectGenerator() = default;

    /// Null for a null template. The copy may be inactive; the caller sets it up and activates it.
    virtual Ref<Node> Spawn(const Ref<Node>& prefab, const Ref<Node>& parent = nullptr) = 0;
    virtual void Despawn(const Ref<Node>& obj) = 0;

    template <std::derived_from<Component> T> Ref<T> Spawn(const Ref<Node>& prefab, const Ref<Node>& parent = nullptr) {
        const Ref<Node> spawned = Spawn(prefab, parent);
        return spawned ? spawned->GetComponent<T>() : nullptr;
    }

    template <std::derived_from<Component> T> Ref<T> Spawn(const Ref<T>& prefab, const Ref<Node>& parent = nullptr) {
        return prefab ? Spawn<T>(Ref<Node>(prefab->Owner()), parent) : nullptr;
    }

    template <std::derived_from<Component> T> void Despawn(const Ref<T>& component) {
        if (component) {
            Despawn(component->Owner());
        }
    }
};

/// The generator that pools nothing.
class SimopleObjGenerator final : public Trackable, public IObjectGenerator {
public:
    using IObjectGenerator::Despawn;
    using IObjectGenerator::Spawn;

    Ref<Node> Spawn(const Ref<Node>& prefab, const Ref<Node>& parent = nullptr) override;
    void Despawn(const Ref<Node>& obj) override { Destroy(obj); }
};

} // namespace Tamsel
