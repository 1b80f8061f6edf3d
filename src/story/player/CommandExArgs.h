#pragma once

#include "Prelude.h"

#include <map>

namespace Tamsel {

/// The small argument list of a story effect: "key:value" pieces parted by spaces, such as "pos:Left shape:NoneWindow".
/// A piece without a colon gives its key no value.
class CommandExArgs {
public:
    explicit CommandExArgs(std::string_view text = {});

    /// The key's value; none for a missing key or one without a value.
    std::optional<std::string> operator[](const std::string& key) const;
    bool IsExist(const std::string& key) const { return _buffer.contains(key); }

    /// 0 for a missing key, or a value that is no whole number.
    int GetInt(const std::string& key) const;

    /// The member of that name, letter case as written; the member numbered 0 for a missing key or a strange name.
    template <DescribedEnum T> T GetEnum(const std::string& key) const {
        const std::optional<std::string> value = (*this)[key];
        return value ? ParseEnum<T>(*value).value_or(T{}) : T{};
    }

private:
    std::map<std::string, std::optional<std::string>> _buffer;
};

} // namespace Tamsel
