#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/icons/items/UICoineCtrl.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class CmnLevelSelecter;
class EquipIcon;
class IStatusUIEquipItemParamPack;
class SpriteSwapToggle;
class UIAbilityDetail;
class UIButtonObj;
class UIDisplaySwitchSimple;
class UIItemListSimple;
class UIStatusLimitBreak;
class UIStatusNumberBase;
class UITilingImage;
} // namespace Tamsel

namespace Tamsel::Status {
class StatusUIEquipEmulater;
class StatusUIWindow;
} // namespace Tamsel::Status

namespace Tamsel::Equip {

/// The presentation after a limit break: the level cap before and after, the piece, its ability and its new tier.
class EquipRarityUpDirection : public AutoDisableAnimatorCtrl {
    DESCRIBED(EquipRarityUpDirection, AutoDisableAnimatorCtrl);

public:
    static constexpr char AnimationNameFormat[] = "Rarity{0}";

    void SetBeforLimitLevel(int level);
    void SetAfterLimitLevel(int level);
    void SetEquip(const ItemID& item);
    /// Hidden for an ability id of 0.
    void SetAbility(int abilityId, int level);
    /// Plays the state of that tier.
    void PlayTier(int limitBreak);

    /// The close button and the back key: refused while the hint to tap is not shown yet.
    bool CloseHandling();

    /// When the player has closed it.
    Event<> OnCloseEvent;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Ref<Text> _levelBefor;
    Ref<Text> _levelAfter;
    Ref<UIAbilityDetail> _abilityDetail;
    ItemIconCtrl _icon;
    Ref<UITilingImage> _limitBreak;
    UIButtonCtrl _close;
    Ref<Node> _touchObj;
};

/// The one window in which a piece of the player's equipment is shown, enhanced, limit-broken, locked, taken off or
/// sent to its wearer's equipment change. Its openers hear of every change through OnUpdate.
class EquipDetailWindow : public Component {
    DESCRIBED(EquipDetailWindow, Component);

public:
    enum ValidFunction : int32_t { None = 0, Enhace = 1, Change = 2, Remove = 4 };
    [[maybe_unused]] friend constexpr ::Engine::EnumText DescribeEnum(ValidFunction) {
        return {"ValidFunction", "None = 0, Enhace = 1, Change = 2, Remove = 4"};
    }
    static constexpr int32_t ValidFunction_ALL = Enhace | Change | Remove;
    static constexpr char DisplayTypeKey[] = "type";
    /// The layouts that the status part's "type" picks.
    enum class Display : int32_t { Plain = 0, Enhance = 1, LimitBreak = 2 };

    void PlayIn(std::shared_ptr<IStatusUIEquipItemParamPack> pack, int32_t functions);
    void PlayOut();
    void SetTitle(const std::string& title);
    /// Shows the character that wears it; 0 for none.
    void SetEquipedChara(int characterId);
    void LimitBreakEquip(bool valid);

    bool IsOpen() const;
    const std::shared_ptr<IStatusUIEquipItemParamPack>& Pack() const { return _equip; }
    bool IsBusy() const { return static_cast<bool>(NetworkThread); }
    Display CurrentDisplay() const { return _display; }

    /// After every enhancement, limit break, lock and removal.
    Event<> OnUpdate;
    /// After a lock, with the piece's unique id.
    Event<int64_t> OnReloadIcon;
    RoutineHandle NetworkThread;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void WakeUP(int32_t functions, bool skipIn);
    void InitFromPack();
    void MakeButtons(int32_t functions);
    void HideButtons();
    void ShowPlainDisplay();
    void ShowEnhanceDisplay();
    void ShowLimitBreakDisplay();
    /// The question before a limit break; `answer` hears it.
    void DispLimitBreakConfirm(bool valid, Action<bool> answer);
    void SetEnhanceLevel(int level);
    void DisposeParts();
    bool StartRequest(Routine routine);
    bool OnBackKey();
    void OnLockChanged(bool locked);
    void ShowLockFromPack();
    void ChangeEquip();
    /// What every request does once it is answered.
    void ReloadLists();

    Routine EnhanceRoutine(int level);
    Routine LimitBreakRoutine(bool valid);
    /// The break's presentation, from the tier and the cap before it to those after, until the player closes it.
    Routine PresentLimitBreak(std::shared_ptr<IStatusUIEquipItemParamPack> pack, int capBefore);
    Routine LockRoutine();
    Routine RemoveRoutine();

    Ref<EquipIcon> _iconUI;
    Ref<Status::StatusUIWindow> _statusUI;
    Ref<UIStatusNumberBase> _limitLevel;
    Ref<UIStatusLimitBreak> _limitBreak;
    UICoineCtrl _coinUI;
    Ref<UIItemListSimple> _needItemsUI;
    Ref<UIAbilityDetail> _abilityUI;
    Ref<CmnLevelSelecter> _levelSlider;
    Ref<UIDisplaySwitchSimple> _equipCharaUI;
    ItemIconCtrl _equipCharaIcon;
    Ref<Text> _equipCharaName;
    std::string _equipNameFormatKey = "EquipCharacterCaption";
    Ref<Text> _title;
    Ref<Node> _limitbreakCaption;
    Ref<Node> _levelUpDirection;
    float _levelUpDirectionSec = 3;
    Ref<EquipRarityUpDirection> _limitBreakDirection;
    Ref<Node> _btnAnchor;
    UIButtonCtrl _closeBtn;
    Vec2 _btnSize{190, 80};
    Ref<SpriteSwapToggle> _lockToggle;

    Ref<UIButtonObj> _enhanceBtn;
    Ref<UIButtonObj> _limitbreakBtn;
    Ref<UIButtonObj> _removeBtn;
    Ref<UIButtonObj> _equipBtn;
    Ref<UIButtonObj> _cancelBtn;
    std::shared_ptr<IStatusUIEquipItemParamPack> _equip;
    std::shared_ptr<Status::StatusUIEquipEmulater> _emurator;
    int32_t _memoryFunction = None;
    Display _display = Display::Plain;
    int _chosenLevel = 0;
    bool _limitBreakAllowed = false;
    /// Hears the answer of the limit-break confirmation while it is asked.
    Action<bool> _confirmHandler;
    bool _settingLock = false;
};

} // namespace Tamsel::Equip
