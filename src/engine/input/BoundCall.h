#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

/// A listener that content sets: it calls one of the METHODS of a component on the target node.
///     onClick: [{target: .., method: ShowPage, argument: "2"}]
struct BoundCall {
    Ref<Node> target;
    std::string method;

    /// Read as the text, number or flag that the method takes. Without one it gets the event's own value.
    std::optional<std::string> argument;

    /// Logs an error when the target has no such method.
    void Invoke(const MethodArgument& eventValue) const;

    RECORD(BoundCall, target, method, argument);
};

using BoundCalls = std::vector<BoundCall>;

/// Makes the calls in order. It takes a copy, since a call may change the list.
void InvokeAll(BoundCalls calls, const MethodArgument& eventValue = {});

} // namespace Engine
