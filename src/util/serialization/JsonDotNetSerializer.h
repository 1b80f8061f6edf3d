#pragma once

#include "Prelude.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonValue.h"

namespace Tamsel {

/// The one way in and out for the JSON that the game exchanges with its server and reads from its resources. Callable
/// from any thread. Reading throws CodecError.
class JsonDotNetSerializer {
public:
    template <class T> static std::string Serialize(const T& value) { return Json::Write(value, _settings); }

    /// Ask for a std::optional or std::shared_ptr where the text may be null or empty.
    template <class T> static T Deserialize(std::string_view json) { return Json::Read<T>(json, _settings); }

    /// For a type that is known only at run time.
    static std::shared_ptr<void> Deserialize(std::string_view json, const TypeInfo& type);
    static JsonValue Deserialize(std::string_view json);

private:
    static constexpr Json::Dialect _settings = Json::Dialect::Shared;
};

} // namespace Tamsel
