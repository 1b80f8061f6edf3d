/*
 * Parses JSON with simdjson and fills a value described by a TypeInfo. ParseInto prepares the text
 * and the parser, then a Reader walks the elements recursively, choosing by the type's kind how
 * each is read. The helpers report a misfit by returning false; Read turns that into a CodecError,
 * to which lists and members add their place on its way out. Values are written straight into the
 * target, so a failure can leave it partly filled. The elements live in the parser's buffers, so
 * the parser must outlive the walk.
 */
#include "engine/codec/JsonContract.h"
#include "engine/codec/JsonValue.h"
#include "engine/format/Parse.h"
#include "engine/format/SameBytes.h"
#include "engine/format/Strings.h"
#include "engine/format/Utf.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cmath>

namespace Engine::Json {
namespace {

using Element = simdjson::dom::element;
using ElementType = simdjson::dom::element_type;

[[noreturn]] void ThrowMisfit(Element element, const TypeInfo& type) {
    constexpr size_t LongestQuotation = 40;
    // A container is only named, since its text could be very long; a scalar is quoted as JSON, a
    // string with its quotation marks.
    const std::string found = element.is_object()  ? "an object"
                              : element.is_array() ? "an array"
                                                   : simdjson::minify(element);
    throw CodecError(fmt::format("{} does not fit {}", Utf::Substring(found, 0, LongestQuotation), type.name));
}

// T must be the very type that `value` points at, as nothing checks the cast. An empty optional
// leaves the value untouched.
template <class T> bool Store(const std::optional<T>& parsed, void* value) {
    if (parsed) {
        *static_cast<T*>(value) = *parsed;
    }
    return parsed.has_value();
}

// The range is checked before the write, so a number that the type cannot hold is refused rather
// than cut down, and the old value stays.
bool StoreInteger(std::optional<int64_t> number, const TypeInfo& type, void* value) {
    if (!number || !type.Holds(*number)) {
        return false;
    }
    type.SetInteger(value, *number);
    return true;
}

// Tells the one kind of integer whose upper half does not fit int64_t, so that it cannot go
// through StoreInteger.
bool HoldsEveryUnsigned(const TypeInfo& type) {
    return !type.isSigned && type.size == sizeof(uint64_t);
}

// JSON numbers cannot express infinity or NaN, so these come as strings, matched letter for
// letter. Other text must parse as a number.
template <class T> std::optional<T> ParseReal(std::string_view text) {
    using Limits = std::numeric_limits<T>;
    if (text == "Infinity" || text == "-Infinity") {
        return text.starts_with('-') ? -Limits::infinity() : Limits::infinity();
    }
    return text == "NaN" ? Limits::quiet_NaN() : TryParse<T>(text);
}

// Tries the exact name, then the trimmed text with the looser lookup, then a plain number. A
// number need not belong to a member: "7" gives 7 even if no member has that value, since only the
// range check in StoreInteger follows.
std::optional<int64_t> ParseMember(std::string_view text, const EnumInfo& enumeration) {
    std::optional<int64_t> number = enumeration.ValueOf(text);
    number = number ? number : enumeration.ValueOf(Strings::Trim(text), true);
    return number ? number : TryParse<int64_t>(text);
}

/// Reads a scalar from a JSON string or a member's name.
bool ReadText(std::string_view text, const TypeInfo& type, void* value) {
    switch (type.kind) {
    case TypeKind::String:
        static_cast<std::string*>(value)->assign(text);
        return true;
    case TypeKind::Textual:
        return type.fromText(value, text);
    case TypeKind::Enum:
        return StoreInteger(ParseMember(text, *type.enumeration), type, value);
    case TypeKind::Integer:
        // Parsed as uint64_t because 18446744073709551615 is valid here but has no int64_t form.
        return HoldsEveryUnsigned(type) ? Store(TryParse<uint64_t>(text), value)
                                        : StoreInteger(TryParse<int64_t>(text), type, value);
    case TypeKind::Bool:
        return Store(TryParse<bool>(text), value);
    case TypeKind::Float:
        return Store(ParseReal<float>(text), value);
    case TypeKind::Double:
        return Store(ParseReal<double>(text), value);
    // Containers, records and shared objects cannot be read from a text, and an optional cannot be
    // the key of a map.
    default:
        return false;
    }
}

bool ReadInteger(Element element, const TypeInfo& type, void* value) {
    // Up to here a double holds every whole number.
    constexpr double LargestExact = 0x1p53;
    switch (element.type()) {
    case ElementType::INT64:
        return StoreInteger(element.get_int64().value_unsafe(), type, value);
    // simdjson reports this type only for numbers above the int64_t range, so no narrower or
    // signed type could hold one.
    case ElementType::UINT64:
        return HoldsEveryUnsigned(type) && Store<uint64_t>(element.get_uint64().value_unsafe(), value);
    case ElementType::DOUBLE: {
        const double number = element.get_double().value_unsafe();
        // The bound is checked first because converting a double beyond int64_t's range is
        // undefined. So 1e3 gives 1000, while 3.5 fails the comparison with its truncated self and
        // is refused.
        return std::abs(number) <= LargestExact && std::trunc(number) == number &&
               StoreInteger(static_cast<int64_t>(number), type, value);
    }
    default:
        return false;
    }
}

// The check for a finite number follows the narrowing on purpose: 1e39 is a fine double but
// becomes infinity as a float, and is then refused. Whole numbers are accepted too, since simdjson
// converts them.
template <class T> bool ReadReal(Element element, void* value) {
    double number = 0;
    return !element.get(number) && std::isfinite(static_cast<T>(number)) && Store<T>(static_cast<T>(number), value);
}

// Whole numbers serve as flags: 0 is false, and 1 or -5 is true. 1.0 is a double to simdjson and
// is refused.
bool ReadBool(Element element, void* value) {
    if (element.is_int64()) {
        return Store<bool>(element.get_int64().value_unsafe() != 0, value);
    }
    return !element.get(*static_cast<bool*>(value));
}

/// A number or flag where a text is expected is taken as it is spelt.
bool ReadSpelling(Element element, void* value) {
    // Null becomes the empty text. A string does not come this way, since TryRead has sent it to
    // ReadText; minify would have kept its quotation marks.
    return !element.is_object() && !element.is_array() &&
           Store<std::string>(element.is_null() ? "" : simdjson::minify(element), value);
}

// Copies everything out of the parser's buffers, so the result outlives them. The recursion is
// bounded by the depth limit that ParseInto gives the parser.
JsonValue ReadUntyped(Element element) {
    switch (element.type()) {
    case ElementType::ARRAY: {
        JsonValue::Elements elements;
        for (const Element child : simdjson::dom::array(element)) {
            elements.push_back(ReadUntyped(child));
        }
        return JsonValue(std::move(elements));
    }
    case ElementType::OBJECT: {
        JsonValue::Members members;
        for (const auto [name, child] : simdjson::dom::object(element)) {
            // Members keep their order in the text, and a name that occurs twice is kept twice.
            members.emplace_back(name, ReadUntyped(child));
        }
        return JsonValue(std::move(members));
    }
    case ElementType::INT64:
        return JsonValue(int64_t(element));
    case ElementType::UINT64:
        return JsonValue(uint64_t(element));
    case ElementType::DOUBLE:
        return JsonValue(double(element));
    case ElementType::STRING:
        return JsonValue(std::string(std::string_view(element)));
    case ElementType::BOOL:
        return JsonValue(bool(element));
    case ElementType::NULL_VALUE:
        break;
    }
    return {};
}

/// The commonest members of a record, a text, a whole number, a flag or an enumeration's name as the server writes
/// them, read as TryRead would read them but without its dispatch. False, with nothing changed, for anything else,
/// which TryRead then takes.
bool ReadPlainly(Element element, const TypeInfo& type, void* value) {
    switch (element.type()) {
    case ElementType::STRING: {
        const std::string_view text = element.get_string().value_unsafe();
        if (type.kind == TypeKind::String) {
            static_cast<std::string*>(value)->assign(text);
            return true;
        }
        if (type.kind != TypeKind::Enum) {
            return false;
        }
        // Only the exact name is tried here. Padded names and digits in quotes give false and are
        // left to ParseMember.
        const std::optional<int64_t> number = type.enumeration->ValueOf(text);
        return number && StoreInteger(number, type, value);
    }
    case ElementType::INT64: {
        // A number for an enumeration, a real or a text field is left to TryRead.
        if (type.kind != TypeKind::Integer) {
            return false;
        }
        const int64_t number = element.get_int64().value_unsafe();
        // Most numbers in records are ints.
        if (type.size == sizeof(int32_t) && type.isSigned) {
            using Limits = std::numeric_limits<int32_t>;
            // Too large a number is not yet an error: ReadRecord then calls ReadMember, which
            // meets the same misfit and reports it with the member's name.
            if (number < Limits::min() || number > Limits::max()) {
                return false;
            }
            *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
            return true;
        }
        return StoreInteger(number, type, value);
    }
    case ElementType::BOOL:
        if (type.kind != TypeKind::Bool) {
            return false;
        }
        *static_cast<bool*>(value) = element.get_bool().value_unsafe();
        return true;
    default:
        return false;
    }
}

/// Gives every absent record within a record its defaults.
void FillAbsentRecords(const TypeInfo& type, void* record, int depth) {
    for (const FieldInfo& field : type.fields) {
        const TypeInfo& fieldType = field.type();
        if (fieldType.kind == TypeKind::Record) {
            // A record held by value is always there, but optionals further down in it may be
            // empty, so it is searched too.
            FillAbsentRecords(fieldType, field.In(record), depth + 1);
        } else if (fieldType.kind == TypeKind::Optional && fieldType.element().kind == TypeKind::Record &&
                   fieldType.count(field.In(record)) == 0 && depth < MaxCodecDepth) {
            // `append` puts a default record into the empty optional and returns where it lies,
            // and that record is filled in turn. The depth check ends this for a type that leads
            // back to itself. A filled optional is passed over, because its own ReadRecord has
            // already done this work.
            FillAbsentRecords(fieldType.element(), fieldType.append(field.In(record)), depth + 1);
        }
    }
}

// Made anew for each text, so the contracts that it remembers serve one walk on one thread.
class Reader {
public:
    explicit Reader(Dialect dialect) : _dialect(dialect), _contracts(dialect) {}

