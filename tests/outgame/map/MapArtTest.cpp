/*
 * Checks the data behind the map pictures: how an island's normal and hard maps combine into one
 * box, which replacement picture the box shows, and which look a map takes. The first tests call
 * the rules directly on hand-made values. The others script the map and stage answers, load the
 * maps through the data manager and then let the box or the map finish loading before they read
 * it. Changed answers take effect only with the next load, so a test that alters them loads again
 * and takes a new box.
 */
#include "engine/render/Sprite.h"
#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/model/MapArtRecords.h"
#include "outgame/map/model/MapBoxData.h"
#include "outgame/map/model/MapDataManager.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel::Map {
namespace {

using enum ProgressStatus;

// A hard value of None stands for an island without a hard map, so the normal progress passes
// through unchanged.
TEST(MapBoxProgressTest, CombinesTheNormalAndTheHardMap) {
    struct Case {
        ProgressStatus normal, hard, combined;
    };
    // With both maps at least cleared, the lesser result counts: Complete with Cleared gives
    // Cleared, whichever side it is on. One map done and the other just new makes the island
    // Progress. New with Locked gives None, and not New.
    for (const Case& c : std::vector<Case>{{Complete, None, Complete},
                                           {Complete, Complete, Complete},
                                           {Complete, Cleared, Cleared},
                                           {Cleared, None, Cleared},
                                           {Cleared, Complete, Cleared},
                                           {Complete, New, Progress},
                                           {Progress, Locked, Progress},
                                           {New, None, New},
                                           {Locked, Locked, Locked},
                                           {Locked, None, Locked},
                                           {New, Locked, None}}) {
        EXPECT_EQ(MapBoxData::CombinedProgress(c.normal, c.hard), c.combined)
            << EnumName(c.normal) << " and " << EnumName(c.hard);
    }
}

// The two records answer differently for a stage they lack: the picture record returns an empty
// entry with id 0 and no sprite, the point record a null pointer that callers must test.
TEST(MapArtRecordsTest, LookupsOfAbsentStages) {
    WorldMapStageInfo pictures;
    pictures._stages = {{.stageId = 1001, .iconSize = 120, .height = 40}};
    EXPECT_EQ(pictures.Stage(1001).iconSize, 120);
    const MapStageData none = pictures.Stage(1002);
    EXPECT_EQ(none.stageId, 0);
    EXPECT_EQ(none.sprite, nullptr);

    MapStageInfo points;
    // Stage 1001 is listed twice, and the first entry, at 10, 20, is the one returned.
    points.stages = {{.StageId = 1001, .Postion = {10, 20}}, {.StageId = 1001, .Postion = {30, 40}}};
    EXPECT_EQ(points.GetStageInfo(1001)->Postion, Vec2(10, 20));
    EXPECT_EQ(points.GetStageInfo(1002), nullptr);
}

// Loads no masters by itself. Each test picks the packed ones or its own before it loads the maps,
// because names, pictures and looks depend on them.
class MapArtTest : public Testing::MainSceneTest {
protected:
    // Maps 10 and 20 share map group 1, so they form one island with a normal and a hard map. Only
    // the normal map's progress can be set.
    void AnswerMaps(const std::string& firstMapProgress = "Progress") {
        network->answers["api/quest/map"] = R"({"maps":[
            {"mapGroup":1,"groupId":10,"type":"Story","progress":")" +
                                            firstMapProgress + R"("},
            {"mapGroup":1,"groupId":20,"type":"Story","difficulty":"Hard","progress":"New"}]})";
    }

    // The first two values are for stages 1001 and 1002 of the normal map, the third for stage
    // 2001 of the hard one.
    void AnswerStages(const std::string& first, const std::string& second, const std::string& hard = "New") {
        network->answers["api/quest/stage/10"] = R"({"stages":[{"groupId":10,"stageId":1001,"progress":")" + first +
                                                 R"("},{"groupId":10,"stageId":1002,"progress":")" + second + R"("}]})";
        network->answers["api/quest/stage/20"] =
            R"({"stages":[{"groupId":20,"stageId":2001,"progress":")" + hard + R"("}]})";
    }

    // Loads the maps from the answers as they stand now and returns the first island. An answer
    // without maps makes at() throw.
    std::shared_ptr<WorldMapData> Island() {
        RunToEnd(MapDataManager::Instance()->LoadMapsAndWait());
        return MapDataManager::Instance()->WorldMaps()->at(0);
    }

    // A new, empty sprite on each call; the tests tell pictures apart by pointer alone.
    static std::shared_ptr<const Sprite> Picture() { return std::make_shared<Sprite>(); }
};

