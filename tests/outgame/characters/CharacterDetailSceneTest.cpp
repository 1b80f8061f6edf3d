/*
 * Opens the character detail by its link and checks it against the sample player: links, bonuses,
 * costumes, pinching, proficiency and the stance window. Tests prepare the player's data or the
 * scripted answers, follow the link through Open and then press the screen's own buttons or call
 * its callbacks. The screen, its windows and the player's records share state, so several tests
 * change a record directly and watch whether the texts follow. Windows refuse to close while they
 * come in, so the length of each step matters.
 */
#include "outgame/characters/detail/CharacterDetailScene.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/GameSceneUtil.h"
#include "app/scene/SceneID.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/PackedBundles.h"
#include "outgame/characters/detail/parts/Tags.h"
#include "outgame/characters/detail/proficiency/ProficiencyDetailUI.h"
#include "outgame/characters/detail/stance/StanceDetailUI.h"
#include "outgame/characters/detail/view/CharacterDetailUI.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"
#include "util/input/PinchManager.h"

namespace Tamsel::CharacterDetail {
namespace {

/// The character detail over the sample player: Rowan wears a sword and stands in his first stance, Maren wears
/// nothing.
class CharacterDetailSceneTest : public Testing::PlayerTest {
protected:
    static SceneID Current() { return GameSceneManager::Instance()->CurrentSceneID(); }
    // Views that are not active are passed over, as the screen may be present but hidden. It
    // returns a reference and so throws when none is shown, which ends the test with a readable
    // message.
    static CharacterDetailUI& View() {
        for (const Ref<CharacterDetailUI>& view : Scenes::FindComponents<CharacterDetailUI>()) {
            if (view->Owner().ActiveInHierarchy()) {
                return *view;
            }
        }
        throw std::runtime_error("no character detail is shown");
    }
    static Home::HomeCommon& Common() { return *Home::HomeCommon::Instance(); }
    // A reference into the loaded player's own records, so a change made through it is what the
    // screens read next. The character has to be owned.
    static UserCharacter& Record(int characterId) { return *UserPossessions::Current()->HasCharacters()[characterId]; }
    /// Follows a link into the detail, as the game's own links do, and lets it get ready.
    void Open(const std::string& link) {
        // From home, as the game's screens follow their links.
        StartAt(SceneID::Home);
        // Home has to settle before the link is followed, and the detail gets three seconds to
        // load.
        StepSeconds(2);
        GameSceneUtil::JumpPath(link);
        StepSeconds(3);
        // A failed assertion leaves Open but not the calling test.
        ASSERT_EQ(Current(), SceneID::CharacterDetail);
    }
    /// The back key, as the screen on top hears it.
    static void Back() {
        // Calls the handler on whichever scene is current, so the current scene must be one of the
        // home scenes.
        GameSceneManager::Instance()->CurrentScene().As<Home::HomeSceneCommon>()->OnBackButtonRecever();
    }
};

// Each test opens the screen once: a link to the screen that is up already leaves it as it is.
TEST_F(CharacterDetailSceneTest, ALinkThatEndsInStanceOpensTheStancesAtOnce) {
    Open("CharaDetail/10001/Stance");
    // The last word of the link is matched with its case: the link with a small "stance" in a
    // later test opens nothing.
    EXPECT_TRUE(Common().IsStanceDetailOpen());
}

TEST_F(CharacterDetailSceneTest, AScreenLaidOverTheDetailGivesItBackWithThePlayersNewValues) {
    Open("CharaDetail/10002");
    EXPECT_EQ(View().LevelValueText->GetText(), "1");
    // Maren wears nothing, so her equipment button leads to the change screen.
    View().EquipButton->Click();
    StepSeconds(3);
    ASSERT_EQ(Current(), SceneID::Equip);
    // Changed while the other screen lies on top, so the detail can show the new values only if it
    // reads the record again on its return.
    Record(Maren).Level = 7;
    Record(Maren).Hp = 2000;
    // Presses back at most twice and stops as soon as the detail is current, so it does not press
    // back on the detail itself. The assertion after the loop catches the case where two were not
    // enough.
    for (int press = 0; press < 2 && Current() != SceneID::CharacterDetail; ++press) {
        Back();
        StepSeconds(2);
    }
    ASSERT_EQ(Current(), SceneID::CharacterDetail);
    EXPECT_EQ(View().LevelValueText->GetText(), "7");
    EXPECT_EQ(View().HpValueText->GetText(), "2000");
}

TEST_F(CharacterDetailSceneTest, AnotherWordOpensNoStancesAndABonusOfNothingHidesItsText) {
    Open("CharaDetail/10002/stance");
    EXPECT_FALSE(Common().IsStanceDetailOpen());
    // Maren wears nothing and stands in no stance.
    for (const Ref<Text>& bonus :
         {View().HpAdditionValueText, View().AtkAdditionValueText, View().DefAdditionValueText,
          View().HealAdditionValueText, View().CriticalRatioAdditionValueText, View().CriticalScaleAdditionValueText}) {
        // The node itself is off, so no "+0" is left standing beside the value.
        EXPECT_FALSE(bonus->Owner().ActiveSelf()) << bonus->Owner().Name();
    }
}

TEST_F(CharacterDetailSceneTest, AChangeInTheEquipmentWindowShowsAtOnceInTheBonuses) {
    Open("CharaDetail/10001");
    // Rowan's sword gives him a bonus, so the text that stays hidden for Maren is visible here.
    ASSERT_TRUE(View().HpAdditionValueText->Owner().ActiveSelf());
    // A copy of the text, to be compared once the label has been rewritten.
    const std::string before = View().HpAdditionValueText->PlainText();
    EXPECT_TRUE(before.starts_with('+')) << before;
    View().EquipButton->Click();
    StepSeconds(2);
    ASSERT_EQ(Current(), SceneID::CharacterDetail) << "a worn sword opens the equipment window over the screen";
    // Raises the worn sword's own record and then calls the window's update callback, as a change
    // made inside the window would; the screen is not opened again in between.
    UserPossessions::Current()->HasEquips()[WornSword]->Hp += 50;
    Common().EquipWindow()->OnUpdate();
    Step();
    EXPECT_NE(View().HpAdditionValueText->PlainText(), before);
}

TEST_F(CharacterDetailSceneTest, OnlyACostumeWithAFigureOfItsOwnLoadsAnotherAndTheOneWornAsksNothing) {
    // A reference to the scripted answer, edited in place. The edits have to come before
    // LoadPlayer, which reads it.
    std::string& player = network->answers["api/user/charaandequip"];
    const std::string owned = R"("dresses": [{"characterId": 10001}])";
    // Rowan's list grows from the one everyday costume to three, with dress ids 0, 1 and 2.
    player.replace(player.find(owned), owned.size(),
                   R"("dresses": [{"characterId": 10001}, {"characterId": 10001, "dressId": 1},
                                  {"characterId": 10001, "dressId": 2}])");
    // 17 is the length of the text searched for, so exactly that piece is replaced and costume 2
    // becomes the worn one.
    player.replace(player.find(R"("charaID": 10001,)"), 17, R"("charaID": 10001, "dressId": 2,)");
    LoadPlayer();
    Open("CharaDetail/10001");
    ASSERT_EQ(View().DressIcons.size(), 3u);
    const auto marked = [] {
        std::vector<bool> marks;
        for (const Ref<DressIcon>& icon : View().DressIcons) {
            marks.push_back(icon->Selected->ActiveSelf());
        }
        return marks;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true})) << "the night watch is worn";
    // Counts the bundle requests for one of Rowan's figures by its number, over the whole test so
    // far.
    const auto figures = [this](int spine) {
        const std::string name = "pcres10001_" + std::to_string(spine) + "_spine";
        return std::ranges::count_if(bundles->requested,
                                     [&](const std::string& asset) { return asset.find(name) != std::string::npos; });
    };
    const auto changes = [this] {
        return std::ranges::count_if(network->sent, [](const std::string& request) {
            return request.find("api/character/dresschange") != std::string::npos;
        });
    };
    // The answer is set before the click that asks for it. The dress id serves as the index too,
    // which holds because the three ids are 0, 1 and 2 in the order of the icons.
    const auto wear = [&](int dressId) {
        network->answers["api/character/dresschange"] =
            R"({"charaID": 10001, "dressId": )" + std::to_string(dressId) + "}";
        View().DressIcons.at(static_cast<size_t>(dressId))->Button->Click();
        StepSeconds(2);
    };
    // The everyday clothes share the night watch's figure; the festival clothes bring their own.
    const auto everyday = figures(0);
    // The change is sent to the server, but the count of figure 0 stays where it was before the
    // click.
    wear(0);
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(figures(0), everyday);
    wear(1);
    EXPECT_EQ(changes(), 2);
    // Costume 1 needs a figure that has not been loaded yet, so exactly one request for it
    // appears.
    EXPECT_EQ(figures(1), 1);
    wear(1);
    EXPECT_EQ(changes(), 2) << "the costume worn is not asked for again";
    // The mark has moved from the third icon to the second.
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
}

