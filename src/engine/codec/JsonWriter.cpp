/*
 * Appends the JSON form of a described value to a single string. WriteValue switches on the type's
 * kind and calls itself for what optionals, containers and records hold, while untyped values go
 * through the Write overloads. The dialect decides on enumeration names, the case of map keys and
 * what stands for an absent value. Every Open needs its Close, since the pair keeps the depth
 * count that ends runaway nesting.
 */
#include "engine/codec/JsonContract.h"
#include "engine/codec/JsonValue.h"
#include "engine/format/Format.h"
#include "engine/format/Utf.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine::Json {
namespace {

class Writer {
public:
    explicit Writer(Dialect dialect) : _dialect(dialect), _contracts(dialect) {}

    // Moves the text out, so the writer is spent afterwards.
    std::string Take() { return std::move(_text); }

    void WriteValue(const TypeInfo& type, const void* value) {
        switch (type.kind) {
        case TypeKind::Bool:
            return Write(*static_cast<const bool*>(value));
        case TypeKind::Integer:
        case TypeKind::Enum:
            return WriteInteger(type, value);
        case TypeKind::Float:
            return Write(*static_cast<const float*>(value));
        case TypeKind::Double:
            return Write(*static_cast<const double*>(value));
        case TypeKind::String:
            return Write(*static_cast<const std::string*>(value));
        case TypeKind::Textual:
            // An untyped value is written as the JSON it holds, any other textual type as a quoted
            // string.
            return IsUntyped(type) ? Write(*static_cast<const JsonValue*>(value)) : Write(type.toText(value));
        case TypeKind::Optional:
            return type.count(value) > 0 ? WriteValue(type.element(), type.at(value, 0)) : WriteAbsent(type.element());
        case TypeKind::List:
            return WriteList(type, value);
        case TypeKind::Map:
            return WriteMap(type, value);
        case TypeKind::Record:
            return WriteRecord(type, value);
        case TypeKind::Reference:
        case TypeKind::Shared:
            const Object* object = type.getObject(value);
            // The object itself is asked for its type, so the members written are those of its own
            // type, not of the declared one. Objects that refer to each other in a ring end in the
            // error that Open throws.
            return object ? WriteRecord(object->GetTypeInfo(), object->FieldBase()) : Write(nullptr);
        }
    }

private:
    void Open(char bracket) {
        if (++_depth > MaxCodecDepth) {
            throw CodecError("the value nests too deep to be written");
        }
        _text += bracket;
    }

    void Close(char bracket) {
        --_depth;
        _text += bracket;
    }

    void Separate() {
        // The last character tells whether a comma is due: only straight after an opening bracket
        // is none needed. A text ending in a bracket does not mislead, since its closing quotation
        // mark comes last. The text is never empty here, because Open has run before.
        if (_text.back() != '[' && _text.back() != '{') {
            _text += ',';
        }
    }

    void BeginMember(const std::string& name) {
        Separate();
        Write(name);
        _text += ':';
    }

    void Write(std::nullptr_t) { _text += "null"; }
    // bool is integral too, and fmt spells it true or false.
    template <std::integral T> void Write(T number) { _text += fmt::format("{}", number); }

    template <std::floating_point T> void Write(T number) {
        // JSON has no number for infinity or NaN, so they are written as quoted texts.
        if (!std::isfinite(number)) {
            return Write(ToString(number));
        }
        const std::string digits = fmt::format("{}", number);
        _text += digits;
        // Keeps a real number recognizable as one: 5 becomes 5.0, while 0.5 and 1e+20 already have
        // a point or an exponent.
        _text += digits.find_first_of(".e") == std::string::npos ? ".0" : "";
    }

    void Write(const std::string& text) {
        // The two strings run in parallel: the line feed at index 4 of the first is escaped with
        // the n at index 4 of the second. A change to one needs the same change in the other.
        constexpr std::u32string_view Escaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view Escapes = "\"\\bfnrt";
        _text += '"';
        for (std::string_view rest = text; !rest.empty();) {
            // Printable ASCII that needs no escape goes as it is, a run at a time.
            const size_t plain =
                std::ranges::find_if(rest,
                                     [](unsigned char letter) {
                                         return letter < ' ' || letter >= 0x80 || letter == '"' || letter == '\\';
                                     }) -
                rest.begin();
            _text += rest.substr(0, plain);
            rest.remove_prefix(plain);
            if (rest.empty()) {
                break;
            }
            // Takes one whole character off `rest`, which is what moves the loop on when the plain
            // run is empty.
            const char32_t character = Utf::Next(rest);
            if (const size_t index = Escaped.find(character); index != Escaped.npos) {
                _text += {'\\', Escapes[index]};
            } else if (character < U' ') {
                // The remaining control characters have no short escape and take four hexadecimal
                // digits, so character 1 ends in 0001.
                _text += fmt::format("\\u{:04x}", static_cast<int>(character));
            } else {
                Utf::Append(_text, character);
            }
        }
        _text += '"';
    }

