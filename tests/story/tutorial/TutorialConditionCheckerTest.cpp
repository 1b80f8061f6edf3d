#include "story/tutorial/TutorialConditionChecker.h"
#include "support/PlayerTest.h"

using namespace Tamsel;

namespace {

using TutorialConditionCheckerTest = Testing::PlayerTest;

TEST_F(TutorialConditionCheckerTest, AFirstVisitGuideIsDueOnceAndOnlyInItsScene) {
    using TutorialConditionChecker::IsClear;
    EXPECT_NO_THROW(TutorialMasterManager::Table());
    TutorialMaster row{.Scene = SceneID::Gacha, .ConditionType = TutorialConditionType::FirstTime};
    EXPECT_FALSE(IsClear(row, SceneID::Gacha, nullptr));
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));
    Player().AddDispTutorial("Gacha");
    EXPECT_TRUE(IsClear(row, SceneID::Gacha, nullptr));

    row.Scene = SceneID::CharacterDetail;
    EXPECT_TRUE(IsClear(row, row.Scene, ParamArguments::Of()));
    row.ConditionType = TutorialConditionType::CurrentQuestId;
    EXPECT_THROW(IsClear(row, row.Scene, nullptr), std::invalid_argument);
}

} // namespace
