/*
 * Checks how a link path such as Story/3/2/5 is turned into the name of a place and into a move to
 * a screen. The fixture supplies one map, stage, quest and shop as master rows, and the paths
 * either match these or miss at some depth. For the moves, a screen that keeps its arguments takes
 * the map's place, so that a test can read what the jump passed on.
 */
#include "app/scene/GameSceneUtil.h"
#include "app/scene/SceneID.h"
#include "support/ExpectedErrors.h"

#include "app/scene/GameSceneBase.h"
#include "app/scene/GameSceneManager.h"
#include "engine/reflect/Describe.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {
namespace {

/// Keeps the arguments that it was readied with.
class LinkedScreen : public GameSceneBase<LinkedScreen> {
    DESCRIBED(LinkedScreen, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override {
        received = args;
        co_return;
    }

    void AwakeScene() override {}
    void StartScene() override {}
    void DisposeScene() override {}

    ParamArgumentsPtr received;
};

DESCRIBE(LinkedScreen) {}

class LinkPaths : public Testing::MainSceneTest {
protected:
    LinkPaths() {
        Testing::UseMasters(R"(
WorldMapMaster: {GroupId: 3, Name: Isle}
StageMaster: {GroupId: 3, StageId: 2, Name: Orchard}
QuestMaster: {GroupId: 3, StageId: 2, QuestId: 5, Name: Gate}
ShopMaster: {ShopId: 12, Name: Stall}
)");
    }
};

TEST_F(LinkPaths, AreNamedAfterTheMostExactPlaceThatExists) {
    // The numbers are group, stage and quest. Quest 99 has no row, so its stage gives the name; x
    // is no stage, so the group does; group 4 has no row either, which leaves the name empty.
    // Spaces around a path don't count.
    const std::pair<const char*, const char*> cases[] = {{"Story/3/2/5", "Gate"},
                                                         {"Event/3/2/99", "Orchard"},
                                                         {"Story/3/x/5", "Isle"},
                                                         {"Story/4", ""},
                                                         {" Shop/12 ", "Stall"},
                                                         {"Shop/13", ""},
                                                         {"Formation", "Formation"},
                                                         {"CharaDetail/1", ""},
                                                         {"", ""}};
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(GameSceneUtil::GetPathName(path), name) << path;
    }
}

TEST_F(LinkPaths, LeadToAMapOrToTheNearestQuest) {
    ReplaceScreen(SceneID::Map, "Map: {LinkedScreen: }");
    const auto jump = [this](const char* path) {
        GameSceneUtil::JumpPath(path);
        // The arguments arrive only when the move readies the screen, so frames must pass before
        // they are read.
        StepSeconds(2);
        return Scenes::FindComponent<LinkedScreen>()->received;
    };
    EXPECT_EQ(ParamArgumentsEx::Get<int>(jump("Story/3/0/5"), TamselDefine::MapId), 3);
    // Quest 99 has no row, and 5 is the stage's one quest, so the jump takes that.
    EXPECT_EQ(ParamArgumentsEx::Get<Row<RefQuestMaster>>(jump("Story/3/2/99"), TamselDefine::Quest)->QuestId, 5);

    Testing::ExpectLoggedError("unknown gacha type");
    // An unknown type is logged and moves nowhere, so the map from the jumps above stays current.
    jump("Gacha/Nonsense");
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Map);
}

} // namespace
} // namespace Tamsel
