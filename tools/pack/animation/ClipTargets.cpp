/*
 * Looks up the nodes, number channels and methods that the words of a clip name. The base class
 * takes targets as written and knows just placement properties and `show.` names, while
 * NodeClipTargets searches the nodes below the animator and the reflected types of their
 * components. Resolve comes first, since the paths that it returns are what the other calls follow
 * from the same node. An empty path stands for the animator's own node.
 */
#include "pack/animation/ClipTargets.h"

#include "engine/format/Strings.h"
#include "engine/reflect/Describe.h"
#include "pack/core/Job.h"
#include "pack/nodes/NodeDraft.h"

namespace Pack {
namespace {

using namespace Engine;

// A node and its path from where the search began, which is empty for the starting node itself.
// The node is borrowed from the draft's tree.
struct Found {
    const NodeDraft* node;
    std::string path;
};

/// The children of `nodes` whose names fit. A pattern may end with a star.
std::vector<Found> ChildrenOf(const std::vector<Found>& nodes, std::string_view pattern) {
    std::vector<Found> children;
    for (const auto& [node, path] : nodes) {
        for (const auto& child : node->Children()) {
            const std::string& name = child->Name();
            // The star is cut off before comparing, so `*` alone fits every child.
            if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern) {
                children.push_back({child.get(), path.empty() ? name : path + "/" + name});
            }
        }
    }
    return children;
}

// Goes down one level at a time and stops at the first level with a match, so a child named Icon
// hides an Icon further down. All matches on that level are returned, and the starting node itself
// is never one of them.
std::vector<Found> Nearest(const NodeDraft& node, std::string_view pattern) {
    for (std::vector<Found> level{{&node, ""}}; !level.empty(); level = ChildrenOf(level, "*")) {
        if (auto found = ChildrenOf(level, pattern); !found.empty()) {
            return found;
        }
    }
    return {};
}

// Climbs from the type through its bases, and gives null when none has the name.
const TypeInfo* BaseNamed(const TypeInfo* type, std::string_view name) {
    return !type || type->name == name ? type : BaseNamed(type->base, name);
}

// A field may be written without its leading underscore: `speed` finds `speed` if there is one,
// and `_speed` otherwise.
const FieldInfo* FieldNamed(const TypeInfo& type, const std::string& name) {
    const FieldInfo* field = type.FindField(name);
    return field ? field : type.FindField("_" + name);
}

} // namespace

// An alias may stand for several channels: one key on `scale` drives x and y alike. Unknown names
// give nullopt, and the callers decide whether that is an error.
std::optional<ClipTargets::Channels> ClipTargets::PlacementChannels(const std::string& property) {
    static const std::map<std::string, std::vector<std::string>> aliases{
        {"x", {"position.x"}}, {"y", {"position.y"}}, {"rotation", {"rotation.z"}}, {"scale", {"scale.x", "scale.y"}},
        {"width", {"size.x"}}, {"height", {"size.y"}}};
    static const std::set<std::string> plain{"position.x", "position.y", "position.z", "rotation.x",
                                             "rotation.y", "rotation.z", "scale.x",    "scale.y",
                                             "scale.z",    "size.x",     "size.y",     "alpha"};
    if (aliases.contains(property)) {
        return Channels{aliases.at(property)};
    }
    return plain.contains(property) ? std::optional(Channels{{property}}) : std::nullopt;
}

ClipTargets::Channels ClipTargets::ChannelsOf(const std::string&, const Doc& property) const {
    // What follows the dot is not checked, in keeping with the targets of bones and slots.
    if (property.Text().starts_with("show.")) {
        return {.names = {property.Text()}, .isDiscrete = true};
    }
    const auto channels = PlacementChannels(property.Text());
    if (!channels) {
        property.Refuse("a bone has no '{}'", property.Text());
    }
    return *channels;
}

