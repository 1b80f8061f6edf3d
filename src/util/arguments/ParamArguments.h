#pragma once

#include "engine/core/OrderedMap.h"
#include "util/arguments/UIParamArgument.h"

#include <initializer_list>
#include <string>

namespace Tamsel {

class ParamArguments;

/// How a bag travels. Null is "no arguments", which is not the same as an empty bag.
using ParamArgumentsPtr = std::shared_ptr<ParamArguments>;

/// The string-keyed bag in which screens, processes and windows hand each other their inputs.
class ParamArguments {
public:
    using List = Engine::OrderedMap<std::string, std::shared_ptr<UIParamArgument>>;

    /// `ParamArguments::Of({{TamselDefine::Shop, shopId}, {TamselDefine::Quest, quest}})`
    static ParamArgumentsPtr Of(std::initializer_list<std::pair<std::string, UIParamArgument>> entries = {});

    /// Replaces an entry of the same name.
    void Add(const std::string& name, UIParamArgument value);

    /// Stores that very wrapper, so a later change to it shows in the bag.
    void Add(const std::string& name, std::shared_ptr<UIParamArgument> wrapper);
    void Add(const std::string& name, std::nullptr_t) { Add(name, UIParamArgument()); }

    /// A null value for an absent name.
    const UIParamArgument& operator[](const std::string& name) const;
    bool IsExist(const std::string& name) const { return _arglist.contains(name); }
    const List& ArgList() const { return _arglist; }
    void Clear() { _arglist.clear(); }

    /// Takes over the other bag's entries, which both then share.
    void Merge(const ParamArgumentsPtr& other);

private:
    List _arglist;
};

namespace ParamArgumentsEx {

/// The argument, or T's default without a bag or such a name. A null stands for no object, which a text, list or
/// record reads as its empty form; a number, flag or enumeration has no null, and throws for one, as it does for a
/// value of another type.
template <class T> T Get(const ParamArgumentsPtr& bag, const std::string& name) {
    if (!bag || !bag->IsExist(name)) {
        return T{};
    }
    const UIParamArgument& value = (*bag)[name];
    if constexpr (!std::is_arithmetic_v<T> && !std::is_enum_v<T>) {
        if (!value) {
            return T{};
        }
    }
    return value.getValue<T>();
}

/// The argument as an object of class T, or null when it is absent, null or of another class.
template <class T> std::shared_ptr<T> Find(const ParamArgumentsPtr& bag, const std::string& name) {
    return bag ? (*bag)[name].As<T>() : nullptr;
}

} // namespace ParamArgumentsEx
} // namespace Tamsel
