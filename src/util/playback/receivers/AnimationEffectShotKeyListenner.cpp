/*
 * Spawns the effect that an animation key names, plays it and keeps its module in a list until it
 * ends. An entry in that list means the node is still to be destroyed, by the end handler or on
 * disabling.
 */
#include "util/playback/receivers/AnimationEffectShotKeyListenner.h"

#include "engine/reflect/Describe.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel {

void AnimationEffectShotKeyListenner::EffectState::Refine(Describer<EffectState>& type) {
    type["Parent"].optional = true;
}

DESCRIBE(AnimationEffectShotKeyListenner) {
    FIELDS(Effects);
    METHODS(OnEffectShot);
}

void AnimationEffectShotKeyListenner::OnEffectShot(const std::string& name) {
    // With duplicate names the first entry wins; an unknown name is ignored.
    const auto effect = std::ranges::find(Effects, name, &EffectState::Name);
    if (effect == Effects.end()) {
        return;
    }
    const Ref<Node> instance = Instantiate(effect->Template, effect->Parent ? effect->Parent : Owner());
    const auto module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(instance);
    if (!module) {
        return;
    }
    _objects.push_back(module);
    module->Play();
    module->OnAnimationEnd().Add(this, [this, module] {
        // Destroys only while the entry is still listed, so an end that arrives after disabling
        // does nothing.
        if (std::erase(_objects, module) > 0) {
            Destroy(module->Owner());
        }
    });
}

void AnimationEffectShotKeyListenner::WhenDisabled() {
    for (const auto& module : std::exchange(_objects, {})) {
        if (module) {
            Destroy(module->Owner());
        }
    }
}

} // namespace Tamsel
