/*
 * Runs the exchange shop screen: it greets, requests a shop's products, hands them to the shop and
 * staff views, and takes a chosen product through confirmation, purchase and reward. ReadyScene
 * and Resume both greet and then go through Readying, which binds the views' callbacks and starts
 * GetShopList. Request, confirmation and purchase take turns as the one routine in MainThread, and
 * each clears that handle as its last step, because BeginBuy refuses a choice while it is set. The
 * answer in _shopParam is shared with ShopUI, so a purchase edits it and has the view rebuilt.
 */
#include "outgame/gacha_shop/shop/ShopScene.h"

#include "api/client/INetworkManager.h"
#include "api/records/ShopRecords.h"
#include "app/main/GameMainManager.h"
#include "app/settings/StorySettings.h"
#include "app/time/TamselTimeZoneUtility.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CalendarEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/gacha_shop/shop/ShopConfirmContents.h"
#include "outgame/gacha_shop/shop/ShopStaffUI.h"
#include "outgame/gacha_shop/shop/ShopUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/voices/VoiceManager.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/operations/Answers.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Shop {

namespace {
constexpr char HeaderKey[] = "Shop";
} // namespace

DESCRIBE(ShopScene) {
    FIELDS(_shopUI, _staffUI, _confirmWnd, _staffVoiceSetting);
    OPTIONAL_FIELDS(LeaveTime, _cueSheetName);
}

std::string ShopScene::VoiceCue(StaffVoicePattern pattern) {
    switch (pattern) {
    case StaffVoicePattern::Morning:
        return "V201";
    case StaffVoicePattern::Daytime:
        return "V202";
    case StaffVoicePattern::Night:
        return "V203";
    case StaffVoicePattern::TapStaff:
        return "V204_tap";
    case StaffVoicePattern::ReceiveItem:
        return "V205";
    // Leave has no case of its own and gets its cue here.
    default:
        return "V204";
    }
}

void ShopScene::PlayShopStaffVoice(StaffVoicePattern pattern) {
    _leaveTime = 0;
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        // The staff's line still being said ends first: she never talks over herself.
        voices->Stop(_cueSheetName);
        voices->FindOrCreatePlayer()->Play(_cueSheetName, VoiceCue(pattern));
    }
}

void ShopScene::EachFrame() {
    _leaveTime += Time::Delta();
    // With LeaveTime 10, the Leave voice comes once the sum reaches 10. PlayShopStaffVoice sets
    // the sum back to 0 even when there is no VoiceManager, so the next one is due after another
    // 10 and not on the next frame.
    if (_leaveTime >= LeaveTime) {
        PlayShopStaffVoice(StaffVoicePattern::Leave);
    }
}

// A null args, or one without a shop id, leads to DefaultShop and not to the shop shown last,
// which Resume keeps by passing no id to Readying.
Routine ShopScene::ReadyScene(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    const std::optional<int> shopId = args && args->IsExist(TamselDefine::Shop)
                                          ? std::optional(ParamArgumentsEx::Get<int>(args, TamselDefine::Shop))
                                          : std::nullopt;
    Greet();
    co_await HomeSceneCommon::ReadyScene(args);
    Readying(shopId.value_or(DefaultShop));
}

void ShopScene::Greet() {
    _leaveTime = 0;
    LeaveTime = _staffVoiceSetting->ShopLeaveTime;
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->LoadCueSheet(_cueSheetName);
    }
    switch (TamselTimeZoneUtility::GetTimeZone(GameMainManager::GetDeviceDateTime().Hour())) {
    case TamselTimeZone::Night:
        PlayShopStaffVoice(StaffVoicePattern::Night);
        break;
    case TamselTimeZone::Daytime:
        PlayShopStaffVoice(StaffVoicePattern::Daytime);
        break;
    default:
        PlayShopStaffVoice(StaffVoicePattern::Morning);
        break;
    }
}

// The views are switched on before the callbacks are bound, and the binding is repeated on each
// entry, because ShopStaffUI::WhenDisabled drops OnTap: once Overwritten has hidden the staff, she
// answers taps again only after a new binding.
void ShopScene::Readying(std::optional<int> shopId) {
    if (shopId) {
        _shopId = *shopId;
    }
    // When the shop has no tab 0, ShopUI::Open takes the one with the lowest id, and OnTabChanged
    // then brings that id back here.
    TabId = 0;
    ClearUIs();
    _shopUI->Owner().SetActive(true);
    _staffUI->Owner().SetActive(true);
    _shopUI->OnShopItemSelected = Bind(this, &ShopScene::BeginBuy);
    _shopUI->OnTabChanged = Bind(this, [this](int tab) { TabId = tab; });
    _staffUI->OnTap = Bind(this, &ShopScene::OnTapStaff);
    StartMainThread(GetShopList(_shopId));
}

void ShopScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

Routine ShopScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    Greet();
    co_await HomeSceneCommon::ReadyScene(args);
    // The screen comes back to the shop that it showed, whatever the screen above was given.
    Readying(std::nullopt);
    co_await HomeSceneCommon::Resume(args);
}

void ShopScene::StartMainThread(Routine routine) {
    // The running routine is stopped before its handle is replaced, so it cannot reach its last
    // line and clear the handle of its successor.
    MainThread.Stop();
    MainThread = StartRoutine(std::move(routine));
}

