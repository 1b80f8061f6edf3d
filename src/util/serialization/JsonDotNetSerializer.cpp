/*
 * Reads JSON into a type that is known only at run time, or into a generic JsonValue.
 */
#include "util/serialization/JsonDotNetSerializer.h"

#include "engine/format/Strings.h"

namespace Tamsel {

std::shared_ptr<void> JsonDotNetSerializer::Deserialize(std::string_view json, const TypeInfo& type) {
    // A bare null, with or without blanks around it, gives a null pointer rather than an empty
    // object, so callers must check.
    if (Strings::Trim(json) == "null") {
        return nullptr;
    }
    std::shared_ptr<void> value = type.make();
    Json::ReadInto(json, type, value.get(), _settings);
    return value;
}

JsonValue JsonDotNetSerializer::Deserialize(std::string_view json) {
    return Deserialize<JsonValue>(json);
}

} // namespace Tamsel
