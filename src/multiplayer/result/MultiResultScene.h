#pragma once

#include "masterdata/enums/MultiEnums.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Home {
class UserProfileWindow;
} // namespace Tamsel::Home

namespace Tamsel::Battle::Presentation {
class IResultDto;
class ResultController;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Multi {
class MultiResult;
}

namespace Tamsel::Multi::Result {

class MultiResultRanking;

/// A finished co-operative battle's result, opened from the lobby over itself: the win or loss, the result pages with
/// the player's own box, and the participants, whose profiles open from their boxes. It ends by returning to the lobby.
class MultiResultScene final : public Home::HomeSceneBase<MultiResultScene> {
    DESCRIBED(MultiResultScene, Component);

public:
    static constexpr const char* HeaderKey = "Multi";

    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;
    bool InteraptBackButton() override { return false; }

    void OpenRankingWindow();
    void OpenUserProfileWindow(std::string friendCode);

    MultiResultType Type = MultiResultType::None;

private:
    Routine Main();

    Ref<AnimatorCtrl> _screenAnime;
    Ref<MultiResult> _screenUI;
    Ref<Battle::Presentation::ResultController> _resultCtrl;
    UIButtonCtrl _participantButton;
    Ref<MultiResultRanking> _multiResultRankingPrefab;
    Ref<Home::UserProfileWindow> _userProfileWindowPrefab;
    RoutineHandle Thread;
    std::shared_ptr<const Battle::Presentation::IResultDto> ResultDto;
};

} // namespace Tamsel::Multi::Result