Routine ShopScene::GetShopList(int shopId) {
    _shopParam = nullptr;
    // The reply writes through a copy of this Cell and the result is read here after the wait. It
    // stays null when no response was delivered, and the views then stay cleared.
    const Cell<std::shared_ptr<ShopResponse>> answer;
    const ShopRequest request{shopId};
    const Ref<GameMainManager> main = GameMainManager::Instance();
    co_await main->SendRequest<ShopResponse>(
        [request](INetworkManager& api, auto reply) { api.GetShopProductList(request, reply); },
        [answer](std::shared_ptr<ShopResponse> response) { answer.Set(std::move(response)); });
    co_await While([main] { return main->Fading(); });
    if (*answer) {
        _shopParam = *answer;
        // An answer without products is a shop with nothing on its shelves, which shows no tab.
        _shopUI->Init(_shopParam, TabId);
        _staffUI->Init(_shopParam->ShopId);
        ItemIconDistributor::Apply();
    }
    MainThread = nullptr;
}

void ShopScene::OnTapStaff() {
    if (_staffUI->PlayTapMotion()) {
        PlayShopStaffVoice(StaffVoicePattern::TapStaff);
    }
}

// A tap while products load, a confirmation is open or a purchase runs is dropped, not queued.
void ShopScene::BeginBuy(std::shared_ptr<const IShopItemParam> param) {
    if (!MainThread) {
        StartMainThread(BuyConfirm(std::move(param)));
    }
}

Routine ShopScene::BuyConfirm(std::shared_ptr<const IShopItemParam> param) {
    const Ref<CommonInfoWindow> window = GameMainManager::Instance()->InfoWnd();
    const Ref<ShopConfirmContents> contents =
        window->OpenCloneContents(GameMainManager::GetCommonTxt("BuyConfirm"), _confirmWnd);
    contents->Init(param);
    // Deciding stops this routine in its wait and puts ProcBuy in its place. Closing the window
    // without deciding ends the wait, and the last line frees MainThread for the next choice.
    contents->OnDecided = Bind(this, [this, param](int count) { StartMainThread(ProcBuy(param, count)); });
    co_await While([window] { return window->Owner().ActiveInHierarchy(); });
    MainThread = nullptr;
}

Routine ShopScene::ProcBuy(std::shared_ptr<const IShopItemParam> param, int count) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Another kind of IShopItemParam, or null, sends no request and goes straight to closing the
    // window.
    const auto* product = dynamic_cast<const ShopItemParam*>(param.get());
    if (product) {
        const ShopBuyRequest request = MakeBuyRequest(*product, count);
        const Cell<std::shared_ptr<UserData::UserShopBuyResponse>> answer;
        co_await main->UserData()->BuyShopItem(
            request, [answer](std::shared_ptr<UserData::UserShopBuyResponse> response) { answer.Set(response); });
        if (const auto bought = *answer) {
            PlayShopStaffVoice(StaffVoicePattern::ReceiveItem);
            co_await main->RewardWnd()->OpenRewardList(GameMainManager::GetCommonTxt("BuySuccess"), bought->AllItems(),
                                                       bought->SendGift, RewardWindow::Size::S);
            if (const auto& change = bought->ChangeProduct; change && _shopParam) {
                // A change that names no product of this shop leaves the list as it is.
                for (ShopResponseProductData& listed : _shopParam->Prodacts) {
                    // A change for tab 2, product 5 with 3 remaining sets RemainNum to 3 on that
                    // entry, and Init then reopens tab 2. The rebuild is needed because the rows
                    // were made from copies of the product data.
                    if (listed.TabId == change->TabId && listed.ProductId == change->ProductId) {
                        listed.RemainNum = change->RemainNum;
                        _shopUI->Init(_shopParam, change->TabId);
                        break;
                    }
                }
            }
        }
    }
    if (const Ref<CommonInfoWindow> window = main->InfoWnd(); window && window->Owner().ActiveInHierarchy()) {
        window->Close();
    }
    MainThread = nullptr;
}

// product.Item must not be null. ShopUI::ProcSetTab keeps to this by adding only products whose
// row it found.
ShopBuyRequest ShopScene::MakeBuyRequest(const ShopItemParam& product, int count) {
    return {product.Item->ShopId, product.Item->TabId, product.Product.ProductId, count};
}

void ShopScene::ClearUIs() {
    _shopUI->Clear();
    _staffUI->Clear();
}

void ShopScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    ComponentEx::SetActive(_shopUI, false);
    ComponentEx::SetActive(_staffUI, false);
}

void ShopScene::Pause() {
    HomeSceneCommon::Pause();
    if (const Ref<RewardWindow> reward = GameMainManager::Instance()->RewardWnd()) {
        reward->Close();
    }
}

void ShopScene::DisposeScene() {
    // The routine is stopped before the views are cleared; otherwise a late reply could fill them
    // again through GetShopList.
    MainThread.Stop();
    ClearUIs();
    if (const Ref<RewardWindow> reward = GameMainManager::Instance()->RewardWnd()) {
        reward->Close();
    }
    ComponentEx::SetActive(_shopUI, false);
    ComponentEx::SetActive(_staffUI, false);
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->UnloadCueSheet(_cueSheetName);
    }
    Owner().SetActive(false);
}

} // namespace Tamsel::Shop
