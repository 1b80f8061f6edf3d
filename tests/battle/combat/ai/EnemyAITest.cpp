#include "../CombatFixture.h"
#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/core/QuestBattleTest.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "masterdata/enums/MultiEnums.h"

#include <fmt/format.h>

namespace Tamsel::Battle::Combat::Testing {
namespace {

/// Enemies 1 and 2 are one form of monster 1; 7 has forms 1 and 2. Monster 1 attacks with "Slow", whose hit names a
/// skill without rows.
constexpr const char* AIRows = R"(
EnemyMaster:
  columns: [EnemyId, ModeId, MonsterId, Element, Hp, Attack, DamageCut]
  rows: [[1, 1, 1, None, 1000, 100, 0], [2, 1, 1, None, 1000, 100, 0], [7, 1, 1, None, 1000, 100, 0],
         [7, 2, 1, None, 2000, 100, 0]]
MonsterMaster: {MonsterId: 1, Name: Slime}
MonsterAttackMaster: {MonsterId: 1, AtkName: Slow, AnimationName: ""}
MonsterAttackBindMaster: {MonsterId: 1, AtkName: Slow, HitID: 1, SkillId: 999}
)";

/// A graph's nodes: a type id and the node's own fields, with its id and exits.
struct GraphNode {
    int type;
    int id;
    std::vector<std::pair<std::string, int>> exits;
    std::string fields;
};

std::string Graph(const std::vector<GraphNode>& nodes) {
    SerializableProcessData data{.NodeID = 100};
    for (const GraphNode& node : nodes) {
        std::string exits;
        for (const auto& [name, next] : node.exits) {
            exits += fmt::format("{}{{\"Name\":\"{}\",\"NextNodeID\":{}}}", exits.empty() ? "" : ",", name, next);
        }
        data.Nodes.push_back({node.type, fmt::format(R"({{"NodeID":{},"Exits":[{}]{}{}}})", node.id, exits,
                                                     node.fields.empty() ? "" : ",", node.fields)});
    }
    return Json::Write(data, Json::Dialect::Plain);
}

/// A move-step node that marks which way the run went.
GraphNode Mark(int id, const std::string& name) {
    return {1003, id, {}, fmt::format(R"("stepName":"{}")", name)};
}

/// Round start, then the node under test at id 2, whose exits lead to marks 11, 12, 13... named after them.
std::string Branch(int type, const std::string& fields, const std::vector<std::string>& exits) {
    GraphNode node{type, 2, {}, fields};
    std::vector<GraphNode> nodes = {{1005, 1, {{"Next", 2}}, ""}};
    for (size_t i = 0; i < exits.size(); ++i) {
        node.exits.emplace_back(exits[i], 11 + static_cast<int>(i));
        nodes.push_back(Mark(11 + static_cast<int>(i), exits[i]));
    }
    nodes.push_back(node);
    return Graph(nodes);
}

class EnemyAITest : public CombatTest {
protected:
    void SetUp() override {
        Ready({{}}, AIRows);
        manager->Score()->Round.SetValue(0);
    }

    std::shared_ptr<EnemyAISequenceCtrl> AIOf(const std::shared_ptr<EnemyMonster>& enemy, const std::string& text) {
        auto ai = std::make_shared<EnemyAISequenceCtrl>(enemy);
        ai->SetSerializable(text);
        enemy->AI = ai;
        return ai;
    }

    /// Runs the round-start entry and answers where it went.
    static std::string Took(EnemyAISequenceCtrl& ai) {
        ai.StepKey = "";
        EXPECT_TRUE(ai.PlayBeginRound());
        return ai.StepKey;
    }

    template <class T, class Owner> static T& FieldOf(const Ref<Owner>& owner, const char* name) {
        const Engine::FieldInfo* field = TypeOf<Owner>().FindField(name);
        EXPECT_NE(field, nullptr) << name;
        return *reinterpret_cast<T*>(reinterpret_cast<char*>(owner.Get()) + field->offset);
    }

