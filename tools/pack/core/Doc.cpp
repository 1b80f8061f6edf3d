/*
 * Implements a tree of content values whose copies share one Body until a change, when Edit clones
 * it if another Doc holds it too. A Doc without a Body is nothing: reading it as a list or map
 * gives an empty one, while reading it as a scalar is refused. The typed readers rely on Text,
 * Items and Entries, which check the kind and throw a Refusal with the Doc's place. The place lies
 * beside the Body, not in it, so Docs that share content can have different places. Scalars are
 * stored as text and parsed again at each request.
 */
#include "pack/core/Doc.h"

#include "engine/assets/PackedFormat.h"
#include "engine/reflect/Object.h"
#include "pack/core/DocBody.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Pack {
namespace {

using Engine::TypeInfo;
using Engine::TypeKind;

constexpr int Decimal = 10;
constexpr int Hexadecimal = 16;

// "Whole" means that the entire text must be used up: "12px" and an empty text give nothing, as
// does a number out of range. from_chars does not take a leading plus, so that is removed first.
// The base is passed for integers only, as the overload for doubles has none.
template <class Number, class... Base> std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Doc FromFields(const TypeInfo& type, const void* record) {
    Doc fields = Doc::Map();
    for (const Engine::FieldInfo& field : type.fields) {
        // Skipped fields leave no key at all, instead of a key with nothing in it.
        if (field.type().kind != TypeKind::Reference && !field.type().isAsset) {
            fields.Set(field.name, Doc::From(field.type(), field.In(record)));
        }
    }
    return fields;
}

Doc FromObject(const Engine::Object& object) {
    Doc fields = FromFields(object.GetTypeInfo(), object.FieldBase());
    // Names the type that the object reports for itself. It is set last, so it would replace a
    // field called "type".
    fields.Set("type", Engine::PackedFormat::NameOf(object.GetTypeInfo()));
    return fields;
}

} // namespace

std::string Place::ToText() const {
    const std::string name = file ? *file : "(unknown)";
    return line > 0 ? fmt::format("{}:{}", name, line) : name;
}

Doc::Doc(std::string text) : _body(std::make_shared<Body>(Body::Kind::Scalar)) {
    _body->text = std::move(text);
}

Doc Doc::List(std::vector<Doc> items) {
    Doc list;
    list._body = std::make_shared<Body>(Body::Kind::List);
    list._body->items = std::move(items);
    return list;
}

Doc Doc::Map(std::vector<Entry> entries) {
    Doc map;
    map._body = std::make_shared<Body>(Body::Kind::Map);
    map._body->entries = std::move(entries);
    return map;
}

Doc Doc::From(const TypeInfo& type, const void* value) {
    Doc result;
    switch (type.kind) {
    case TypeKind::Bool:
        return *static_cast<const bool*>(value);
    case TypeKind::Integer:
    case TypeKind::Enum:
        // An enum is written as its number, not as the name of its member.
        return type.GetInteger(value);
    case TypeKind::Float:
        // Kept a float up to the formatting, which writes the shortest text that reads back the
        // same: 0.1 stays "0.1", where a widened double would become 0.10000000149011612.
        return *static_cast<const float*>(value);
    case TypeKind::Double:
        return *static_cast<const double*>(value);
    case TypeKind::String:
        return *static_cast<const std::string*>(value);
    case TypeKind::Textual:
        return type.toText(value);
    case TypeKind::Optional:
        return type.count(value) > 0 ? From(type.element(), type.at(value, 0)) : Doc();
    case TypeKind::List:
        result = List();
        for (size_t index = 0; index < type.count(value); ++index) {
            result.Append(From(type.element(), type.at(value, index)));
        }
        return result;
    case TypeKind::Map:
        result = Map();
        type.forEach(value, [&](const void* key, const void* element) {
            // Keys become plain text, so the key type has to be one that gives a scalar; for any
            // other, Text refuses.
            result.Set(From(type.key(), key).Text(), From(type.element(), element));
        });
        return result;
    case TypeKind::Record:
        return FromFields(type, value);
    case TypeKind::Reference:
    case TypeKind::Shared:
        break;
    }
    // Only an object held by a shared pointer that is no asset is written out in place.
    // References, assets and null pointers give nothing.
    const bool isOwned = type.kind == TypeKind::Shared && !type.isAsset && type.getObject(value);
    return isOwned ? FromObject(*type.getObject(value)) : Doc();
}

bool Doc::IsNull() const {
    return !_body;
}

bool Doc::IsScalar() const {
    return _body && _body->kind == Body::Kind::Scalar;
}

bool Doc::IsList() const {
    return _body && _body->kind == Body::Kind::List;
}

bool Doc::IsMap() const {
    return _body && _body->kind == Body::Kind::Map;
}

bool Doc::IsQuoted() const {
    return _body && _body->isQuoted;
}

bool Doc::IsNumber() const {
    const auto number = IsScalar() ? ParseWhole<double>(Text()) : std::nullopt;
    // from_chars also reads "inf" and "nan", which do not count as numbers here.
    return number && std::isfinite(*number);
}

const std::string& Doc::Text() const {
    if (!IsScalar()) {
        Refuse("expected a single value, found {}", IsNull() ? "nothing" : IsList() ? "a list" : "a map");
    }
    return _body->text;
}

float Doc::Number() const {
    return static_cast<float>(Double());
}

double Doc::Double() const {
    const auto number = ParseWhole<double>(Text());
    if (!number) {
        Refuse("'{}' is not a number", Text());
    }
    return *number;
}

