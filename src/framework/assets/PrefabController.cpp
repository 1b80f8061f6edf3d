/*
 * Creates the copy of a template on demand, shows or hides it, and destroys it; every method works
 * on the single _instantiatedObject, which is null until Instantiate fills it.
 */
#include "framework/assets/PrefabController.h"

#include "engine/format/Strings.h"

namespace Tamsel {

Ref<Node> PrefabController::GameObjectInstance() {
    if (!_prefab) {
        return nullptr;
    }
    Instantiate();
    return _instantiatedObject;
}

void PrefabController::Instantiate() {
    if (_instantiatedObject) {
        return;
    }
    _instantiatedObject = Engine::Instantiate(_prefab, _parent);
    _instantiatedObject->SetActive(_isDefaultActive);
    if (!_isClone) {
        // "Gem(Clone)" becomes "Gem".
        _instantiatedObject->SetName(Strings::Replace(_instantiatedObject->Name(), "(Clone)", ""));
    }
}

void PrefabController::InstantiateOrSetActive() {
    if (_instantiatedObject) {
        _instantiatedObject->SetActive(true);
    } else {
        Instantiate();
    }
}

void PrefabController::ChangeActiveGameObject(bool flg) {
    if (_instantiatedObject) {
        _instantiatedObject->SetActive(flg);
    }
}

void PrefabController::ChangeActiveGameObject() {
    // Without a copy the argument is false and the call does nothing.
    ChangeActiveGameObject(_instantiatedObject && !_instantiatedObject->ActiveSelf());
}

void PrefabController::Dispose() {
    // Clears the reference as well, so that a later Instantiate makes a new copy.
    Destroy(std::exchange(_instantiatedObject, nullptr));
}

} // namespace Tamsel
