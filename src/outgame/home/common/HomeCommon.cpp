/*
 * Carries the layer shared by the out-game screens, from its loading to the windows it opens.
 * LoadIfNecessary brings in the player data and then the scene. After that the screens reach the
 * layer through Instance and it passes their calls on to the header, the footer and the scene
 * manager's tips. ShowMenu is where header and footer change together, and _cmnMenuVisible records
 * the result. The windows run as routines or callbacks, and the members that hold them also tell
 * whether one is open.
 */
#include "outgame/home/common/HomeCommon.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/text/LangTextManager.h"
#include "outgame/characters/detail/ability/SkillAbilitiesUI.h"
#include "outgame/characters/detail/stance/StanceDetailUI.h"
#include "outgame/characters/detail/stance/StanceLimitBreak.h"
#include "outgame/characters/status/window/PCDetailWindow.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/equipment/inventory/ItemConsumptionWindow.h"
#include "outgame/gacha_shop/store/PurchaseUI.h"
#include "outgame/home/common/HomeButtomMenuUI.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "outgame/home/common/HomeHeaderMenu.h"
#include "outgame/party/machina/GroupMachinaWindows.h"
#include "ui/factories/CommonItemIconFactory.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/items/UIItemGotImage.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/tables/UserTables.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Home {
namespace {

// A count of gems or coins that the player's data stores refreshes the header.
const bool currencyListened = (UserItems::SetOnCurrencyChanged([] {
                                   // The instance is looked up at each change instead of being
                                   // captured once, so a change while no layer is loaded is
                                   // skipped. Nothing is lost by that, because SetUserData reads
                                   // the current counts whenever it runs.
                                   if (const auto home = HomeCommon::Instance()) {
                                       home->UpdateUserData();
                                   }
                               }),
                               true);

} // namespace

DESCRIBE(HomeCommon) {
    FIELDS(_camera, _headerMenu, _homeCommonHeader, _footerMenu, _upStatusColor, _downStatusColor);
    FIELDS(_commonUICharaIcon, _commonUIItemGotImage);
    // A layer may lack these. The code here tests _wndItemConsu, _equipWindow and
    // _prefabPurcheseUI before it uses them.
    OPTIONAL_FIELDS(_efficacyTagSetting, _groupMachinaContents, _stanceDetailUI, _stanceLimitBreakUI, _skillAbilitiesUI,
                    _pcDetailWindow, _equipWindow, _wndItemConsu);
    OPTIONAL_FIELDS(_prefabPurcheseUI);
}

Routine HomeCommon::OpenItemConsumptionWindow(ItemID item, int use, Action<bool> result) {
    // The answer starts as false and turns true on a yes alone, so a layer without the window also
    // reports false and the caller spends nothing.
    const Cell<bool> answer(false);
    if (_wndItemConsu) {
        _wndItemConsu->ItemID = item;
        _wndItemConsu->Use = use;
        _wndItemConsu->OnResult = [answer](bool yes) { answer.Set(yes); };
        // Waits here until the window is done; the answer is read after that, so the result is
        // called once per request.
        co_await GameMainManager::Instance()->InfoWnd()->OpenCmnWindow(Ref<ICmnWndSetter>(_wndItemConsu.get()));
    } else {
        Log::Warning("the common layer has no item consumption window; nothing is spent");
    }
    if (result) {
        result(*answer);
    }
}

void HomeCommon::OpenStandaloneItemConsumptionWindow(ItemID item, int use, Action<bool> result) {
    StartRoutine(OpenItemConsumptionWindow(item, use, std::move(result)));
}

// The list is built and made ready on the first call, and later calls return that same list. This
// object owns it, so the reference must not outlive the layer.
EquipItemInfoList& HomeCommon::EquipItemList() {
    if (!_equipItemList) {
        _equipItemList = std::make_shared<EquipItemInfoList>();
        _equipItemList->Ready();
    }
    return *_equipItemList;
}

Ref<UIItemIcon> HomeCommon::MakeCommonUIItemIcon(const Ref<Node>& parent) {
    const Ref<UIItemIcon> icon = GameMainManager::Instance()->CmnIconFactory()->Generate(parent);
    // Puts the icon at its anchor, whatever position it had when the factory handed it out.
    icon->Owner().SetAnchoredPosition(Vec2(0));
    return icon;
}

// Makes a new copy of the layer's template for each call, unlike the item icon, which comes from
// the factory.
Ref<UICharaIcon> HomeCommon::MakeCommonUICharaIcon(const Ref<Node>& parent) const {
    return Instantiate(_commonUICharaIcon, parent);
}

Ref<UIItemGotImage> HomeCommon::MakeCommonUIGotImage(const Ref<Node>& parent) const {
    return Instantiate(_commonUIItemGotImage, parent);
}

