#pragma once

#include "battle/core/events/BattleEventer.h"

namespace Tamsel::Battle {

/// Plays a battle script on its layer outside a battle, for trying scripts and the layer by hand; `./play --scene
/// BattleScript`. The script starts again whenever it ends.
class ScriptPlayground final : public Component {
    DESCRIBED(ScriptPlayground, Component);

protected:
    void WhenStarted() override;

private:
    void Replay();

    Ref<BattleEventer> _runner;
    std::shared_ptr<const TextAsset> _script;
};

} // namespace Tamsel::Battle