TEST_F(MapArtTest, ABoxJoinsTheIslandsMapsAndShowsWithoutAPictureThatIsMissing) {
    Testing::UsePackedMasters();
    AnswerMaps();
    const std::shared_ptr<WorldMapData> island = Island();
    const std::shared_ptr<MapBoxData> box = island->MapBoxData();
    // Asking again gives the same box, so its loading state and picture are shared by whoever
    // asks.
    EXPECT_EQ(island->MapBoxData(), box);
    EXPECT_EQ(box->Master()->GroupId, 10);
    EXPECT_EQ(box->MapGroupId(), 1);
    EXPECT_EQ(box->NormalMapId(), 10);
    EXPECT_EQ(box->HardMapId(), 20);
    EXPECT_EQ(box->MapName(), "Windmill Isle");
    // The normal map is in progress and the hard one new, which makes Progress for the island.
    EXPECT_EQ(box->MapGroupProgress(), Progress);

    // An island whose picture record is not in the content.
    network->answers["api/quest/map"] = R"({"maps":[{"mapGroup":7,"groupId":77,"type":"Story","progress":"New"}]})";
    const std::shared_ptr<MapBoxData> bare = Island()->MapBoxData();
    // Without a record the box falls back to a null master and group -1, although the answer
    // itself says group 7. Callers have to test for that.
    EXPECT_EQ(bare->Master(), nullptr);
    EXPECT_EQ(bare->MapGroupId(), -1);
    EXPECT_EQ(bare->HardProgress(), None);
    // Loading must end even though no picture can come; a box that waited for one would never
    // leave this state.
    StepUntil([&] { return !bare->isLoading(); });
    EXPECT_EQ(bare->MapSprite(), nullptr);
}

TEST_F(MapArtTest, TheLastReplacementWhoseStageIsClearIsShown) {
    Testing::UsePackedMasters();
    AnswerMaps();
    // The island's own picture record asks for the stages too.
    AnswerStages("Cleared", "Cleared");
    const std::shared_ptr<MapBoxData> box = Island()->MapBoxData();
    // Lets the box finish with its own picture first, so that a late result cannot replace the one
    // set below.
    StepUntil([&] { return !box->isLoading(); });

    const auto info = std::make_shared<WorldMapMapInfo>();
    const auto first = Picture();
    const auto second = Picture();
    // Pairs each picture with the stage that must be clear for it. 1001 and 1002 are cleared and
    // 2001 is new, so the last that holds is the second.
    info->_changeSpriteData = {{first, 1001}, {second, 1002}, {Picture(), 2001}};

    // Raised by hand, since loading is already over, to show that setting the picture is what
    // lowers it again.
    box->SetIsLoading(true);
    RunToEnd(box->SetChangeSprite(info));
    EXPECT_EQ(box->MapSprite(), second);
    EXPECT_FALSE(box->isLoading());

    AnswerStages("Cleared", "New");
    Island();
    const std::shared_ptr<MapBoxData> again = Island()->MapBoxData();
    StepUntil([&] { return !again->isLoading(); });
    RunToEnd(again->SetChangeSprite(info));
    // With 1002 only new, the choice falls back to the picture for 1001.
    EXPECT_EQ(again->MapSprite(), first);

    // A stage of the hard map counts as well.
    AnswerStages("Cleared", "New", "Cleared");
    Island();
    const std::shared_ptr<MapBoxData> hard = Island()->MapBoxData();
    StepUntil([&] { return !hard->isLoading(); });
    RunToEnd(hard->SetChangeSprite(info));
    // Stage 1002 is still new, yet the third picture wins: a condition that fails in the middle
    // does not end the search.
    EXPECT_EQ(hard->MapSprite(), info->_changeSpriteData[2].sprite);
}

