/*
 * Resolves a document of nodes, with its templates, overrides and repeats, into a tree of drafts
 * that hold their final properties, components and children. A node first gathers layers;
 * `Complete` puts those of its templates in front and applies them base first, so that later ones
 * prevail. Applying a layer can create children or queue more layers for them, so a node's
 * children are completed after all of its own layers. Mistakes are refused with the place in the
 * source they came from.
 */
#include "pack/nodes/NodeDraft.h"

#include "pack/core/Extensions.h"
#include "pack/nodes/Variables.h"

namespace Pack {
namespace {

// Bounds both the chain of templates behind one node and the depth of the tree.
constexpr int DeepestNesting = 64;

bool IsProperty(const std::string& key) {
    static const std::set<std::string> properties = {"anchor", "pivot", "pos",   "size",     "width",
                                                     "height", "inset", "scale", "rotation", "active",
                                                     "layer",  "tag",   "name"};
    return properties.contains(key);
}

/// The spelling under which `fields` holds that field already, with or without its underscore.
std::string SpellingIn(const Doc& fields, std::string_view field) {
    // If `fields` has "_color", then "color" gives "_color", and the reverse; a field that is
    // there in neither form keeps the spelling asked for.
    const std::string other = field.starts_with('_') ? std::string(field.substr(1)) : "_" + std::string(field);
    return fields.Has(other) ? other : std::string(field);
}

/// Fills in each layer's parameters with what the layers after it give, or else with their defaults.
void BindParameters(std::vector<Doc>& layers) {
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        if (!layer->Has("params")) {
            continue;
        }
        const Doc defaults = layer->Take("params");
        Doc arguments = defaults;
        // The last layer that names a parameter wins: with the default red, then blue, then green,
        // it is green. Taking the name out of each layer matters as well, or `ApplyKey` would
        // refuse it as an unknown key.
        for (auto later = layer + 1; later != layers.end(); ++later) {
            for (const auto& [name, unused] : defaults.Entries()) {
                if (later->Has(name)) {
                    arguments.Set(name, later->Take(name));
                }
            }
        }
        *layer = Substitute(*layer, arguments);
    }
}

Doc RootOfTemplate(const Doc& path, Job& job) {
    const SourceFile* source = job.Find("templates", path.Text());
    if (!source) {
        path.Refuse("unknown template '{}'", path.Text());
    }
    const Doc roots = job.ReadDocument(source->file);
    // A node takes over the contents of one root, without its name. A repeat could yield several,
    // so it is refused even when it stands alone.
    if (roots.Entries().size() != 1 || roots.Entries()[0].second.Has("repeat")) {
        path.Refuse("{} cannot be used, since it has not exactly one root", source->file);
    }
    return roots.Entries()[0].second;
}

/// Puts the layers of the templates that are used in front, base first.
void PrependTemplates(std::vector<Doc>& layers, Job& job) {
    for (int depth = 0;; ++depth) {
        // Comes before the search for "use", since a parameter may supply the template's name.
        BindParameters(layers);
        Doc use;
        for (Doc& layer : layers) {
            // The last layer's choice wins, so an override can swap the template. It is taken from
            // all of the layers, or the next round would find it again and the loop would not end.
            use = layer.Has("use") ? layer.Take("use") : use;
        }
        if (!use) {
            return;
        }
        if (depth == DeepestNesting) {
            use.Refuse("the template '{}' uses itself", use.Text());
        }
        // In front, it is applied before the layers that refine it, and the next round fills its
        // parameters from them.
        layers.insert(layers.begin(), RootOfTemplate(use, job));
    }
}

} // namespace

std::unique_ptr<NodeDraft> NodeDraft::Build(const Doc& roots, Job& job) {
    // The holder is a nameless node above the document's roots, so that they are added and
    // completed like any other children.
    auto holder = std::make_unique<NodeDraft>("", nullptr, job);
    holder->AddChildren(roots);
    holder->Complete(0);
    return holder;
}