TEST_F(CharacterDetailSceneTest, APinchScalesTheFigureWithinItsLimitsAndLeavesItsDepth) {
    Open("CharaDetail/10001");
    const Ref<Skeleton> figure = View().SpineAnchor->GetComponentInChildren<Skeleton>();
    ASSERT_TRUE(figure);
    // x is the smallest scale allowed and y the largest.
    const Vec2 limits = View()._pinchLimitCharaScale;
    // Both amounts lie far beyond the limits, so the scale has to stop at y for 100 and at x for
    // -100.
    for (const auto& [amount, expected] : {std::pair{100.0f, limits.y}, std::pair{-100.0f, limits.x}}) {
        // Calls the pinch callback directly, with no touches to imitate.
        View()._pinchManager->OnPinchScale()(amount);
        // Width and height change together, while z stays 1.
        EXPECT_EQ(figure->Owner().LocalScale(), Vec3(expected, expected, 1)) << amount;
    }
}

TEST_F(CharacterDetailSceneTest, TheProficiencyGaugeFillsByItsLevelAndTheWindowMarksTheLevelsReached) {
    Open("CharaDetail/10001");
    // Rowan's 120 points are past the second level and short of the third.
    const ProfiencySimpleUI& gauge = *View().ProficiencyUI;
    const float current = std::stof(gauge.CurrentValueText->GetText());
    const float max = std::stof(gauge.MaxValueText->GetText());
    ASSERT_GT(current, 0);
    // The slider holds the share of the two numbers shown, so the bar and its texts cannot drift
    // apart.
    EXPECT_FLOAT_EQ(gauge.BarSlider->Value(), current / max);
    // The window has not been opened yet, so hidden nodes have to be searched too.
    const Ref<ProficiencyDetailUI> window = Scenes::FindComponent<ProficiencyDetailUI>(Inactive::Include);
    ASSERT_GE(window->InfoUIs.size(), 2u);
    // The entries begin at level 2, so index 0 is the level Rowan has reached and index 1 the next
    // one, which is still unmarked.
    EXPECT_EQ(window->InfoUIs[0]->GradeText->GetText(), "2");
    EXPECT_TRUE(window->InfoUIs[0]->GetIcon->ActiveSelf());
    EXPECT_FALSE(window->InfoUIs[1]->GetIcon->ActiveSelf());

    // A close while the window still opens is refused; once it stands, the close goes through.
    View().ProficiencyDetailButton->Click();
    // A single step leaves the window in the middle of opening, which is when the first click on
    // close has to be ignored.
    Step();
    window->CloseButton->Click();
    StepSeconds(2);
    // Two seconds after the refused click the window still stands, so the click was dropped and
    // not kept for later.
    EXPECT_TRUE(window->Owner().ActiveSelf());
    window->CloseButton->Click();
    StepSeconds(2);
    EXPECT_FALSE(window->Owner().ActiveSelf());
}

