#pragma once

#include "story/introduction/script/CommandId.h"

#include <map>
#include <string>
#include <vector>

namespace Tamsel::Introduct {

/// A command's argument texts by position.
class ArgCollection {
public:
    ArgCollection() = default;
    explicit ArgCollection(const std::vector<std::string>& args);

    /// Empty for a position that has no entry.
    const std::string& Item(int32_t index) const;
    const std::string& Item(ArgIndex index) const { return Item(static_cast<int32_t>(index)); }
    int32_t Length() const { return static_cast<int32_t>(_args.size()); }
    std::vector<std::string> ToArray() const;

    /// "0=text,1=text," for the log.
    std::string ToString() const;

private:
    std::map<int32_t, std::string> _args;
};

} // namespace Tamsel::Introduct
