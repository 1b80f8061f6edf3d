/*
 * Connects click handlers to a button through a throttle, and clears them again.
 */
#include "util/input/ButtonEx.h"

#include "engine/routine/Timers.h"
#include "engine/ui/controls/Button.h"

namespace Tamsel::ButtonEx {

Subscription SetOnClick(const Ref<Button>& button, Action<> onClick, float interval) {
    // Converts milliseconds to the seconds passed to ThrottleFirst: the default 1000 becomes 1.
    const std::chrono::duration<float> pause = std::chrono::duration<float, std::milli>(interval);
    return button->OnClick.Add(ThrottleFirst(pause.count(), std::move(onClick)));
}

void RemoveAllListeners(const Ref<Button>& button) {
    button->OnClick.Clear();
}

} // namespace Tamsel::ButtonEx
