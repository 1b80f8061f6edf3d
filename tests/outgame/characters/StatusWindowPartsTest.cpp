/*
 * Checks two parts of the status screen, the sliding window and the ability block, against a
 * character record built by hand. Pack makes the record from real master rows, the part under test
 * takes it through Open or SetCharacter, and the tests then read texts and active flags from the
 * node tree. The window's animation needs frames to pass, so Settle has to run before its end
 * state is read.
 */
#include "outgame/characters/status/window/StatusWindowParts.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "support/ContentTest.h"
#include "support/Masters.h"
#include "ui/buttons/UIButtonObj.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Status {
namespace {

class StatusWindowPartsTest : public Testing::ContentTest {
protected:
    // The packed masters must be in place before Pack or a test reads the first character row or
    // the ability table.
    StatusWindowPartsTest() { Testing::UsePackedMasters(); }

    /// A character record of the first master row, with those abilities at those levels.
    static std::shared_ptr<StatusUICharaParamPack> Pack(int64_t uniqueId,
                                                        std::vector<std::pair<int, uint8_t>> abilities,
                                                        uint8_t level = 35, uint8_t limitLevel = 60) {
        // Taking the id and rarity from an existing row keeps the record consistent with the
        // masters, whatever they contain.
        const auto& master = *MasterManager::Current().PCItem->PlayerCharacterMaster.front();
        auto character = std::make_shared<UserCharacter>();
        character->UniqueID = uniqueId;
        character->CharaID = master.Id;
        character->Level = level;
        character->Limitlevel = limitLevel;
        character->Rarity = master.Rarity;
        for (const auto& [id, abilityLevel] : abilities) {
            // The order of these entries matters, as the block hands out its displays in the same
            // order.
            character->HasAbilitys.push_back(
                std::make_shared<HasAbilityInfo>(HasAbilityInfo{.AbilityId = id, .Level = abilityLevel}));
        }
        return StatusUICharaParamPack::Create(character, /*naked=*/true);
    }
    static std::string TextOf(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->GetComponent<Text>()->GetText();
    }
    void Settle(const Ref<AnimatorCtrl>& animator) {
        // The limit of 120 frames ends the wait for an animation that never stops, so that the
        // expectations after it fail instead of the test hanging.
        for (int frame = 0; frame < 120 && animator->IsPlaying(); ++frame) {
            Step();
        }
    }
};

TEST_F(StatusWindowPartsTest, TheWindowShowsTheLevelAgainstItsCapAndSlidesInOnlyOnce) {
    const auto window = Make<StatusUIWindow>("Window: Status/Window");
    const Ref<Node> body = window->Owner().Find("Body");
    const Ref<AnimatorCtrl> animator = body->GetComponent<AnimatorCtrl>();
    window->Open(Pack(7, {}));
    EXPECT_EQ(TextOf(window->Owner(), "Body/Level/Value"), "35 / 60");
    // The window counts as displayed from the start of the slide, not from its end.
    EXPECT_TRUE(window->Displayed() && body->ActiveSelf());
    EXPECT_EQ(TextOf(window->Owner(), "Tab/Arrow"), "▲");
    EXPECT_TRUE(window->IsPlaying());
    // Were this click obeyed, it would start hiding the window while it is still coming in.
    window->Owner().Find("Tab")->GetComponent<Button>()->Click();
    EXPECT_TRUE(window->Displayed()) << "its tab waits for the slide to end";
    Settle(animator);

    window->PlayIn(false);
    EXPECT_FALSE(window->IsPlaying()) << "a displayed window plays in only when forced";
    window->PlayIn(true);
    EXPECT_TRUE(window->IsPlaying());
    Settle(animator);

    window->PlayOut(/*closeOnly=*/true);
    Settle(animator);
    EXPECT_FALSE(window->Displayed());
    EXPECT_TRUE(body->ActiveSelf()) << "closing only leaves it active";
    EXPECT_EQ(TextOf(window->Owner(), "Tab/Arrow"), "▼");
    // The same call has two effects: on a displayed window it slides out and keeps the body
    // active, on a hidden one it deactivates the body. No Settle follows, because the second
    // effect must not wait for an animation.
    window->PlayOut(/*closeOnly=*/true);
    EXPECT_FALSE(body->ActiveSelf()) << "a hidden window goes at once";
}

TEST_F(StatusWindowPartsTest, AbilitiesFillTheDisplaysInOrderAndOnlyAnOwnedOneBelowTheTopCanBeRaised) {
    const auto block = Make<StatusUIAbilitys>("Abilitys: Status/Abilitys");
    const auto& abilities = MasterManager::Current().AbilityItem->AbilityMaster;
    // The records below read indices 0 to 3, so a shorter table has to stop the test here.
    ASSERT_GE(abilities.size(), 4u);
    const int first = abilities[0]->AbilityId;
    // Levels 9 and 10 lie on either side of the top, and the entry with id 0 sits in the middle so
    // that the one after it has to move up into Ability3.
    block->SetCharacter(*Pack(7, {{first, 9},
                                  {abilities[1]->AbilityId, 10},
                                  {0, 1},
                                  {abilities[2]->AbilityId, 3},
                                  {abilities[3]->AbilityId, 1}}));
    const Ref<Node> root = block->Owner();
    const auto raise = [&](std::string_view row) {
        // Inactive nodes are included because a button that is hidden still has to be found for
        // its flag to be read.
        return root->Find(row)->GetComponentInChildren<UIButtonObj>(Inactive::Include)->Owner().ActiveSelf();
    };
    EXPECT_TRUE(root->Find("Ability3")->ActiveSelf()) << "an id of 0 takes no display";
    EXPECT_EQ(TextOf(root, "Ability1/Heading/Level"), "9");
    EXPECT_TRUE(raise("Ability1"));
    EXPECT_FALSE(raise("Ability2")) << "level 10 is the top";
    EXPECT_FALSE(root->Find("Equipment")->ActiveSelf());

    int tapped = -1;
    block->OnAbilityLevelUpClick = [&](int index) { tapped = index; };
    block->OnAbilityClick(2);
    EXPECT_EQ(tapped, 2);

    // Level 1 is well below the top, so the unique id of 0 alone withholds the button. The shorter
    // list also shows that displays filled by the previous record are cleared.
    block->SetCharacter(*Pack(0, {{first, 1}}));
    EXPECT_FALSE(raise("Ability1")) << "another player's character";
    EXPECT_FALSE(root->Find("Ability2")->ActiveSelf());
}

} // namespace
} // namespace Tamsel::Status
