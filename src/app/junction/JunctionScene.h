#pragma once

#include "app/scene/GameSceneBase.h"
#include "app/scene/SceneID.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {

struct RefQuestMaster;
struct SceneTransitionMaster;

/// The unseen screen that decides where the player goes after the title, a battle or a story: on through the
/// tutorial, back to the quest's map, or home.
class JunctionScene final : public GameSceneBase<JunctionScene> {
    DESCRIBED(JunctionScene, Component);

public:
    /// Starts the battle of a quest from the node, which makes the move to the battle's scene. The battle gives it at
    /// start-up.
    using QuestBattleStarter = void (*)(const Ref<Node>& owner, Row<RefQuestMaster> quest);
    static void SetQuestBattleStarter(QuestBattleStarter starter);

    bool EnableFade() const override { return false; }
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override {}

private:
    void AwakeScene() override {}
    void FollowRow(const SceneTransitionMaster& row);
    void ReturnFromQuest();

    /// None when the battle entry makes the move.
    SceneID Next = SceneID::Home;
    ParamArgumentsPtr Args;
    bool _unnecessaryReturnToTitle = false;
};

} // namespace Tamsel