void HomeCommon::AwakeObject() {
    // The time scale is global, so a speed left behind by another scene would otherwise carry on
    // in these screens.
    Time::SetScale(1);
    _footerMenu->OnMenuClicked = Bind(this, &HomeCommon::OnMenuClicked);
}

Routine HomeCommon::LoadIfNecessary() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The player data comes before the layer, because the layer's methods read UserData without a
    // test.
    if (!main->UserData()) {
        co_await main->LoadUserData();
    }
    // Testing the scene as well as the instance avoids loading it twice when it is there but its
    // layer has not registered yet. The additive mode keeps the scenes that are already loaded.
    if (!Instance() && !Scenes::IsValid(HomeCommonSceneName)) {
        Scenes::Load(HomeCommonSceneName, Scenes::LoadMode::Additive);
    }
    // Loading may finish in later frames, and GetText needs the text manager too, so the loading
    // display stays up until both exist.
    co_await Until([] { return Instance() && LangTextManager::Instance(); });
    main->SetNowLoading(false);
}

std::string HomeCommon::GetText(const std::string& key) {
    return LangTextManager::Text(TamselDefine::Home, key);
}

// Nothing in here waits; the co_return is what makes it a routine. The values are read afresh from
// the player data, so callers need not say which of them changed.
Routine HomeCommon::SetUserData() {
    const std::shared_ptr<UserData> player = GameMainManager::Instance()->UserData();
    _homeCommonHeader->SetUserRank(player->UserLevel);
    _homeCommonHeader->SetGemNum(player->Gem());
    _homeCommonHeader->SetSoulNum(player->HasItems()[ItemID::Coin(CoinCategory::Soul)]);
    _homeCommonHeader->SetGoldNum(player->HasItems()[ItemID::Coin(CoinCategory::Gold)]);
    co_return;
}

void HomeCommon::SetEmblem(const ItemID& itemId) {
    _homeCommonHeader->SetEmblemIcon(itemId);
    GameMainManager::Instance()->UserData()->TempData().EmblemId = itemId.ID();
}

void HomeCommon::SetHomeHeader(const std::string& key) {
    _homeCommonHeader->SetHomeHeaderTitle(GameMainManager::GetHomeHeaderTxt(key));
}

void HomeCommon::OpenProfile() {
    _homeCommonHeader->GetProfileFromOtherScene();
}

bool HomeCommon::IsCmnMenuPlaying() const {
    return _footerMenu->IsPlaying() || _headerMenu->IsPlaying();
}

// The footer is shaped on every call, but the animations start only from the hidden state, so a
// screen may call this again without replaying them. The help button is brought up to date before
// the menu appears.
void HomeCommon::EnableCmnMenu() {
    _footerMenu->Shaping();
    if (!_cmnMenuVisible) {
        RefreshHelp();
        ShowMenu(true);
    }
}

void HomeCommon::DisableCmnMenu() {
    _footerMenu->Shaping();
    // An open equipment window goes out with the menu, even if the menu itself was hidden already.
    // Clearing OnUpdate drops the listeners of the screen being left.
    if (_equipWindow && _equipWindow->IsOpen()) {
        _equipWindow->PlayOut();
        _equipWindow->OnUpdate.Clear();
    }
    if (_cmnMenuVisible) {
        ShowMenu(false);
    }
}

// Flips the menu without shaping the footer or refreshing the help button, unlike EnableCmnMenu
// and DisableCmnMenu.
void HomeCommon::SwitchCmnMenu() {
    ShowMenu(!_cmnMenuVisible);
}

void HomeCommon::ShowMenu(bool shown) {
    if (shown) {
        _footerMenu->Enable();
        _headerMenu->FadeIn();
    } else {
        _footerMenu->Disable();
        _headerMenu->Disable();
    }
    // Both branches end here, so the flag follows the last request at once, while the animations
    // may still be playing. IsCmnMenuPlaying tells about those.
    _cmnMenuVisible = shown;
}

void HomeCommon::EnableMenuButton() {
    _footerMenu->EnableMenuButton();
}

void HomeCommon::DisableMenuButton() {
    _footerMenu->DisableMenuButton();
}

void HomeCommon::FrameIn() {
    _headerMenu->FrameIn();
    _footerMenu->FrameIn();
}

void HomeCommon::FrameOut() {
    _headerMenu->FrameOut();
    _footerMenu->FrameOut();
}

void HomeCommon::OnMenuClicked(bool menuEnabled) {
    // The menu switches before the screen's handler runs, so a handler that asks CmnMenuVisible
    // gets the new state.
    SwitchCmnMenu();
    _onMenuClicked(menuEnabled);
}

// Anything that changes the tips has to call this afterwards, or the help button would keep the
// state of the earlier tips.
void HomeCommon::RefreshHelp() {
    _homeCommonHeader->SetHelp(GameSceneManager::Instance()->IsTipsValid());
}