    // Here a false result becomes an exception. Nested values are read through this method, not
    // TryRead, wherever the error should gain an index or a name.
    void Read(Element element, const TypeInfo& type, void* value) {
        if (!TryRead(element, type, value)) {
            ThrowMisfit(element, type);
        }
    }

private:
    bool TryRead(Element element, const TypeInfo& type, void* value) {
        // This comes before the checks for null and strings, since an untyped value must keep both
        // as JSON instead of having them interpreted.
        if (type.kind == TypeKind::Textual && IsUntyped(type)) {
            return Store<JsonValue>(ReadUntyped(element), value);
        }
        // An optional is unwrapped before the string check, so that a quoted number also reaches
        // an optional integer. Clearing first makes null leave it empty; otherwise `append` makes
        // the element to read into.
        if (type.kind == TypeKind::Optional) {
            type.clear(value);
            return element.is_null() || TryRead(element, type.element(), type.append(value));
        }
        // A string is accepted for any scalar that ReadText can parse, so "12" in quotes fills an
        // integer field.
        if (element.is_string()) {
            return ReadText(element.get_string().value_unsafe(), type, value);
        }
        switch (type.kind) {
        case TypeKind::Integer:
        case TypeKind::Enum:
            return ReadInteger(element, type, value);
        case TypeKind::Bool:
            return ReadBool(element, value);
        case TypeKind::Float:
            return ReadReal<float>(element, value);
        case TypeKind::Double:
            return ReadReal<double>(element, value);
        case TypeKind::String:
            return ReadSpelling(element, value);
        case TypeKind::List:
            // The old elements go first: a list is replaced, not extended, and null leaves it
            // empty.
            type.clear(value);
            return element.is_null() || ReadList(element, type, value);
        case TypeKind::Map:
            type.clear(value);
            return element.is_null() || ReadMap(element, type, value);
        case TypeKind::Record:
            // Unlike a list, a record is not cleared. Null changes nothing, and members that the
            // JSON lacks keep the values they had.
            return element.is_null() || ReadRecord(element, type, value);
        case TypeKind::Shared:
            return ReadObject(element, type, value);
        default:
            return false;
        }
    }

