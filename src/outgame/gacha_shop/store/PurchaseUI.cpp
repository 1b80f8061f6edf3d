/*
 * Runs the store window as a set of routines. Opening fetches the products through PurchaseReady
 * and builds one cell for each, and a tap on a cell starts BuyCoroutine, which goes through
 * confirmation, age check, purchase and result in that order and stops at the first step that does
 * not succeed. Callback answers are turned into waits by a shared cell for the value and a flag
 * that is set after it. Once a purchase has succeeded or failed, closing its dialog calls Reopen,
 * which fetches the products again.
 */
#include "outgame/gacha_shop/store/PurchaseUI.h"

#include "api/account/AgeConfirm.h"
#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "api/quill/QuillPages.h"
#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "framework/Orvane.h"
#include "framework/purchase/PurchaseErrorExtension.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/gacha_shop/store/PurchaseItemCell.h"
#include "outgame/gacha_shop/store/PurchaseReady.h"
#include "platform/store/Store.h"
#include "sound/SeManager.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserData.h"
#include "util/extensions/EnumEx.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Shop {

using KestroFW::PurchaseError;

namespace {

// Seconds between one cell and the next: 12 products take 12 x 0.05 = 0.6 seconds, counting the
// pause after the last.
constexpr float CellInterval = 0.05F;

/// The set of a passport that is sent with the purchase.
constexpr int ImmediateSet = 1;

constexpr char ConfirmTitle[] = "確認";

} // namespace

DESCRIBE(PurchaseUI) {
    FIELDS(_background, _closeButton, _lawButton1, _lawButton2, _totalGem, _paidGem, _freeGem, _scroll, _itemCellPrefab,
           _animator, _commonInfoWindow, _confirmPrefab);
    OPTIONAL_FIELDS(_itemCellActivateDuration);
}

void PurchaseUI::WhenCreated() {
    // No handler: the back key is refused while the store is open.
    OverlapWindowCtrl::AddOverlapWindow(Owner());
    _clicks.push_back(ButtonEx::SetOnClick(_background, Bind(this, &PurchaseUI::Close)));
    _clicks.push_back(ButtonEx::SetOnClick(_closeButton, Bind(this, &PurchaseUI::Close)));
    _clicks.push_back(ButtonEx::SetOnClick(
        _lawButton1, [] { QuillPurchasePolicy::Show(QuillPurchasePolicy::PolicyType::特定商取引法); }));
    _clicks.push_back(ButtonEx::SetOnClick(
        _lawButton2, [] { QuillPurchasePolicy::Show(QuillPurchasePolicy::PolicyType::資金決済法); }));
}

// Old cells go at once, so a store opened again does not show the earlier products while the new
// ones load.
void PurchaseUI::Open(Action<> onClosed) {
    RemoveCells();
    OnClosed = std::move(onClosed);
    _opening = StartRoutine(Opening(true));
}

// Plays no opening animation and leaves the old cells standing until the new products have
// arrived.
void PurchaseUI::Reopen() {
    _opening = StartRoutine(Opening(false));
}

// The opener is told in the same call that triggers the animation, not when the animation has
// ended.
void PurchaseUI::Close() {
    _animator->SetTrigger(AnimationState_Close);
    if (OnClosed) {
        OnClosed();
    }
}

Routine PurchaseUI::Opening(bool trigger) {
    if (trigger) {
        _animator->SetTrigger(AnimationState_Open);
    }
    RefreshUI();
    // The callback holds copies that share their contents with these two. An optional still empty
    // when the flag is set means that the products could not be had.
    const Cell<std::optional<std::vector<PurchaseItem>>> result;
    const Flag answered;
    co_await GetProducts([result, answered](bool ok, std::vector<PurchaseItem> items) {
        if (ok) {
            *result = std::move(items);
        }
        answered.Set();
    });
    co_await Until(answered);
    // On failure the answer is given only when the error dialog closes, so the store goes away
    // after the player has dismissed the message.
    if (!*result) {
        Close();
        co_return;
    }
    // After Reopen this removes the cells that stood during the wait; after Open there are usually
    // none left.
    RemoveCells();
    co_await CreateCells(std::move(**result));
}

