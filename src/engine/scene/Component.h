#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"

namespace Engine {

enum class NodeChange {
    Rectangle, ///< Its size or pivot.
    Children,  ///< One came, went, changed place or was switched on or off.
    ChildSize, ///< The size or pivot of a child.
    Ancestry,  ///< It, or an ancestor, has a new parent.
};

/// A behaviour or a piece of data on a node. An exception ends only the hook that raised it.
class Component : public Object {
    DESCRIBED(Component, Object);

public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Not available in the constructor.
    Node& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }

    /// A disabled component gets no frames and no input, but its routines go on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _isLive; }

    /// The last hooks of the tree that it dies with are running. Moving it elsewhere no longer saves it.
    bool IsBeingDestroyed() const { return _isDestroyed; }

    /// Runs `routine` at once to its first wait and then every frame, until this component is destroyed or its node
    /// becomes inactive. On an inactive node nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Ends `subscription` when this component is next disabled, or is destroyed.
    Subscription UntilDisabled(Subscription subscription);

    /// Ends `subscription` when this component is destroyed.
    Subscription UntilDestroyed(const Subscription& subscription) const { return subscription.UntilDestroyed(*this); }

    /// Fires after WhenDisabled, and before WhenDestroyed, for those who watch the component from outside.
    Event<>& DisabledEvent();
    Event<>& DestroyedEvent();

    template <class T> Ref<T> GetComponent() const { return Owner().GetComponent<T>(); }

protected:
    /// The node has become active for the first time; runs even if the component is disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}

    /// Once, before its first frame.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}

    /// Only for a component that was created. Everything destroyed along with it can still be reached.
    virtual void WhenDestroyed() {}

    /// The application is ending; the disable and destroy hooks follow.
    virtual void WhenQuitting() {}

    /// Only while active and enabled. Take note of the change here, and do not alter the tree.
    virtual void WhenNodeChanged(NodeChange) {}

    /// Lower numbers get their frame first; equal ones in the order in which they were enabled.
    virtual int FrameOrder() const { return 0; }

private:
    friend class Node;
    friend class NodeCopier;
    friend class World;

    // Override these to be called every frame; the late one runs after all updates, routines and animation. They are
    // private because the versions here take the component off the list, which makes an idle component free.
    virtual void EachFrame() { _wantsFrames = false; }
    virtual void EachLateFrame() { _wantsLateFrames = false; }

    /// What few components use.
    struct Extras;

    static std::unique_ptr<Component> Make(const TypeInfo& type);
    Extras& GetExtras();
    void RunHook(void (Component::*hook)(), const char* name);
    void RunDueHooks();
    void RunDestroyHooks();

    Node* _owner = nullptr;
    std::unique_ptr<Extras> _extras;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    bool _wantsFrames = true;
    bool _wantsLateFrames = true;
    bool _isListed = false;
};

Ref<Component> InstantiateComponent(const Component& original, const Ref<Node>& parent);

/// Copies the component's node and gives the copy of the component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(*original, parent).Get());
}

} // namespace Engine
