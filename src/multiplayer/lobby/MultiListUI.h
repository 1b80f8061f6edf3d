#pragma once

#include "Prelude.h"
#include "api/records/MultiRecords.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Tamsel::Multi {

/// What the lobby works out for one listed battle: its banner, its boss and the boss's element (-1 for none).
struct BattleSettings {
    std::shared_ptr<const Sprite> _bossSprite;
    std::string _bossName;
    int _bossElement = -1;
};

/// One battle of the lobby's list: banner, boss, hit point gauges, players, time left and the marks of its end.
class MultiListBoxUI : public Component {
    DESCRIBED(MultiListBoxUI, Component);

public:
    /// Once per tap.
    Event<> OnTapArea;

    void SetMultiListBoxUI(const MultiBattleDto& battle, std::shared_ptr<const Sprite> banner,
                           const std::string& bossName, int element, int gauges);
    void SetBanner(std::shared_ptr<const Sprite> sprite);
    void SetName(const std::string& name);
    void SetElement(int element);
    void SetHP(float ratio, float gageRatio);
    void SetMemberNum(int count);
    void SetRemainingTime(int64_t seconds);
    void SetResultType(MultiResultType result, MultiContinueType state);

private:
    UIButtonCtrl _tapArea;
    Ref<Image> _bannerImage;
    Ref<Text> _bossName;
    Ref<Node> _bossElementRed;
    Ref<Node> _bossElementBlue;
    Ref<Node> _bossElementGreen;
    Ref<Node> _bossElementYellow;
    Ref<Slider> _bossHpSlider;
    std::vector<Ref<Node>> _gages;
    Ref<Text> _hpRatio;
    Ref<Text> _joinNum;
    Ref<Text> _remainingTimeHour;
    Ref<Text> _remainingTimeMinute;
    Ref<Node> _winImage;
    Ref<Node> _loseImage;
    Ref<Node> _continueImage;
};

/// The lobby's list of battles with the count of open rooms, and a word of its own when the answer lists none.
class MultiListUI : public Component {
    DESCRIBED(MultiListUI, Component);

public:
    /// The battle id of a tapped box.
    Event<int64_t> OnTapArea;

    /// `settings` and the gauge counts go by the order of the answer's battles; the counts are not used.
    void SetList(const std::shared_ptr<const MultiListResponse>& response, const std::vector<BattleSettings>& settings,
                 const std::vector<int>& gauges);

private:
    Ref<Text> _battleCountText;
    UISImpleScrollViewCtrl<int64_t> _multiBoxList;

    /// Says that there is no battle to list, shown only once an answer lists none.
    Ref<Node> _emptyDisplay;
};

} // namespace Tamsel::Multi
