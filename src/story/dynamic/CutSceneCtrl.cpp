/*
 * Runs a cut scene through two animators, its own and that of the figure placed under its anchor.
 * IsWait reports the pause once both are in the loop state, Next sets one bool on both so that
 * they go on together, and EachFrame watches the scene's own animator for the end state. The
 * figure's animator therefore has to use the same names for the loop state and the bool as the
 * scene's.
 */
#include "story/dynamic/CutSceneCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(CutSceneCtrl) {
    FIELDS(_loopAnimationName, _boolParamName, _endAnimationName, _characterAnchor);
    OPTIONAL_FIELDS(_animator, _characterName, _characterNickname);
    type.States("_animator", {"Loop", "End"});
}

void CutSceneCtrl::WhenCreated() {
    if (!_animator) {
        _animator = Owner().GetComponent<Animator>();
    }
}

Ref<Node> CutSceneCtrl::Instantiate(const Ref<Node>& prefab) {
    if (!prefab || !_characterAnchor) {
        return nullptr;
    }
    const Ref<Node> figure = Engine::Instantiate(prefab, _characterAnchor);
    _charaAnimator = figure->GetComponentInChildren<Animator>();
    return figure;
}

void CutSceneCtrl::SetName(const std::string& name) {
    ComponentEx::SetText(_characterName, name);
}

void CutSceneCtrl::SetInfo(const std::string& nickname) {
    ComponentEx::SetText(_characterNickname, nickname);
}

void CutSceneCtrl::SetNameAndInfo(const std::string& name, const std::string& nickname) {
    SetName(name);
    SetInfo(nickname);
}

bool CutSceneCtrl::IsWait() const {
    // A cut scene whose figure could not be had pauses on its own loop, or it could never be told to go on.
    return _animator && _animator->CurrentState(0).IsName(_loopAnimationName) &&
           (!_charaAnimator || _charaAnimator->CurrentState(0).IsName(_loopAnimationName));
}

void CutSceneCtrl::Next() {
    for (const Ref<Animator>& animator : {_animator, _charaAnimator}) {
        if (animator) {
            animator->SetBool(_boolParamName, true);
        }
    }
}

void CutSceneCtrl::EachFrame() {
    if (_animator && _animator->CurrentState(0).IsName(_endAnimationName)) {
        // Nothing clears this again, so the scene stays finished even if its animator leaves the
        // end state.
        _isFinished = true;
    }
}

} // namespace Tamsel
