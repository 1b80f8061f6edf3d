#pragma once

#include "masterdata/table/Rows.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UICharaBustupImage;
class UIItemIcon;
struct LoginBonusMaster;
struct RegularMissionRewardMaster;
} // namespace Tamsel

namespace Tamsel::Home {

/// Presents one of the day's login bonuses: its rewards day by day, with today's being stamped. It is done when it is
/// no longer active.
class LoginBonusWindow final : public AnimatorCtrl {
    DESCRIBED(LoginBonusWindow, AnimatorCtrl);

public:
    void Init(int missionId, int missionGroupId, int orderId, int totalDays);
    void WindowDispose();
    void DisposeCueSheet();

    /// Shows the decoration at that full asset path.
    void LoadCharacter(const std::string& path);

    /// The presenter's greeting for the season and the time of day.
    static std::string LoginVoice(int staffId, int month, int hour);
    std::string LoginVoiceDispIcon() const;

    // The greetings of the presenting character, by season and time of day.
    std::string LoginVoiceSpringMorning() const { return Greeting("V301_c{0}"); }
    std::string LoginVoiceSpringDaytime() const { return Greeting("V302_c{0}"); }
    std::string LoginVoiceSpringNight() const { return Greeting("V303_c{0}"); }
    std::string LoginVoiceSummerMorning() const { return Greeting("V304_c{0}"); }
    std::string LoginVoiceSummerDaytime() const { return Greeting("V305_c{0}"); }
    std::string LoginVoiceSummerNight() const { return Greeting("V306_c{0}"); }
    std::string LoginVoiceFallMorning() const { return Greeting("V307_c{0}"); }
    std::string LoginVoiceFallDaytime() const { return Greeting("V308_c{0}"); }
    std::string LoginVoiceFallNight() const { return Greeting("V309_c{0}"); }
    std::string LoginVoiceWinterMorning() const { return Greeting("V310_c{0}"); }
    std::string LoginVoiceWinterDaytime() const { return Greeting("V311_c{0}"); }
    std::string LoginVoiceWinterNight() const { return Greeting("V312_c{0}"); }

    /// It has begun to close, and takes no more taps.
    bool isLock = false;

private:
    std::string Greeting(const char* format) const;

    static constexpr int None = -1;

    void EachFrame() override;
    Routine OpenLoginBonus(int missionId, int missionGroupId, int orderId, int totalDays);
    void ShowPresenter(const Row<LoginBonusMaster>& bonus);

    /// Gives today's icon in the row, if a day has that number.
    Ref<UIItemIcon> ShowRewards(int missionId, int missionGroupId, int orderId);
    Ref<UIItemIcon> MakeRewardIcon(const Ref<Node>& parent, const Row<RegularMissionRewardMaster>& reward);
    void AppendSteps(const Ref<UIItemIcon>& today);
    void PlayInner(const char* state);
    bool IsInnerOver();
    void CloseOnTap();
    void Close();

    Ref<Animator> _anim;
    Ref<Text> _totalLoginDayText;
    Ref<UICharaBustupImage> _characterBustupImage;
    Ref<Text> _characterName;
    Ref<Text> _characterLine;
    Ref<Node> _prefabAnchor;
    Ref<Node> _getItemAnchor;
    Ref<Node> _getItemListAnchor;
    UIButtonCtrl _tapArea;

    /// Steps that run one a frame; each gives true when it is done.
    std::vector<Function<bool()>> _proc;
    int _procId = None;
    bool _stateWait = false;
    int _staffId = None;
    std::string _voiceCueSheetName = "VOICE_LoginBonus";

    /// Destroys what was made for this bonus.
    Event<> OnDispose;
};

} // namespace Tamsel::Home
