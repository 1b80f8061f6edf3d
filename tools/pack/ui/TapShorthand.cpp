#include "pack/core/Extensions.h"
#include "pack/nodes/NodeDraft.h"

namespace Pack {
namespace {

/// Makes the node a button of the game's toolkit. The value is its click sound: `true` for the usual one, the name of
/// a common effect, or `silent`.
void ApplyTap(NodeDraft& node, const Doc& value) {
    node.Add("Button");
    node.SetDefault("UIButtonObj", "_ctrl", Doc(".").At(value.Where()));
    if (value.Text() == "silent") {
        node.Remove("OnClickSoundPlayer");
    } else if (value.Text() == "true") {
        node.Add("OnClickSoundPlayer");
    } else {
        node.Set("OnClickSoundPlayer", "_soundSetPlayer", Doc::Map({{"se", value}}));
    }
}

const Shorthand tap("tap", &ApplyTap);

} // namespace
} // namespace Pack
