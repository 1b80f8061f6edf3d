#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Any JSON value, for data whose shape is not known. As a field of a record it keeps whatever JSON stands there.
class JsonValue {
public:
    using Elements = std::vector<JsonValue>;
    using Members = std::vector<std::pair<std::string, JsonValue>>;
    using Content = std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string, Elements, Members>;

    JsonValue() = default;
    explicit JsonValue(Content content) : _content(std::move(content)) {}

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_content); }

    /// Null when it is something else. Only integers beyond the signed range are held as uint64_t.
    template <class T> const T* As() const { return std::get_if<T>(&_content); }
    const Content& GetContent() const { return _content; }

    /// A null value when there is no such member or element.
    const JsonValue& operator[](std::string_view name) const;
    const JsonValue& operator[](size_t index) const;

    std::string ToText() const;
    static std::optional<JsonValue> FromText(std::string_view json);

private:
    Content _content;
};

} // namespace Engine
