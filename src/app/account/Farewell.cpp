#include "app/account/Farewell.h"

#include "app/main/GameMainManager.h"
#include "app/main/MainDialogs.h"
#include "app/scene/GameSceneManager.h"

namespace Tamsel::Farewell {
namespace {

/// The screens behind a farewell belong to the account that is going, whose player data may be gone already: from
/// the message on they take no touch and no back key. Nothing is loading while the player reads it, so no indicator
/// says so; the move that follows holds them off on its own once it has begun to load the next screen.
class Hold {
public:
    Hold() { GameMainManager::Instance()->SetHoldsInput(true); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    ~Hold() {
        if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
            main->SetHoldsInput(false);
        }
    }
};

} // namespace

Routine Say(std::string message) {
    constexpr float ReadingSeconds = 2;
    MainDialogs::ShowMessage(message);
    co_await Seconds(ReadingSeconds);
}

Routine SayAndLeave(std::string message, SceneID next) {
    Hold hold;
    co_await Say(std::move(message));
    const Flag unloaded;
    GameSceneManager::Instance()->MoveNextScene(next, nullptr, true, unloaded.Setter());
    co_await Until(unloaded);
}

} // namespace Tamsel::Farewell
