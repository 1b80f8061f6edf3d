#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace Tamsel::Battle {

/// A local value of any type.
class INodeBaseLocalValue {
public:
    virtual ~INodeBaseLocalValue() = default;
    virtual const std::type_info& Type() const = 0;
};

template <class T> class NodeBaseLocalValue final : public INodeBaseLocalValue {
public:
    const std::type_info& Type() const override { return typeid(T); }

    T Value{};
};

/// The named values of one graph. They last as long as its controller, so a graph can count across its runs.
class NodeBaseLocalValueManager {
public:
    /// Made on first use. Null when the name already holds another type.
    template <class T> std::shared_ptr<NodeBaseLocalValue<T>> GetLocalValue(const std::string& name) {
        std::shared_ptr<INodeBaseLocalValue>& value = _values[name];
        if (!value) {
            value = std::make_shared<NodeBaseLocalValue<T>>();
        }
        return std::dynamic_pointer_cast<NodeBaseLocalValue<T>>(value);
    }

private:
    std::map<std::string, std::shared_ptr<INodeBaseLocalValue>> _values;
};

} // namespace Tamsel::Battle
