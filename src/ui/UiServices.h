#pragma once

#include "Prelude.h"
#include "ui/buttons/CommonButtonKind.h"

namespace Tamsel {

class CommonInfoWindow;
class CommonItemIconFactory;
class DlgCtrl;
class IncreaseDispFactory;
class RewardWindow;
class UIButtonObj;
class UIParamArgument;
class UIUtilIconSetting;
struct QuestDto;

/// What the main manager holds and shows that the interface's widgets call: the icon settings, the shared factories
/// and windows, the common buttons, the status colours, the dialogs and the moves to the places that a link names. The
/// application gives them when it loads; each then behaves as the main manager's own does, and throws while there is no
/// manager
/// (`FrameworkServices::Available`) or before it is given.
class UiServices {
public:
    struct Getters {
        const std::shared_ptr<const UIUtilIconSetting>& (*iconDisp)() = nullptr;
        const Ref<CommonItemIconFactory>& (*cmnIconFactory)() = nullptr;
        const Ref<Tamsel::IncreaseDispFactory>& (*increaseDispFactory)() = nullptr;
        const Ref<CommonInfoWindow>& (*infoWnd)() = nullptr;
        const Ref<RewardWindow>& (*rewardWnd)() = nullptr;
        const Ref<RewardWindow>& (*gorgeousRewardWnd)() = nullptr;
        Ref<UIButtonObj> (*generateCommonButton)(CommonButtonKind kind, const std::string& text,
                                                 const Ref<Node>& parent, std::optional<Vec2> size) = nullptr;
        void (*releseButton)(const Ref<UIButtonObj>& button) = nullptr;
        Color (*statusColor)(std::string_view name) = nullptr;
        void (*showError)(const std::string& error) = nullptr;
        void (*showDialogYN)(DlgCtrl& ctrl, std::string title, std::string message) = nullptr;
        void (*jumpPath)(std::string_view path) = nullptr;
        std::string (*pathName)(std::string_view path) = nullptr;
        bool (*isLockedEventMap)() = nullptr;
        void (*moveToQuest)(const std::shared_ptr<QuestDto>& quest, const UIParamArgument& character) = nullptr;
    };

    /// Every getter must be given.
    static void Provide(const Getters& getters);

    static const std::shared_ptr<const UIUtilIconSetting>& IconDisp();
    static const Ref<CommonItemIconFactory>& CmnIconFactory();
    static const Ref<Tamsel::IncreaseDispFactory>& IncreaseDispFactory();
    static const Ref<CommonInfoWindow>& InfoWnd();
    static const Ref<RewardWindow>& RewardWnd();
    static const Ref<RewardWindow>& GorgeousRewardWnd();

    /// A button of the main manager's common kinds, lent until it is given back with ReleseButton.
    static Ref<UIButtonObj> GenerateCommonButton(CommonButtonKind kind, const std::string& text,
                                                 const Ref<Node>& parent, std::optional<Vec2> size = {});
    static void ReleseButton(const Ref<UIButtonObj>& button);

    /// The main manager's colour of that name among the status colours ("Positive", "Negative").
    static Color StatusColor(std::string_view name);

    static void ShowError(const std::string& error);
    /// The DlgCtrl gets the pressed button's id.
    static void ShowDialogYN(DlgCtrl& ctrl, std::string title, std::string message);

    // The link paths by which master data names a place in the game, as the application's scene helpers read them.

    static void JumpPath(std::string_view path);
    static std::string PathName(std::string_view path);
    static bool IsLockedEventMap();
    /// Team building for a quest of a battle, or the story player for a story quest.
    static void MoveToQuest(const std::shared_ptr<QuestDto>& quest, const UIParamArgument& character);
};

} // namespace Tamsel
