#pragma once

#include "outgame/events/missions/MissionBoxData.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Tamsel {
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Missions {

/// One row of the missions screen: its rewards, text, time left and progress, and the button that receives its reward
/// or leads to where it is done.
class MissionBoxUI : public AnimatorCtrl {
    DESCRIBED(MissionBoxUI, AnimatorCtrl);

public:
    Engine::Event<MissionBoxData> OnClickReward;
    Engine::Event<MissionChallengeParam> OnClickChallenge;

    void SetMissionBox(MissionBoxData data);
    const MissionBoxData& BoxData() const { return _boxData; }
    const Ref<Node>& MissionAnchor() const { return _missionAnchor; }

    /// The text for that many minutes left; negative ones have no limit.
    static std::string MakeLimitText(int minutes);
    /// Whether a mission of that kind offers its challenge button.
    static bool OffersChallenge(MissionJumpType jump);

private:
    void WhenDestroyed() override;
    static void FillIcons(const std::vector<Ref<Node>>& slots, std::vector<Ref<UIItemIcon>>& icons,
                          const std::vector<ItemPack>& packs, bool emblemDetail);
    static void DisposeIcons(std::vector<Ref<UIItemIcon>>& icons);

    Ref<Node> _missionAnchor;
    std::vector<Ref<Node>> _itemIconParent;
    Ref<Text> _bodyText;
    Ref<Text> _limitText;
    Ref<Text> _progressText;
    Ref<Slider> _progressSlider;
    Ref<Node> _line;
    Ref<Node> _maskLine;
    Ref<Node> _maskImage;
    UIButtonCtrl _challengeButton;
    UIButtonCtrl _getButton;
    Ref<Node> _gotButton;
    Ref<Node> _extraImage;
    std::vector<Ref<Node>> _extraItemIconParent;
    Ref<Text> _extraHintText;
    Ref<Text> _extraProgressText;

    std::vector<Ref<UIItemIcon>> _itemIconList;
    std::vector<Ref<UIItemIcon>> _extraItemIconList;
    MissionBoxData _boxData;
};

} // namespace Tamsel::Missions
