#include "api/account/Farewell.h"

#include "app/main/MainDialogs.h"
#include "app/scene/GameSceneManager.h"

namespace Tamsel::Farewell {

Routine Say(std::string message) {
    constexpr float ReadingSeconds = 2;
    MainDialogs::ShowMessage(message);
    co_await Seconds(ReadingSeconds);
}

Routine SayAndLeave(std::string message, SceneID next) {
    co_await Say(message);
    const Flag unloaded;
    GameSceneManager::Instance()->MoveNextScene(next, nullptr, true, unloaded.Setter());
    co_await Until(unloaded);
}

} // namespace Tamsel::Farewell
