/*
 * Init takes the reward list, if there is one, out of the arguments, and Ready, which has to run
 * after it, turns that list into the lines of the reward window. When no list came, no window
 * opens.
 */
#include "outgame/map/classic/FirstClearRewardProcess.h"

#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "outgame/map/classic/MapScene.h"
#include "ui/windows/RewardWindow.h"
#include "util/arguments/MapDefine.h"

namespace Tamsel::Map {

DESCRIBE(FirstClearRewardProcess) {}

void FirstClearRewardProcess::Init(ParamArgumentsPtr args) {
    // Without this, a second Init that brings no rewards would show those of the first.
    _rewards.reset();
    if (args && args->IsExist(MapDefine::Rewards)) {
        _rewards = ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, MapDefine::Rewards);
    }
}

Routine FirstClearRewardProcess::Ready() {
    co_await BasseProcess::Ready();
    if (!_rewards) {
        co_return;
    }
    const Ref<RewardWindow> window = MainServices::GorgeousRewardWnd();
    // Set before RewardQuest runs, so the handler is in place by the time the window can close. It
    // looks the scene up only then, and captures nothing of this process.
    window->OnClose = [] {
        if (const Ref<MapScene> scene = MapScene::Instance()) {
            scene->ProcessBack();
        }
    };
    std::vector<RewardWindow::RewardItemSet> lines;
    for (const QuestRewardDto& reward : *_rewards) {
        lines.push_back({ItemID(reward.ItemCategory, reward.ItemId), reward.Count});
    }
    co_await window->RewardQuest(Title, std::move(lines));
}

} // namespace Tamsel::Map
