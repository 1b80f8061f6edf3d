#include "story/book/ScenarioBookFactory.h"
#include "framework/assets/PackedBundles.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "util/scripts/Entity_ScenarioMaster.h"

namespace Tamsel {
namespace {

class ScenarioBookFactoryTest : public Testing::MainSceneTest {
protected:
    ScenarioBookFactoryTest() {
        // Both quests share the group, the stage and the StoryId; they differ in QuestId and Type.
        // A lookup that ignored the type would wrongly find the second one.
        Testing::UseMasters(R"(
QuestMaster:
  - {GroupId: 10, StageId: 1001, QuestId: 100100, Type: Story, StoryId: 7, Name: Landing}
  - {GroupId: 10, StageId: 1001, QuestId: 100101, Type: Quest, StoryId: 7, Name: Battle}
)");
    }

    void ProvideBook() {
        auto book = std::make_shared<Entity_ScenarioMaster>();
        // The rows are irregular on purpose: sequence 2 stands before 1, the commands vary in
        // case, and one row is of story 9. The first text holds a backslash and an n, the third a
        // real line break.
        book->param = {
            {.StoryId = 7, .SequenceId = 2, .Command = "lineon", .Value2 = "Left", .Voice = "v1", .Text = "one\\ntwo"},
            {.StoryId = 7, .SequenceId = 1, .Command = "FADEIN"},
            {.StoryId = 9, .SequenceId = 3, .Command = "LineOn", .Text = "kept\nbreak"},
        };
        bundles->Provide("Scenario/Book/7.asset", book);
    }

    void ProvideTable() {
        auto table = std::make_shared<Entity_ScenarioCharacterMaster>();
        table->param = {{"Chara1001_0", "Rowan", "pc", "Apprentice"}, {"Monster8030", "Keeper", "MONSTER", ""}};
        bundles->Provide("Scenario/Book/ScenarioCharacterMaster.asset", table);
    }

    ScenarioBookListenerState Create(int questId = 100100) {
        ScenarioBookListenerState result;
        int calls = 0;
        // The callback writes to locals by reference, which holds because RunToEnd finishes the
        // routine before they go. The count catches a callback that is missing or comes twice.
        RunToEnd(ScenarioBookFactory::Create(7, 10, 1001, questId, [&](ScenarioBookListenerState state) {
            result = std::move(state);
            ++calls;
        }));
        EXPECT_EQ(calls, 1);
        return result;
    }
};

TEST_F(ScenarioBookFactoryTest, RowsAndSpeakersAreReadInBookOrderWhateverTheirCase) {
    ProvideBook();
    ProvideTable();
    const ScenarioBookListenerState state = Create();
    EXPECT_FALSE(state.HasError);
    ASSERT_EQ(state.Scenarios.size(), 3u);
    EXPECT_EQ(state.Scenarios[0].Command, ScenarioCommand::LineOn);
    // The row with sequence 2 stays first, so rows keep the book's order and are not sorted by
    // number.
    EXPECT_EQ(state.Scenarios[0].SequenceId, 2);
    EXPECT_EQ(state.Scenarios[0].Value2, "Left");
    EXPECT_EQ(state.Scenarios[0].Voice, "v1");
    // The written backslash and n become one line break, while the real break in the third row
    // passes through unchanged.
    EXPECT_EQ(state.Scenarios[0].Text, "one\ntwo");
    EXPECT_EQ(state.Scenarios[1].Command, ScenarioCommand::FadeIn);
    EXPECT_EQ(state.Scenarios[2].StoryId, 9) << "rows of another story are not filtered out";
    EXPECT_EQ(state.Scenarios[2].Text, "kept\nbreak");
    ASSERT_EQ(state.Characters.size(), 2u);
    EXPECT_EQ(state.Characters[0].Type, ScenarioCharacterType::Pc);
    EXPECT_EQ(state.Characters[0].Nickname, "Apprentice");
    EXPECT_EQ(state.Characters[1].Type, ScenarioCharacterType::Monster);
    ASSERT_TRUE(state.Quest);
    EXPECT_EQ(state.Quest->Name, "Landing");
    EXPECT_FALSE(Create(100101).Quest) << "a battle quest of the same ids is no story's";
}

TEST_F(ScenarioBookFactoryTest, AMissingBookOrTableGivesTheBuiltInScript) {
    // All three tables are checked together, as rows from the built-in script with speakers from
    // the bundle would not fit each other.
    const auto expectBuiltIn = [](const ScenarioBookListenerState& state) {
        EXPECT_TRUE(state.HasError);
        ASSERT_EQ(state.Scenarios.size(), 5u);
        EXPECT_EQ(state.Scenarios[0].Command, ScenarioCommand::Bg);
        EXPECT_EQ(state.Scenarios[0].Value1, "bg02_cherry_01");
        EXPECT_EQ(state.Scenarios[4].Value2, "480");
        EXPECT_EQ(state.Scenarios[4].StoryId, 110101);
        ASSERT_EQ(state.Characters.size(), 3u);
        EXPECT_EQ(state.Characters[2].Id, "Monster8030");
        EXPECT_TRUE(state.Quest) << "the quest is still found";
    };
    expectBuiltIn(Create());
    // Without a book the factory gives up before it asks for the table.
    EXPECT_THAT(bundles->requested, testing::Not(testing::Contains(testing::HasSubstr("ScenarioCharacterMaster"))));

    // Now the book loads and the table fails. The good book is dropped too, and the built-in
    // script comes back.
    ProvideBook();
    bundles->Provide("Scenario/Book/ScenarioCharacterMaster.asset", nullptr); // a table that cannot be loaded
    expectBuiltIn(Create());
}

TEST_F(ScenarioBookFactoryTest, TheSampleBooksNameOnlySpeakersOfTheTable) {
    for (const int story : {100100, 100200, 100303}) {
        ScenarioBookListenerState state;
        // The zeros name no quest, which does not matter here: a missing quest is not an error.
        RunToEnd(ScenarioBookFactory::Create(story, 0, 0, 0, [&](ScenarioBookListenerState s) { state = s; }));
        ASSERT_FALSE(state.HasError) << story;
        const auto named = [&](const std::string& id) {
            return std::ranges::any_of(state.Characters, [&](const auto& c) { return c.Id == id; });
        };
        for (size_t i = 0; i < state.Scenarios.size(); ++i) {
            const ScenarioDto& row = state.Scenarios[i];
            // The index starts at 0 and the numbering at 1, so the row at index 4 must carry 5.
            EXPECT_EQ(row.SequenceId, static_cast<int>(i) + 1) << story << " is numbered without gaps";
            // A speaker is needed for a LineOn that is not centred, for each LineCutIn, and for a
            // DynamicLine whose Value6 is empty. These keep the speaker's id in Value1; a
            // DynamicCutScene keeps it in Value2.
            const bool speaks = (row.Command == ScenarioCommand::LineOn && row.Value2 != "Center") ||
                                row.Command == ScenarioCommand::LineCutIn ||
                                (row.Command == ScenarioCommand::DynamicLine && row.Value6.empty());
            if (speaks) {
                EXPECT_TRUE(named(row.Value1)) << story << " row " << row.SequenceId;
            }
            if (row.Command == ScenarioCommand::DynamicCutScene) {
                EXPECT_TRUE(named(row.Value2)) << story << " row " << row.SequenceId;
            }
        }
    }
}

} // namespace
} // namespace Tamsel
