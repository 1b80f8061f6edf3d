#pragma once

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/time/LoginTimeChecker.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel::Events {

/// The Bell Tower on scripted answers, its foot cleared and the floors above, the sealed landing among them, still to
/// climb; beside it the Slime Tide, an event of another kind.
class BellTowerTest : public Testing::PlayerTest {
protected:
    BellTowerTest() {
        network->answers["api/quest/map"] =
            R"({"maps":[{"groupId":502,"type":"TowerEvent"},{"groupId":501,"type":"Event"}]})";
        network->answers["api/quest/stage/502"] = R"({"stages":[{"groupId":502,"stageId":50201}]})";
        network->answers["api/quest/list/502/50201"] = R"({"quests":[
            {"groupId":502,"stageId":50201,"questId":5020101,"questType":"Story","status":"Cleared"},
            {"groupId":502,"stageId":50201,"questId":5020102,"questType":"Quest","status":"New"},
            {"groupId":502,"stageId":50201,"questId":5020105,"questType":"Quest","status":"New"}]})";
        LoginTimeChecker::OnLogined();
    }

    static SceneID Current() { return GameSceneManager::Instance()->CurrentSceneID(); }

    /// How many requests began with that method and path.
    int Sent(std::string_view request) const {
        return static_cast<int>(
            std::ranges::count_if(network->sent, [&](const std::string& sent) { return sent.starts_with(request); }));
    }
};

} // namespace Tamsel::Events
