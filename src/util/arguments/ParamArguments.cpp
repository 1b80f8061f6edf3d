/*
 * Keeps a map from names to wrappers in which no stored pointer is null, so a lookup can
 * dereference whatever it finds.
 */
#include "util/arguments/ParamArguments.h"

namespace Tamsel {

ParamArgumentsPtr ParamArguments::Of(std::initializer_list<std::pair<std::string, UIParamArgument>> entries) {
    auto bag = std::make_shared<ParamArguments>();
    // Entries are added in order, so of two with the same name the later one stays.
    for (const auto& [name, value] : entries) {
        bag->Add(name, value);
    }
    return bag;
}

void ParamArguments::Add(const std::string& name, UIParamArgument value) {
    Add(name, std::make_shared<UIParamArgument>(std::move(value)));
}

void ParamArguments::Add(const std::string& name, std::shared_ptr<UIParamArgument> wrapper) {
    _arglist[name] = wrapper ? std::move(wrapper) : std::make_shared<UIParamArgument>();
}

const UIParamArgument& ParamArguments::operator[](const std::string& name) const {
    // One empty argument serves every miss, so the returned reference stays valid after the call.
    static const UIParamArgument absent;
    const auto found = _arglist.find(name);
    return found == _arglist.end() ? absent : *found->second;
}

void ParamArguments::Merge(const ParamArgumentsPtr& other) {
    if (other) {
        for (const auto& [name, wrapper] : other->_arglist) {
            // On a name that both bags hold, the other bag's wrapper replaces this one's.
            Add(name, wrapper);
        }
    }
}

} // namespace Tamsel
