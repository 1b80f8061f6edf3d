#pragma once

// The pages of the publisher's SDK whose outcome does not concern the game.

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumValueAttribute.h"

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

namespace QuillNotice {
void ShowNotice();
} // namespace QuillNotice

namespace QuillPlate {
void ShowPlate(int id);
} // namespace QuillPlate

namespace QuillShare {
void Shared(const std::string& title, const std::string& content, const std::string& url);
} // namespace QuillShare

namespace QuillAccountMenu {
void ShowAccountMenu();
} // namespace QuillAccountMenu

} // namespace Tamsel
