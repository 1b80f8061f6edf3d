#pragma once

#include "Prelude.h"

namespace Tamsel {

/// A template, and the one copy of it that is made when it is first needed. Content may leave both the template and
/// the parent unset.
class PrefabController {
public:
    /// Null without a template.
    Ref<Node> GameObjectInstance();

    template <class T> Ref<T> GetComponent() { return _prefab ? Instantiate<T>() : nullptr; }

    /// Makes the copy unless it exists.
    void Instantiate();

    template <class T> Ref<T> Instantiate() {
        Instantiate();
        return _instantiatedObject->GetComponent<T>();
    }

    /// Makes the copy, or switches on the one that exists.
    void InstantiateOrSetActive();

    template <class T> Ref<T> InstantiateOrSetActive() {
        InstantiateOrSetActive();
        return _instantiatedObject->GetComponent<T>();
    }

    void ChangeActiveGameObject(bool flg);

    /// Switches the copy over.
    void ChangeActiveGameObject();
    void Dispose();

    bool IsReady() const { return _instantiatedObject != nullptr; }
    bool HasPrefab() const { return _prefab != nullptr; }
    const Ref<Node>& Parent() const { return _parent; }

    RECORD(PrefabController, _isDefaultActive, _isClone);

    template <class Description> static void Refine(Description& type) { OPTIONAL_FIELDS(_prefab, _parent); }

private:
    Ref<Node> _prefab;
    Ref<Node> _instantiatedObject;
    Ref<Node> _parent;
    bool _isDefaultActive = true;

    /// The copy's name keeps its "(Clone)".
    bool _isClone = false;
};

} // namespace Tamsel
