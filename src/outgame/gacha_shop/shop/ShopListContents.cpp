/*
 * Fetches the list of shops, shows a row for each and moves to the shop that is picked. Ready
 * starts the routine Run, which requests the list, builds the rows and then waits for
 * selectedShopId to leave 0. A click sets that id through OnShopSelected, and Run then opens the
 * shop scene, clears the rows and resets thread. The routine and the clicks share only thread and
 * selectedShopId.
 */
#include "outgame/gacha_shop/shop/ShopListContents.h"

#include "api/client/INetworkManager.h"
#include "api/records/ShopRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "masterdata/MasterManager.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Shop {

namespace {

constexpr char BundleRoot[] = "Assets/AssetBundles/";

/// 100 years of 365 days: an end further off stands for none.
constexpr uint64_t NoEnd = 3'153'600'000;
// Compared with whole days, the fraction cut off: 364.9 days left count as 364 and are shown,
// 365.0 are not.
constexpr int MostDaysShown = 364;

} // namespace

DESCRIBE(ShopListNode) {
    FIELDS(_banner, _remainUnit, _remainText, _iconAnchor);
}

bool ShopListNode::ShowsEnd(int64_t remainTime, DateTime now) {
    // The unsigned cast also catches negative times: -1 becomes the largest 64-bit value and
    // counts as no end. An end already past gives negative days below and is still shown.
    if (static_cast<uint64_t>(remainTime) >= NoEnd) {
        return false;
    }
    // The end is compared with the device's clock as it reads, as the server means it.
    const TimeSpan left = DateTime::FromUnixSeconds(remainTime) - now;
    return static_cast<int>(left.TotalDays()) <= MostDaysShown;
}

void ShopListNode::Set(const ShopInfo& shop, const std::string& remainTextFormat) {
    _shopId = shop.ShopId;
    const std::string path = BundleRoot + Format(ShopListContents::ShpBannerPath, shop.ShopId);
    // The banner arrives through a callback, possibly after the rest of the row is filled. Without
    // a sprite, the banner's image and colour stay as they are.
    GameMainManager::Instance()->AssetBundleFacade()->AssetBundle_LoadAsset<Sprite>(
        path,
        Bind(this,
             [this](const std::string&, std::shared_ptr<Sprite> sprite) {
                 if (sprite) {
                     _banner->SetSprite(std::move(sprite));
                     _banner->SetColor(Color::White);
                 }
             }),
        [path](auto&&...) { Log::Warning("There is no shop banner {}", path); });

    const bool showsEnd = ShowsEnd(shop.RemainTime, GameMainManager::GetDeviceDateTime());
    _remainUnit->SetActive(showsEnd);
    if (showsEnd) {
        _remainText->SetText(
            DateTime::FromUnixSeconds(shop.RemainTime).ToString(GameMainManager::GetCommonTxt(remainTextFormat)));
    }

    if (!_icon) {
        _icon = Home::HomeCommon::MakeCommonUIItemIcon(_iconAnchor);
    }
    // Shows the item this shop is paid with and how many the player owns at this moment; the
    // number is not updated until Set runs again. Without a master row the icon is given no item.
    if (const Row<ShopMaster> tab = MasterManager::Current().ShopItems->FindShop(shop.ShopId)) {
        const ItemID payment(tab->PaymentItemCategory, tab->PaymentItemId);
        _icon->SetItemID(payment);
        _icon->SetNumAlwaysDisp(GameMainManager::Instance()->UserData()->GetHaveItemFacade(payment));
    }
}

void ShopListNode::WhenDestroyed() {
    if (_icon) {
        _icon->Dispose();
    }
}

DESCRIBE(ShopListContents) {
    FIELDS(_nodePrefab, _content);
    OPTIONAL_FIELDS(_remainTextFormat);
}

void ShopListContents::Ready() {
    // The old routine is stopped before the rows are cleared, so it cannot go on to add rows or
    // open a scene beside the new one.
    thread.Stop();
    Clear();
    thread = StartRoutine(Run());
}

void ShopListContents::Clear() {
    _clicks.clear();
    for (const Ref<ShopListNode>& node : std::exchange(_list, {})) {
        if (node) {
            Destroy(node->Owner());
        }
    }
    // 0 stands for nothing picked, the value Run waits to see change.
    selectedShopId = 0;
}

void ShopListContents::OnShopSelected(int shopId) {
    // Clicks count only while Run is active; once it has reset thread, they are ignored.
    if (thread) {
        selectedShopId = shopId;
    }
}

Routine ShopListContents::Run() {
    const Cell<std::shared_ptr<std::vector<ShopInfo>>> answer;
    co_await GameMainManager::Instance()->SendRequest<std::vector<ShopInfo>>(
        [](INetworkManager& api, auto reply) { api.GetShopList(reply); },
        [answer](std::shared_ptr<std::vector<ShopInfo>> shops) { answer.Set(std::move(shops)); });
    // Without an answer no rows are made.
    if (*answer) {
        for (const ShopInfo& shop : **answer) {
            const Ref<ShopListNode> node = Instantiate(_nodePrefab, _content);
            node->Owner().SetActive(true);
            node->Set(shop, _remainTextFormat);
            _list.push_back(node);
            if (const Ref<Button> button = node->Owner().GetComponent<Button>()) {
                const int id = shop.ShopId;
                _clicks.push_back(ButtonEx::SetOnClick(button, Bind(this, [this, id] { OnShopSelected(id); })));
            }
        }
        // Called once after all rows have their icons, not for each row.
        ItemIconDistributor::Apply();
    }
    co_await Until([this] { return selectedShopId != 0; });
    const int picked = selectedShopId;
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Shop,
                                                       ParamArguments::Of({{TamselDefine::Shop, picked}}));
    // Clear also sets selectedShopId back to 0, so the next Ready waits for a new pick.
    Clear();
    thread = nullptr;
}

} // namespace Tamsel::Shop
