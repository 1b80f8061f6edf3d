/*
 * Checks how the stage switches between its normal background and a fever background made from an
 * inactive template. SwapFeverBG puts the new node under Fever and hides the normal background;
 * PlayNone is the way back. The tests read the result straight from the small node tree that the
 * fixture builds, and let a frame pass before counting what is left under Fever.
 */
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

class Scenery : public Testing::ContentTest {
protected:
    Scenery() {
        player = Make<BackGroundPlayer>(R"(
Scenery:
  BackGroundPlayer: {bgAnchorl: Normal, ferverBGFolder: Fever}
  children:
    Normal: {}
    Fever: {active: false}
    Templates:
      active: false
      children:
        Storm: {pos: [0, 2], scale: [2, 2]}
        Blaze: {}
)");
        storm = player->Owner().Find("Templates/Storm");
        blaze = player->Owner().Find("Templates/Blaze");
    }

    int FeverCount() const { return player->Owner().Find("Fever")->ChildCount(); }
    bool NormalShown() const { return player->Anchor()->ActiveSelf(); }

    Ref<BackGroundPlayer> player;
    Ref<Node> storm;
    Ref<Node> blaze;
};

TEST_F(Scenery, AFeverBackgroundTakesTheNormalOnesPlaceAsItsTemplateIsPlaced) {
    const Ref<Node> shown = player->SwapFeverBG(storm);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(shown->Parent()->Name(), "Fever");
    EXPECT_EQ(shown->LocalPosition(), storm->LocalPosition());
    EXPECT_EQ(shown->LocalScale(), storm->LocalScale());
    EXPECT_TRUE(player->Owner().Find("Fever")->ActiveSelf());
    EXPECT_FALSE(NormalShown());

    // The storm is still up at this point, so the swap has to replace it and not add a second
    // child.
    player->SwapFeverBG(blaze);
    Step();
    EXPECT_EQ(FeverCount(), 1) << "one fever background at a time";
    EXPECT_TRUE(player->FeverBG()->Name().starts_with("Blaze"));
}

TEST_F(Scenery, SwappingInNothingRemovesTheFeverOneAndLeavesTheNormalOneHiddenUntilPlayNone) {
    player->SwapFeverBG(storm);
    EXPECT_EQ(player->SwapFeverBG(nullptr), nullptr);
    Step();
    EXPECT_EQ(FeverCount(), 0);
    EXPECT_FALSE(player->Owner().Find("Fever")->ActiveSelf());
    // Taking the fever background away does not show the normal one by itself; a caller has to
    // follow with PlayNone.
    EXPECT_FALSE(NormalShown());

    player->PlayNone();
    EXPECT_TRUE(NormalShown());
}

TEST_F(Scenery, PlayNoneWithoutAFeverOnlyShowsTheNormalBackground) {
    // Hidden by hand, because the normal background starts out shown and PlayNone would otherwise
    // have nothing to change.
    player->Anchor()->SetActive(false);
    player->PlayNone();
    EXPECT_TRUE(NormalShown());
    EXPECT_FALSE(player->FeverBG());
}

TEST_F(Scenery, ABattleWithoutAQuestBackgroundMakesNoBackground) {
    player->Init();
    EXPECT_EQ(player->Anchor()->ChildCount(), 0);
    EXPECT_TRUE(NormalShown());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