    /// A facade that reaches an enemy attack controller and a stage of three slots, as the battle scene sets them.
    void WithAttacks() {
        const Ref<BattleSceneFacade> facade = battle->AddComponent<BattleSceneFacade>();
        FieldOf<Ref<EnemyAttackCtrl>>(facade, "_enemyAtk") = battle->AddComponent<EnemyAttackCtrl>();
        stage = Engine::Node::Create("Stage")->AddComponent<Presentation::EnemysDisplayCtrl>();
        Presentation::EnemysDisplayCtrl::DisplaySetting trio{Presentation::EnemyDisplayPattern::Trio, {}};
        for (int slot = 0; slot < 3; ++slot) {
            trio._anchor.push_back(stage->Owner().AddChild(fmt::format("Slot{}", slot)));
        }
        FieldOf<std::vector<Presentation::EnemysDisplayCtrl::DisplaySetting>>(stage, "_displaySettings") = {trio};
        stage->SetPatternSetting(Presentation::EnemyDisplayPattern::Trio);
        FieldOf<Ref<Presentation::EnemysDisplayCtrl>>(facade, "_enemyDisp") = stage;
        model = Engine::Node::Create("Model");
        model->SetActive(false);
        model->AddComponent<Presentation::EnemyDisplay>();
    }

    /// Puts the enemy on the stage, shown, so that its display can run its graph's attacks.
    void Show(const std::shared_ptr<EnemyMonster>& enemy) {
        enemy->Prefab = model->GetComponent<Presentation::EnemyDisplay>();
        const Ref<Presentation::EnemyDisplay> display = stage->AddEnemyDisp(enemy);
        ASSERT_TRUE(display);
        display->Owner().SetActive(true);
    }

    Ref<Presentation::EnemysDisplayCtrl> stage;
    Ref<Engine::Node> model;
};

TEST_F(EnemyAITest, TheTableHoldsTwentyTwoKindsAndAGraphSurvivesItsText) {
    EXPECT_EQ(EnemyAISerializer::Instance().Nodes().size(), 22u);
    Wave({1});
    EnemyAISequenceCtrl ai(Enemy(0));
    ai.SetSerializable(Branch(1012, R"("Turn":3)", {"未満", "等しい", "より上"}));
    EnemyAISequenceCtrl copy(Enemy(0));
    copy.SetSerializable(ai.Serializable());
    EXPECT_EQ(Took(copy), "未満");
    EXPECT_FALSE(copy.Play());
    EXPECT_FALSE(copy.PlayModeChanged());
}

TEST_F(EnemyAITest, BranchesReadTheOwnerTheWaveAndTheRound) {
    Wave({1, 7});
    const auto half = manager->Score()->GetScore(Enemy(0));
    half->HP->SetValue(500);
    struct Case {
        int type;
        std::string fields;
        std::vector<std::string> exits;
        std::string expected;
    };
    const Case cases[] = {
        {1010, R"("Ratio":0.5)", {"より上", "以下"}, "以下"},
        {1010, R"("Ratio":0.49)", {"より上", "以下"}, "より上"},
        {1011, R"("EnemyCharaID":1)", {"生きてる", "死んでる"}, "死んでる"},
        {1011, R"("EnemyCharaID":7)", {"生きてる", "死んでる"}, "生きてる"},
        {1012, R"("Turn":0)", {"未満", "等しい", "より上"}, "等しい"},
        {1012, R"("Turn":-1)", {"未満", "等しい", "より上"}, "より上"},
        {1025, R"("TargetMode":1)", {"yes", "no"}, "yes"},
        {1025, R"("TargetMode":2)", {"yes", "no"}, "no"},
        {1026, "", {"Normal", "Rage", "Break"}, "Normal"},
        {1030, R"("limit":3)", {"Exit"}, "Exit"},
        {1031, "", {"Exit"}, "Exit"},
        {1032, R"("charge":2)", {"Exit"}, "Exit"},
        // Without a board nothing counts, and a border of 0 or less is always met.
        {1013, R"("Type":-1,"Element":-1,"Border":1)", {"以上", "未満"}, "未満"},
        {1013, R"("Border":0)", {"以上", "未満"}, "以上"},
        {1014, R"("Border":1)", {"以上", "未満"}, "未満"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.type, c.fields));
        EXPECT_EQ(Took(*AIOf(Enemy(0), Branch(c.type, c.fields, c.exits))), c.expected);
    }
    for (const auto& [status, exit] :
         {std::pair(MultiBattleStatus::Break, "Break"), {MultiBattleStatus::Rage, "Rage"}}) {
        manager->Score()->GetScore(Enemy(0))->RageStatus = status;
        EXPECT_EQ(Took(*AIOf(Enemy(0), Branch(1026, "", {"Normal", "Rage", "Break"}))), exit);
    }
    manager->Score()->GetScore(Enemy(1))->HP->SetValue(0);
    EXPECT_EQ(Took(*AIOf(Enemy(0), Branch(1011, R"("EnemyCharaID":7)", {"生きてる", "死んでる"}))), "死んでる");
}

