/*
 * Reads the stroke along the lever and turns it into the start of the first reveal. While the
 * animator is in a lever state, CheckSwipe calls IsSwipe, which finds the anchor under the pointer
 * and moves _swipeState on, and then UpdateSwipeAnimation, which brings the markers, the guide and
 * the effect into line with that state. A release at Go leads through End, a countdown, to Finish,
 * and that last step starts GachaFirst. The numeric values of _swipeState double as anchor and
 * marker indexes, so the order of those lists matters.
 */
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"
#include "sound/SeManager.h"

namespace Tamsel::Gacha {

namespace {

// The opposing triggers are cleared first, because a trigger that no transition has used up stays
// set and could fire later against the new one.
void SetAnimTrigger(const Ref<Animator>& animator, const char* set, std::initializer_list<const char*> reset) {
    if (!animator) {
        return;
    }
    for (const char* name : reset) {
        animator->ResetTrigger(name);
    }
    animator->SetTrigger(set);
}

} // namespace

// The lever

int GachaEffect::TouchedAnchor() const {
    if (_swipeUiAnchor.empty()) {
        return -1;
    }
    // The first anchor's node serves as the reference for the conversion, so one world point is
    // tested against the whole list.
    const auto point = UiSpace::ScreenToWorld(_swipeUiAnchor.front()->Owner(), Input::PointerPosition(), _gachaCamera);
    if (!point) {
        return -1;
    }
    const Ref<Collider2D> hit = Physics::OverlapPoint(Vec2(*point));
    for (size_t k = 0; k < _swipeUiAnchor.size(); ++k) {
        // The check on hit keeps a miss from matching an empty entry in the list.
        if (hit && hit == _swipeUiAnchor[k]) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// Answers true on a single frame, the one where the countdown after a completed stroke runs out;
// Finish then answers false from there on.
bool GachaEffect::IsSwipe() {
    if (Input::PointerIsDown()) {
        if (_swipeState == SwipeState::End || _swipeState == SwipeState::Finish) {
            return false;
        }
        const int anchor = TouchedAnchor();
        // A stroke has to begin on anchor 0. After that the touched anchor's index is cast
        // straight to the state, so the pointer may also move back, and a spot between anchors
        // (-1) keeps the last state.
        if (_swipeState == SwipeState::None) {
            if (anchor == 0) {
                ChangeSwipeState(SwipeState::Fire);
            }
        } else if (anchor >= 0 && anchor <= static_cast<int>(SwipeState::Go)) {
            ChangeSwipeState(static_cast<SwipeState>(anchor));
        }
        return false;
    }
    switch (_swipeState) {
    case SwipeState::Go:
        ChangeSwipeState(SwipeState::End);
        return false;
    case SwipeState::End:
        // The countdown runs only on frames with the pointer up.
        _swipeEndTime -= Time::Delta();
        if (_swipeEndTime <= 0) {
            ChangeSwipeState(SwipeState::Finish);
            _gachaLoopTextAnchor->SetActive(_items.size() > 1);
            _loopCountText->SetText(LoopText(1));
            return true;
        }
        return false;
    case SwipeState::Finish:
        return false;
    default:
        // The gesture counts only when it is let go on the last anchor.
        ChangeSwipeState(SwipeState::None);
        return false;
    }
}

// Picks a sound by the level entered, not by the anchor: Fire to Water plays Swipe_02, Water to
// Wind is the same level and stays silent, and Wind to Earth plays Swipe_03.
void GachaEffect::ChangeSwipeState(SwipeState state) {
    const auto se = SeManager::Instance();
    const auto was = _swipeState;
    const auto among = [](SwipeState value, std::initializer_list<SwipeState> states) {
        return std::ranges::find(states, value) != states.end();
    };
    using enum SwipeState;
    const char* cue = nullptr;
    if (state == Fire && was != Fire) {
        cue = "Swipe_01";
    } else if (among(state, {Water, Wind}) && among(was, {Fire, Earth, Go})) {
        cue = "Swipe_02";
    } else if (among(state, {Earth, Go}) && among(was, {Fire, Water, Wind})) {
        cue = "Swipe_03";
    }
    if (cue && se) {
        se->PlayGacha(cue);
    }
    _swipeState = state;
}

void GachaEffect::CheckSwipe() {
    if (!_animator) {
        return;
    }
    const AnimatorStateInfo state = _animator->CurrentState();
    for (const std::string& name : _swipeUiStateName) {
        if (!state.IsName(AnimatorName(name))) {
            continue;
        }
        for (size_t k = 0; k < _swipeObjAnim.size(); ++k) {
            if (_swipeObjAnim[k]) {
                _swipeObjAnim[k]->SetInteger("Start", static_cast<int>(k));
            }
        }
        // Normalized time 1 / length is one second into the state: with a length of 4 seconds the
        // guide comes on past 0.25.
        if (state.length > 0 && state.normalizedTime > 1 / state.length && _swipeUiAnim) {
            _swipeUiAnim->SetTrigger("On");
        }
    }
    for (const std::string& name : _leverStateName) {
        if (!state.IsName(AnimatorName(name))) {
            continue;
        }
        if (IsSwipe()) {
            _revealThread = StartRoutine(GachaFirst());
        }
        // Runs after IsSwipe so that the animators follow the state reached in this same frame.
        UpdateSwipeAnimation();
    }
}

void GachaEffect::UpdateSwipeAnimation() {
    using enum SwipeState;
    switch (_swipeState) {
    case None:
        for (const Ref<Animator>& marker : _swipeObjAnim) {
            SetAnimTrigger(marker, "Off", {"On"});
        }
        SetAnimTrigger(_swipeUiAnim, "On", {"Off"});
        SetAnimTrigger(_swipeEffectAnim, "Off", {"Low", "Middle", "High"});
        break;
    // Nothing is triggered during the countdown, so the look reached at Go stays.
    case End:
        break;
    case Finish:
        for (const Ref<Animator>& marker : _swipeObjAnim) {
            SetAnimTrigger(marker, "End", {"On", "Off"});
        }
        SetAnimTrigger(_swipeEffectAnim, "Off", {"Low", "Middle", "High"});
        break;
    default: {
        const int reached = static_cast<int>(_swipeState);
        for (size_t k = 0; k < _swipeObjAnim.size(); ++k) {
            // Markers up to the reached one are lit: a state value of 2 lights markers 0, 1 and 2
            // and turns the rest off.
            if (static_cast<int>(k) <= reached) {
                SetAnimTrigger(_swipeObjAnim[k], "On", {"Off"});
            } else {
                SetAnimTrigger(_swipeObjAnim[k], "Off", {"On"});
            }
        }
        SetAnimTrigger(_swipeUiAnim, "Off", {"On"});
        const char* level = _swipeState == Fire                             ? "Low"
                            : (_swipeState == Water || _swipeState == Wind) ? "Middle"
                                                                            : "High";
        if (_swipeEffectAnim) {
            for (const char* other : {"Low", "Middle", "High", "Off"}) {
                // Compared as text, since equal literals need not share an address.
                if (std::string_view(other) != level) {
                    _swipeEffectAnim->ResetTrigger(other);
                }
            }
            _swipeEffectAnim->SetTrigger(level);
        }
        break;
    }
    }
}

} // namespace Tamsel::Gacha
