#include "ui/buttons/Refusal.h"

#include "engine/ui/controls/Button.h"
#include "sound/SeManager.h"

namespace Tamsel::Refusal {

void Sound() {
    if (const Ref<SeManager> effects = SeManager::Instance()) {
        effects->PlayCommon(SoundAssets::SE::SE064);
    }
}

Subscription SoundWhenLocked(const Ref<Button>& button) {
    return button ? button->OnRefused.Add([] { Sound(); }) : Subscription();
}

} // namespace Tamsel::Refusal
