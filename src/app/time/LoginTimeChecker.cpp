/*
 * Tracks when the next login day begins and tells whether a screen has to go back to the title.
 * OnLogined fixes the boundary; once that has passed, NeedsReturnToTitle clears the received flag,
 * which also lets the next OnLogined fix a new one.
 */
#include "app/time/LoginTimeChecker.h"

#include "engine/assets/Resources.h"
#include "engine/format/DateTime.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {
namespace {

PerRun<std::shared_ptr<const LoginTimeSetting>> _setting;
PerRun<bool> _isReceived;
PerRun<DateTime> _nextLoginBonusTime;

} // namespace

DESCRIBE(LoginTimeSetting) {
    FIELDS(CheckHour, TargetScenes);
}

std::shared_ptr<const LoginTimeSetting> LoginTimeChecker::Setting() {
    if (!*_setting) {
        *_setting = Resources::Load<LoginTimeSetting>("LoginTimeSetting");
    }
    if (!*_setting) {
        throw std::runtime_error("the resource LoginTimeSetting is missing");
    }
    return *_setting;
}

void LoginTimeChecker::OnLogined() {
    // Sets the flag and tests its old value in one go, so repeated calls leave the boundary alone.
    if (std::exchange(*_isReceived, true)) {
        return;
    }
    const DateTime now = DateTime::Now();
    // With a CheckHour of 4, a login at 03:59 gives 04:00 today, and one at 04:00 gives 04:00
    // tomorrow.
    const int checkHour = Setting()->CheckHour;
    *_nextLoginBonusTime = now.Date().AddHours(checkHour).AddDays(now.Hour() >= checkHour ? 1 : 0);
    Log::Debug("<color=#ff0>LoginTime: {} -> {}</color>", now.ToString(), _nextLoginBonusTime->ToString());
}

bool LoginTimeChecker::NeedsReturnToTitle(SceneID scene) {
    if (std::ranges::count(Setting()->TargetScenes, scene) == 0) {
        return false;
    }
    if (DateTime::Now() >= *_nextLoginBonusTime) {
        *_isReceived = false;
    }
    return !*_isReceived;
}

} // namespace Tamsel
