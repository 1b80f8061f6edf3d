/*
 * Turns the references that one node's components hold into the numbers by which the loader counts
 * nodes and components. Resolve cuts off a component name after ":", lets Find locate the node,
 * and looks up its number, so the number map must be filled for the whole tree before a reference
 * is resolved. Paths that begin with "." are followed exactly, while others begin with a search
 * for the nearest node of that name. ExpandWildcards runs on references before they are resolved,
 * and replaces a "*" with exact paths that lead to the same nodes from here.
 */
#include "pack/nodes/NodeScope.h"

#include "engine/assets/PackedFormat.h"
#include "engine/scene/Node.h"
#include "pack/core/Extensions.h"

namespace Pack {
namespace {

using Engine::TypeInfo;

bool Matches(std::string_view name, std::string_view pattern) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

/// Whether a reference field can point at an object of that class.
bool Accepts(const TypeInfo& reference, const TypeInfo& candidate) {
    // A described class is settled by inheritance alone. Types that TypeNamed does not know go on
    // to the trial assignment below.
    if (const TypeInfo* wanted = Engine::PackedFormat::TypeNamed(reference.name)) {
        return candidate.DerivesFrom(*wanted);
    }
    // Without a way to make an object there is nothing to try the assignment with, so the
    // candidate counts as unfit.
    if (!candidate.makeObject) {
        return false;
    }
    // An interface is not described, so only a real object can tell. Constructors expect to run on one thread.
    static std::mutex lock;
    const std::scoped_lock guard(lock);
    return reference.setReference(reference.make().get(), candidate.makeObject().get());
}

} // namespace

// Searches level by level below the node itself, then below its parent, and so on up. The first
// level with a match ends the search and gives all its matches, so a child hides a grandchild of
// the same name. Only children are compared, so a node can find itself only once the search has
// moved up to its parent, and the unseen top node is never a result.
NodeScope::Nodes NodeScope::Nearest(std::string_view pattern) const {
    for (const NodeDraft* start = &_node; start; start = start->Parent()) {
        for (Nodes level = {start}; !level.empty();) {
            Nodes below;
            Nodes found;
            for (const NodeDraft* node : level) {
                for (const auto& child : node->Children()) {
                    (Matches(child->Name(), pattern) ? found : below).push_back(child.get());
                }
            }
            if (!found.empty()) {
                return found;
            }
            level = std::move(below);
        }
    }
    return {};
}

const NodeDraft* NodeScope::Find(const Doc& reference, std::string_view path) const {
    if (path.starts_with('.')) {
        const NodeDraft* target = _node.Follow(path);
        // The unseen top node has no parent and is not packed, so a path that climbs up to it
        // counts as leading nowhere.
        if (!target || !target->Parent()) {
            reference.Refuse("the reference '{}' leads nowhere from '{}'", path, _node.Path());
        }
        return target;
    }
    // Only the first name is searched for, and the rest is followed exactly from each match. With
    // "Panel/Title", every nearest "Panel" is asked for "Title". For a bare "Panel", std::min
    // holds the offset at 5 instead of 6, since substr throws when it starts past the end.
    const std::string_view first = path.substr(0, path.find('/'));
    Nodes targets;
    for (const NodeDraft* start : Nearest(first)) {
        if (const NodeDraft* target = start->Follow(path.substr(std::min(path.size(), first.size() + 1)))) {
            targets.push_back(target);
        }
    }
    // Two nearest nodes of the same name are no conflict as long as the rest of the path exists
    // below just one of them.
    if (targets.size() > 1) {
        reference.Refuse("'{}' may be {} or {}", path, targets[0]->Path(), targets[1]->Path());
    }
    return targets.empty() ? nullptr : targets[0];
}

std::optional<size_t> NodeScope::Resolve(const Doc& reference, const TypeInfo& type,
                                         const std::vector<std::string>& states) const {
    const std::string& text = reference.Text();
    const size_t colon = text.find(':');
    const NodeDraft* target = Find(reference, text.substr(0, colon));
    if (!target) {
        return std::nullopt;
    }
    RequireStates(*target, states, reference);
    const NumberedNode& numbered = _numbers.at(target);
    // A reference without ":" means the node itself if the field can hold a node. Otherwise the
    // loop below takes the first component that fits.
    if (colon == text.npos && Accepts(type, Engine::Node::StaticType())) {
        return numbered.number;
    }
    for (size_t index = 0; index < numbered.components.size(); ++index) {
        // Relies on the numbered components standing in the same order as the node's entries. The
        // name after ":" is compared with the whole key, including any "#" suffix.
        const bool isMeant =
            colon == text.npos || target->Components().Entries()[index].first == text.substr(colon + 1);
        if (isMeant && Accepts(type, *numbered.components[index])) {
            // Components are numbered right after their node: for node 5, the component at index 1
            // is 5 + 1 + 1 = 7.
            return numbered.number + 1 + index;
        }
    }
    reference.Refuse("the reference '{}' leads to '{}', which has no {}", text, target->Path(), type.name);
}

NodeScope::Nodes NodeScope::Match(const Doc& reference) const {
    const std::string& text = reference.Text();
    // Only the last name is a pattern here. "List/Row*" finds "List" as any reference would, then
    // compares its direct children with "Row*".
    const size_t slash = text.rfind('/');
    if (slash == text.npos) {
        return Nearest(text);
    }
    Nodes found;
    if (const NodeDraft* parent = Find(reference, text.substr(0, slash))) {
        for (const auto& child : parent->Children()) {
            if (Matches(child->Name(), text.substr(slash + 1))) {
                found.push_back(child.get());
            }
        }
    }
    return found;
}

// Climbs to the unseen top node and comes down by the target's full path. The leading ".." makes
// Find follow the result exactly, without a search by name that could end at another node.
std::string NodeScope::PathTo(const NodeDraft& target) const {
    std::string path;
    for (const NodeDraft* node = &_node; node->Parent(); node = node->Parent()) {
        path += "../";
    }
    return path + target.Path();
}

std::vector<Doc> NodeScope::ExpandWildcards(const std::vector<Doc>& references) const {
    std::vector<Doc> expanded;
    for (const Doc& reference : references) {
        const std::string text = reference.TextOr("");
        const size_t star = text.find('*');
        if (star == text.npos) {
            expanded.push_back(reference);
            continue;
        }
        const Nodes matches = Match(Doc(text.substr(0, star + 1)).At(reference.Where()));
        if (matches.empty()) {
            reference.Refuse("the reference '{}' leads nowhere from '{}'", text, _node.Path());
        }
        for (const NodeDraft* match : matches) {
            expanded.push_back(Doc(PathTo(*match) + text.substr(star + 1)).At(reference.Where()));
        }
    }
    return expanded;
}

void NodeScope::RequireStates(const NodeDraft& node, const std::vector<std::string>& states, const Doc& place) {
    if (states.empty()) {
        return;
    }
    const StateLister::States present = StateLister::Of(node, node.GetJob());
    for (const std::string& state : states) {
        if (!present || std::ranges::count(*present, state) == 0) {
            place.Refuse("'{}' has no animator with the state '{}'", node.Path(), state);
        }
    }
}

} // namespace Pack
