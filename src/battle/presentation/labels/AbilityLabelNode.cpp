/*
 * Runs a label's count and its closing. Ready resets the label and shows the first count, SetStep
 * gives the number to reach, and Shot lets the per-frame update count up to it, hold the last
 * number, then play out and despawn. Without Shot the update returns at once, so the label stays
 * until its owner takes it back.
 */
#include "battle/presentation/labels/AbilityLabelNode.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/pooling/PrefabPoolNode.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(AbilityLabelNode) {
    FIELDS(_abilityName, _abilityStep);
    OPTIONAL_FIELDS(_frame, _span, _display);
    type.States({"In", "Act", "Out"});
}

void AbilityLabelNode::Ready(const Combat::AbilityCtrl& ability, int step) {
    Ready(ability.Id(), ability.Index(), step);
}

void AbilityLabelNode::Ready(int abilityId, int index, int step) {
    _now = step;
    _abilityId = abilityId;
    SetName(Format("ABILITY{0}", index));
    _autoClose = false;
    _delay = 0;
    CountUp();
}

void AbilityLabelNode::SetFrame(std::shared_ptr<const Sprite> sprite) {
    if (_frame) {
        _frame->SetSprite(std::move(sprite));
        _frame->SetEnabled(true);
    }
}

void AbilityLabelNode::SetName(std::string_view name) {
    _abilityName->SetText(name);
}

void AbilityLabelNode::Shot() {
    _autoClose = true;
    PlayVoice();
    PlayIn();
}

void AbilityLabelNode::PlayIn() {
    Play("In");
}

void AbilityLabelNode::PlayAct() {
    if (const Ref<Animator> animator = RefAnimator()) {
        animator->SetEnabled(true);
    }
    SetEnabled(true);
    Play("Act");
}

void AbilityLabelNode::PlayOut() {
    Play("Out");
}

void AbilityLabelNode::PlayVoice() {
    if (_voice != VoiceAssets::VOICE::NONE) {
        BattleVoice::PlayRotation(_voice);
    }
}

void AbilityLabelNode::WhenDestroyed() {
    OnClose = nullptr;
    AnimatorCtrl::WhenDestroyed();
}

void AbilityLabelNode::CountUp() {
    _abilityStep->SetText(Format("x{0}", _now));
    // From here `_now` is the next number to show, so `_step < _now` means that the target has
    // been shown. After Ready with step 1 and SetStep(3) the label reads x1, then x2 and x3,
    // leaving `_now` at 4.
    _now += 1;
    _delay = 0;
}

void AbilityLabelNode::EachFrame() {
    if (!_autoClose || IsPlaying()) {
        return;
    }
    if (_step < _now) {
        // The delay grows only while no clip plays. A higher step set during this hold sends the
        // label back to counting.
        if (_delay >= _display) {
            _autoClose = false;
            if (std::function<void(int)> close = std::exchange(OnClose, nullptr)) {
                close(_abilityId);
            }
            PlayOut();
            const Ref<Node> self(&Owner());
            // Despawning waits for the end of the closing clip; if none is playing there is no end
            // to wait for, so the node goes back now.
            if (IsPlaying()) {
                OnAnimationEnd().Add([self] { PrefabPoolNode::Despawn(self); });
            } else {
                PrefabPoolNode::Despawn(self);
            }
            return;
        }
    } else if (_delay >= _span) {
        CountUp();
        PlayAct();
    }
    _delay += Time::Delta();
}

} // namespace Tamsel::Battle::Presentation
