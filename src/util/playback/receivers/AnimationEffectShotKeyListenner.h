#pragma once

#include "util/playback/PlayModule.h"

namespace Tamsel {

/// Lets clips fire named effects. Each is destroyed at its end, or when this component is disabled.
class AnimationEffectShotKeyListenner : public Component {
    DESCRIBED(AnimationEffectShotKeyListenner, Component);

public:
    struct EffectState {
        std::string Name;
        Ref<Node> Template;

        /// This component's node when unset.
        Ref<Node> Parent;

        RECORD(EffectState, Name, Template, Parent);
        static void Refine(Describer<EffectState>& type);
    };

    void OnEffectShot(const std::string& name);

    std::vector<EffectState> Effects;

private:
    void WhenDisabled() override;

    std::vector<Ref<PlayModuleCtrlObjectBase>> _objects;
};

} // namespace Tamsel