// The hard map comes first in both the masters and the answer, so taking the first row would give
// Stormy Isle. Difficulty is compared first, and order then decides between the two normal maps,
// 30 before 31.
TEST_F(MapArtTest, AnIslandIsNamedByItsFirstMapOfTheLowestDifficulty) {
    Testing::UseMasters(R"(
WorldMapMaster:
  - {GroupId: 10, MapGroup: 1, MapType: Story, Difficulty: Hard, Name: Stormy Isle}
  - {GroupId: 30, MapGroup: 1, MapType: Story, Difficulty: Normal, Name: Calm Isle}
  - {GroupId: 31, MapGroup: 1, MapType: Story, Difficulty: Normal, Name: Other Isle}
)");
    network->answers["api/quest/map"] = R"({"maps":[
        {"mapGroup":1,"groupId":10,"type":"Story","difficulty":"Hard","progress":"New"},
        {"mapGroup":1,"groupId":30,"type":"Story","progress":"New"},
        {"mapGroup":1,"groupId":31,"type":"Story","progress":"New"}]})";
    const std::shared_ptr<MapBoxData> box = Island()->MapBoxData();
    EXPECT_EQ(box->MapName(), "Calm Isle");
    EXPECT_EQ(box->NormalMapId(), 30);
    EXPECT_EQ(box->HardMapId(), 10);
}

// Day holds without a condition and Dusk once quest 100101 is clear. Night's value is no quest id,
// so it never holds, though it comes last. Reef belongs to the other map and waits for 100102,
// which the answer does not list.
TEST_F(MapArtTest, AMapTakesTheLastLookWhoseConditionHolds) {
    Testing::UseMasters(R"(
WorldMapMaster: {GroupId: 10, MapGroup: 1, MapType: Story}
StageMaster: {GroupId: 10, StageId: 1001}
QuestMaster: [{GroupId: 10, StageId: 1001, QuestId: 100101}, {GroupId: 10, StageId: 1001, QuestId: 100102}]
MapBGMaster:
  - {Id: 1, GroupId: 10, Name: Day, ConditionType: Default}
  - {Id: 2, GroupId: 10, Name: Dusk, ConditionType: QuestClear, ConditionValue: "100101"}
  - {Id: 3, GroupId: 10, Name: Night, ConditionType: QuestClear, ConditionValue: "after the first"}
  - {Id: 4, GroupId: 11, Name: Reef, ConditionType: QuestClear, ConditionValue: "100102"}
)");
    network->answers["api/quest/map"] = R"({"maps":[{"mapGroup":1,"groupId":10,"type":"Story"},
                                                    {"mapGroup":2,"groupId":11,"type":"Story"}]})";
    network->answers["api/quest/stage/10"] = R"({"stages":[{"groupId":10,"stageId":1001,"progress":"Progress"}]})";
    // Scripts the quest's status, reloads the maps and then their looks, in that order, since the
    // looks are chosen by the loaded progress. Returns an empty name if the first map has no look.
    const auto looks = [&](const std::string& status) -> std::string {
        network->answers["api/quest/list/10/1001"] =
            R"({"quests":[{"groupId":10,"stageId":1001,"questId":100101,"status":")" + status + R"("}]})";
        RunToEnd(MapDataManager::Instance()->LoadMapsAndWait());
        const auto maps = *MapDataManager::Instance()->Maps();
        RunToEnd(maps[0]->LoadMapBgMaster());
        RunToEnd(maps[1]->LoadMapBgMaster());
        EXPECT_EQ(maps[1]->Bg(), nullptr) << "the reef's only look waits for a quest that is not clear";
        return maps[0]->Bg() ? maps[0]->Bg()->Name() : "";
    };
    EXPECT_EQ(looks("New"), "Day");
    // Day and Dusk both hold now, and the later row wins.
    EXPECT_EQ(looks("Cleared"), "Dusk");
}

} // namespace
} // namespace Tamsel::Map