TEST_F(EnemyAITest, CyclesRotatePerNodeAndPerEnemy) {
    Wave({1, 2});
    const std::string cycle3 = Branch(1021, "", {"行動1", "行動2", "行動3"});
    const auto first = AIOf(Enemy(0), cycle3);
    const auto second = AIOf(Enemy(1), cycle3);
    std::vector<std::string> taken;
    for (int turn = 0; turn < 4; ++turn) {
        taken.push_back(Took(*first));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"行動1", "行動2", "行動3", "行動1"}));
    EXPECT_EQ(Took(*second), "行動1");

    // Two cycles in one graph: round start goes through a cycle of 2, then one of 4, each marked by the exit taken.
    const auto both = AIOf(Enemy(0), Graph({{1005, 1, {{"Next", 2}}, ""},
                                            {1020, 2, {{"行動1", 3}, {"行動2", 3}}, ""},
                                            {1022, 3, {{"行動1", 11}, {"行動2", 12}, {"行動3", 13}, {"行動4", 14}}, ""},
                                            Mark(11, "a"),
                                            Mark(12, "b"),
                                            Mark(13, "c"),
                                            Mark(14, "d")}));
    EXPECT_EQ(Took(*both), "a");
    EXPECT_EQ(Took(*both), "b");
    EXPECT_EQ(Took(*both), "c");

    // Kind 1023 takes its length from `way`, and a stored exit beyond it is dropped.
    const auto any = AIOf(Enemy(1), Branch(1023, R"("way":2)", {"行動1", "行動2", "行動3"}));
    EXPECT_EQ(Took(*any), "行動1");
    EXPECT_EQ(Took(*any), "行動2");
    EXPECT_EQ(Took(*any), "行動1");
}

TEST_F(EnemyAITest, ProbabilityDrawsOnceAndPicksByWeight) {
    Wave({1});
    EXPECT_EQ(Took(*AIOf(Enemy(0), Branch(1024, R"("way":[0,5,0])", {"行動1", "行動2", "行動3"}))), "行動2");
    EXPECT_EQ(Took(*AIOf(Enemy(0), Branch(1024, R"("way":[0,0])", {"行動1", "行動2"}))), "行動1");

    // The draw follows the seeded sequence: 30 and 70 split it at 30.
    RandomManager::Instance()->Init(11);
    const int r = BattleManager::GetSyncRandom(100);
    RandomManager::Instance()->Init(11);
    const auto split = AIOf(Enemy(0), Branch(1024, R"("way":[30,70])", {"行動1", "行動2"}));
    EXPECT_EQ(Took(*split), r < 30 ? "行動1" : "行動2");
}

TEST_F(EnemyAITest, ACycleWithoutExitsEndsTheRunAndStillDraws) {
    Wave({1});
    for (const char* graph : {R"("way":0)", R"("way":[])"}) {
        SCOPED_TRACE(graph);
        const int type = std::string(graph).find('[') == std::string::npos ? 1023 : 1024;
        RandomManager::Instance()->Init(5);
        const auto ai = AIOf(Enemy(0), Branch(type, graph, {}));
        EXPECT_EQ(Took(*ai), "");
        EXPECT_FALSE(ai->Playing());
        // The probability node used one draw; the plain cycle none.
        const int next = BattleManager::GetSyncRandom(1000);
        RandomManager::Instance()->Init(5);
        if (type == 1024) {
            BattleManager::GetSyncRandom(1);
        }
        EXPECT_EQ(next, BattleManager::GetSyncRandom(1000));
    }
}

TEST_F(EnemyAITest, StepsCarryAPatternAcrossTurns) {
    Wave({1});
    const auto ai = AIOf(Enemy(0), Graph({
                                       {1000, 1, {{"Next", 2}}, ""},
                                       {1003, 2, {}, R"("stepName":"NextStep")"},
                                       {1002, 3, {{"Next", 4}}, R"("Key":"NextStep")"},
                                       {1001, 4, {{"Next", 5}}, R"("SkillName":"B")"},
                                       {1004, 5, {}, ""},
                                   }));
    std::vector<std::string> keys;
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_TRUE(ai->Play());
        EXPECT_FALSE(ai->Playing());
        keys.push_back(ai->StepKey);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"NextStep", "AIStart", "NextStep", "AIStart"}));
}

