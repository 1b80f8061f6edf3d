/*
 * Runs MapDataManager on scripted server answers and checks the models it builds: how maps link to
 * each other, and what empty or partial answers turn into. Load scripts the map list, runs the
 * manager's load to its end and returns the manager's own list, from which the tests go down to
 * stages and quests. The manager is a singleton, so a second load is seen by whoever asks it for
 * maps again, and network->sent tells how many requests a step cost.
 */
#include "outgame/map/model/MapDataManager.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel::Map {
namespace {

class MapModelTest : public Testing::MainSceneTest {
protected:
    MapModelTest() { Testing::UsePackedMasters(); }

    const MapDatas& Load(const std::string& firstMapProgress) {
        // Four maps are sent but three come back, as the Event one is left out. By index they are
        // map 10, map 11 and the Hard map 20, which shares map group 1 with map 10.
        network->answers["api/quest/map"] = R"({"maps":[
            {"mapGroup":1,"groupId":10,"type":"Story","progress":")" +
                                            firstMapProgress + R"("},
            {"mapGroup":2,"groupId":11,"type":"Story"}, {"mapGroup":9,"groupId":90,"type":"Event"},
            {"mapGroup":1,"groupId":20,"type":"Story","difficulty":"Hard"}]})";
        RunToEnd(MapDataManager::Instance()->LoadMapsAndWait());
        return *MapDataManager::Instance()->Maps();
    }
};

TEST_F(MapModelTest, StoryMapsLinkForwardOnlyOnceClear) {
    // Load returns a reference into the manager, so the list is copied to hold it apart from the
    // second load.
    const MapDatas before = Load("Progress");
    ASSERT_EQ(before.size(), 3u);
    EXPECT_FALSE(before[0]->HasNext() || before[0]->HasOtherDifficulty());
    EXPECT_EQ(before[1]->PrevMap(), before[0]);
    EXPECT_EQ(before[2]->OtherDifficultyMap(), before[0]);
    // Maps 10 and 20 share group 1, so the first world map holds both difficulties.
    EXPECT_EQ(MapDataManager::Instance()->WorldMaps()->at(0)->Maps().size(), 2u);

    const MapDatas after = Load("Cleared");
    EXPECT_EQ(after[0]->NextMap(), after[1]);
    EXPECT_EQ(after[0]->OtherDifficultyMap(), after[2]);
}

TEST_F(MapModelTest, AnEmptyAnswerIsAnEmptyListAndIsAskedForOnce) {
    const std::shared_ptr<MapData> map = Load("New").front();
    network->answers["api/quest/stage/10"] = "";
    // Forgets the requests made by Load, so that the count below covers the two stage loads alone.
    network->sent.clear();
    RunToEnd(map->LoadStagesAndWait());
    RunToEnd(map->LoadStagesAndWait());
    EXPECT_TRUE(map->Stages()->empty());
    EXPECT_EQ(network->sent.size(), 1u);

    // An answer without its list is an empty one too, on every level. A stage's row goes by its id alone, which content
    // keeps unique across maps, while its map's row goes by the record's group.
    network->answers["api/quest/stage/11"] =
        R"({"stages":[{"groupId":11,"stageId":1101},{"groupId":11,"stageId":1001}]})";
    network->answers["api/quest/list/11/1101"] = "{}";
    const std::shared_ptr<MapData> reef = MapDataManager::Instance()->FindMap(11);
    RunToEnd(reef->LoadStagesAndWait());
    const std::shared_ptr<StageData> stage = reef->FindStage(1101);
    ASSERT_TRUE(stage);
    network->sent.clear();
    RunToEnd(stage->LoadQuestsAndWait());
    RunToEnd(stage->LoadQuestsAndWait());
    EXPECT_TRUE(stage->Quests()->empty());
    EXPECT_EQ(network->sent.size(), 1u) << "a stage asks for its quests once";
    const std::shared_ptr<StageData> borrowed = reef->FindStage(1001);
    ASSERT_TRUE(borrowed && borrowed->Master());
    EXPECT_EQ(borrowed->Master()->GroupId, 10);
    EXPECT_EQ(borrowed->MapName(), "The Drifting Sea");
    for (const char* answer : {"", "{}"}) {
        network->answers["api/quest/map"] = answer;
        RunToEnd(MapDataManager::Instance()->LoadMapsAndWait());
        EXPECT_TRUE(MapDataManager::Instance()->Maps()->empty()) << answer;
        EXPECT_TRUE(MapDataManager::Instance()->WorldMaps()->empty()) << answer;
    }
}

} // namespace
} // namespace Tamsel::Map