void HomeCommon::SetTips(const std::string& key) {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    scenes->ResetTips(scenes->CurrentSceneID(), key);
    RefreshHelp();
}

void HomeCommon::AttachTips(const std::string& key) {
    AttachTips(GameSceneManager::Instance()->CurrentSceneID(), key);
}

// The scene may be another than the current one. The help button is then simply worked out again
// from the scene manager's answer.
void HomeCommon::AttachTips(SceneID sceneId, const std::string& key) {
    GameSceneManager::Instance()->AttachTips(sceneId, key, true);
    RefreshHelp();
}

void HomeCommon::DetachTips(const std::string& key) {
    DetachTips(GameSceneManager::Instance()->CurrentSceneID(), key);
}

void HomeCommon::DetachTips(SceneID sceneId, const std::string& key) {
    GameSceneManager::Instance()->DetachTips(sceneId, key);
    RefreshHelp();
}

void HomeCommon::TryFirstTips() {
    GameSceneManager::Instance()->TryFirstTips();
}

void HomeCommon::OpenPurchaseUIWithConfirm(const ItemID& itemId, int have, int need) {
    // The arguments are the item's name, the shortfall, the need and the stock: with 120 in hand
    // and 300 needed, they are 180, 300 and 120.
    const std::string message = Format(GameMainManager::GetCommonTxt("PurchaseWindowConfirm"),
                                       ItemIDEx::GetName(itemId), need - have, need, have);
    GameMainManager::Instance()->OpenDialogYN("", message, false, Bind(this, [this](bool yes) {
                                                  if (yes) {
                                                      OpenPurchaseUI();
                                                  }
                                              }));
}

void HomeCommon::OpenPurchaseUI() {
    // A store that is open already, or a layer without the prefab, makes this do nothing.
    if (_purchaseUI || !_prefabPurcheseUI) {
        return;
    }
    _purchaseUI = Instantiate(_prefabPurcheseUI, Ref(&Owner()));
    _purchaseUI->Open(Bind(this, [this] {
        // The member is emptied before the fade, so IsPurchaseUIOpen turns false at once and a new
        // store can open while the old one is still going. The routine keeps its own reference to
        // the old one.
        const Ref<Shop::PurchaseUI> closing = std::exchange(_purchaseUI, nullptr);
        StartRoutine(DestroyPurchaseUI(closing));
    }));
}

bool HomeCommon::IsPurchaseUIOpen() const {
    return static_cast<bool>(_purchaseUI);
}

// The store fades out before it goes.
Routine HomeCommon::DestroyPurchaseUI(Ref<Shop::PurchaseUI> closing) {
    constexpr float ClosingSeconds = 0.25F;
    co_await Seconds(ClosingSeconds);
    // The store may have been destroyed by something else during the quarter of a second, so it is
    // tested again.
    if (closing) {
        Destroy(closing->Owner());
    }
}

void HomeCommon::OpenGroupMachina(std::shared_ptr<UserGroupMachina> machina, Action<bool> onUpdate) {
    // A second request replaces the first: the earlier routine is stopped, so two of them never
    // wait on the same window. One that is stopped while waiting does not reach its onUpdate.
    _groupMachinaThread.Stop();
    _groupMachinaThread = StartRoutine(ProcOpenGroupMachina(std::move(machina), std::move(onUpdate)));
}

Routine HomeCommon::ProcOpenGroupMachina(std::shared_ptr<UserGroupMachina> machina, Action<bool> onUpdate) {
    const Ref<CommonInfoWindow> window = GameMainManager::Instance()->InfoWnd();
    const Ref<Party::GroupMachinaContents> contents =
        window ? window->OpenCloneContents(GameMainManager::GetCommonTxt("MachinaTitle"), _groupMachinaContents)
               : nullptr;
    // Without a window or contents there is nothing to wait for, so the routine ends early and
    // onUpdate is not called.
    if (!contents) {
        _groupMachinaThread = nullptr;
        co_return;
    }
    const Flag ended;
    RoutineHandle open =
        contents->StartRoutine(contents->Open(std::move(machina), _efficacyTagSetting, [ended](bool) { ended.Set(); }));
    // Three things end the wait: the window was closed, the contents reported their end, or the
    // contents were destroyed. The flag is shared with the callback given to Open.
    co_await While([&] { return window->Owner().ActiveInHierarchy() && !static_cast<bool>(ended) && contents; });
    // The contents end with their own request, which the window may not cut short.
    if (contents && !static_cast<bool>(ended)) {
        open.Stop();
    }
    // The window is still active when the contents ended by themselves, and then it has to be
    // closed here. If the player closed it, this is skipped.
    if (window->Owner().ActiveInHierarchy()) {
        window->Close();
    }
    if (onUpdate) {
        // Reports true however the window ended, so the listener cannot tell from it whether
        // something changed.
        onUpdate(true);
    }
    _groupMachinaThread = nullptr;
}

} // namespace Tamsel::Home
