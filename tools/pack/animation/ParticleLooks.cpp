// `particles: burst gold`: a stock look from content/_particles.yaml, and perhaps a colour.

#include "pack/core/Extensions.h"
#include "pack/nodes/NodeDraft.h"

#include <fmt/format.h>

#include <ranges>

namespace Pack {
namespace {

void ApplyLook(NodeDraft& node, const Doc& value) {
    const Doc looks = node.GetJob().ReadDocument("_particles.yaml");
    const std::string& text = value.Text();
    // Without a space, find gives npos and substr takes the whole text, so "burst" names a look
    // with no colour.
    const size_t space = text.find(' ');
    const Doc look = looks[text.substr(0, space)];
    if (!look) {
        value.Refuse("there is no particle look '{}'; there are: {}", text.substr(0, space),
                     fmt::join(std::views::keys(looks.Entries()), ", "));
    }
    node.Apply(look);
    // "burst gold" sets the colour "gold" once the look has been applied. The text after the first
    // space is kept whole, further spaces included.
    if (space != text.npos) {
        node.Set("ParticleEmitter", "color", Doc(text.substr(space + 1)).At(value.Where()));
    }
}

const Shorthand particles("particles", &ApplyLook);

} // namespace
} // namespace Pack
