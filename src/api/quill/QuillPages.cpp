/*
 * Opens the publisher SDK's pages from the game. Web pages, the FAQ and sharing are plain calls on
 * the SDK's account object, while the notice board and the account menu also pass themselves as
 * listeners. The purchase policy pages take their title from the enum's annotations and their
 * address from the application settings.
 */
#include "api/quill/QuillPages.h"

#include "framework/FrameworkServices.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "platform/publisher/VHAccount.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel {

using VHA::VHAccount;

void QuillWebView::Show(const std::string& title, const std::string& url) {
    VHAccount::Instance()->ShowWeb(title, url);
}

void QuillFAQ::Show() {
    VHAccount::Instance()->ShowFAQ();
}

EnumAnnotations QuillPurchasePolicy::AnnotationsOf(PolicyType) {
    // The "title" key must match the one that Show looks up. Being static, the table outlives the
    // call.
    static constexpr EnumValueAttribute table[] = {{PolicyType::特定商取引法, "title", "特定商取引に基づく表記"},
                                                   {PolicyType::資金決済法, "title", "資金決済法に基づく情報提供"}};
    return table;
}

void QuillPurchasePolicy::Show(PolicyType type) {
    IApplicationSettingManager& settings = *FrameworkServices::ApplicationSettingManager();
    QuillWebView::Show(EnumEx::GetValue<std::string>(type, "title"), type == PolicyType::特定商取引法
                                                                         ? settings.GetSpecifiedCommerceURL()
                                                                         : settings.GetMoneySettlementURL());
}

void QuillNotice::ShowNotice() {
    // shared_from_this gives a pointer to QuillBase, which is not a close listener; the cast
    // brings back the type that is.
    Account->ShowNotice(std::static_pointer_cast<QuillNotice>(shared_from_this()));
}

void QuillPlate::ShowPlate(int id) {
    Account->ShowPlate(id);
}

void QuillShare::Shared(const std::string& title, const std::string& content, const std::string& url) {
    VHAccount::Instance()->Share(title, content, url);
}

void QuillAccountMenu::ShowAccountMenu() {
    Account->ShowAccountMenu(shared_from_this());
}

} // namespace Tamsel
