/*
 * Looks up parts of an untyped JSON value and converts it to and from text through the Json codec.
 */
#include "engine/codec/JsonValue.h"

#include "engine/codec/Json.h"

#include <algorithm>

namespace Engine {
namespace {

// One null shared by all failed lookups. It lives as long as the program, so references to it stay
// valid and lookups can be chained through missing members.
const JsonValue& Null() {
    static const JsonValue null;
    return null;
}

} // namespace

const JsonValue& JsonValue::operator[](std::string_view name) const {
    if (const Members* members = As<Members>()) {
        // A linear search, so the first of several members with one name is found.
        const auto found = std::ranges::find(*members, name, &Members::value_type::first);
        return found == members->end() ? Null() : found->second;
    }
    return Null();
}

const JsonValue& JsonValue::operator[](size_t index) const {
    const Elements* elements = As<Elements>();
    return elements && index < elements->size() ? (*elements)[index] : Null();
}

std::string JsonValue::ToText() const {
    return Json::Write(*this);
}

std::optional<JsonValue> JsonValue::FromText(std::string_view json) {
    try {
        return Json::Read<JsonValue>(json);
    } catch (const CodecError&) {
        return std::nullopt;
    }
}

} // namespace Engine