    bool ReadList(Element element, const TypeInfo& type, void* list) {
        simdjson::dom::array array;
        if (element.get(array)) {
            return false;
        }
        const TypeInfo& elementType = type.element();
        for (const Element child : array) {
            try {
                Read(child, elementType, type.append(list));
            } catch (CodecError& error) {
                // `append` has already made the failing element, so its index is the count less
                // one: if the third fails, the count is 3 and the index 2.
                error.WithinElement(type.count(list) - 1);
                throw;
            }
        }
        return true;
    }

    bool ReadMap(Element element, const TypeInfo& type, void* map) {
        simdjson::dom::object object;
        if (element.get(object)) {
            return false;
        }
        // One key is made for the whole map and overwritten by ReadText for each entry.
        const std::shared_ptr<void> key = type.key().make();
        for (const auto [name, child] : object) {
            // Names in JSON are always texts, so a number or an enumeration as key is parsed from
            // the name. The message quotes the name because this error passes through no
            // ReadMember of its own.
            if (!ReadText(name, type.key(), key.get())) {
                throw CodecError(fmt::format("the key \"{}\" does not fit {}", name, type.key().name));
            }
            ReadMember(name, child, type.element(), type.insert(map, key.get()));
        }
        return true;
    }

    bool ReadRecord(Element element, const TypeInfo& type, void* record) {
        simdjson::dom::object object;
        if (element.get(object)) {
            return false;
        }
        const std::span members = _contracts.Of(type).members;
        // Members nearly always come in the declared order, which spares the search.
        auto expected = members.begin();
        for (auto entry = object.begin(), end = object.end(); entry != end; ++entry) {
            const std::string_view name = entry.key();
            // With declared members a, b, c and a text holding a and c, a matches at once; b is
            // then expected, so c is searched for. A match moves the expectation to the member
            // after it.
            const auto member =
                expected != members.end() && Strings::SameBytes(name, expected->name) ? expected : Find(members, name);
            // Unknown names are passed over without an error. A name that comes twice is read
            // twice into the same field.
            if (member != members.end()) {
                void* field = static_cast<char*>(record) + member->offset;
                // The short way comes first. When it gives false the field is unchanged, so the
                // full way can start afresh and report any error.
                if (!ReadPlainly(entry.value(), *member->type, field)) {
                    ReadMember(name, entry.value(), *member->type, field);
                }
                expected = member + 1;
            }
        }
        // This must wait until all members are read, as only then is it known which optionals
        // stayed empty. An optional given as null is empty too and is filled alike.
        if (_dialect == Dialect::Plain) {
            FillAbsentRecords(type, record, 0);
        }
        return true;
    }