int64_t Doc::Integer() const {
    const std::string_view text = Text();
    const bool isHex = text.starts_with("0x");
    // from_chars does not know the "0x" prefix, so it is cut off and the base given instead:
    // "0x1F" is read as 31.
    const auto number = ParseWhole<int64_t>(text.substr(isHex ? 2 : 0), isHex ? Hexadecimal : Decimal);
    if (!number) {
        const auto decimal = isHex ? std::nullopt : ParseWhole<double>(text);
        if (decimal && std::trunc(*decimal) == *decimal) {
            Refuse("'{}' is too large a whole number", text);
        }
        Refuse("'{}' is not a whole number", text);
    }
    return *number;
}

bool Doc::Bool() const {
    if (Text() != "true" && Text() != "false") {
        Refuse("'{}' is neither true nor false", Text());
    }
    return Text() == "true";
}

Engine::Vec2 Doc::Vector() const {
    if (IsScalar()) {
        return Engine::Vec2(Number());
    }
    if (Items().size() != 2) {
        Refuse("expected [x, y] or one number");
    }
    return {Items()[0].Number(), Items()[1].Number()};
}

std::vector<Doc> Doc::Words() const {
    std::vector<Doc> words;
    const std::string& text = Text();
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        // After the last word `end` is npos: substr then takes all that is left, and the search
        // below gives npos, which ends the loop. Runs of spaces make no empty words.
        const size_t end = text.find(' ', start);
        words.emplace_back(text.substr(start, end - start))._place = _place;
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

const std::vector<Doc>& Doc::Items() const {
    // Gives the returned reference something to refer to when there is no body.
    static const std::vector<Doc> none;
    if (_body && _body->kind != Body::Kind::List) {
        Refuse("expected a list");
    }
    return _body ? _body->items : none;
}

const std::vector<Doc::Entry>& Doc::Entries() const {
    static const std::vector<Entry> none;
    if (_body && _body->kind != Body::Kind::Map) {
        Refuse("expected a map");
    }
    return _body ? _body->entries : none;
}

bool Doc::Has(std::string_view key) const {
    return _body && _body->Find(key);
}

Doc Doc::operator[](std::string_view key) const {
    // Entries refuses scalars and lists, and a map that has entries surely has a body, so `_body`
    // can be used without another check.
    if (!Entries().empty()) {
        if (const Entry* entry = _body->Find(key)) {
            return entry->second;
        }
    }
    Doc nothing;
    nothing._place = _place;
    return nothing;
}

Doc Doc::Required(std::string_view key) const {
    Doc value = (*this)[key];
    if (!value) {
        Refuse("'{}' is missing", key);
    }
    return value;
}

void Doc::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::count(keys, key) == 0) {
            // Thrown from the value, so that the message points at the unknown key's own line and
            // not at the start of the map.
            value.Refuse("unknown key '{}'; known are: {}", key, fmt::join(keys, ", "));
        }
    }
}

// Has to be called before any change to the body. The clone is shallow: the children are copied as
// Docs and go on sharing their own bodies. Nothing becomes an empty map.
Doc::Body& Doc::Edit() {
    if (!_body || _body.use_count() > 1) {
        _body = _body ? std::make_shared<Body>(*_body) : std::make_shared<Body>(Body::Kind::Map);
    }
    return *_body;
}

void Doc::Append(Doc item) {
    // Called only for its check, which refuses a scalar or a map before anything is changed.
    Items();
    // Edit makes a map out of nothing, so the kind has to be set for the first item.
    Edit().kind = Body::Kind::List;
    _body->items.push_back(std::move(item));
}

// An existing key keeps its position and a new one goes to the end. As in Append, the first call
// is there for its check.
void Doc::Set(std::string_view key, Doc value) {
    Entries();
    if (Entry* entry = Edit().Find(key)) {
        entry->second = std::move(value);
    } else {
        _body->entries.emplace_back(key, std::move(value));
    }
}

Doc Doc::Take(std::string_view key) {
    Doc value = (*this)[key];
    // Asking first means that a missing key neither clones the body nor turns nothing into an
    // empty map.
    if (Has(key)) {
        Body& body = Edit();
        // The entry is searched for after Edit, because Edit may have put a new body in place of
        // the old one.
        body.entries.erase(body.entries.begin() + (body.Find(key) - body.entries.data()));
    }
    return value;
}

// With {b: {c: 5}} over {a: 1, b: {c: 2, d: 3}} the result is {a: 1, b: {c: 5, d: 3}}. An override
// of nothing replaces too, so a key written without a value clears what stood there.
Doc Doc::MergedWith(const Doc& overrides) const {
    if (!IsMap() || !overrides.IsMap()) {
        return overrides;
    }
    Doc merged = *this;
    merged._place = overrides._place.file ? overrides._place : _place;
    for (const auto& [key, value] : overrides.Entries()) {
        // For a key that only the overrides have, the left side is nothing, and the merge gives
        // back the new value as it is.
        merged.Set(key, (*this)[key].MergedWith(value));
    }
    return merged;
}

Doc Doc::At(const Place& place) const {
    // A Doc with a place is returned as it is, which also ends the recursion for children that
    // came from a file.
    if (_place.file) {
        return *this;
    }
    Doc placed = *this;
    placed._place = place;
    if (IsList() || IsMap()) {
        // `placed` still shares its body with this Doc, so Edit clones it and the original's
        // children keep their places. Scalars have no children and go on sharing.
        Body& body = placed.Edit();
        for (Doc& item : body.items) {
            item = item.At(place);
        }
        for (Entry& entry : body.entries) {
            entry.second = entry.second.At(place);
        }
    }
    return placed;
}

} // namespace Pack
