/*
 * Reads packed bytes strictly forwards, with the TypeInfo at hand deciding what form comes next,
 * as the bytes carry no type marks for plain values. ReadValue dispatches on the kind and recurses
 * through containers, records and objects made in place. ReadNodes first builds the whole node
 * tree, collecting nodes and components in `_objects`, and then fills the components; local
 * references are indices into that list. Whatever is named by path comes from the resolver. An
 * exception leaves the target partly filled.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/PackedFormat.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {
namespace {

using PackedFormat::Target;

// Values and nodes are read by recursion and share this limit, so damaged bytes end in an
// exception before they can exhaust the stack. Level 200 still passes; level 201 throws.
constexpr int DeepestNesting = 200;

/// Counts one level of nesting while it lives.
class Nested {
public:
    explicit Nested(int& depth) : _depth(depth) {
        if (++_depth > DeepestNesting) {
            throw PackedDataError("it is nested too deeply");
        }
    }

    ~Nested() { --_depth; }

private:
    int& _depth;
};

void Place(Node& node, const PackedFormat::Placement& placement) {
    // One packed position feeds both the local and the anchored position, and the anchored one is
    // set last, when anchors, pivot and size are in place.
    node.SetAnchors(placement.anchorMin, placement.anchorMax);
    node.SetPivot(placement.pivot);
    node.SetSizeDelta(placement.sizeDelta);
    node.SetLocalPosition(placement.position);
    node.SetAnchoredPosition(placement.position);
    node.SetLocalEulerAngles(placement.eulerAngles);
    node.SetLocalScale(placement.scale);
}

/// Points a reference at the root itself or at the first of its components that fits.
bool PointAtRoot(const TypeInfo& type, void* field, Node& root) {
    // The search stops at the first object that setReference accepts, so the root wins over its
    // components, and an earlier component over a later one.
    return type.setReference(field, &root) || std::ranges::any_of(root.OwnedComponents(), [&](const auto& component) {
               return type.setReference(field, component.get());
           });
}

} // namespace

ContentReader::ContentReader(std::string_view bytes, Resolver resolver)
    : _reader(bytes), _resolver(std::move(resolver)) {}

const TypeInfo& ContentReader::ClassNamed(std::string_view name, const TypeInfo& base) {
    const TypeInfo* type = PackedFormat::TypeNamed(name);
    // Callers go on to call makeObject and to cast the result to `base`, so both must be known to
    // work before the type is handed out.
    if (!type || !type->makeObject || !type->DerivesFrom(base)) {
        throw PackedDataError(fmt::format("{} is no {} that can be made", name, base.name));
    }
    return *type;
}

void ContentReader::ReadValue(const TypeInfo& type, void* value) {
    const Nested nested(_depth);
    switch (type.kind) {
    case TypeKind::Bool:
        *static_cast<bool*>(value) = _reader.Number() != 0;
        return;
    case TypeKind::Integer:
    case TypeKind::Enum:
        // Signed values travel in the unsigned form: the number 2^64 - 1 becomes -1 in the cast.
        return type.SetInteger(value, static_cast<int64_t>(_reader.Number()));
    case TypeKind::Float:
        *static_cast<float*>(value) = _reader.Plain<float>();
        return;
    case TypeKind::Double:
        *static_cast<double*>(value) = _reader.Plain<double>();
        return;
    case TypeKind::String:
        *static_cast<std::string*>(value) = _reader.Text();
        return;
    case TypeKind::Textual:
        if (!type.fromText(value, _reader.Text())) {
            throw PackedDataError("a text is no " + type.name);
        }
        return;
    case TypeKind::Optional:
    case TypeKind::List:
        return ReadElements(type, value);
    case TypeKind::Map:
        return ReadEntries(type, value);
    case TypeKind::Record:
        return ReadFields(type, value);
    case TypeKind::Reference:
        return ReadReference(type, value);
    case TypeKind::Shared:
        return ReadShared(type, value);
    }
}

void ContentReader::ReadElements(const TypeInfo& type, void* container) {
    // Clearing first makes the packed elements replace whatever defaults the constructor put in.
    // An Optional is read like a list, so a count of 0 leaves it empty.
    type.clear(container);
    for (size_t count = _reader.Count(); count > 0; --count) {
        ReadValue(type.element(), type.append(container));
    }
}

void ContentReader::ReadEntries(const TypeInfo& type, void* map) {
    type.clear(map);
    for (size_t count = _reader.Count(); count > 0; --count) {
        // The key has to be complete before the insertion, as it decides the place in the map; it
        // is therefore read into a temporary of its own.
        const std::shared_ptr<void> key = type.key().make();
        ReadValue(type.key(), key.get());
        ReadValue(type.element(), type.insert(map, key.get()));
    }
}

// Fields come by name, so their order is free and a field that is not packed keeps the value it
// had. An unknown name has to throw: without its type, the length of the value is unknown and the
// reader could not skip it.
void ContentReader::ReadFields(const TypeInfo& type, void* record) {
    for (size_t count = _reader.Count(); count > 0; --count) {
        const std::string_view name = _reader.Text();
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            throw PackedDataError(fmt::format("{} has no field {}", type.name, name));
        }
        ReadValue(field->type(), field->In(record));
    }
}

std::shared_ptr<Asset> ContentReader::ReadAssetByPath(const TypeInfo& type) {
    const std::string_view path = _reader.Text();
    // Calling an empty std::function would throw std::bad_function_call, which is no
    // PackedDataError.
    if (!_resolver) {
        throw PackedDataError(fmt::format("{} cannot be loaded here", path));
    }
    return _resolver(path, type);
}

void ContentReader::ReadReference(const TypeInfo& type, void* field) {
    const auto target = _reader.Plain<Target>();
    // The field is emptied first, so a reference to nothing, or to a template that did not load,
    // ends up null.
    bool fits = type.setReference(field, nullptr);
    if (target == Target::Local) {
        const uint64_t number = _reader.Number();
        // The number is checked against the objects collected by ReadNodes. A reader used for
        // ReadValue alone has none, so there every local reference is refused.
        fits = number < _objects.size() && type.setReference(field, _objects[number]);
    } else if (target == Target::ByPath) {
        // The static cast relies on the resolver giving nothing but a Template, or null, when
        // asked for that type.
        const auto other = std::static_pointer_cast<Template>(ReadAssetByPath(Template::StaticType()));
        // A missing template is accepted and leaves the field null; only a loaded one without a
        // fitting object is an error.
        fits = !other || PointAtRoot(type, field, *other->Root());
    }
    if (!fits) {
        throw PackedDataError("a reference leads to no " + type.name);
    }
}

void ContentReader::ReadShared(const TypeInfo& type, void* field) {
    const auto target = _reader.Plain<Target>();
    std::shared_ptr<Object> object;
    if (target == Target::ByPath) {
        object = ReadAssetByPath(type.element());
    } else if (target == Target::InPlace) {
        const TypeInfo& made = ClassNamed(_reader.Text(), type.element());
        object = MakeSharedObject(made);
        // The object is filled and told that it is loaded before the field receives it, so the
        // field never holds a half-read one. A missing asset sets the field to null.
        ReadValue(made, object->FieldBase());
        if (auto* asset = dynamic_cast<Asset*>(object.get())) {
            asset->WhenLoaded();
        }
    }
    type.setShared(field, object);
}

void ContentReader::ReadNodes(Template& into) {
    // The whole tree stands before any field is read, since references lead forwards too.
    for (size_t count = _reader.Count(); count > 0; --count) {
        ReadNode(*into.AddRoot(std::string(_reader.Text())));
    }
    for (Object* object : _objects) {
        // Nodes were already read in full by ReadNode. The components' fields follow the tree in
        // the same order as `_objects`, so no number is packed with them.
        if (dynamic_cast<Component*>(object)) {
            ReadValue(object->GetTypeInfo(), object->FieldBase());
        }
    }
}

void ContentReader::ReadNode(Node& node) {
    const Nested nested(_depth);
    // The order of these pushes defines the numbers of local references: node, its components,
    // then its children. A root with two components and one child gets 0, 1 and 2, and the child
    // 3.
    _objects.push_back(&node);
    node.SetTag(std::string(_reader.Text()));
    // An empty name leaves the layer that the new node already has.
    if (const std::string_view layer = _reader.Text(); !layer.empty()) {
        node.SetLayer(Layers::FromName(layer));
    }
    node.SetActive(_reader.Number() != 0);
    Place(node, _reader.Plain<PackedFormat::Placement>());
    for (size_t count = _reader.Count(); count > 0; --count) {
        _objects.push_back(node.AddComponent(ClassNamed(_reader.Text(), Component::StaticType())).Get());
    }
    for (size_t count = _reader.Count(); count > 0; --count) {
        ReadNode(*node.AddChild(std::string(_reader.Text())));
    }
}

} // namespace Engine