TEST_F(EnemyAITest, ASkillNodeWaitsForItsAttackAndCanBeEnteredAgain) {
    WithAttacks();
    Wave({1, 2});
    Show(Enemy(0));
    // The attack takes a frame; the cycle sends the run back to the same skill node once, then ends it.
    const auto ai = AIOf(Enemy(0), Graph({
                                       {1000, 1, {{"Next", 2}}, ""},
                                       {1001, 2, {{"Next", 3}}, R"("SkillName":"Slow")"},
                                       {1020, 3, {{"行動1", 2}, {"行動2", -1}}, ""},
                                   }));
    EXPECT_TRUE(ai->Play());
    EXPECT_TRUE(ai->Playing());
    StepUntil([&] { return !ai->Playing(); }, 2);

    // An attack name the monster lacks ends at once, and the run goes on through "Next".
    const auto unknown = AIOf(Enemy(0), Branch(1001, R"("SkillName":"Nothing")", {"Next"}));
    EXPECT_EQ(Took(*unknown), "Next");

    // An enemy that is not on the stage has nothing to run its attack on, and goes on at once.
    const auto unseen = AIOf(Enemy(1), Branch(1001, R"("SkillName":"Slow")", {"Next"}));
    EXPECT_EQ(Took(*unseen), "Next");
    EXPECT_FALSE(unseen->Playing());
}

TEST_F(EnemyAITest, TheWaveActsInOrderAndSkipsTheDead) {
    WithAttacks();
    Wave({1, 2, 7});
    const std::string attackThenMark = Graph({
        {1005, 1, {{"Next", 2}}, ""},
        {1001, 2, {{"Next", 3}}, R"("SkillName":"Slow")"},
        Mark(3, "done"),
    });
    for (int i = 0; i < 3; ++i) {
        Show(Enemy(i));
        AIOf(Enemy(i), attackThenMark)->StepKey = "";
    }
    manager->Score()->GetScore(Enemy(1))->HP->SetValue(0);
    Routine run = manager->Enemys()->ActionAI(true);
    run.Step();
    EXPECT_TRUE(Enemy(0)->AI->Playing());
    EXPECT_FALSE(Enemy(2)->AI->Playing());
    EXPECT_EQ(Enemy(2)->AI->StepKey, "");
    RunToEnd(run, 2);
    EXPECT_EQ(Enemy(0)->AI->StepKey, "done");
    EXPECT_EQ(Enemy(1)->AI->StepKey, "");
    EXPECT_EQ(Enemy(2)->AI->StepKey, "done");

    // An ordinary turn starts at "AIStart", which this graph lacks: nobody acts, and nothing waits.
    Routine turn = manager->Enemys()->ActionAI(false);
    EXPECT_FALSE(turn.Step());
    EnemyGroup empty;
    EXPECT_FALSE(empty.ActionAI(true).Step());
}

/// The panel branches on the board of a battle of the sample content.
class EnemyAIBoardTest : public Battle::Testing::QuestBattleTest {
protected:
    void SetUp() override { Enter(); }

    static std::string Took(const std::string& text) {
        const auto enemy = BattleManager::Instance()->Enemys()->GetMonsters().front();
        EnemyAISequenceCtrl ai(enemy);
        ai.SetSerializable(text);
        ai.StepKey = "";
        EXPECT_TRUE(ai.PlayBeginRound());
        return ai.StepKey;
    }

    /// How many of the board's panels pass.
    template <class Pass> static int Count(Pass pass) {
        const auto panels = BattleSceneFacade::Instance()->LaneCtrl()->GetPanels();
        return static_cast<int>(
            std::ranges::count_if(panels, [&](const auto& panel) { return panel && pass(*panel); }));
    }
};

TEST_F(EnemyAIBoardTest, ThePanelBranchesCountOnlyThePanelsThatMatch) {
    const Element element = BattleSceneFacade::Instance()->LaneCtrl()->GetPanels().front()->Element();
    const int red = Count([&](const Puzzle::PanelBase& panel) { return panel.Element() == element; });
    ASSERT_LT(red, Count([](const Puzzle::PanelBase&) { return true; })) << "a board of more than one colour";
    const auto panels = [&](int border) {
        return Took(Branch(1013, fmt::format(R"("Element":{},"Border":{})", static_cast<int>(element), border),
                           {"以上", "未満"}));
    };
    EXPECT_EQ(panels(red), "以上");
    EXPECT_EQ(panels(red + 1), "未満");

    const int added = Count([](const Puzzle::PanelBase& panel) { return panel.ExistAddition(); });
    EXPECT_EQ(Took(Branch(1014, fmt::format(R"("Border":{})", added + 1), {"以上", "未満"})), "未満");
}

} // namespace
} // namespace Tamsel::Battle::Combat::Testing