NodeDraft::NodeDraft(std::string name, NodeDraft* parent, Job& job)
    : _job(job), _name(std::move(name)), _parent(parent) {}

std::string NodeDraft::Path() const {
    // Leaves out the holder, which has no parent: a root gives just its name, and its child
    // "Root/Child".
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

void NodeDraft::Complete(int depth) {
    // A template that contains itself brings new children at each level, so without this limit the
    // recursion would not end.
    if (depth > DeepestNesting) {
        throw Refusal(_place, fmt::format("'{}' is nested too deeply; does a template contain itself?", _name));
    }
    PrependTemplates(_layers, _job);
    for (const Doc& layer : _layers) {
        // A layer that comes from no file keeps the place known before it, so that refusals still
        // point somewhere.
        _place = layer.Where().file ? layer.Where() : _place;
        Apply(layer);
    }
    // Renaming waits until the parent's layers have been applied, because they look the node up by
    // the name it was added under.
    _name = _properties["name"].TextOr(_name);
    for (const auto& child : _children) {
        child->Complete(depth + 1);
    }
}

void NodeDraft::Apply(const Doc& keys) {
    const Doc layer = keys.At(_place);
    const Doc outer = std::exchange(_layer, layer);

    std::multimap<int, const Doc::Entry*> ordered;
    for (const Doc::Entry& entry : layer.Entries()) {
        const Shorthand::Rule* shorthand = Shorthand::For(entry.first);
        // Shorthands go by their order, and all other keys come last, so that a component written
        // out in full is merged over what a shorthand gave it. Keys of equal order stay as
        // written.
        ordered.emplace(shorthand ? shorthand->order : std::numeric_limits<int>::max(), &entry);
    }
    for (const auto& [order, entry] : ordered) {
        try {
            ApplyKey(entry->first, entry->second);
        } catch (Refusal& refusal) {
            // The innermost place is the most exact, so it is kept if there is one.
            refusal.place = refusal.place.file ? refusal.place : entry->second.Where();
            throw;
        }
    }
    _layer = outer;
}

void NodeDraft::ApplyKey(const std::string& key, const Doc& value) {
    if (const Shorthand::Rule* shorthand = Shorthand::For(key)) {
        // While the shorthand runs, what it adds without a place of its own gets that of its
        // value.
        const Place place = std::exchange(_place, value.Where());
        shorthand->apply(*this, value);
        _place = place;
    } else if (key == "children") {
        AddChildren(value);
    } else if (IsProperty(key)) {
        if (key == "size") {
            // A new size replaces the width and height of lower layers, which would otherwise
            // remain beside it.
            _properties.Take("width");
            _properties.Take("height");
        }
        _properties.Set(key, value);
    } else if (!std::isupper(static_cast<unsigned char>(key[0]))) {
        value.Refuse("'{}' is no key of a node, and no parameter of its template", key);
    } else if (value.IsScalar() && value.Text() == "remove") {
        if (!Has(key)) {
            value.Refuse("'{}' has no {} to remove", _name, key);
        }
        Remove(key);
    } else {
        Add(key, value);
    }
}

void NodeDraft::Add(std::string_view component, const Doc& fields) {
    const Doc present = _components[component];
    // Naming a component again without fields leaves it as it is; the first time, it is added with
    // an empty map below.
    if (!fields && present) {
        return;
    }
    Doc added = (fields ? fields : Doc::Map()).At(fields.Where().file ? fields.Where() : _place);
    // Two maps are merged field by field; in any other case the new value replaces the old one
    // whole. Respelling keeps "tint" from ending up beside a "_tint" that is already there.
    if (present.IsMap() && added.IsMap()) {
        std::vector<Doc::Entry> respelt;
        for (const auto& [field, value] : added.Entries()) {
            respelt.emplace_back(SpellingIn(present, field), value);
        }
        added = present.MergedWith(Doc::Map(std::move(respelt)).At(added.Where()));
    }
    _components.Set(component, std::move(added));
}

void NodeDraft::Set(std::string_view component, std::string_view field, Doc value) {
    Add(component, Doc::Map({{std::string(field), std::move(value)}}));
}

void NodeDraft::SetDefault(std::string_view component, std::string_view field, Doc value) {
    // Either spelling counts as present, so a default never overrides a field that was given with
    // an underscore.
    if (const Doc present = _components[component]; !present.Has(SpellingIn(present, field))) {
        Set(component, field, std::move(value));
    }
}

void NodeDraft::AddChildren(const Doc& children) {
    const Doc expanded = ExpandRepeats(children);
    for (const auto& [path, layer] : expanded.Entries()) {
        // A plain text is short for a template: "Title: label" means the same as "Title: {use:
        // label}".
        AddChildLayer(path, layer.IsScalar() ? Doc::Map({{"use", layer}}).At(layer.Where()) : layer);
    }
}

void NodeDraft::AddChildLayer(const std::string& path, const Doc& layer) {
    const std::string name = path.substr(0, path.find('/'));
    NodeDraft* child = FindChild(name);
    Doc keys = layer;
    // "remove" is looked at when the path ends here. On a longer path it stays in the layer, for
    // the node that it is meant for.
    const bool isRemoved = name == path && keys.Take("remove").BoolOr(false);
    // A plain name may create a child, but a path through a child, or a removal, needs one that
    // exists.
    if (!child && (name != path || isRemoved)) {
        layer.Refuse("'{}' has no child '{}'", Path(), name);
    }
    if (isRemoved) {
        std::erase_if(_children, [&](const auto& other) { return other.get() == child; });
        return;
    }
    if (name != path) {
        // Goes down one step: for "Panel/Title/Icon", the child "Panel" is given a layer whose
        // children hold "Title/Icon". It is queued, not followed at once, because "Title" may come
        // from a template that "Panel" gets when it is completed.
        const Doc below = Doc::Map({{path.substr(name.size() + 1), layer}});
        child->_layers.push_back(Doc::Map({{"children", below}}).At(child->_place));
        return;
    }
    if (!child) {
        // The drafts are held by pointer, so their addresses, which their own children keep as
        // parent, survive when the list grows or is reordered.
        child = _children.emplace_back(std::make_unique<NodeDraft>(name, this, _job)).get();
    }
    if (const Doc sibling = keys.Take("before")) {
        MoveBefore(*child, sibling);
    }
    child->_place = layer.Where();
    child->_layers.push_back(std::move(keys));
}

NodeDraft* NodeDraft::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

void NodeDraft::MoveBefore(const NodeDraft& child, const Doc& siblingName) {
    const NodeDraft* sibling = FindChild(siblingName.Text());
    if (!sibling || sibling == &child) {
        siblingName.Refuse("'{}' has no sibling '{}'", child._name, siblingName.Text());
    }
    const auto place = std::ranges::find(_children, &child, &std::unique_ptr<NodeDraft>::get);
    // Taken out of the list before the erase, which would otherwise destroy the child. The sibling
    // is looked up after it, since erasing shifts positions: moving C before A turns A, B, C into
    // C, A, B.
    std::unique_ptr<NodeDraft> moved = std::move(*place);
    _children.erase(place);
    _children.insert(std::ranges::find(_children, sibling, &std::unique_ptr<NodeDraft>::get), std::move(moved));
}

const NodeDraft* NodeDraft::Follow(std::string_view path) const {
    if (path.empty()) {
        return this;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    // The path "../Title" goes to the parent and then to its child "Title". Going above the
    // holder, or to a child that does not exist, gives null.
    const NodeDraft* next = step == "." ? this : step == ".." ? _parent : FindChild(step);
    // Skips the step and its slash. The minimum keeps the start within the text at the last step,
    // where no slash follows: for "Title" it is 5, not 6, which leaves the empty path that ends
    // the recursion.
    return next ? next->Follow(path.substr(std::min(path.size(), step.size() + 1))) : nullptr;
}

} // namespace Pack
