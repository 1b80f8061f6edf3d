/*
 * Finds the method that content names on the first of the target's components that has it, and
 * calls it. In a list, what one call throws is logged and the next still runs.
 */
#include "engine/input/BoundCall.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <charconv>

namespace Engine {
namespace {

// Fills the text, the integer and the number together, whichever the method takes. A failed
// from_chars leaves its output alone, so "true" keeps the integer 1.
MethodArgument ReadArgument(const std::string& text) {
    MethodArgument argument{.integer = text == "true", .text = text};
    std::from_chars(text.data(), text.data() + text.size(), argument.integer);
    std::from_chars(text.data(), text.data() + text.size(), argument.number);
    return argument;
}

} // namespace

void BoundCall::Invoke(const MethodArgument& eventValue) const {
    if (!target) {
        return;
    }
    for (const auto& component : target->OwnedComponents()) {
        if (const MethodInfo* found = component->GetTypeInfo().FindMethod(method)) {
            return found->call(*component, argument ? ReadArgument(*argument) : eventValue);
        }
    }
    Log::Error("no component of {} has a method {}", target->Path(), method);
}

void InvokeAll(BoundCalls calls, const MethodArgument& eventValue) {
    for (const BoundCall& call : calls) {
        try {
            call.Invoke(eventValue);
        } catch (...) {
            Log::CurrentException("the bound call of " + call.method);
        }
    }
}

} // namespace Engine
