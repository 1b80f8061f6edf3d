/*
 * Runs the skill tree as a player meets it, with the real scene, its buttons and its windows on
 * top of a scripted server. The fixture loads a player, and a test sets the answers it needs
 * before OpenTree moves to the scene, because the tree is requested on the way in. Taps and clicks
 * then lead through the question window to a cancel, a refusal or a request. Results are read from
 * node statuses, from shown texts and from the list of requests sent.
 */
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/characters/skilltree/SkillTreeMain.h"
#include "outgame/characters/skilltree/SkillTreeScene.h"
#include "outgame/characters/skilltree/windows/NecessaryItemWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/IncreaseStatus.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::SkillTree {
namespace {

// The number at the end is Maren's unique id, the same 2 as in the owned records, so this answer
// serves her tree alone.
constexpr char TreePath[] = "api/skill/getskilltree/2";
constexpr char OpenPath[] = "api/skill/character";

/// Maren's board N of the sample's layout, nothing open: a branch 3-4-5 from start 1, 6-7 from start 2, end 8.
constexpr char Tree[] = R"({"opendNodeIDs": [], "mounts": [
    {"mountId": 1, "nodeId": 1, "element": "Start"}, {"mountId": 1, "nodeId": 2, "element": "Start"},
    {"mountId": 1, "nodeId": 3, "element": "Attack", "param": 12, "grade": 1},
    {"mountId": 1, "nodeId": 4, "element": "HP", "param": 40, "grade": 1},
    {"mountId": 1, "nodeId": 5, "element": "Defence", "param": 10, "grade": 2},
    {"mountId": 1, "nodeId": 6, "element": "Heal", "param": 10, "grade": 1},
    {"mountId": 1, "nodeId": 7, "element": "Attack", "param": 12, "grade": 1},
    {"mountId": 1, "nodeId": 8, "element": "End"}]})";

/// Maren at level 1 of 11, with 20 crystals, 500 souls and 20 gems: too few for one node's 30.
class SkillTreeScreenTest : public Testing::PlayerTest {
protected:
    SkillTreeScreenTest() {
        std::string& owned = network->answers["api/user/charaandequip"];
        const std::string maren = R"("uniqueID": 2, "charaID": 10002, "level": 1,)";
        // The level cap is spliced in right behind Maren's own fields, so the search text has to
        // match the sample answer to the letter. This has to happen before LoadPlayer reads it.
        owned.insert(owned.find(maren) + maren.size(), R"( "limitlevel": 11,)");
        network->answers["api/user/itemdata"] = R"({"items": [
            {"itemID": {"category": "GrowthItem", "id": 3001}, "num": 20},
            {"itemID": {"category": "Coin", "id": 2002}, "num": 500},
            {"itemID": {"category": "Gem", "id": 1002}, "num": 20}]})";
        LoadPlayer();
        // Loading sends requests of its own; dropping them lets a test count and inspect just what
        // the screen sends.
        network->sent.clear();
    }

    void OpenTree() {
        GameSceneManager::Instance()->MoveNextOverlapScene(
            SceneID::SkillTree,
            ParamArguments::Of({{TamselDefine::Character, PossessorCharacter::Instance().Find(Maren)->Entity()}}),
            false, false);
        // The scene change and the tree's request take several frames, and the component cannot be
        // found before they are through.
        StepSeconds(2);
        const auto found = Scenes::FindComponents<SkillTreeMain>();
        // A failed assertion leaves this helper but not the test that called it, and main then
        // stays null.
        ASSERT_EQ(found.size(), 1u);
        main = found[0];
    }
    void TapNode(int number) {
        // The path is fixed to board N, so a tap cannot reach a node on another board.
        const Ref<Node> face =
            main->Owner().Find("Board/View/Tree/Boards/N/Places/P" + std::to_string(number) + "/Node/Face");
        ASSERT_TRUE(face) << number;
        face->GetComponent<Button>()->Click();
        StepSeconds(1);
    }
    void Click(const std::string& path) {
        main->Owner().Find(path)->GetComponent<Button>()->Click();
        StepSeconds(1);
    }
    std::string TextAt(const std::string& path) const {
        return main->Owner().Find(path)->GetComponent<Text>()->PlainText();
    }
    Ref<NecessaryItemWindow> Window() const {
        return main->Owner().Find("Windows/Open")->GetComponent<NecessaryItemWindow>();
    }
    size_t Openings() const {
        // Requests are recorded with their method in front, so asking for the tree is not counted
        // as an opening.
        return std::ranges::count_if(
            network->sent, [](const std::string& sent) { return sent.starts_with(std::string("POST ") + OpenPath); });
    }

    Ref<SkillTreeMain> main;
};

