#pragma once

#include "app/scene/SceneIDFwd.h"
#include "outgame/characters/detail/stance/IStanceLimitBreakListener.h"
#include "outgame/characters/status/StatusParamList.h"
#include "userdata/models/StanceSetModel.h"
#include "util/instances/UniqueInstanceObject.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Tamsel::Battle::Combat {
class BattleEfficacyTagSettings;
} // namespace Tamsel::Battle::Combat

namespace Tamsel {

class ItemID;
class UICharaIcon;
class UIItemGotImage;
class UIItemIcon;
struct UserGroupMachina;
} // namespace Tamsel

namespace Tamsel::Party {
class GroupMachinaContents;
} // namespace Tamsel::Party

namespace Tamsel::CharacterDetail {
class CharacterDetailModel;
class IStanceDetail;
class StanceDetailUI;
class StanceDetailUIController;
} // namespace Tamsel::CharacterDetail

namespace Tamsel::CharacterDetail::StanceLimitBreak {
class LimitBreakController;
class LimitBreakUI;
} // namespace Tamsel::CharacterDetail::StanceLimitBreak

namespace Tamsel::CharacterDetail::SkillAbility {
class SkillAbilitiesController;
class SkillAbilitiesUI;
} // namespace Tamsel::CharacterDetail::SkillAbility

namespace Tamsel {
class EquipItemInfoList;
class ItemConsumptionWindow;
class PossessionCharacter;
} // namespace Tamsel

namespace Tamsel::Equip {
class EquipDetailWindow;
} // namespace Tamsel::Equip

namespace Tamsel::Status {
class PCDetailWindow;
} // namespace Tamsel::Status
namespace Tamsel::Shop {
class PurchaseUI;
} // namespace Tamsel::Shop

namespace Tamsel::Home::CommonMenu {
class HomeButtomMenuUI;
class HomeHeaderMenu;
} // namespace Tamsel::Home::CommonMenu

