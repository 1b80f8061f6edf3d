/*
 * Turns a parsed Doc into packed bytes under the guidance of a TypeInfo, and refuses what the type
 * cannot take. Write counts the nesting, lets expanders rewrite the value and passes it to
 * WritePlain, which picks a writer by kind; lists, maps, records and optionals come back to Write
 * for their parts. A Context carries down what the enclosing fields say, such as whether a value
 * may stay unset. Bytes go out as the value is walked, so counts and markers must precede what
 * they describe. Assets, rows and node paths met on the way are reported to the job.
 */
#include "pack/values/ValueWriter.h"

#include "engine/assets/PackedFormat.h"
#include "engine/reflect/Describe.h"
#include "pack/core/Extensions.h"
#include "pack/nodes/NodeScope.h"
#include "story/tutorial/TapFrame.h"

#include <fmt/format.h>

namespace Pack {
namespace {

using namespace Engine;

/// Fields whose text names a node by the tail of its path in some scene or template: the targets of guides.
bool NamesNodePath(const TypeInfo& record, const FieldInfo& field) {
    // Descriptions are compared by address, which relies on TypeOf returning the same object for a
    // type.
    return &record == &TypeOf<Tamsel::GuideButtonInfo>() && field.name == "Path";
}
using PackedFormat::Target;

// Counted in calls of Write, so an optional record takes two levels: one for the optional and one
// for the record in it.
constexpr int DeepestNesting = 100;

/// Without case, hyphens and underscores.
std::string Loosely(std::string_view name) {
    // Spaces go too: "Max-HP", "max_hp" and "max hp" all become "maxhp".
    std::string loose;
    for (const char letter : name) {
        if (letter != '_' && letter != '-' && letter != ' ') {
            // std::tolower is undefined for most negative values, which a plain char outside ASCII
            // may hold, hence the cast.
            loose.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
        }
    }
    return loose;
}

// Tries the exact spellings first, so that a field that merely looks alike cannot win by standing
// earlier in the type. The value serves only as the place to report.
const FieldInfo& FieldNamed(const TypeInfo& type, const std::string& name, const Doc& value) {
    for (const std::string& spelling : {name, "_" + name}) {
        if (const FieldInfo* field = type.FindField(spelling)) {
            return *field;
        }
    }
    std::vector<std::string_view> names;
    for (const FieldInfo& field : type.fields) {
        if (Loosely(field.name) == Loosely(name)) {
            return field;
        }
        names.push_back(field.name);
    }
    value.Refuse("{} has no field '{}'; it has: {}", type.name, name, fmt::join(names, ", "));
}

// The whole name is tried first, then flags joined by bars. With Left = 1 and Top = 4, "Left |
// Top" splits into "Left " and " Top" and gives 1 | 4 = 5; the loose comparison drops the spaces
// around the bar.
int64_t MemberValue(const Doc& doc, std::string_view name, const EnumInfo& enumeration) {
    if (const auto value = enumeration.ValueOf(name)) {
        return *value;
    }
    if (const size_t bar = name.find('|'); bar != name.npos) {
        return MemberValue(doc, name.substr(0, bar), enumeration) | MemberValue(doc, name.substr(bar + 1), enumeration);
    }
    std::vector<std::string_view> names;
    for (const EnumInfo::Member& member : enumeration.Members()) {
        if (Loosely(member.name) == Loosely(name)) {
            return member.value;
        }
        names.push_back(member.name);
    }
    doc.Refuse("{} has no member '{}'; it has: {}", enumeration.Name(), name, fmt::join(names, ", "));
}

int64_t IntegerOf(const Doc& doc, const TypeInfo& type) {
    // Numbers and hexadecimal text bypass the member names, so an enum also takes a value that no
    // member has, as long as it fits.
    const bool isNamed = type.enumeration && !doc.IsNumber() && !doc.Text().starts_with("0x");
    const int64_t number = isNamed ? MemberValue(doc, doc.Text(), *type.enumeration) : doc.Integer();
    if (!type.Holds(number)) {
        doc.Refuse("{} does not fit into {}", number, type.name);
    }
    return number;
}

bool PointsAtObject(const TypeInfo& type) {
    return type.kind == TypeKind::Reference || type.isAsset;
}

// Looks into records: a record field is required as soon as one of its own fields is, at whatever
// depth.
bool MustBeSet(const FieldInfo& field) {
    const TypeInfo& type = field.type();
    if (field.optional || type.trivial) {
        return false;
    }
    if (type.kind == TypeKind::Record) {
        return std::ranges::any_of(type.fields, &MustBeSet);
    }
    // A list is required for its references only; a list of assets may be left out.
    return PointsAtObject(type) || (type.kind == TypeKind::List && type.element().kind == TypeKind::Reference);
}

/// The field that a record's single value stands for: its only one, its only required one or its only reference.
const FieldInfo* MainField(const TypeInfo& type) {
    using Test = bool (*)(const FieldInfo&);
    const Test any = [](const FieldInfo& field) { return field.name != "enabled"; };
    const Test pointer = [](const FieldInfo& field) { return PointsAtObject(field.type()); };
    // A test decides only if exactly one field meets it, otherwise the next is tried. With a plain
    // label and a required target reference, the first counts 2 and the second 1, so target is
    // chosen. Were target optional, the second would count 0 and the third would still find it.
    for (const Test test : {any, &MustBeSet, pointer}) {
        if (std::ranges::count_if(type.fields, test) == 1) {
            return &*std::ranges::find_if(type.fields, test);
        }
    }
    return nullptr;
}

/// A record's single value, as the list or map that it stands for.
Doc Unfold(const Doc& scalar, const TypeInfo& type) {
    // A colour is parsed as a whole, before the cases below could spread its word over the fields
    // or give it to one of them.
    if (&type == &TypeOf<Color>()) {
        const auto color = Color::Parse(scalar.Text());
        if (!color) {
            scalar.Refuse("'{}' is not a colour", scalar.Text());
        }
        return *color;
    }
    // One value fills all fields: 2 for a type of three fields becomes [2, 2, 2].
    if (type.trivial) {
        return Doc::List(std::vector<Doc>(type.fields.size(), scalar));
    }
    const FieldInfo* field = MainField(type);
    if (!field) {
        scalar.Refuse("expected the fields of {}, found '{}'", type.name, scalar.Text());
    }
    return Doc::Map({{field->name, scalar}});
}

} // namespace

ValueWriter::ValueWriter(Job& job, PackedWriter& bytes, const NodeScope* scope)
    : _job(job), _bytes(bytes), _scope(scope) {}

// Runs from the type itself up through its bases, each expander taking the result of the one
// before. It stops short of expandedBase; with null it goes on to the root. The result keeps the
// place of the original, so that refusals still point into the content.
Doc ValueWriter::Expand(Doc doc, const TypeInfo& type, const TypeInfo* expandedBase) {
    for (const TypeInfo* step = &type; step != expandedBase; step = step->base) {
        if (const Expander::Expand expand = Expander::For(step->name)) {
            doc = expand(doc, _job).At(doc.Where());
        }
    }
    return doc;
}

void ValueWriter::Write(const Doc& doc, const TypeInfo& type, const Context& context) {
    if (++_depth > DeepestNesting) {
        doc.Refuse("this is nested too deeply");
    }
    try {
        // An expander belongs to the object, not to the pointer that holds it.
        const TypeInfo& written = type.kind == TypeKind::Shared ? type.element() : type;
        // The comparison depends on the order of TypeKind: kinds before Enum are never expanded. A
        // null is expanded only for a plain record, as a null pointer or optional must still be
        // null when its writer tests it.
        const bool canExpand = written.kind >= TypeKind::Enum && (doc || type.kind == TypeKind::Record);
        WritePlain(canExpand ? Expand(doc, written) : doc, type, context);
    } catch (Refusal& refusal) {
        // The innermost value that has a place wins, as the outer calls keep a place that is
        // already set.
        refusal.place = refusal.place.file ? refusal.place : doc.Where();
        throw;
    }
    --_depth;
}

void ValueWriter::WritePlain(const Doc& doc, const TypeInfo& type, const Context& context) {
    switch (type.kind) {
    case TypeKind::Optional:
        // The flag comes first, and nothing follows a 0.
        _bytes.Number(doc ? 1 : 0);
        return doc ? Write(doc, type.element(), context) : void();
    case TypeKind::List:
        return WriteList(doc, type, context);
    case TypeKind::Map:
        return WriteMap(doc, type, context);
    case TypeKind::Record:
        return WriteRecord(doc, type, context);
    case TypeKind::Reference:
        return WriteReference(doc, type, context);
    case TypeKind::Shared:
        return WriteShared(doc, type, context);
    default:
        return WriteScalar(doc, type, context);
    }
}

void ValueWriter::WriteScalar(const Doc& doc, const TypeInfo& type, const Context& context) {
    // A column that names no row holds 0 or nothing.
    if (!context.namesRowOf.empty() && doc && !doc.Text().empty() && doc.Text() != "0") {
        _job.RequireRow(context.namesRowOf, doc);
    }
    // Lists hand their context on, so this check and the one above apply to each item of a list
    // field.
    if (context.namesNodePath && doc && !doc.Text().empty()) {
        _job.RequireNodePath(doc);
    }
    switch (type.kind) {
    case TypeKind::Bool:
        return _bytes.Number(doc.Bool());
    case TypeKind::Integer:
    case TypeKind::Enum:
        return _bytes.Number(IntegerOf(doc, type));
    case TypeKind::Float:
        return _bytes.Plain(doc.Number());
    case TypeKind::Double:
        return _bytes.Plain(doc.Double());
    case TypeKind::Textual:
        // Parsed into a temporary object just to check it; what is packed is the text.
        if (!type.fromText(type.make().get(), doc.Text())) {
            doc.Refuse("'{}' is no {}", doc.Text(), type.name);
        }
        return _bytes.Text(doc.Text());
    default:
        return _bytes.Text(doc.TextOr(""));
    }
}

void ValueWriter::WriteList(const Doc& doc, const TypeInfo& type, const Context& context) {
    std::vector<Doc> items = doc.IsScalar() ? std::vector{doc} : doc.Items();
    // Wildcards are replaced before the count is written, since the number of items may change.
    if (_scope && type.element().kind == TypeKind::Reference) {
        items = _scope->ExpandWildcards(items);
    }
    _bytes.Number(items.size());
    for (const Doc& item : items) {
        Write(item, type.element(), context);
    }
}

void ValueWriter::WriteMap(const Doc& doc, const TypeInfo& type, const Context& context) {
    _bytes.Number(doc.Entries().size());
    for (const auto& [key, value] : doc.Entries()) {
        // The key borrows the place of its value for refusals. It gets no context, so what the
        // field says about rows or node paths applies to the values alone.
        Write(Doc(key).At(value.Where()), type.key());
        Write(value, type.element(), context);
    }
}

ValueWriter::Assignments ValueWriter::Assign(const Doc& doc, const TypeInfo& type) {
    if (doc.IsScalar()) {
        // Unfold gives a list or a map, so this calls itself only once.
        return Assign(Unfold(doc, type).At(doc.Where()), type);
    }
    Assignments assignments;
    if (doc.IsList()) {
        if (doc.Items().size() > type.fields.size()) {
            doc.Refuse("{} has only {} fields", type.name, type.fields.size());
        }
        // Items go to the fields in their declared order; a shorter list leaves the last fields
        // unassigned.
        for (const Doc& item : doc.Items()) {
            assignments.emplace_back(&type.fields[assignments.size()], item);
        }
        return assignments;
    }
    for (const auto& [name, value] : doc.Entries()) {
        assignments.emplace_back(&FieldNamed(type, name, value), value);
    }
    return assignments;
}

void ValueWriter::WriteRecord(const Doc& doc, const TypeInfo& type, const Context& context) {
    const Assignments assignments = Assign(doc, type);
    for (const FieldInfo& field : type.fields) {
        // Only the presence of an assignment counts here; a null that was written out is judged by
        // the field's own writer. Within an optional field nothing is required.
        if (!context.isOptional && MustBeSet(field) &&
            std::ranges::count(assignments, &field, &Assignments::value_type::first) == 0) {
            doc.Refuse("{} leaves '{}' unset, which is not optional", type.name, field.name);
        }
    }
    _bytes.Number(assignments.size());
    for (const auto& [field, value] : assignments) {
        _bytes.Text(field->name);
        // Optionality passes inward and is never withdrawn, and states pass inward until a field
        // has its own. The row and node path rules are taken afresh from each field.
        Write(value, field->type(),
              {field->name, context.isOptional || field->optional,
               field->states.empty() ? context.states : &field->states, field->namesRowOf,
               NamesNodePath(type, *field)});
    }
}

void ValueWriter::WriteUnset(const Doc& doc, bool isAllowed, const Context& context) {
    if (!isAllowed) {
        doc.Refuse("'{}' is left unset, which is not optional", context.field);
    }
    _bytes.Plain(Target::None);
}

void ValueWriter::WriteReference(const Doc& doc, const TypeInfo& type, const Context& context) {
    if (!doc) {
        return WriteUnset(doc, context.isOptional, context);
    }
    const std::vector<std::string> states = context.states ? *context.states : std::vector<std::string>();
    // A node in scope comes before a template; what does not resolve is taken as an asset path.
    if (const auto number = _scope ? _scope->Resolve(doc, type, states) : std::nullopt) {
        _bytes.Plain(Target::Local);
        _bytes.Number(*number);
        return;
    }
    _job.RequireAsset(doc, Asset::StaticType());
    // Relies on RequireAsset having just appended its requirement, so nothing may come between the
    // two. The entry is then narrowed to a template whose root fits the type and states.
    Requirement& requirement = _job.Result().requirements.back();
    requirement.kind = Requirement::Kind::TemplateRoot;
    requirement.type = type.name;
    requirement.states = states;
    _bytes.Plain(Target::ByPath);
    _bytes.Text(_job.Reference(doc.Text()));
}

void ValueWriter::WriteShared(const Doc& doc, const TypeInfo& type, const Context& context) {
    if (!doc) {
        // An asset needs an optional field to stay unset; other shared objects may always be null.
        return WriteUnset(doc, context.isOptional || !type.isAsset, context);
    }
    const TypeInfo& declared = type.element();
    if (doc.IsScalar() && type.isAsset) {
        _job.RequireAsset(doc, declared);
        _bytes.Plain(Target::ByPath);
        _bytes.Text(_job.Reference(doc.Text()));
        return;
    }
    // For an object that is no asset, a single word names the type to make: FadeIn stands for
    // {type: FadeIn}.
    Doc fields = doc.IsScalar() ? Doc::Map({{"type", doc}}).At(doc.Where()) : doc;
    // The type entry must not stay among the fields, or Assign would look for a field of that
    // name.
    const TypeInfo& made = fields.Has("type") ? _job.FindType(fields.Take("type")) : declared;
    if (!made.makeObject || !made.DerivesFrom(declared)) {
        doc.Refuse("{} is no {} that can be made; name one with 'type'", made.name, declared.name);
    }
    _job.UseType(made);
    _bytes.Plain(Target::InPlace);
    _bytes.Text(PackedFormat::NameOf(made));

    // The copies of a template share its assets, so an asset cannot point at the nodes of any of them.
    const NodeScope* scope = std::exchange(_scope, type.isAsset ? nullptr : _scope);
    // Write has already run the expanders of the declared type and its bases, so only those from
    // the made type down to it are left. The empty context makes the object's own fields decide
    // what must be set.
    WriteRecord(Expand(fields, made, &declared), made, {});
    _scope = scope;
}

} // namespace Pack
