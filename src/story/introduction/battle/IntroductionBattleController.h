#pragma once

#include "story/introduction/battle/IntroductionBattleData.h"

namespace Engine {
class Camera;
}

namespace Tamsel {
class AnimatorCtrl;
class IntroductionOverlapDirection;
} // namespace Tamsel

namespace Tamsel::Introduct {

class IntroductionBattleScene;
class IntroductionPanelTapView;
class IntroductionPanelUI;

/// One wave of the opening demo: its panels, the staging's state in which it takes a tap, the camera through which
/// the tap is cast and the pause between two panels of its chain.
struct WaveParam {
    std::vector<Ref<IntroductionPanelUI>> _panels;
    std::string _tapWaitName;
    Ref<Camera> _camera;
    float _chainTime = 0;

    RECORD(WaveParam, _panels, _tapWaitName, _camera, _chainTime);
};

/// Plays the opening demo: wave after wave, a tap on a panel sets off its chain, the chained panels vanish one after
/// another, and the staging moves on. The studio's logo comes in during the last wave, and a while after it has
/// cleared the closing picture plays.
class IntroductionBattleController final : public Component {
    DESCRIBED(IntroductionBattleController, Component);

public:
    /// Reserves an idle panel for deletion.
    void ReserveDeletePanel(const Ref<IntroductionPanelUI>& panel);

    /// Deletes a reserved panel.
    void DeletePanel(const Ref<IntroductionPanelUI>& panel);

    const std::shared_ptr<IntroductionBattleData>& Data() const { return _data; }
    const std::vector<WaveParam>& WaveParams() const { return _waveParams; }

private:
    void WhenEnabled() override;

    const WaveParam& CurrentWave() const { return _waveParams.at(_data->GetWave()); }
    bool IsLastWave() const { return _data->GetWave() + 1 >= static_cast<int>(_waveParams.size()); }
    bool IsTapWaitState() const;

    void OnTap();
    void OnPanelChained(const std::vector<Ref<IntroductionPanelUI>>& panels);
    void OnPanelStateChanged();
    void OnDemoState(IntroductionPanelState state);
    void OnDeleteTime(float seconds);
    void WaitForNextDelete();
    void PlayClosing();

    Ref<IntroductionBattleScene> _scene;
    std::vector<WaveParam> _waveParams;
    Ref<IntroductionOverlapDirection> _bomAnimator;
    Ref<IntroductionPanelTapView> _tapView;
    Ref<AnimatorCtrl> _animatorCtrl;
    Ref<AnimatorCtrl> _studioLogoAnimatorCtrl;
    std::string _studioLogoAnimationName = "In";
    float _studioLogoWait = 0.5f;
    float _endSceneWait = 3;
    std::shared_ptr<IntroductionBattleData> _data;
};

} // namespace Tamsel::Introduct