namespace Tamsel::Home {

using CommonMenu::HomeButtomMenuUI;
using CommonMenu::HomeHeaderMenu;
class HomeCommonHeader;

/// The layer that the out-game screens share: their camera, the header and footer, and common windows and templates.
/// It stays loaded until the next replace of the scene stack.
class HomeCommon : public UniqueInstanceObject<HomeCommon>,
                   public IStanceSetListener,
                   public CharacterDetail::StanceLimitBreak::IStanceLimitBreakListener {
    DESCRIBED(HomeCommon, Component);

public:
    static constexpr char HomeCommonSceneName[] = "HomeCommon";

    /// Ends once the player data and the layer exist.
    static Routine LoadIfNecessary();
    static std::string GetText(const std::string& key);

    const Ref<Camera>& CommonCamera() const { return _camera; }
    const Ref<HomeHeaderMenu>& HeaderMenu() const { return _headerMenu; }
    const Ref<Home::HomeCommonHeader>& HomeCommonHeader() const { return _homeCommonHeader; }
    const Ref<HomeButtomMenuUI>& FooterMenu() const { return _footerMenu; }
    Color GetMoveStatusColor(bool up) const { return up ? _upStatusColor : _downStatusColor; }

    /// The characters that the character screens list, shared between them.
    StatusParamList<StatusUICharaParamPack>& PCListCtrl() { return _pcListCtrl; }
    const std::shared_ptr<const Battle::Combat::BattleEfficacyTagSettings>& EfficacyTagSetting() const {
        return _efficacyTagSetting;
    }

    // The header

    /// Writes the player's rank and currencies into it.
    Routine SetUserData();
    void UpdateUserData() { StartRoutine(SetUserData()); }

    /// Also remembers the emblem for the screens to come.
    void SetEmblem(const ItemID& itemId);
    void SetHomeHeader(const std::string& key);
    void OpenProfile();

    // The common menu: header and footer together

    bool CmnMenuVisible() const { return _cmnMenuVisible; }
    bool IsCmnMenuPlaying() const;
    void EnableCmnMenu();
    void DisableCmnMenu();
    void SwitchCmnMenu();
    void EnableMenuButton();
    void DisableMenuButton();
    void FrameIn();
    void FrameOut();
    void SetMenuClicked(Action<bool> onMenuClicked) { _onMenuClicked = std::move(onMenuClicked); }
    void OnMenuClicked(bool menuEnabled);

    // Tips. The help button shows while there are any.

    void SetTips(const std::string& key = {});
    void AttachTips(const std::string& key);
    void AttachTips(SceneID sceneId, const std::string& key);
    void DetachTips(const std::string& key);
    void DetachTips(SceneID sceneId, const std::string& key);
    void TryFirstTips();

    // Shared windows

    /// A screen that shows stances, to be refreshed after one was set, removed or limit-broken in the shared window.
    class IStanceEventListener {
    public:
        virtual ~IStanceEventListener() = default;
        virtual void RefrectUI() = 0;
    };

    /// A screen to be refreshed when the shared skill and ability window closed with changes.
    class ISkillAbilityEventListener {
    public:
        virtual ~ISkillAbilityEventListener() = default;
        virtual void RefrectUI() = 0;
    };

    /// The skill and ability window for one of the player's characters. Once it has closed after a level was raised,
    /// the listener redraws.
    template <std::derived_from<ISkillAbilityEventListener> Listener>
    void OpenSkillAbility(std::shared_ptr<PossessionCharacter> character, Listener* listener) {
        OpenSkillAbility(std::move(character), Bind(listener, [listener] {
                             static_cast<ISkillAbilityEventListener*>(listener)->RefrectUI();
                         }));
    }
    void OpenSkillAbility(std::shared_ptr<PossessionCharacter> character, Action<> onChanged);

    /// The stance window for one of the player's characters; nothing while it is open already. The listener hears of
    /// every stance set, removed or broken there.
    template <std::derived_from<IStanceEventListener> Listener>
    void OpenStanceDetail(int characterId, Listener* listener) {
        OpenStanceDetail(characterId,
                         Bind(listener, [listener] { static_cast<IStanceEventListener*>(listener)->RefrectUI(); }));
    }
    void OpenStanceDetail(int characterId, Action<> onChanged);
    /// Only for a stance that the character has: the stance window gives way to the limit-break window until it closes.
    void OpenStanceLimitBreak(std::shared_ptr<CharacterDetail::IStanceDetail> stance);
    bool IsStanceDetailOpen() const { return _stanceDetailController != nullptr; }

    /// The character status window; null in a layer without one.
    const Ref<Status::PCDetailWindow>& PCDetailWindow() const { return _pcDetailWindow; }

    void OnSucceeded(int characterId, int stanceId) override;
    void OnSucceeded(int characterId) override;
    void OnFailed() override {}

    /// Offers to buy the gems that are lacking.
    void OpenPurchaseUIWithConfirm(const ItemID& itemId, int have, int need);
    /// Opens the gem store, unless it is open already.
    void OpenPurchaseUI();
    bool IsPurchaseUIOpen() const;

    // The common icons. The item icon is borrowed from the main manager's pool.
    static Ref<UIItemIcon> MakeCommonUIItemIcon(const Ref<Node>& parent);
    Ref<UICharaIcon> MakeCommonUICharaIcon(const Ref<Node>& parent) const;
    Ref<UIItemGotImage> MakeCommonUIGotImage(const Ref<Node>& parent) const;

    /// The machina window: the detail of that machina, or the list of all to choose one for the selected party.
    /// onUpdate hears once the window has gone.
    void OpenGroupMachina(std::shared_ptr<UserGroupMachina> machina, Action<bool> onUpdate);
    /// The window in which a piece of the player's equipment is shown and grown.
    const Ref<Equip::EquipDetailWindow>& EquipWindow() const { return _equipWindow; }
    /// The packs of all the player's equipment, made from the player's data when first asked for.
    EquipItemInfoList& EquipItemList();
    /// Asks whether to spend that many of the item before an action spends it. The result hears true for yes, and
    /// false for no or a window closed without an answer.
    Routine OpenItemConsumptionWindow(ItemID item, int use, Action<bool> result);
    void OpenStandaloneItemConsumptionWindow(ItemID item, int use, Action<bool> result);

private:
    void AwakeObject() override;
    void ShowMenu(bool shown);
    void RefreshHelp();
    Routine DestroyPurchaseUI(Ref<Shop::PurchaseUI> closing);
    Routine ProcOpenGroupMachina(std::shared_ptr<UserGroupMachina> machina, Action<bool> onUpdate);
    void CloseStanceDetail();
    void RefreshStances();

    Ref<Camera> _camera;
    Ref<HomeHeaderMenu> _headerMenu;
    Ref<Home::HomeCommonHeader> _homeCommonHeader;
    Ref<HomeButtomMenuUI> _footerMenu;
    StatusParamList<StatusUICharaParamPack> _pcListCtrl;
    Ref<UICharaIcon> _commonUICharaIcon;
    Ref<UIItemGotImage> _commonUIItemGotImage;
    Color _upStatusColor;
    Color _downStatusColor;
    std::shared_ptr<const Battle::Combat::BattleEfficacyTagSettings> _efficacyTagSetting;
    Ref<Party::GroupMachinaContents> _groupMachinaContents;
    RoutineHandle _groupMachinaThread;
    Action<bool> _onMenuClicked;
    Ref<CharacterDetail::StanceDetailUI> _stanceDetailUI;
    Ref<CharacterDetail::StanceLimitBreak::LimitBreakUI> _stanceLimitBreakUI;
    std::shared_ptr<CharacterDetail::CharacterDetailModel> _stanceCharacter;
    std::shared_ptr<CharacterDetail::StanceDetailUIController> _stanceDetailController;
    std::shared_ptr<CharacterDetail::StanceLimitBreak::LimitBreakController> _limitBreakController;
    Action<> _stanceListener;
    Ref<CharacterDetail::SkillAbility::SkillAbilitiesUI> _skillAbilitiesUI;
    Ref<Status::PCDetailWindow> _pcDetailWindow;
    Ref<Equip::EquipDetailWindow> _equipWindow;
    std::shared_ptr<EquipItemInfoList> _equipItemList;
    std::shared_ptr<ItemConsumptionWindow> _wndItemConsu;
    std::shared_ptr<CharacterDetail::SkillAbility::SkillAbilitiesController> _skillAbilitiesController;
    Ref<Shop::PurchaseUI> _prefabPurcheseUI;
    Ref<Shop::PurchaseUI> _purchaseUI;
    bool _cmnMenuVisible = false;
};

} // namespace Tamsel::Home
