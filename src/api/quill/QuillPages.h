#pragma once

// The pages of the publisher's SDK whose outcome does not concern the game.

#include "api/quill/QuillListeners.h"
#include "engine/reflect/Enum.h"
#include "util/extensions/EnumAnnotations.h"

#include <string>

namespace Tamsel {

namespace QuillWebView {
void Show(const std::string& title, const std::string& url);
} // namespace QuillWebView

namespace QuillFAQ {
void Show();
} // namespace QuillFAQ

/// The two notices that the law requires of a store, named for their acts: on commerce, and on payment services.
namespace QuillPurchasePolicy {
ENUM(PolicyType, int32_t, 特定商取引法, 資金決済法);
EnumAnnotations AnnotationsOf(PolicyType);

void Show(PolicyType type);
} // namespace QuillPurchasePolicy

/// The SDK's notice board. Made with std::make_shared; it hears the board close, which changes nothing.
class QuillNotice final : public QuillBase, public VHA::IVHOnCloseListener {
public:
    void ShowNotice();
    void OnClose(const VHA::VHCloseResult&) override {}
};

/// The SDK's plates (banners) of one group.
class QuillPlate final : public QuillBase, public VHA::IVHPlateListener {
public:
    void ShowPlate(int id);
    void OnActionPerformedResult(const VHA::VHResult&) override {}
};

namespace QuillShare {
void Shared(const std::string& title, const std::string& content, const std::string& url);
} // namespace QuillShare

/// The SDK's own account menu. Made with std::make_shared; what the menu reports back changes nothing.
class QuillAccountMenu final : public QuillBase {
public:
    void ShowAccountMenu();
};

} // namespace Tamsel
