/*
 * Plays the refusal effect, directly or whenever a locked button reports a refused tap.
 */
#include "ui/buttons/Refusal.h"

#include "engine/ui/controls/Button.h"
#include "sound/SeManager.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel::Refusal {

void Sound() {
    // With no sound manager the refusal stays silent.
    if (const Ref<SeManager> effects = SeManager::Instance()) {
        effects->PlayCommon(SoundAssets::SE::SE064);
    }
}

Subscription SoundWhenLocked(const Ref<Button>& button) {
    // A null button yields an empty subscription, so callers need no check.
    return button ? button->OnRefused.Add([] { Sound(); }) : Subscription();
}

Subscription SoundWhenLocked(const UIButtonCtrl& button) {
    const Ref<Node> node = button.Transform();
    return SoundWhenLocked(node ? node->GetComponent<Button>() : nullptr);
}

} // namespace Tamsel::Refusal
