#include "api/account/Farewell.h"

#include "app/main/GameMainManager.h"
#include "app/main/MainDialogs.h"
#include "app/scene/GameSceneManager.h"

namespace Tamsel::Farewell {
namespace {

/// The screens behind a farewell belong to the account that is going, whose player data may be gone already: from
/// the message on they take no touch and no back key, as while the next screen loads, which it is about to. The move
/// takes the hold over; a farewell ended before it lets go.
class Hold {
public:
    Hold() { GameMainManager::Instance()->SetNowSceneLoading(true); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    ~Hold() {
        if (_held) {
            if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
                main->SetNowSceneLoading(false);
            }
        }
    }

    void HandOver() { _held = false; }

private:
    bool _held = true;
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
    hold.HandOver();
    co_await Until(unloaded);
}

} // namespace Tamsel::Farewell
