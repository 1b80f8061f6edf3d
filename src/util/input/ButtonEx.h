#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel::ButtonEx {

/// Calls `onClick` for the button's clicks, but drops those within `interval` milliseconds of the last one it passed.
Subscription SetOnClick(const Ref<Button>& button, Action<> onClick, float interval = 1000);

/// Removes the listeners that code has added, those of SetOnClick included.
void RemoveAllListeners(const Ref<Button>& button);

} // namespace Tamsel::ButtonEx
