#pragma once

#include "Prelude.h"

namespace Tamsel {

/// A stack of reusable plain objects. An element that is never released is simply freed by its last holder.
template <class T> class ObjectPool {
public:
    explicit ObjectPool(Action<T&> actionOnGet = {}, Action<T&> actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    std::shared_ptr<T> Get() {
        if (m_Stack.empty()) {
            m_Stack.push_back(std::make_shared<T>());
            ++_countAll;
        }
        std::shared_ptr<T> element = std::move(m_Stack.back());
        m_Stack.pop_back();
        m_ActionOnGet(*element);
        return element;
    }

    void Release(std::shared_ptr<T> element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    int countAll() const { return _countAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    Action<T&> m_ActionOnGet;
    Action<T&> m_ActionOnRelease;
    int _countAll = 0;
};

/// Lends out empty lists that keep their capacity, from one pool per element type.
template <class T> class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return s_ListPool->Get(); }
    static void Release(std::shared_ptr<List> toRelease) { s_ListPool->Release(std::move(toRelease)); }

private:
    struct Pool : ObjectPool<List> {
        Pool() : ObjectPool<List>({}, [](List& list) { list.clear(); }) {}
    };

    static inline PerRun<Pool> s_ListPool;
};

} // namespace Tamsel
