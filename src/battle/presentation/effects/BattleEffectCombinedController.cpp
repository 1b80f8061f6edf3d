/*
 * Runs the parts of a combined effect while counting those still playing, and builds an
 * endless-looking effect from two looping copies. Shot3DEffect makes a part with Make3DEffect,
 * plays it and attaches a handler that lowers the count, takes the scale back and returns the part
 * to its pool. In the loop module the first copy is the one that matters: its state is the
 * module's state and its end is the module's end, while the second just covers the seam.
 */
#include "battle/presentation/effects/BattleEffectCombinedController.h"

#include "battle/presentation/effects/BTLEffectManager.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "util/playback/BishamonCtrl.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BishamonPseudoLoopEffectCtrl) {
    FIELDS(_prefab, _span);
    // Optional because Anchor() makes a node when none is given.
    OPTIONAL_FIELDS(_anchor);
}

// Groups of parts

Ref<PlayModuleCtrlObjectBase> BattleEffectCombinedController::Make3DEffect(const Ref<PrefabPooler>& pooler,
                                                                           const Ref<Node>& prefab,
                                                                           std::optional<Vec3> position, float scale,
                                                                           bool fix) {
    const Ref<BTLEffectManager> manager = BTLEffectManager::Instance();
    if (!manager || !prefab) {
        return nullptr;
    }
    const Vec3 place = position.value_or(prefab->LocalPosition());
    const Ref<PlayModuleCtrlObjectBase> part = manager->MakeEffect(Ref<IObjectGenerator>(pooler), prefab, place, fix);
    if (part) {
        // Multiplies the scale the copy already has: 0.5 with a factor of 2 becomes 1.0. A pooled
        // copy returned without undoing this would grow with each use.
        part->Owner().SetLocalScale(part->Owner().LocalScale() * scale);
    }
    return part;
}

Ref<PlayModuleCtrlObjectBase> BattleEffectCombinedController::Shot3DEffect(const Ref<Node>& prefab,
                                                                           std::optional<Vec3> position, bool fix,
                                                                           float scale, bool standalone) {
    if (!prefab) {
        return nullptr;
    }
    const Ref<PlayModuleCtrlObjectBase> part = Make3DEffect(_pooler, prefab, position, scale, fix);
    if (!part) {
        return nullptr;
    }
    part->Owner().SetActive(true);
    part->Play(0);
    const Ref<Node> object(&part->Owner());
    const std::weak_ptr<int> count = _count;
    auto end = [object, count, scale, standalone] {
        if (!standalone) {
            // The lock fails once the controller is gone; the part is then still cleaned up below,
            // just not counted.
            if (const auto counter = count.lock()) {
                --*counter;
            }
        }
        if (object) {
            // Undoes the factor from Make3DEffect, so 1.0 with a factor of 2 goes back to 0.5. A
            // factor of 0 cannot be divided out and is skipped.
            if (scale != 0) {
                object->SetLocalScale(object->LocalScale() / scale);
            }
            PrefabPoolNode::Despawn(object);
        }
    };
    if (part->IsPlaying()) {
        part->OnAnimationEnd().Add(std::move(end));
    } else {
        // A part that did not start will send no end event, so it is finished here; waiting for
        // the event would keep the group playing forever.
        end();
    }
    // Counted after the branch above. For a part that ended at once the count goes from 0 to -1
    // and back to 0, so the sum still comes out right.
    if (!standalone) {
        ++_counter;
    }
    // A looping part would never end and so never lower the count.
    if (auto* loopable = dynamic_cast<IPlayModuleLoopable*>(part.Get())) {
        loopable->SetLoop(false);
    }
    return part;
}

// The seamless loop

Ref<Node> BishamonPseudoLoopEffectCtrl::Anchor() {
    // Made on first use, with no offset and a scale of 1, so that the copies stand exactly where
    // the module does.
    if (!_anchor) {
        _anchor = Owner().AddChild("Anchor");
        _anchor->SetLocalPosition(Vec3(0));
        _anchor->SetLocalScale(Vec3(1));
    }
    return _anchor;
}

Ref<BishamonCtrl> BishamonPseudoLoopEffectCtrl::MakeInstance() {
    const Ref<BTLEffectManager> manager = BTLEffectManager::Instance();
    const Ref<Node> made = manager ? manager->MakeTemporaryObject(_prefab, Anchor()) : nullptr;
    const Ref<BishamonCtrl> instance = made ? made->GetComponent<BishamonCtrl>() : nullptr;
    if (instance) {
        instance->SetLoop(true);
        // Kept hidden until it is played, as the second copy may be made some time after the
        // first.
        made->SetActive(false);
    }
    return instance;
}

void BishamonPseudoLoopEffectCtrl::Play(float delay) {
    if (!_main) {
        _main = MakeInstance();
    }
    if (!_main) {
        // Nothing to loop: it ends at once, so that nobody waits for it.
        FireAnimationEndOnce();
        return;
    }
    _main->OnAnimationEnd().Add([this] {
        FireAnimationEndOnce();
        Owner().SetActive(false);
    });
    _main->Play(delay);
    // The second copy starts _span seconds after this call, 0.4 by default. The two then restart
    // at different moments, and one is in mid-cycle while the other begins again.
    _subStart = UntilDestroyed(AfterSeconds(_span, [this] {
        if (!_sub) {
            _sub = MakeInstance();
        }
        if (_sub) {
            _sub->Play(0);
        }
    }));
}

void BishamonPseudoLoopEffectCtrl::SetLoop(bool loop) {
    // The second copy goes at once, so that nothing is left looping when the first runs out and
    // its end event closes the module.
    if (!loop && _sub) {
        PrefabPoolNode::Despawn(Ref<Node>(&_sub->Owner()));
        _sub = nullptr;
    }
    if (_main) {
        _main->SetLoop(loop);
    }
}

bool BishamonPseudoLoopEffectCtrl::Loop() const {
    return _main && _main->Loop();
}

bool BishamonPseudoLoopEffectCtrl::IsPlaying() const {
    return _main && _main->IsPlaying();
}

void BishamonPseudoLoopEffectCtrl::WhenDisabled() {
    if (_main) {
        // Cleared before the copy goes back, because the handler points to this module and would
        // otherwise fire when someone else uses the pooled copy.
        _main->OnAnimationEnd().Clear();
        PrefabPoolNode::Despawn(Ref<Node>(&_main->Owner()));
    }
    if (_sub) {
        PrefabPoolNode::Despawn(Ref<Node>(&_sub->Owner()));
    }
    // Forgotten so that the next Play makes new copies instead of driving ones that were given
    // back.
    _main = nullptr;
    _sub = nullptr;
}

} // namespace Tamsel::Battle::Presentation
