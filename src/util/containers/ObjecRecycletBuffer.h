#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Copies of one template that are reused in the order of their making. T is a component with a Dispose().
template <class T> class ObjecRecycletBuffer {
public:
    explicit ObjecRecycletBuffer(Ref<T> prefab) : _prefab(std::move(prefab)) {}

    int UseCount() const { return _useCount; }
    const std::vector<Ref<T>>& Buffer() const { return _buffer; }

    /// Null outside those in use.
    Ref<T> operator[](int id) const { return id >= 0 && id < _useCount ? _buffer[id] : nullptr; }

    /// The next object, under `anchor`. A reused one is still hidden.
    Ref<T> Use(const Ref<Node>& anchor) {
        if (_useCount < std::ssize(_buffer)) {
            _buffer[_useCount]->Owner().SetParent(anchor, Keep::Local);
        } else {
            _buffer.push_back(Instantiate(_prefab, anchor));
        }
        return _buffer[_useCount++];
    }

    void UnuseAll() {
        _useCount = 0;
        for (const Ref<T>& object : _buffer) {
            if (object) {
                object->Owner().SetActive(false);
            }
        }
    }

    void Dispose() {
        for (const Ref<T>& object : std::exchange(_buffer, {})) {
            if (object) {
                object->Dispose();
                Destroy(object->Owner());
            }
        }
        _useCount = 0;
    }

private:
    int _useCount = 0;
    Ref<T> _prefab;
    std::vector<Ref<T>> _buffer;
};

} // namespace Tamsel