// Ends as soon as the request is made. The answer comes later through onResult, which is why
// Opening waits for its own flag and not just for this routine.
Routine PurchaseUI::GetProducts(Action<bool, std::vector<PurchaseItem>> onResult) {
    const auto main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // Serves both the listener's failure and the exception below. Loading is switched off before
    // the dialog appears, and onResult runs only when that dialog closes.
    const Action<PurchaseError> failed = Bind(this, [this, onResult](PurchaseError error) {
        GameMainManager::Instance()->SetNowLoading(false);
        ShowDialogOK(ConfirmTitle, PurchaseErrorExtension::ToMessage(error), [onResult] { onResult(false, {}); });
    });
    // Kept in a member because the request must outlive this routine, which finishes before the
    // answer; a later request replaces it.
    _ready = std::make_shared<PurchaseReady>();
    try {
        _ready->Start(
            [onResult](std::vector<PurchaseItem> items) {
                GameMainManager::Instance()->SetNowLoading(false);
                onResult(true, std::move(items));
            },
            failed);
    } catch (const std::exception& error) {
        // Purchasing that cannot even be asked for is a failure to show, not a store that loads for ever.
        Log::Warning("The store cannot ask for its products: {}", error.what());
        failed(PurchaseError::UnknownError);
    }
    co_return;
}

void PurchaseUI::RemoveCells() {
    // The list is emptied before the first cell is destroyed, so Cells() never gives out one that
    // is on its way out. References whose cell has already gone are skipped.
    for (const Ref<ItemCell>& cell : std::exchange(_cells, {})) {
        if (cell) {
            Destroy(cell->Owner());
        }
    }
}

// Takes the list by value, since the routine pauses between cells and has to own the items until
// the last one is made.
Routine PurchaseUI::CreateCells(std::vector<PurchaseItem> items) {
    _scroll->StopMovement();
    _scroll->SetNormalizedPosition({1, 1});
    // Scrolling stays off while the content grows and comes back after the last pause.
    _scroll->SetEnabled(false);
    for (const PurchaseItem& item : items) {
        const Ref<ItemCell> cell = Instantiate(_itemCellPrefab, _scroll->Content());
        cell->Set(item, Bind(this, &PurchaseUI::OnClickItem));
        _cells.push_back(cell);
        cell->Activate(_itemCellActivateDuration);
        co_await Seconds(CellInterval);
    }
    _scroll->SetEnabled(true);
}

void PurchaseUI::OnClickItem(const PurchaseItem& item) {
    // The routine gets its own copy of the item, as it goes on through several waits after this
    // call has returned.
    StartRoutine(BuyCoroutine(item));
}

Routine PurchaseUI::AskBuyConfirm(PurchaseItem item, Action<bool> onClosed) {
    const Ref<BuyConfirmContents> contents = _commonInfoWindow->OpenCloneContents("購入確認", _confirmPrefab);
    const Cell<std::optional<bool>> answer;
    contents->Show(item, [answer](bool yes) { *answer = yes; });
    // Ends on an answer or when the window is hidden some other way; waiting for the answer alone
    // would hang if the window went away without one.
    co_await While([&] { return _commonInfoWindow->Owner().ActiveInHierarchy() && !*answer; });
    // An answer leaves the window open, so it is closed here; one that is already hidden is left
    // as it is.
    if (_commonInfoWindow->Owner().ActiveInHierarchy()) {
        _commonInfoWindow->Close();
    }
    // A window that went away unanswered counts as a no.
    onClosed(answer->value_or(false));
}

Routine PurchaseUI::BuyCoroutine(PurchaseItem item) {
    const Flag confirmed;
    co_await AskBuyConfirm(item, [confirmed](bool yes) { confirmed.Set(yes); });
    if (!confirmed) {
        co_return;
    }

    const Cell<std::optional<AgeConfirm::ErrorCode>> ageFailure;
    // Set by both outcomes. The failure code is written first, so the code after the wait can tell
    // them apart by the optional alone.
    const Flag ageAnswered;
    AgeConfirm().Start(
        item.Name(), item.Price, [ageAnswered] { ageAnswered.Set(); },
        [ageFailure, ageAnswered](AgeConfirm::ErrorCode code) {
            *ageFailure = code;
            ageAnswered.Set();
        });
    co_await Until(ageAnswered);
    // A failed check ends the purchase before the platform's store is asked. The dialog has no
    // close action, so the cells stay and another item can be tapped.
    if (*ageFailure) {
        ShowDialogOK(ConfirmTitle, AgeConfirmErrorCodeEx::ToMessage(**ageFailure), {});
        co_return;
    }

    const auto main = GameMainManager::Instance();
    main->SetNowLoading(true);
    const Cell<std::optional<PurchaseError>> failure;
    const Flag bought;
    PurchaseBuy::Start(
        item.PlatformProductId, item.ProductId, [bought] { bought.Set(); },
        [failure, bought](PurchaseError error) {
            *failure = error;
            bought.Set();
        });
    co_await Until(bought);
    // Reached after success and failure alike, so loading is off before either dialog opens.
    main->SetNowLoading(false);

    if (*failure) {
        ShowDialogOK("購入失敗", PurchaseErrorExtension::ToMessage(**failure), Bind(this, &PurchaseUI::Reopen));
        co_return;
    }
    AdjustWrapper::TrackEvent(AdjustStatus::FirstPurchase);
    // Tracking needs the framework's own product. If the lookup finds none, both calls are skipped
    // and the result is still shown.
    if (const auto product = KestroFW::Orvane::GetProduct(item.ProductId)) {
        AdjustWrapper::TrackPurchase(*product);
        TapjoyWrapper::TrackPurchase(*product);
    }
    ShowBuyResult(item);
    // Handed over as a callback, so the balance is read again when the item update reports back.
    main->UserData()->UpdateItemList(Bind(this, &PurchaseUI::RefreshUI));
}

