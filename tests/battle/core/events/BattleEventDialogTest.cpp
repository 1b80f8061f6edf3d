/*
 * Plays a short script with a yes/no question once for each button and checks that the answer
 * decides which exit the graph takes. The script is built as plain JSON, and a new runner plays it
 * for each answer, so a colour queued by one cannot show up in the other. The picked colour tells
 * which branch ran.
 */
#include "battle/core/events/BattleEventSequenceCtrl.h"
#include "battle/core/events/BattleEventer.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/WindowTest.h"

namespace Tamsel::Battle {
namespace {

using BattleEventDialogTest = Testing::WindowTest;

TEST_F(BattleEventDialogTest, TheAnswerChoosesTheWayOut) {
    const auto node = [](int type, int id, const std::string& rest) {
        return NodeSerializeInfo{type, fmt::format(R"({{"NodeID":{},{}}})", id, rest)};
    };
    const std::string script = Json::Write(
        SerializableProcessData{
            5,
            {node(1, 1, R"("Exits":[{"Name":"Next","NextNodeID":2}])"),
             node(
                 1123, 2,
                 R"("title":"Lesson","message":"Go on?","Exits":[{"Name":"Yes","NextNodeID":3},{"Name":"No","NextNodeID":4}])"),
             node(1301, 3, R"("panels":"r")"), node(1301, 4, R"("panels":"b")")}},
        Json::Dialect::Plain);
    // No leads to node 4, which queues "b" and so gives Blue; Yes leads to node 3, whose "r" gives
    // Red.
    for (const auto& [answer, element] : {std::pair("Buttons/No", Element::Blue), {"Buttons/Yes", Element::Red}}) {
        const Ref<BattleEventer> runner = Engine::Node::Create("Eventer")->AddComponent<BattleEventer>();
        runner->Play(script);
        Settle();
        EXPECT_TRUE(Shows("Go on?"));
        Click(answer);
        Settle();
        EXPECT_FALSE(runner->Graph()->Playing());
        EXPECT_EQ(runner->PickElement(), element) << answer;
    }
}

} // namespace
} // namespace Tamsel::Battle
