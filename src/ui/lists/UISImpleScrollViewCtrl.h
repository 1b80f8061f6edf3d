#pragma once

#include "engine/core/Log.h"
#include "ui/lists/UISImpleScrollViewNode.h"
#include "util/pooling/PrefabPooler.h"

#include <any>
#include <vector>

namespace Tamsel {

/// The part of UISImpleScrollViewCtrl that does not depend on its values.
class UISImpleScrollViewCtrlBase : public Trackable {
public:
    int Length() const { return static_cast<int>(_nodes.size()); }
    const Ref<PrefabPooler>& Pooler() const { return _pooler; }
    void Clear();

    RECORD(UISImpleScrollViewCtrlBase, _prefab, _folder, _pooler);
    static void Refine(Describer<UISImpleScrollViewCtrlBase>& type);

protected:
    Ref<Node> MakeNode() const;

    std::vector<Ref<UISImpleScrollViewNode>> _nodes;

private:
    Ref<Node> _prefab;
    Ref<Node> _folder;
    Ref<PrefabPooler> _pooler;
};

/// A list of modest length that a screen holds: one live node for each value, placed by the folder's own layout.
template <class T> class UISImpleScrollViewCtrl : public UISImpleScrollViewCtrlBase {
public:
    Action<T> OnClick;
    Action<T> OnLongTap;

    /// Null when no node could be made.
    template <class Entry = UISImpleScrollViewNode> Ref<Entry> Add(T value) {
        const Ref<Node> node = MakeNode();
        if (!node) {
            return nullptr;
        }
        const Ref<Entry> entry = node->GetOrAddComponent<Entry>();
        UISImpleScrollViewNode& plain = *entry;
        plain.OnClick = Bind(this, [this](const std::any& held) { Forward(OnClick, held); });
        plain.OnLongTap = Bind(this, [this](const std::any& held) { Forward(OnLongTap, held); });
        plain.Value = std::move(value);
        _nodes.push_back(entry);
        return entry;
    }

    /// The first that carries the value, or null.
    Ref<UISImpleScrollViewNode> Find(const T& value) const {
        for (const auto& entry : _nodes) {
            if (const T* held = std::any_cast<T>(&entry->Value); held && *held == value) {
                return entry;
            }
        }
        return nullptr;
    }

    void Dispose() {
        Clear();
        OnClick = nullptr;
        OnLongTap = nullptr;
    }

    DERIVED_RECORD(UISImpleScrollViewCtrl, UISImpleScrollViewCtrlBase);

private:
    static void Forward(const Action<T>& listener, const std::any& held) {
        if (const T* value = std::any_cast<T>(&held)) {
            listener(*value);
        }
    }
};

} // namespace Tamsel
