/*
 * Checks the way into an event: the jump to its entrance, the buttons there and where the back key
 * leads. The fixture starts on the home screen, and OpenEntrance stops in the middle of the
 * opening so that a test can tap too early on purpose. The back key is tried both over the home
 * screen and with no screen underneath.
 */
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/events/BellTowerTest.h"
#include "outgame/events/entrance/TermEventEntranceScene.h"
#include "outgame/events/entrance/TermEventEntranceUI.h"
#include "outgame/events/entrance/TermEventUtil.h"
#include "outgame/events/tower/TowerMapScene.h"
#include "support/ScriptedNetwork.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Events {
namespace {

/// The Bell Tower's entrance, over the home screen.
class EventEntranceTest : public BellTowerTest {
protected:
    EventEntranceTest() {
        GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
        StepSeconds(3);
    }

    /// Steps until the entrance has been readied and has begun its opening.
    void OpenEntrance() {
        TermEventUtil::JumpEventEntrance(502);
        // Waits for a state instead of a fixed time, which could run past the opening. The
        // entrance must be current, the change of scene done and the screen present but not yet
        // taking taps.
        StepUntil([] {
            const Ref<TermEventEntranceUI> ui = Scenes::FindComponent<TermEventEntranceUI>();
            return Current() == SceneID::EventEntrance && !GameSceneManager::Instance()->Busy() && ui &&
                   !ui->Controllable();
        });
    }

    // Compares the first text found inside each button with the label. Gives null when no button
    // matches, so callers assert the result before using it.
    static Ref<Button> ButtonReading(std::string_view label) {
        for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
            const Ref<Text> text = button->Owner().GetComponentInChildren<Text>();
            if (text && text->PlainText() == label) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(EventEntranceTest, OnlyAMapOfTheTablesOpensAnEntranceAndOnlyATowersQuestsLeadAnywhere) {
    // Neither jump may leave home: 9999 is no map of the tables, and 501 is an event but not a
    // tower.
    TermEventUtil::JumpEventEntrance(9999);
    TermEventUtil::JumpEventQuests(QuestMasterItemEx::Find(501));
    StepSeconds(3);
    EXPECT_EQ(Current(), SceneID::Home);
    EXPECT_EQ(Sent("GET api/quest/stage"), 0) << "no tower is readied";
}

TEST_F(EventEntranceTest, TheButtonsWaitForTheOpeningAndTheShopShowsOnlyForAnEventWithOne) {
    OpenEntrance();
    const Ref<Button> quests = ButtonReading("Climb the tower");
    ASSERT_TRUE(quests);
    quests->Click();
    StepSeconds(2);
    EXPECT_EQ(Current(), SceneID::EventEntrance) << "a tap during the opening is dropped";
    EXPECT_FALSE(Scenes::FindComponent<TermEventEntranceScene>()->InteraptBackButton())
        << "over home, the back key takes the player back there as any screen does";

    const Ref<TermEventEntranceUI> ui = Scenes::FindComponent<TermEventEntranceUI>();
    const Ref<Button> shop = ButtonReading("Event shop");
    ASSERT_TRUE(shop && shop->Owner().ActiveSelf());

    // By now the opening is over, and the same button that ignored the first tap leads to the
    // tower.
    StepSeconds(1);
    quests->Click();
    StepSeconds(3);
    EXPECT_EQ(Current(), SceneID::EventTowerMap);
    // Readies the same entrance again for map 501. The shop button was visible for 502, so this
    // also shows that an earlier state is cleared.
    ui->Ready(std::make_shared<MapDto>(MapDto{.GroupId = 501}));
    EXPECT_FALSE(shop->Owner().ActiveSelf()) << "the Slime Tide has no shop";
}

TEST_F(EventEntranceTest, AnEntranceThatTheTowersBackKeyOpenedGoesHomeByItsOwn) {
    // The tower map is opened as the only screen, with nothing under it to go back to. Its back
    // key therefore has to act itself, which it reports with true, and the entrance it opens is in
    // the same position.
    GameSceneManager::Instance()->MoveNextScene(SceneID::EventTowerMap,
                                                ParamArguments::Of({{TamselDefine::MapId, 502}}));
    StepSeconds(4);
    ASSERT_EQ(Current(), SceneID::EventTowerMap);
    ASSERT_TRUE(GameSceneManager::Instance()->CurrentOnly());
    EXPECT_TRUE(Scenes::FindComponent<TowerMapScene>()->InteraptBackButton());
    StepSeconds(3);
    ASSERT_EQ(Current(), SceneID::EventEntrance);
    EXPECT_TRUE(Scenes::FindComponent<TermEventEntranceScene>()->InteraptBackButton());
    StepSeconds(3);
    EXPECT_EQ(Current(), SceneID::Home);
}

} // namespace
} // namespace Tamsel::Events
