#pragma once

#include "Prelude.h"
#include "app/scene/SceneIDFwd.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

/// When a new day begins, and which screens notice it.
class LoginTimeSetting : public Asset {
    DESCRIBED(LoginTimeSetting, Asset);

public:
    /// In local time.
    uint8_t CheckHour = TamselDefine::DefaultLoginTime;
    std::vector<SceneID> TargetScenes;
};

/// Sends the player back to the title once a new day has begun, so that the day's login starts cleanly.
namespace LoginTimeChecker {

std::shared_ptr<const LoginTimeSetting> Setting();

/// The day's login information has arrived. Only the first call of a login fixes the next boundary.
void OnLogined();
bool NeedsReturnToTitle(SceneID scene);

} // namespace LoginTimeChecker
} // namespace Tamsel
