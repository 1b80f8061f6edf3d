/*
 * Keeps one list of the enabled animated components and steps it in the animation phase.
 * Components join through WhenEnabled and are dropped at the end of a step that finds them
 * disabled or gone.
 */
#include "engine/animation/Animated.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// The enabled Animated components, stepped in the animation phase.
class AnimatedList {
public:
    AnimatedList() {
        Runtime::At(Phase::Animation).Add([this] { Step(); });
    }

    void Add(Animated& component) {
        // A component switched off and on again between two steps is still listed, so the flag
        // keeps it from being stepped twice.
        if (!std::exchange(component._isInList, true)) {
            _components.emplace_back(component);
        }
    }

    Event<> BeforeAll;

private:
    void Step() {
        BeforeAll();
        // What a clip switches on joins the list and is posed before it is first drawn.
        for (size_t index = 0; index < _components.size(); ++index) {
            if (Animated* component = _components[index].Get(); component && component->IsActiveAndEnabled()) {
                Step(*component);
            }
        }
        std::erase_if(_components, [](const Ref<Animated>& component) {
            // Clearing the flag along with the entry lets the component join again when it is next
            // enabled.
            return !component || !(component->_isInList = component->IsActiveAndEnabled());
        });
    }

    static void Step(Animated& component) {
        try {
            component.Animate(component._realTime ? Time::UnscaledDelta() : Time::Delta());
        } catch (...) {
            // A failure is logged for its own component, and the rest still move.
            Log::CurrentException("animating " + component.Owner().Path());
        }
    }

    std::vector<Ref<Animated>> _components;
};

namespace {
PerRun<AnimatedList> list;
} // namespace

DESCRIBE(Animated) {
    type.Field("realTime", &Animated::_realTime);
}

Event<>& Animated::BeforeAll() {
    return list->BeforeAll;
}

void Animated::WhenEnabled() {
    list->Add(*this);
}

} // namespace Engine
