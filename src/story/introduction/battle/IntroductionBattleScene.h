#pragma once

#include "app/scene/GameSceneBase.h"

namespace Tamsel {
class CueSheetPackage;
}

namespace Tamsel::Introduct {

/// The opening demo's screen: waves of board panels that the player clears with a tap each, the studio's logo and
/// the closing picture. Its sounds come in one package, loaded while it gets ready and unloaded with it. The game
/// reaches it from the home menu's help window, and it leads back home by its button or the back key.
class IntroductionBattleScene final : public GameSceneBase<IntroductionBattleScene> {
    DESCRIBED(IntroductionBattleScene, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override {}
    void DisposeScene() override;

    /// Called once the closing picture has played. The demo stays on the screen; the player leaves by the button
    /// that its staging shows at the end, or by the back key.
    void NextScene() {}

    /// Back to home.
    void Leave();
    bool OnBackButtonRecever() override;

private:
    void AwakeScene() override {}
    bool NeedsWaitSoundPreload() const override { return false; }
    bool NeedsReloadResidentSounds() const override { return false; }

    std::shared_ptr<const CueSheetPackage> _cueSheetPackage;
};

/// A button that opens the opening demo.
class IntroductionBattleEntry final : public Component {
    DESCRIBED(IntroductionBattleEntry, Component);

public:
    void Open();
};

} // namespace Tamsel::Introduct