std::vector<std::string> NodeClipTargets::Resolve(const Doc& name) const {
    // The flag doubles as a count: subtracting it cuts off the one character `?` if it is there.
    const bool mayBeMissing = name.Text().ends_with('?');
    const std::string text = name.Text().substr(0, name.Text().size() - mayBeMissing);
    std::vector<std::string> paths;
    if (!text.starts_with('.')) {
        const std::vector<std::string> steps = Strings::Split(text, "/");
        // Only the first step is searched for at any depth. `Panel/Icon` finds the nearest Panel
        // and then needs Icon among its direct children.
        std::vector<Found> found = Nearest(_node, steps.front());
        for (const std::string& step : std::span(steps).subspan(1)) {
            found = ChildrenOf(found, step);
        }
        std::ranges::transform(found, std::back_inserter(paths), &Found::path);
    } else if (_node.Follow(text)) {
        // The node itself is written as `.`, but its path is empty, as it is for a term without a
        // subject.
        paths.push_back(text == "." ? "" : text);
    }
    if (paths.empty() && !mayBeMissing) {
        name.Refuse("there is no '{}' below '{}' to animate", text, _node.Path());
    }
    // Several matches are welcome with a star. Without one the name is ambiguous, and the refusal
    // shows the first two paths.
    if (paths.size() > 1 && !Strings::Contains(text, "*")) {
        name.Refuse("'{}' may be {} or {}", text, paths[0], paths[1]);
    }
    return paths;
}

ClipTargets::Channels NodeClipTargets::ChannelsOf(const std::string& target, const Doc& property) const {
    const std::string& name = property.Text();
    if (name == "active" || name == "hittable") {
        return {.names = {name}, .isDiscrete = true};
    }
    if (name == "color") {
        // The first component that has either field decides, with `color` tried before `tint`. If
        // none has, the plain name goes on to the lookups below.
        for (const TypeInfo* component : ComponentsOf(target)) {
            for (const char* field : {"color", "tint"}) {
                if (FieldNamed(*component, field)) {
                    return FieldChannels(target, Doc(component->name + "." + field).At(property.Where()));
                }
            }
        }
    }
    // Placement names come before components, so `x` or `alpha` is never looked up as a component.
    const auto channels = PlacementChannels(name);
    return channels ? *channels : FieldChannels(target, property);
}

// The first step names a component or one of its base types, and the others go down through its
// fields. `type` becomes null as soon as a step leads nowhere, which ends the walk and leads to
// the refusal.
ClipTargets::Channels NodeClipTargets::FieldChannels(const std::string& target, const Doc& property) const {
    const std::vector<std::string> steps = Strings::Split(property.Text(), ".");
    std::string path = steps.front();
    const TypeInfo* type = nullptr;
    for (const TypeInfo* component : ComponentsOf(target)) {
        type = type ? type : BaseNamed(component, path);
    }
    for (size_t index = 1; type && index < steps.size(); ++index) {
        const FieldInfo* field = FieldNamed(*type, steps[index]);
        type = field ? &field->type() : nullptr;
        // The path takes the field's real name, so `speed` is stored as `_speed` where that is
        // what the type declares.
        path += field ? "." + field->name : "";
    }
    if (type == &TypeOf<Color>()) {
        return {.names = {path + ".r", path + ".g", path + ".b"}, .isColor = true};
    }
    const bool isDiscrete = type && (type->kind == TypeKind::Bool || type->kind == TypeKind::Enum);
    // The comparison relies on the order of TypeKind: the kinds up to Double pass as numbers.
    // Adding or moving a kind there changes what is accepted here.
    if (!isDiscrete && (!type || type->kind > TypeKind::Double)) {
        property.Refuse("'{}' has no number, bool or colour '{}'", _node.Follow(target)->Path(), property.Text());
    }
    return {.names = {path}, .isDiscrete = isDiscrete};
}

// One component with the method is enough.
void NodeClipTargets::RequireMethod(const std::string& target, const Doc& method) const {
    const auto hasIt = [&](const TypeInfo* component) { return component->FindMethod(method.Text()) != nullptr; };
    if (std::ranges::none_of(ComponentsOf(target), hasIt)) {
        method.Refuse("no component of '{}' lists '{}' under METHODS", _node.Follow(target)->Path(), method.Text());
    }
}

// The target must be a path from Resolve, or empty, because what Follow returns is used without a
// test for null.
std::vector<const TypeInfo*> NodeClipTargets::ComponentsOf(const std::string& target) const {
    std::vector<const TypeInfo*> types;
    for (const auto& [key, fields] : _node.Follow(target)->Components().Entries()) {
        // A key may carry a suffix after `#`, which is not part of the type's name. Without one,
        // find gives npos and the whole key is kept.
        types.push_back(&_node.GetJob().FindType(Doc(key.substr(0, key.find('#'))).At(fields.Where())));
    }
    return types;
}

} // namespace Pack