    // Reads into a new object and hands it to the field only once complete, so a failed read
    // leaves the field's former object in place. Null sets an empty pointer.
    bool ReadObject(Element element, const TypeInfo& type, void* field) {
        const std::shared_ptr<Object> object = element.is_null() ? nullptr : MakeSharedObject(type.element());
        return (!object || ReadRecord(element, type.element(), object->FieldBase())) && type.setShared(field, object);
    }

    void ReadMember(std::string_view name, Element element, const TypeInfo& type, void* value) {
        try {
            Read(element, type, value);
        } catch (CodecError& error) {
            // The error is caught by reference and rethrown as the same object, so each level adds
            // its name from the inside outwards.
            error.WithinMember(name);
            throw;
        }
    }

    using Members = std::span<const Contract::Member>;

    // Searches names and aliases of all members for an exact match before ignoring case. With
    // members "id" and "ID", a single loose pass would give "id" for the name "ID". Dialect::Plain
    // makes the exact pass only.
    Members::iterator Find(Members members, std::string_view name) const {
        const auto findBy = [&](auto equals) {
            return std::ranges::find_if(members, [&](const Contract::Member& member) {
                const auto isName = [&](std::string_view candidate) { return equals(candidate, name); };
                return isName(member.name) || std::ranges::any_of(member.field->aliases, isName);
            });
        };
        const auto exact = findBy(std::equal_to());
        return exact != members.end() || _dialect == Dialect::Plain ? exact : findBy(&Strings::EqualsIgnoreCase);
    }