std::string PurchaseUI::GetItemName(ItemCategory category, int itemId) {
    const std::string name = ItemIDEx::GetName(ItemID(category, itemId));
    // For gems the item id is itself a GemCategory value. Its Name goes in brackets after the
    // item's name, which tells the kinds of gem apart.
    if (category != ItemCategory::Gem) {
        return name;
    }
    return Format("{0}({1})", name, EnumEx::GetValue<std::string>(static_cast<GemCategory>(itemId), "Name"));
}

// Lists the paid gems first and then what comes with them. With GemNum 100, ItemNum 10 and the
// category Gem, the heading is followed by a compensation gem line ending in x100 and a free gem
// line ending in x10.
std::string PurchaseUI::BuyResultMessage(const PurchaseItem& item) {
    std::string message;
    if (item.GemNum() > 0) {
        message += "以下のアイテムが付与されました";
        message +=
            "\n" + Format("{0} x{1}", GetItemName(ItemCategory::Gem, ItemID::Gem(GemCategory::Compensation).ID()),
                          item.GemNum());
    }
    // Without extras the message ends here, and it is empty if there were no gems either.
    if (item.ItemNum() <= 0) {
        return message;
    }
    const auto items = MasterManager::Current().ItemsItem;
    const auto line = [&](ItemCategory category, int itemId, int count) {
        message += "\n" + Format("{0} x{1}", GetItemName(category, itemId), count);
    };
    switch (item.ItemCategory()) {
    case ItemCategory::Passport: {
        message += "\n\n以下のアイテムがプレゼントに送られました";
        // A passport that the tables lack has no contents to list; the purchase itself has gone through.
        const auto passport = FirstRow(items->ItemPassportMaster, &ItemPassportMaster::ItemId, item.ItemId());
        if (!passport) {
            break;
        }
        for (const auto& part : items->ItemPassportSetMaster) {
            // The bought item id only finds the passport row; the contents are matched by that
            // row's PassportId. Rows of other sets are left out.
            if (part->PassportId == passport->PassportId && part->SetId == ImmediateSet) {
                line(part->ItemCategory, part->ItemId, part->ItemNum);
            }
        }
        break;
    }
    case ItemCategory::Package:
        // Package rows carry the bought item's id themselves, so no lookup in between is needed,
        // and a package without rows adds no lines.
        for (const auto& part : RowsWhere(items->PackageItemMaster, &PackageItemMaster::PackageItemId, item.ItemId())) {
            line(part->ItemCategory, part->ItemId, part->ItemNum);
        }
        break;
    case ItemCategory::Gem:
        line(ItemCategory::Gem, ItemID::Gem(GemCategory::Free).ID(), item.ItemNum());
        break;
    default:
        break;
    }
    return message;
}

void PurchaseUI::ShowBuyResult(const PurchaseItem& item) {
    // What was bought arrives as every item does, with its chime.
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE055);
    ShowDialogOK("購入完了", BuyResultMessage(item), Bind(this, &PurchaseUI::Reopen));
}

void PurchaseUI::ShowDialogOK(std::string title, std::string message, Action<> onClose) {
    // The button's answer is ignored: onClose runs whichever way the dialog ends, and may be
    // empty.
    GameMainManager::Instance()->ShowDialogOKBySelf(std::move(title), {}, std::move(message), {}, nullptr, false,
                                                    [onClose](bool) {
                                                        if (onClose) {
                                                            onClose();
                                                        }
                                                    });
}

void PurchaseUI::RefreshUI() {
    const auto user = GameMainManager::Instance()->UserData();
    // The total is worked out here: 300 paid and 50 free gems show as 350.
    _totalGem->SetText(std::to_string(user->ChargesGem() + user->FreeGem()));
    _paidGem->SetText(std::to_string(user->ChargesGem()));
    _freeGem->SetText(std::to_string(user->FreeGem()));
}

} // namespace Tamsel::Shop
