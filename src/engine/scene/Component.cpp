/*
 * Works out which lifecycle hooks a component is due. RunDueHooks compares its enabled switch, its
 * node's activity and its destruction with the state last recorded in _isLive, and runs the hooks
 * for the difference. The flags change before the hooks run, so a hook may call back into
 * SetEnabled. The routine list, the subscriptions and the events sit in Extras, which is made on
 * first use.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/World.h"

namespace Engine {

struct Component::Extras {
    std::vector<Routine> routines;
    SubscriptionBag untilDisabled;
    Event<> disabled;
    Event<> destroyed;
};

DESCRIBE(Component) {
    type.Field("enabled", &Component::_enabled);
}

Component::Component() = default;

Component::~Component() = default;

std::unique_ptr<Component> Component::Make(const TypeInfo& type) {
    if (!type.makeObject || !type.DerivesFrom(StaticType())) {
        throw std::invalid_argument(type.name + " is not a component that can be made");
    }
    return std::unique_ptr<Component>(static_cast<Component*>(type.makeObject().release()));
}

Component::Extras& Component::GetExtras() {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
    }
    return *_extras;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_owner && _isCreated) {
        RunDueHooks();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInHierarchy() || _isDestroyed) {
        Log::Warning("{} on {} cannot start a routine while inactive", GetTypeInfo().name, _owner->Path());
        return {};
    }
    std::vector<Routine>& routines = GetExtras().routines;
    std::erase_if(routines, [](const Routine& held) { return held.IsDone(); });
    // Listed before the first step, so that a StopAllRoutines from inside the routine reaches it.
    routines.push_back(routine);
    return StartDetached(std::move(routine));
}

void Component::StopAllRoutines() {
    if (_extras) {
        // The list is taken out first: a destructor that starts a routine then adds to a new list,
        // not to the one being walked.
        for (const Routine& routine : std::exchange(_extras->routines, {})) {
            routine.Stop();
        }
    }
}

Subscription Component::UntilDisabled(Subscription subscription) {
    GetExtras().untilDisabled.Add(subscription);
    return subscription;
}

Event<>& Component::DisabledEvent() {
    return GetExtras().disabled;
}

Event<>& Component::DestroyedEvent() {
    return GetExtras().destroyed;
}

void Component::RunHook(void (Component::*hook)(), const char* name) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::CurrentException(fmt::format("{}::{} on {}", TypeName(typeid(*this)), name, _owner->Path()));
    }
}

void Component::RunDueHooks() {
    if (!_isCreated && !_isDestroyed && _owner->ActiveInHierarchy()) {
        _isCreated = true;
        RunHook(&Component::WhenCreated, "WhenCreated");
    }
    // Worked out after WhenCreated, which may itself call SetEnabled(false); live then equals
    // _isLive and WhenEnabled does not run.
    const bool live = _enabled && !_isDestroyed && _owner->ActiveInHierarchy();
    if (live == _isLive) {
        return;
    }
    _isLive = live;
    if (live) {
        World::Current().Enlist(*this);
        RunHook(&Component::WhenEnabled, "WhenEnabled");
        return;
    }
    if (_extras) {
        _extras->untilDisabled.Dispose();
    }
    RunHook(&Component::WhenDisabled, "WhenDisabled");
    // Asked again, since WhenDisabled may have been the first to create the extras.
    if (_extras) {
        _extras->disabled();
    }
}

void Component::RunDestroyHooks() {
    if (_extras) {
        // Taken out before it fires, so a second call does not reach the same subscribers again.
        std::exchange(_extras->destroyed, {})();
    }
    if (std::exchange(_isCreated, false)) {
        RunHook(&Component::WhenDestroyed, "WhenDestroyed");
    }
}

} // namespace Engine
