#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class UIButtonCtrl;
} // namespace Tamsel

namespace Tamsel::Refusal {

/// The common effect of a tap that the game turns away, for a refusal that has no words of its own.
void Sound();

/// Plays it for every tap that the button turns away while it is locked.
Subscription SoundWhenLocked(const Ref<Button>& button);
Subscription SoundWhenLocked(const UIButtonCtrl& button);

} // namespace Tamsel::Refusal
