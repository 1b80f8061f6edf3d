#pragma once

#include "Prelude.h"

#include <typeinfo>

namespace Tamsel {

/// The part of UniqueInstanceObject that does not depend on its type.
class UniqueInstanceObjectBase : public Component {
protected:
    static Ref<UniqueInstanceObjectBase> Find(const std::type_info& key);

    /// Override these in place of WhenCreated and WhenDestroyed.
    virtual void AwakeObject() {}
    virtual void DestoryObject() {}

private:
    virtual const std::type_info& InstanceKey() const = 0;
    void WhenCreated() final;
    void WhenDestroyed() final;
};

/// A scene component that Instance() reaches from its creation to its destruction. Of two, the first one counts.
template <class T> class UniqueInstanceObject : public UniqueInstanceObjectBase {
public:
    static Ref<T> Instance() { return static_cast<T*>(Find(typeid(T)).Get()); }

private:
    const std::type_info& InstanceKey() const final { return typeid(T); }
};

} // namespace Tamsel