TEST_F(SkillTreeScreenTest, ATreeThatNeverComesLeavesAnEmptyUsableBoard) {
    // No answer is set for the tree before this, which is what makes it never arrive.
    OpenTree();
    EXPECT_TRUE(main->NodesStatus().empty());
    EXPECT_FALSE(main->Param()->Master);
    main->OnOpenAll();
    main->Selected(SkillTreeUtil::MakeTreeNodeId(Rarity::N, 3));
    main->OnRarityBreak();
    // Busy would stay set if one of the three calls had started a window or a request that nothing
    // could finish.
    EXPECT_FALSE(main->Busy()) << "no board, nothing to choose or to break";
    // Leaving for another screen and coming back builds nothing from the missing tree.
    main->Pause();
    Finish(main->Resume(nullptr));
    EXPECT_TRUE(main->NodesStatus().empty());
    EXPECT_FALSE(main->Busy());
}

TEST_F(SkillTreeScreenTest, TheCoinPriceIsEverySelectionsOwnAndACancelDropsThePreview) {
    network->answers[TreePath] = Tree;
    OpenTree();
    ASSERT_EQ(main->NodesStatus().size(), 8u);
    TapNode(5);
    // Nothing is open, so the path is 3, 4, 5 and costs 20 + 20 + 40 = 80 souls.
    EXPECT_EQ(Window()->CoinNeed(), 80);
    // Nodes 3 and 4 do have gem prices, but one node without such a price rules out gems for the
    // whole path.
    EXPECT_EQ(Window()->GemNeed(), 0) << "node 5 has no gem price";
    // Node 4 on the path would add 40 hp, but the preview must not be merged into the number
    // itself.
    EXPECT_EQ(TextAt("Status/Body/Numbers/Hp/Value").find("1440"), std::string::npos) << "the base stays";
    Click("Windows/Open/Answers/Cancel");
    EXPECT_FALSE(main->Busy());
    EXPECT_EQ(main->Param()->IncStatus->Level(), 0) << "the preview went with the window";

    // A second selection right after a cancelled one shows whether the prices are worked out
    // afresh.
    TapNode(6);
    EXPECT_EQ(Window()->CoinNeed(), 0) << "healing takes no souls, and not the last selection's 80";
    EXPECT_EQ(Window()->GemNeed(), 30);
    Click("Windows/Open/Answers/Cancel");
    EXPECT_EQ(Openings(), 0u);
}

TEST_F(SkillTreeScreenTest, TheBackKeyLeavesNothingHalfDoneWhileTheBoardIsBusy) {
    network->answers[TreePath] = Tree;
    OpenTree();
    const auto scene = Scenes::FindComponents<SkillTreeScene>();
    ASSERT_EQ(scene.size(), 1u);
    TapNode(5);
    ASSERT_TRUE(main->Busy());
    // The open window keeps the board busy. False tells the caller that the key did not lead back.
    EXPECT_FALSE(scene[0]->OnBackButtonRecever()) << "refused while a question waits";
    // A scene change would take effect some frames later, so time has to pass before its absence
    // means anything.
    StepSeconds(1);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::SkillTree) << "the screen stays";
    EXPECT_TRUE(main->Busy());
    EXPECT_EQ(Window()->CoinNeed(), 80) << "and so does the question";
    Click("Windows/Open/Answers/Cancel");
    EXPECT_FALSE(main->Busy());
}

TEST_F(SkillTreeScreenTest, ComingBackFromTheInventoryLeavesTheHeaderWithoutItsTitle) {
    network->answers[TreePath] = Tree;
    OpenTree();
    // The header belongs to the shared home screen and outlives a single scene, so a title set by
    // one screen stays until another replaces it.
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    ASSERT_TRUE(common);
    EXPECT_EQ(common->HomeCommonHeader()->HomeHeaderTitle(), "");
    Click("Buttons/Inventory");
    StepSeconds(2);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Inventory);
    EXPECT_EQ(common->HomeCommonHeader()->HomeHeaderTitle(), "Items");
    // The inventory lies over the skill tree, so going back returns to the tree that was left
    // instead of opening a new one.
    GameSceneManager::Instance()->MovePreOverlapScene();
    StepSeconds(2);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::SkillTree);
    EXPECT_EQ(common->HomeCommonHeader()->HomeHeaderTitle(), "") << "the inventory's title went with it";
}

