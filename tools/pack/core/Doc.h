#pragma once

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
struct TypeInfo;
}

namespace Pack {

/// Where something is written: a file under content/ and a line, counted from 1.
struct Place {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "templates/Common/Window.yaml:12".
    std::string ToText() const;
};

/// A mistake in the content. One without a place gets that of whatever was being packed.
class Refusal : public std::runtime_error {
public:
    Refusal(Place where, const std::string& reason) : std::runtime_error(reason), place(std::move(where)) {}

    Place place;
};

/// A part of a content file: nothing, a scalar, a list or an ordered map, with its place. Copies are cheap, and
/// changing one leaves the others as they are. Asking for what it is not refuses the content.
class Doc {
public:
    using Entry = std::pair<std::string, Doc>;

    Doc() = default;
    Doc(std::string text);
    Doc(std::string_view text) : Doc(std::string(text)) {}
    Doc(const char* text) : Doc(std::string(text)) {}
    Doc(Engine::Vec2 vector) : Doc(List({vector.x, vector.y})) {}
    Doc(Engine::Vec3 vector) : Doc(List({vector.x, vector.y, vector.z})) {}
    Doc(Engine::Color color) : Doc(List({color.r, color.g, color.b, color.a})) {}

    template <class Number>
        requires std::is_arithmetic_v<Number>
    Doc(Number number) : Doc(fmt::format("{}", number)) {}

    static Doc List(std::vector<Doc> items = {});
    static Doc Map(std::vector<Entry> entries = {});

    /// Reads YAML. Without a file name the result has no places.
    static Doc Parse(std::string_view yaml, std::string file = {});

    /// What would be written to get a described value. References and assets in it are left out.
    static Doc From(const Engine::TypeInfo& type, const void* value);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNull(); }

    /// A scalar that stood in quotes, and so is meant as a text.
    bool IsQuoted() const;
    bool IsNumber() const;

    const std::string& Text() const;
    float Number() const;
    double Double() const;
    int64_t Integer() const;
    bool Bool() const;

    /// `[x, y]`, or one number for both.
    Engine::Vec2 Vector() const;

    /// The scalar split at spaces, each word with this place: `pop-in 0.2`.
    std::vector<Doc> Words() const;

    std::string TextOr(std::string fallback) const { return IsNull() ? std::move(fallback) : Text(); }
    float NumberOr(float fallback) const { return IsNull() ? fallback : Number(); }
    bool BoolOr(bool fallback) const { return IsNull() ? fallback : Bool(); }

    // Nothing counts as an empty list or map.
    const std::vector<Doc>& Items() const;
    const std::vector<Entry>& Entries() const;

    bool Has(std::string_view key) const;

    /// Nothing, at this map's place, when the key is missing.
    Doc operator[](std::string_view key) const;

    /// Refuses a missing key.
    Doc Required(std::string_view key) const;

    /// Refuses any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    void Append(Doc item);
    void Set(std::string_view key, Doc value);

    /// Removes a key and gives its value, if any.
    Doc Take(std::string_view key);

    /// Maps merge key by key, at every depth; anything else is replaced by `overrides`.
    Doc MergedWith(const Doc& overrides) const;

    const Place& Where() const { return _place; }

    /// A copy in which whatever has no place yet has this one.
    Doc At(const Place& place) const;

    template <class... Args> [[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) const {
        throw Refusal(_place, fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    friend class YamlReader;
    struct Body;

    Body& Edit();

    std::shared_ptr<Body> _body;
    Place _place;
};

} // namespace Pack
