/*
 * Covers a button until its link opens. The cover starts invisible and inert, waits for the user
 * status, then either destroys its own node or shows itself and answers taps with the text of
 * _unlinkTextKey.
 */
#include "outgame/home/links/UIBlockLinkHomeButton.h"

#include "app/main/MainDialogs.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/text/MainTexts.h"
#include "userdata/UserStatus.h"

namespace Tamsel::Home {

DESCRIBE(UIBlockLinkHomeButton) {
    FIELDS(_unlinkTextKey);
}

void UIBlockLinkHomeButton::WhenCreated() {
    _img = GetComponent<Image>();
    if (!_img) {
        _img = Owner().AddComponent<Image>();
        // Comes before _original is read, so a cover that had no image stays transparent when its
        // colour is restored, though it still takes taps.
        SetAlpha(0);
    }
    _original = _img->GetColor();
    SetAlpha(0);
    _img->SetRaycastTarget(true);
    _btn = Owner().GetOrAddComponent<Button>();
    _btn->SetInteractable(false);
    _btn->OnClick.Add(this, &UIBlockLinkHomeButton::OnClick);
}

Routine UIBlockLinkHomeButton::UpdateThread() {
    co_await Until([] { return UserStatus::Current() != nullptr; });
    UpdateLink();
}

void UIBlockLinkHomeButton::UpdateLink() {
    if (EnableLink()) {
        Destroy(Owner());
    } else {
        _img->SetColor(_original);
        _btn->SetInteractable(true);
    }
}

void UIBlockLinkHomeButton::SetAlpha(float alpha) {
    _img->SetColor(_img->GetColor().WithAlpha(alpha));
}

void UIBlockLinkHomeButton::OnClick() {
    MainDialogs::ShowError(MainTexts::GetCommonTxt(_unlinkTextKey));
}

} // namespace Tamsel::Home
