/*
 * Starts a list of modules as a group and counts the plays under way: a started member adds one,
 * and its end handler takes one off. IsPlaying reads that count. Enabling the component does not
 * play anything, but can pose the animated members on their first frame.
 */
#include "util/playback/PlayModuleSyncShot.h"

#include "engine/reflect/Describe.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

namespace Tamsel {
namespace {

// The name reaches motion modules only; another kind of module plays its one motion with the
// delay.
void PlayMember(const Ref<PlayModuleCtrlObjectBase>& member, const std::string& name, float delay) {
    if (const auto motion = member.As<PlayMotionModuleCtrlObject>()) {
        motion->Play(name, delay);
    } else {
        member->Play(delay);
    }
}

} // namespace

DESCRIBE(PlayModuleSyncShot) {
    FIELDS(modules, setFirstframeOnAwake);
}

void PlayModuleSyncShot::Play(float delay) {
    for (const Module& member : modules) {
        if (!member.module) {
            continue;
        }
        member.module->Owner().SetActive(true);
        // A member under an inactive parent stays inactive even after the call above. It is
        // neither played nor counted, so three idle members with one such parent bring the count
        // from 0 to 2.
        if (member.module->Owner().ActiveInHierarchy()) {
            PlayMember(member.module, member.animeName, delay);
            WatchEnd(member);
            ++_count;
        }
    }
}

void PlayModuleSyncShot::Play(const std::string& name) {
    for (const Module& member : modules) {
        if (member.module) {
            WatchEnd(member);
            PlayMember(member.module, name, 0);
            ++_count;
        }
    }
}

void PlayModuleSyncShot::WatchEnd(const Module& member) {
    // The entry is captured by value, so the handler keeps the settings of this play even if the
    // list is changed before the end.
    member.module->OnAnimationEnd().Add(this, [this, member] {
        --_count;
        const auto animated = member.module.As<AnimatorCtrl>();
        if (member.playOutDisable && animated && animated->RefAnimator()) {
            animated->RefAnimator()->SetEnabled(false);
        }
    });
}

void PlayModuleSyncShot::WhenEnabled() {
    if (!setFirstframeOnAwake) {
        return;
    }
    for (const Module& member : modules) {
        if (!member.module) {
            continue;
        }
        member.module->Owner().SetActive(true);
        if (const auto animated = member.module.As<AnimatorCtrl>()) {
            animated->SetFirstFrame(Owner().Name());
        } else if (const auto autoDisabling = member.module.As<AutoDisableAnimatorCtrl>()) {
            autoDisabling->SetFirstFrame(Owner().Name());
        }
    }
}

} // namespace Tamsel
