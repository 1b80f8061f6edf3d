/*
 * Sets up the common nodes: value nodes register closures that read their inputs only when asked,
 * and sequence nodes register exits or act on entry.
 */
#include "battle/core/graph/CommonNodes.h"

namespace Tamsel::Battle {

void ConvertFloatToIntNode::InitializeNode() {
    // With FixFloatingPoint 100, an input of 1.239 becomes 123.
    RegistrOutput("Output",
                  [this] { return Math::ToInt(GetInputValue<float>("Value") * static_cast<float>(FixFloatingPoint)); });
}

void ConvertIntToFloatNode::InitializeNode() {
    RegistrOutput("Output", [this] {
        // Both casts come before the division, so 123 over 100 gives 1.23 and not 1.
        return static_cast<float>(GetInputValue<int32_t>("Value")) / static_cast<float>(FixFloatingPoint);
    });
}

void ConvertFloatToVector3Node::InitializeNode() {
    RegistrOutput("Output", [this] {
        return Vec3{GetInputValue<float>("x"), GetInputValue<float>("y"), GetInputValue<float>("z")};
    });
}

void SimpleBranchSquenceNode::InitializeNode() {
    RegistrExit("true");
    RegistrExit("false");
}

void LocalValueIncrementSquenceNode::EnterSquence() {
    // Null when the name already holds another type; the run then goes on without counting.
    if (const auto counter = MainProc->LocalValues().GetLocalValue<int32_t>(Name)) {
        ++counter->Value;
    }
    GoNext();
}

} // namespace Tamsel::Battle