    void Write(const JsonValue& value) {
        // The alternative held picks the overload, and arrays and objects come back here for each
        // of their children.
        std::visit([this](const auto& content) { Write(content); }, value.GetContent());
    }

    void Write(const JsonValue::Elements& elements) {
        Open('[');
        for (const JsonValue& element : elements) {
            Separate();
            Write(element);
        }
        Close(']');
    }

    void Write(const JsonValue::Members& members) {
        Open('{');
        for (const auto& [name, value] : members) {
            BeginMember(name);
            Write(value);
        }
        Close('}');
    }

    // An empty result means that there is no name to write, and the callers then fall back to
    // digits. That is so for plain integers and for every dialect but Dialect::Shared.
    std::string NameOf(const TypeInfo& type, const void* value) const {
        const bool isNamed = type.enumeration && _dialect == Dialect::Shared;
        return std::string(isNamed ? type.enumeration->NameOf(type.GetInteger(value)) : "");
    }

    static std::string DigitsOf(const TypeInfo& type, const void* value) {
        const int64_t number = type.GetInteger(value);
        // GetInteger hands over 64 bits as signed, so a large unsigned value arrives negative: -1
        // is turned back into 18446744073709551615.
        return type.isSigned ? std::to_string(number) : std::to_string(static_cast<uint64_t>(number));
    }

    void WriteInteger(const TypeInfo& type, const void* value) {
        if (const std::string name = NameOf(type, value); !name.empty()) {
            Write(name);
        } else {
            _text += DigitsOf(type, value);
        }
    }

    // `type` is the optional's element type. Dialect::Plain writes a freshly made default value
    // instead of null, and optionals that are empty inside it are written the same way, down to
    // the limit in Open.
    void WriteAbsent(const TypeInfo& type) {
        if (_dialect == Dialect::Plain) {
            WriteValue(type, type.make().get());
        } else {
            Write(nullptr);
        }
    }

    void WriteList(const TypeInfo& type, const void* list) {
        Open('[');
        for (size_t index = 0; index < type.count(list); ++index) {
            Separate();
            WriteValue(type.element(), type.at(list, index));
        }
        Close(']');
    }

    // A JSON name must be a text, so only kinds with a single textual form can be keys.
    std::string KeyText(const TypeInfo& type, const void* key) const {
        switch (type.kind) {
        case TypeKind::String:
            return *static_cast<const std::string*>(key);
        case TypeKind::Textual:
            return type.toText(key);
        case TypeKind::Integer:
        case TypeKind::Enum:
            return NameOf(type, key).empty() ? DigitsOf(type, key) : NameOf(type, key);
        default:
            throw CodecError(fmt::format("{} cannot be the key of a JSON object", type.name));
        }
    }

    void WriteMap(const TypeInfo& type, const void* map) {
        Open('{');
        type.forEach(map, [&](const void* key, const void* value) {
            const std::string name = KeyText(type.key(), key);
            // The change of case comes after KeyText and so touches enumeration names as well as
            // texts.
            BeginMember(_dialect == Dialect::Shared ? CamelCase(name) : name);
            WriteValue(type.element(), value);
        });
        Close('}');
    }

    void WriteRecord(const TypeInfo& type, const void* record) {
        Open('{');
        for (const Contract::Member& member : _contracts.Of(type).members) {
            // Such fields are accepted by the JSON reader but never written.
            if (!member.field->inputOnly) {
                BeginMember(member.name);
                WriteValue(*member.type, member.field->In(record));
            }
        }
        Close('}');
    }

    Dialect _dialect;
    Contracts _contracts;
    std::string _text;
    int _depth = 0;
};

} // namespace

std::string Write(const TypeInfo& type, const void* value, Dialect dialect) {
    Writer writer(dialect);
    writer.WriteValue(type, value);
    return writer.Take();
}

} // namespace Engine::Json
