/*
 * Plays a character's motions and faces on separate animator layers, so that a new face does not
 * interrupt the motion. SetMotion stores the completion callback and starts a routine that watches
 * the animator; when the clip has played through, the routine calls OnMotionEnd, which hands the
 * end to the callback. Init has to come first, as it fetches the animator and the sorting group
 * that the other methods use.
 */
#include "story/introduction/stage/AnimationPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "sound/SeManager.h"

namespace Tamsel::Introduct {

DESCRIBE(AnimationPlayer) {
    METHODS(OnMotionEnd, PlaySe);
}

DESCRIBE(AnimationSoundPlayer) {
    METHODS(PlayIntoroductionSe);
}

void AnimationPlayer::Init(Direction direction, const std::vector<std::string>& optionPartsNames) {
    _animator = GetComponent<Animator>();
    _sortingGroup = Owner().GetOrAddComponent<SortingGroup>();
    // Only records the direction; the body's present scale is taken to face that way already.
    _currentDirection = direction;
    _sortingGroup->SetSortingLayer("IntroductionObject");
    for (const std::string& name : optionPartsNames) {
        if (const Ref<Node> part = Owner().FindDescendant(name)) {
            part->SetActive(true);
        }
    }
}

void AnimationPlayer::SetMotion(const std::string& motionName, Action<> onComplete) {
    // The callback passed with an ignored name is dropped, and the one of the running motion
    // stays.
    if (motionName.empty() || motionName == _currentMotion) {
        return;
    }
    _onComplete = std::move(onComplete);
    _currentMotion = motionName;
    if (!_animator || !_animator->HasState(motionName, static_cast<int>(Layer::Motion))) {
        return;
    }
    _animator->Play(motionName, static_cast<int>(Layer::Motion));
    _watch = StartRoutine(AwaitMotionEnd(motionName));
}

// Compares with the current motion, so it has to be asked before SetMotion, not after.
bool AnimationPlayer::WillReportEnd(const std::string& motionName) const {
    return !motionName.empty() && motionName != _currentMotion && _animator &&
           _animator->HasState(motionName, static_cast<int>(Layer::Motion));
}

Routine AnimationPlayer::AwaitMotionEnd(std::string motionName) {
    constexpr int layer = static_cast<int>(Layer::Motion);
    // Gives the animator a frame to enter the new state before its name is tested.
    co_await NextFrame();
    co_await While([this, &motionName] {
        const AnimatorStateInfo state = _animator->CurrentState(layer);
        // A looping motion is watched until another state replaces it.
        return state.IsName(motionName) && (state.loop || state.normalizedTime < 1);
    });
    // The wait also ends when another motion has taken over; that one must not be reported as this
    // one's end.
    if (_animator->CurrentState(layer).IsName(motionName)) {
        OnMotionEnd(motionName);
    }
}

void AnimationPlayer::SetFace(const std::string& faceName) {
    if (faceName.empty() || faceName == _currentFace) {
        return;
    }
    _currentFace = faceName;
    if (_animator && _animator->HasState(faceName, static_cast<int>(Layer::Face))) {
        _animator->Play(faceName, static_cast<int>(Layer::Face));
    }
}

void AnimationPlayer::SetDirection(Direction direction) {
    if (direction == _currentDirection) {
        return;
    }
    Vec3 scale = Owner().LocalScale();
    // Mirrors by negating x, which keeps the size: 1.5 becomes -1.5.
    scale.x = -scale.x;
    Owner().SetLocalScale(scale);
    _currentDirection = direction;
}

void AnimationPlayer::SetSortingOrder(int order) {
    if (_sortingGroup) {
        _sortingGroup->SetSortingOrder(order);
    }
}

int AnimationPlayer::SortingOrder() const {
    return _sortingGroup ? _sortingGroup->SortingOrder() : 0;
}

void AnimationPlayer::OnMotionEnd(std::string) {
    // The callback is taken out before it is called, so it runs once and may itself set a new
    // motion with a new callback.
    if (const Action<> complete = std::exchange(_onComplete, nullptr)) {
        complete();
    }
}

void AnimationPlayer::PlaySe(std::string cueName) {
    SeManager::Instance()->PlayIntroduction(cueName, 0);
}

void AnimationSoundPlayer::PlayIntoroductionSe(std::string cueName) {
    SeManager::Instance()->PlayIntroduction(cueName, 0);
}

} // namespace Tamsel::Introduct