    Dialect _dialect;
    Contracts _contracts;
};

/// The fast parser does not say where a text goes wrong, so a text that it refuses is gone through again.
std::string DescribeSyntaxError(std::string_view text, simdjson::error_code code) {
    // Answered before the second parse, which has no such depth limit and might find nothing
    // wrong.
    if (code == simdjson::DEPTH_ERROR) {
        return fmt::format("the JSON text nests more than {} deep", MaxCodecDepth);
    }
    try {
        // The callback rejects every value, so the second pass finds the error without keeping a
        // whole tree.
        std::ignore = nlohmann::json::parse(text, [](auto&&...) { return false; });
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte - 1);
        const size_t column = Utf::Length(before.substr(before.rfind('\n') + 1)) + 1;
        return fmt::format("malformed JSON at line {}, column {}", std::ranges::count(before, '\n') + 1, column);
    } catch (const nlohmann::json::out_of_range&) {
        return "malformed JSON: a number is out of range";
    }
    // Reached when the second parser accepts what simdjson refused.
    return fmt::format("malformed JSON: {}", simdjson::error_message(code));
}

/// `spare` bytes after the text may be read.
void ParseInto(simdjson::dom::parser& parser, std::string_view text, size_t spare, const TypeInfo& type, void* value,
               Dialect dialect) {
    text = Utf::WithoutByteOrderMark(text);
    if (Strings::IsBlank(text)) {
        // These types have a value for nothing at all. In Dialect::Plain a record does too, and
        // stays as the caller passed it.
        const bool mayBeAbsent = type.kind == TypeKind::Optional || type.kind == TypeKind::Shared || IsUntyped(type);
        if (!mayBeAbsent && (dialect != Dialect::Plain || type.kind != TypeKind::Record)) {
            throw CodecError(fmt::format("an empty text does not fit {}", type.name));
        }
        // The literal lets the usual handling of null take over. The spare bytes belonged to the
        // old text, so the count must drop to zero with it.
        text = "null";
        spare = 0;
    }

    simdjson::error_code code = simdjson::SUCCESS;
    // A reused parser keeps its buffers unless the text outgrows them. simdjson refuses a nesting
    // that reaches its limit, so the limit is one more than the depth allowed. It must be set
    // before parsing, which would otherwise use the library's default.
    if (parser.capacity() < text.size() || parser.max_depth() != MaxCodecDepth + 1) {
        code = parser.allocate(text.size(), MaxCodecDepth + 1);
    }
    Element root;
    // simdjson reads beyond the end of the text. With too few spare bytes, the last argument makes
    // it copy the text into a padded buffer of its own.
    code = code ? code : parser.parse(text.data(), text.size(), spare < simdjson::SIMDJSON_PADDING).get(root);
    if (code) {
        throw CodecError(DescribeSyntaxError(text, code));
    }
    Reader(dialect).Read(root, type, value);
}

} // namespace

// Thus a text with Padding spare bytes behind it is parsed where it stands, without a copy.
static_assert(Padding >= simdjson::SIMDJSON_PADDING);

// Builds and drops a parser for each call, and always copies the text. Parser spares the repeated
// allocation when many texts are read.
void ReadInto(std::string_view text, const TypeInfo& type, void* value, Dialect dialect) {
    simdjson::dom::parser parser;
    ParseInto(parser, text, 0, type, value, dialect);
}

struct Parser::Buffers {
    simdjson::dom::parser parser;
};

Parser::Parser() : _buffers(std::make_unique<Buffers>()) {}

// Defined here, where Buffers is complete, because destroying the unique_ptr needs the full type.
Parser::~Parser() = default;

void Parser::ReadInto(const std::string& text, const TypeInfo& type, void* value, Dialect dialect) {
    // The string owns its memory up to its capacity: at size 100 and capacity 200, 100 bytes are
    // spare and no copy is made.
    ParseInto(_buffers->parser, text, text.capacity() - text.size(), type, value, dialect);
}

void Parser::ReadInto(std::string_view text, const TypeInfo& type, void* value, Dialect dialect) {
    // A view tells nothing about the memory behind it, so no spare bytes are claimed.
    ParseInto(_buffers->parser, text, 0, type, value, dialect);
}

// The caller vouches for `spare`: that many bytes after the text must be readable throughout the
// call.
void Parser::ReadInto(std::string_view text, size_t spare, const TypeInfo& type, void* value, Dialect dialect) {
    ParseInto(_buffers->parser, text, spare, type, value, dialect);
}

} // namespace Engine::Json