TEST_F(CharacterDetailSceneTest, AProfileWithoutOptionsShowsTheEmptyMarkInTheirPlace) {
    Open("CharaDetail/10003");
    EXPECT_TRUE(View().OptionTagContainer->EmptyObject->ActiveSelf()) << "Fenna has no options";
    // The empty mark and the tag anchor take turns: one is on while the other is off.
    EXPECT_FALSE(View().OptionTagContainer->TagAnchor->ActiveSelf());
    // Fenna does have features, so the mark is judged for each container by itself.
    EXPECT_FALSE(View().FeatureTagContainer->EmptyObject->ActiveSelf());
}

TEST_F(CharacterDetailSceneTest, TheStanceWindowOffersWhatTheStanceAllowsAndClosesOnlyOnceItStands) {
    // Rowan's first stance is set and at its highest level.
    std::string& player = network->answers["api/user/charaandequip"];
    const std::string first = R"("stanceId": 100011, "currentLevel": 1)";
    // Rowan's stance goes from level 1 to 3 in the answer itself, before the player is loaded from
    // it.
    player.replace(player.find(first), first.size(), R"("stanceId": 100011, "currentLevel": 3)");
    LoadPlayer();
    Open("CharaDetail/10001/Stance");
    ASSERT_TRUE(Common().IsStanceDetailOpen());
    const Ref<StanceDetailUI> ui = Scenes::FindComponent<StanceDetailUI>();
    // A stance that is already set offers removal in place of setting.
    EXPECT_FALSE(ui->SetButton->Owner().ActiveSelf());
    EXPECT_TRUE(ui->RemoveButton->Owner().ActiveSelf());
    // The limit break button stays visible at the top level but cannot be pressed.
    EXPECT_TRUE(ui->LimitBreakButton->Owner().ActiveSelf());
    EXPECT_FALSE(ui->LimitBreakButton->IsInteractable()) << "no step beyond the top";
    // Open has waited three seconds after the link, so the window stands and the click is
    // accepted.
    ui->CloseButton->Click();
    StepSeconds(2);
    EXPECT_FALSE(Common().IsStanceDetailOpen());

    // Opened again, it refuses the close button and the back key while it comes in.
    Common().OpenStanceDetail(Rowan, [] {});
    // One step only, so both the click and the back key below meet the window while it comes in.
    Step();
    ui->CloseButton->Click();
    Step();
    EXPECT_TRUE(Common().IsStanceDetailOpen());
    ASSERT_TRUE(OverlapWindowCtrl::Current());
    // The answer tells whether the window took the back key: false while it comes in, true once it
    // stands.
    EXPECT_FALSE(OverlapWindowCtrl::Current()->OnBackButton());
    StepSeconds(2);
    // Neither of the two early attempts closes the window afterwards; it takes a new back press.
    EXPECT_TRUE(Common().IsStanceDetailOpen());
    EXPECT_TRUE(OverlapWindowCtrl::Current()->OnBackButton());
    StepSeconds(2);
    EXPECT_FALSE(Common().IsStanceDetailOpen());
}

} // namespace
} // namespace Tamsel::CharacterDetail