TEST_F(SkillTreeScreenTest, TooFewGemsAskToVisitTheStoreAndSendNothing) {
    network->answers[TreePath] = Tree;
    OpenTree();
    TapNode(3);
    ASSERT_EQ(Window()->GemNeed(), 30);
    // The player owns 20 gems and the node costs 30, which leaves the 10 that the question names.
    Click("Windows/Open/Answers/Gem");
    bool asked = false;
    for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
        // The question is not looked up under the board, so texts in all loaded scenes are
        // searched. Inactive ones are skipped because a hidden window may already hold a text.
        asked = asked || (text->Owner().ActiveInHierarchy() && text->PlainText().starts_with("You need 10 more"));
    }
    EXPECT_TRUE(asked) << "the store's question";
    EXPECT_EQ(Openings(), 0u);
    // The refusal has to clean up as a cancel does: the board is free again and the preview is
    // gone.
    EXPECT_FALSE(main->Busy());
    EXPECT_EQ(main->Param()->IncStatus->Level(), 0);
}

TEST_F(SkillTreeScreenTest, AnOpenedPathIsSentInOrderAndShown) {
    network->answers[TreePath] = Tree;
    // The answer deliberately lists fewer nodes than are requested, to show which of the two the
    // board follows. Fourteen crystals are left of 20, after 3 each for nodes 3 and 4.
    network->answers[OpenPath] = R"({"pcData": {"uniqueID": 2, "charaID": 10002, "level": 4, "limitlevel": 11,
        "rarity": "R", "hp": 1440, "atk": 162, "def": 10}, "items": [
        {"itemID": {"category": "GrowthItem", "id": 3001}, "num": 14}], "opendNodeIDs": [3, 4]})";
    OpenTree();
    TapNode(5);
    Click("Windows/Open/Answers/Open");
    StepSeconds(3);
    ASSERT_EQ(Openings(), 1u);
    // The ids run from the start towards the tapped node, so that each one follows the node it
    // depends on. Reading the last entry relies on the opening being the latest request.
    EXPECT_NE(network->sent.back().find(R"("openNodeIds":[3,4,5])"), std::string::npos) << network->sent.back();
    EXPECT_EQ(main->NodesStatus().at(3), TreeNodeStatus::Opened);
    EXPECT_EQ(main->NodesStatus().at(4), TreeNodeStatus::Opened);
    EXPECT_EQ(main->NodesStatus().at(5), TreeNodeStatus::Closed) << "only what the answer lists opens";
    // The level comes from the character record in the answer, not from adding up the nodes that
    // were selected.
    EXPECT_EQ(TextAt("Status/Body/Level/Value"), "4 / 11");
    EXPECT_FALSE(main->Busy());
}

TEST_F(SkillTreeScreenTest, AZoomKeepsThePointUnderItsCentreAndStaysWithinItsLimits) {
    network->answers[TreePath] = Tree;
    OpenTree();
    const Ref<Node> view = main->Owner().Find("Board/View");
    const Ref<Node> boards = main->Owner().Find("Board/View/Tree/Boards");
    const Ref<Node> node = main->Owner().Find("Board/View/Tree/Boards/N/Places/P4");
    // The centre is measured in the view's own space and read anew on each call, because a resize
    // moves and scales the boards beneath it.
    const auto centreOf = [&] { return UiSpace::RectIn(*view, *node).Center(); };
    const Vec2 before = centreOf();
    // The zoom is centred on the node itself, so the node is the point that has to stay in place
    // while everything around it shrinks.
    main->ReSizeViewSlace(before, 0.8f);
    EXPECT_FLOAT_EQ(boards->LocalScale().x, 0.8f);
    EXPECT_NEAR(centreOf().x, before.x, 0.5f);
    EXPECT_NEAR(centreOf().y, before.y, 0.5f);

    // The requested scale is clamped to the range from 0.7 to 1, so 0.2 and 3 end at its two
    // bounds.
    main->ReSizeViewSlace(before, 0.2f);
    EXPECT_FLOAT_EQ(boards->LocalScale().x, 0.7f) << "no further out than seven tenths";
    main->ReSizeViewSlace(before, 3);
    EXPECT_FLOAT_EQ(boards->LocalScale().x, 1) << "no further in than the full size";

    // A board without a place on the screen leaves the view where it is.
    const Vec2 position = main->Owner().Find("Board/View/Tree")->AnchoredPosition();
    // Rarity::Limit has no board to centre on, so the call has to return without touching the
    // position.
    main->ResetView(Rarity::Limit, 0);
    EXPECT_EQ(main->Owner().Find("Board/View/Tree")->AnchoredPosition(), position);
}

} // namespace
} // namespace Tamsel::SkillTree
