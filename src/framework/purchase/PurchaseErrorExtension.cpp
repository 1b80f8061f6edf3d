/*
 * Translates a purchase error into the Japanese text shown to the player; errors without a case of
 * their own, such as Offline and TicketGetError, share the last text.
 */
#include "framework/purchase/PurchaseErrorExtension.h"

namespace Tamsel {

std::string PurchaseErrorExtension::ToMessage(KestroFW::PurchaseError err) {
    using enum KestroFW::PurchaseError;
    switch (err) {
    case Store_Initialize_NoProductsAvailable:
        return "商品データを取得できませんでした。\nGooglePlayにログインしているかご確認ください。";
    case Store_Purchase_PurchasingUnavailable:
        return "課金機能がサポートされていません。";
    case Store_Purchase_ExistingPurchasePending:
        return "すでに購入処理中です。";
    case Store_Purchase_ProductUnavailable:
        return "不正な商品データです。";
    case Store_Purchase_SignatureInvalid:
        return "領収書の検証に失敗しました。";
    case Store_Purchase_UserCancelled:
        return "購入をキャンセルしました。";
    case Store_Purchase_PaymentDeclined:
        return "支払い方法に問題があります。";
    case Store_Purchase_DuplicateTransaction:
        return "既に購入済みです。";
    // Because of this default, a newly added PurchaseError compiles without a text of its own.
    default:
        return "不明なエラーです。";
    }
}

} // namespace Tamsel
