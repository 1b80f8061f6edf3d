#pragma once

#include "engine/codec/CodecError.h"
#include "engine/reflect/Describe.h"

/// JSON for every described type. Callable from any thread; reading throws CodecError. An absent value is an empty
/// std::optional or std::shared_ptr, or a Nullable that holds nothing; a null read into a bare text, list or map
/// leaves it empty. Unknown members are ignored and missing ones keep their value.
namespace Engine::Json {

enum class Dialect {
    /// What the game server speaks. Member names and map keys are written in camel case and names are read in any
    /// case; enumerations are names (numbers are read too); absent values are null.
    Shared,

    /// For stored records. Names are exactly as declared and enumerations are numbers. Nothing is absent: a missing
    /// text is written as "", a missing list as [], and a missing record is written and read as its defaults.
    Plain,
};

/// "LastHPRatio" becomes "lastHPRatio", "PCId" becomes "pcId".
std::string CamelCase(std::string_view name);

std::string Write(const TypeInfo& type, const void* value, Dialect dialect);

/// Changes only what the text holds. A blank text is an absent value, or else an error; a plain record stays as it is.
void ReadInto(std::string_view text, const TypeInfo& type, void* value, Dialect dialect);

/// Spare capacity that a string needs beyond its text to be read where it lies.
inline constexpr size_t Padding = 64;

/// Reads text after text with the same buffers, where ReadInto makes them anew for each. A text in a string that has
/// `Padding` bytes of capacity to spare is read where it lies; any other is copied first. Reads as ReadInto does; one
/// thread at a time.
class Parser {
public:
    Parser();
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void ReadInto(const std::string& text, const TypeInfo& type, void* value, Dialect dialect);
    void ReadInto(std::string_view text, const TypeInfo& type, void* value, Dialect dialect);
    /// For a text followed by `spare` bytes that may be read: with `Padding` of them it is read where it lies.
    void ReadInto(std::string_view text, size_t spare, const TypeInfo& type, void* value, Dialect dialect);

private:
    struct Buffers;
    std::unique_ptr<Buffers> _buffers;
};

template <class T> std::string Write(const T& value, Dialect dialect = Dialect::Shared) {
    return Write(TypeOf<T>(), &value, dialect);
}

/// Read as std::optional<T> or std::shared_ptr<T> where the text may be null or blank.
template <class T> T Read(std::string_view text, Dialect dialect = Dialect::Shared) {
    T value{};
    ReadInto(text, TypeOf<T>(), &value, dialect);
    return value;
}

/// Overwrites the members that the text holds and leaves the others. After an error `value` is unchanged.
template <class T> void Overwrite(std::string_view text, T& value, Dialect dialect = Dialect::Shared) {
    T rehearsal{};
    ReadInto(text, TypeOf<T>(), &rehearsal, dialect);
    ReadInto(text, TypeOf<T>(), &value, dialect);
}

} // namespace Engine::Json
