/*
 * Checks what the player sees of abilities: the labels that pop up and count, the tap forecast,
 * and the log of skills. The scenes are built from YAML, with short animations, and the tests step
 * time by hand to see when an object is shown, closes and returns to its pool. A label passes from
 * the pool to the list's anchor, counts to its step and is let go by the list before its
 * out-animation ends. So the list can be idle while a label is still visible. The log differs: it
 * stays busy until an entry is refunded.
 */
#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/labels/AbilityLabelList.h"
#include "battle/presentation/labels/AbilityLabelNode.h"
#include "battle/presentation/labels/ExSkillLog.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"
#include "support/ContentTest.h"
#include "support/Masters.h"
#include "support/SampleMember.h"
#include "util/playback/AnimatorCtrl.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

// Abilities 1 and 2 have a tag with a label; ability 3's tag has none.
constexpr std::string_view Rows = R"(
AbilityMaster:
  - {AbilityId: 1, Kind: Passive, Tag: 1}
  - {AbilityId: 2, Kind: Passive, Tag: 1}
  - {AbilityId: 3, Kind: Passive, Tag: 2}
AbilityLanguageMaster:
  columns: [LangId, Text]
  rows: [[1, " / "], [2, "{0} for {1} turns"], [4, Always], [5, "{0} x{1}"]]
)";

/// The children of a list of labels: its anchor, its pool's folder and the label's template.
constexpr std::string_view LabelChildren = R"(
  children:
    Anchor: {}
    Idle: {active: false}
    Label:
      active: false
      AbilityLabelNode: {abilityName: Name, abilityStep: Step}
      Animator: {In: wait 0.1, Act: wait 0.05, Out: wait 0.1}
      children:
        Name: {text: ""}
        Step: {text: ""}
)";

// The shared children are appended last because they continue the root's mapping; the forecast
// further down reuses them and adds children of its own after them. Tag 1 is the sole tag with a
// setting here, which is why ability 3, of tag 2, gets no label.
const std::string ListYaml = std::string(R"(
Labels:
  BattleSetting:
    displaySetting: Battle/PuzzleDisplay
    bonusSetting: Battle/LinkBonus
    elementSetting: Battle/Elements
    modeSetting: [Battle/Modes/Normal]
    abilityTagSetting: {tags: [{tagId: 1, flame: Common/PlateNight, title: Common/PlateNight, txtkey: "", voice: NONE}]}
  PrefabPooler: {accessName: Labels, objectFolder: Idle}
  AbilityLabelFactory: {abilityLabel: Label, pooler: .}
  AbilityLabelListCtrl: {factory: ., labelAnchor: Anchor})") +
                             std::string(LabelChildren);

class AbilityLabels : public Testing::ContentTest {
protected:
    // The master rows go in first, because the loop reads each ability back out of the current
    // masters.
    void SetUp() override {
        ::Testing::UseMasters(Rows);
        list = Make<AbilityLabelListCtrl>(ListYaml);
        ASSERT_NE(list, nullptr);
        for (int id = 1; id <= 3; ++id) {
            auto ctrl = std::make_shared<Combat::AbilityCtrl>();
            ctrl->Data = Combat::AbilityData::Create(MasterManager::Current().AbilityItem->Ability[id], 1);
            ctrl->Data->Index = id;
            abilities.push_back(ctrl);
        }
    }

    // Ids run from 1 to 3 while the vector starts at 0, and there is no range check, so other ids
    // would read outside it.
    const Combat::AbilityCtrl& Ability(int id) const { return *abilities[id - 1]; }
    // Returns a copy, so a text gathered earlier stays as it was when the label counts on.
    static std::string StepText(const Ref<AbilityLabelNode>& label) {
        return std::string(label->Owner().Find("Step")->GetComponent<Text>()->GetText());
    }

    Ref<AbilityLabelListCtrl> list;
    std::vector<std::shared_ptr<Combat::AbilityCtrl>> abilities;
};

// The second Shot raises the target of the label that is already up. With a target of 3 the label
// does not jump there but passes through x1, x2 and x3; with a target of 1 it stays at x1. The
// second case also reuses what the first gave back to the pool.
TEST_F(AbilityLabels, AShotLabelCountsUpToItsStepThenClosesAndGoesBackToItsPoolOnce) {
    struct Case {
        int raiseTo;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{1, {"x1"}}, Case{3, {"x1", "x2", "x3"}}}) {
        list->Shot(Ability(1), 1);
        const Ref<AbilityLabelNode> label = list->Shown(1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(StepText(label), "x1");
        EXPECT_EQ(label->Owner().Parent(), list->Owner().Find("Anchor"));
        list->Shot(Ability(1), c.raiseTo);
        EXPECT_EQ(list->Shown(1), label) << "one label per ability";
        // Only changes of the text are recorded, so the many frames that show the same step
        // collapse into one entry.
        std::vector<std::string> seen{StepText(label)};
        // The limit of 600 frames turns a label that never closes into a failed check instead of
        // an endless loop.
        for (int frame = 0; frame < 600 && list->Busy(); ++frame) {
            Step();
            if (StepText(label) != seen.back()) {
                seen.push_back(StepText(label));
            }
        }
        EXPECT_EQ(seen, c.shown);
        EXPECT_FALSE(list->Busy()) << "the list lets go of a label as it starts to close";
        EXPECT_TRUE(label->Owner().ActiveSelf()) << "it is still playing out";
        // The out-animation lasts 0.1 s, so 0.3 s is enough for the label to finish and reach the
        // inactive folder. The local reference is what still finds it, as the list has already let
        // go.
        StepSeconds(0.3f);
        EXPECT_FALSE(label->Owner().ActiveInHierarchy()) << "back in the pool after its out-animation";
    }

    // Had the label gone back twice, the pool would hand the same object to both of these.
    list->Shot(Ability(1), 1);
    list->Shot(Ability(2), 1);
    ASSERT_NE(list->Shown(1), nullptr);
    ASSERT_NE(list->Shown(2), nullptr);
    EXPECT_NE(&list->Shown(1)->Owner(), &list->Shown(2)->Owner());
    EXPECT_EQ(list->Shown(2)->Owner().SiblingIndex(), 0) << "the newest shot label comes first";
}

// The ability needs 2 Blue panels per raise, so a link of 4 raises it 4 / 2 = 2 times at once.
// ShotAction hands both raises to the list, where they become a single label rather than two.
TEST_F(AbilityLabels, ALinkThatRaisesAMembersAbilityTwiceShowsOneLabelThatCountsToTwo) {
    ::Testing::UseMasters(R"(
AbilityMaster: {AbilityId: 7, Kind: ElementTotal, Element: Blue, Tag: 1}
AbilityCondTotalElmMaster: {AbilityId: 7, Level: 1, Element: None, Need: 2}
AbilityLanguageMaster:
  columns: [LangId, Text]
  rows: [[1, " / "], [2, "{0} for {1} turns"], [4, Always], [5, "{0} x{1}"]]
)");
    const auto member = std::make_shared<Combat::PartyMemberAbilityCtrl>();
    member->AddAbility(AbilityMasterDataMaster::MakeAbilityData(7, 1), nullptr);
    ASSERT_EQ(member->CountUpElement(Tamsel::Element::Blue, 4), 2);
    member->ShotAction(nullptr, list);
    const Ref<AbilityLabelNode> label = list->Shown(7);
    ASSERT_NE(label, nullptr);
    std::vector<std::string> seen{StepText(label)};
    for (int frame = 0; frame < 600 && list->Busy(); ++frame) {
        Step();
        if (StepText(label) != seen.back()) {
            seen.push_back(StepText(label));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"x1", "x2"}));

    // Red panels do not count for a Blue ability. The list staying idle also shows that the two
    // raises of the earlier link are not played again.
    ASSERT_EQ(member->CountUpElement(Tamsel::Element::Red, 4), 0);
    member->ShotAction(nullptr, list);
    EXPECT_FALSE(list->Busy()) << "a link that raises nothing shows nothing";
}

// Time is measured in frames of 1 / 30 s, and the tolerance of 0.07 s is about two of them. If the
// list were never busy, the count would be 0 and the check would fail as well.
TEST_F(AbilityLabels, AShotLabelClosesAboutItsDisplayTimeAfterItsInAnimation) {
    list->Shot(Ability(1), 1);
    int frames = 0;
    for (; frames < 150 && list->Busy(); ++frames) {
        Step();
    }
    const float seconds = static_cast<float>(frames) / 30;
    // 0.1 s of in-animation, then 0.2 s of display, give or take a frame at each end.
    EXPECT_NEAR(seconds, 0.3f, 0.07f);
}

TEST_F(AbilityLabels, AnOpenedLabelStaysUntilTheListIsClearedAndATagWithoutALabelShowsNothing) {
    list->Open(Ability(3), 2);
    EXPECT_FALSE(list->Busy());
    // Open shows the given step at once, so the text is x2 without passing through x1.
    list->Open(Ability(1), 2);
    const Ref<AbilityLabelNode> label = list->Shown(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(StepText(label), "x2");
    StepSeconds(2);
    EXPECT_EQ(list->Shown(1), label) << "an opened label neither counts nor closes by itself";
    EXPECT_TRUE(label->Owner().ActiveInHierarchy());
    // No time is stepped between Clear and the checks: the label disappears immediately, without
    // waiting for an out-animation.
    list->Clear();
    EXPECT_FALSE(list->Busy());
    EXPECT_FALSE(label->Owner().ActiveInHierarchy());
}

// The party has to be applied before the score is set up from it and before a member can be
// acting. The forecast needs that member, since its colour cue depends on a match with the
// member's element.
TEST_F(AbilityLabels, TheForecastCuesAColourBonusOnlyForTheActingMembersElementAndNoBonusBelowTheFirstBorder) {
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    ASSERT_TRUE(manager->Party()->ApplyParty({Testing::SampleMember::InSlot(0)}));
    manager->Score()->Init(*manager->Party());
    const auto member = manager->RotationMember();
    ASSERT_TRUE(member);
    const auto forecast = Make<BattleUITapForecast>(std::string(R"(
Forecast:
  PrefabPooler: {accessName: Forecast, objectFolder: Idle}
  AbilityLabelFactory: {abilityLabel: Label, pooler: .}
  BattleUITapForecast: {factory: ., labelAnchor: Anchor, colorBonus: Cue, bonusIcon: Bonus/Icon, bonusDisp: Bonus})") +
                                                    std::string(LabelChildren) + R"(
    Cue: {active: false, AnimatorCtrl: {}, Animator: {In: wait 0.2}}
    Bonus: {children: {Icon: {size: 10, image: ~}}}
)");
    const auto cue = forecast->Owner().Find("Cue")->GetComponent<AnimatorCtrl>();
    // Picks an element that is sure to differ from the member's, whatever the sample member has.
    const Element other = member->Element() == Element::Red ? Element::Blue : Element::Red;
    forecast->Play(1, other);
    EXPECT_TRUE(forecast->Owner().ActiveSelf());
    EXPECT_FALSE(cue->IsPlaying()) << "another colour than the acting member's";
    EXPECT_FALSE(forecast->Owner().Find("Bonus")->ActiveSelf()) << "one panel makes no bonus panel";
    // Plays again without closing first, so the cue must be able to start on a forecast that is
    // already open.
    forecast->Play(1, member->Element());
    EXPECT_TRUE(cue->IsPlaying("In"));
    forecast->Close();
    EXPECT_FALSE(forecast->Owner().ActiveSelf());
}

// Half the canvas is 375 and half the forecast 150, so a centre up to 375 - 150 = 225 fits. At x =
// -300 the left edge lies 75 outside and the labels move 75 to the right; at 300 they move 75 to
// the left. The function needs no scene, so neither does this test.
TEST(TapForecast, ItsLabelsShiftOnlyByTheirOverhangPastTheCanvasEdge) {
    struct Case {
        float x, offset;
    };
    // A forecast 300 wide on a canvas 750 wide: its edges leave the canvas beyond x = ±225.
    for (const Case c : {Case{0, 0}, Case{225, 0}, Case{-225, 0}, Case{-300, 75}, Case{300, -75}, Case{-375, 150}}) {
        EXPECT_FLOAT_EQ(BattleUITapForecast::LabelOffset(c.x, 300, 750), c.offset) << c.x;
    }
}

// Entries are made from the inactive Entry node and go under Battle or Puzzle. The animations last
// 0.1 s each, which keeps the waits in the tests short.
constexpr std::string_view LogYaml = R"(
Log:
  ExSkillLogView: {nodeFolder: Battle, nodePuzzleFolder: Puzzle, nodePrefab: Entry, pooler: .}
  PrefabPooler: {accessName: SkillLog, objectFolder: Idle}
  children:
    Battle: {}
    Puzzle: {}
    Idle: {active: false}
    Entry:
      active: false
      ExSkillLogNode: {icon: Picture, ctrl: ., abilityName: Name, abilityCaption: Caption, abilityTarm: Term, level: Level}
      AnimatorCtrl: {}
      Animator: {In: wait 0.1, Out: wait 0.1, Act: wait 0.1, PassiveIn: wait 0.1, PassiveOut: wait 0.1}
      children:
        Picture: {RawImage: {}}
        Name: {text: ""}
        Caption: {text: ""}
        Term: {text: ""}
        Level: {text: ""}
)";

// The third argument of IssueNode chooses the folder: false puts the entry under Battle, true
// under Puzzle. Being busy depends on the entries handed out and not on their visibility, as an
// issued entry is still hidden; whoever issues one must refund it, or the log stays busy.
TEST_F(AbilityLabels, TheSkillLogIsBusyFromEachIssuedEntryUntilItsRefund) {
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    std::vector<Party::PartyMemberInfoPtr> infos{Testing::SampleMember::InSlot(0), Testing::SampleMember::InSlot(1)};
    ASSERT_TRUE(manager->Party()->ApplyParty(infos));
    const Ref<Node> root = Make(LogYaml);
    root->SetActive(true);
    const Ref<ExSkillLogView> view = root->GetComponent<ExSkillLogView>();
    EXPECT_FALSE(view->IsBusy());

    // Nothing has raised this ability, so its name carries step 0.
    const Ref<ExSkillLogNode> first = view->IssueNode(abilities[0], (*manager->Party())[0], false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Parent(), root->Find("Battle"));
    EXPECT_EQ(first->Owner().Find("Name")->GetComponent<Text>()->GetText(), "x0") << "the name with its step";
    EXPECT_FALSE(first->Owner().ActiveSelf()) << "an entry is issued hidden";
    EXPECT_TRUE(view->IsBusy());
    const Ref<RawImage> picture = first->Owner().Find("Picture")->GetComponent<RawImage>();
    EXPECT_EQ(picture->GetTexture(), nullptr) << "no picture until the member's has loaded";
    EXPECT_FALSE(picture->IsEnabled());

    const Ref<ExSkillLogNode> second = view->IssueNode(abilities[1], (*manager->Party())[1], true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Owner().Parent(), root->Find("Puzzle"));
    EXPECT_NE(&second->Owner(), &first->Owner());
    view->RefundNode(first);
    EXPECT_TRUE(view->IsBusy()) << "one entry is still out";
    view->RefundNode(second);
    EXPECT_FALSE(view->IsBusy());
}

// The passive's routine and its log entry end at different times: the routine stops first, and the
// entry plays out and returns to its pool afterwards. Code that waits for the routine alone would
// go on while the entry is still showing.
TEST_F(AbilityLabels, APassiveShowsItsEntryWhileItFiresAndGivesItBackWhenItHasPlayedOut) {
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    std::vector<Party::PartyMemberInfoPtr> infos{Testing::SampleMember::InSlot(0)};
    ASSERT_TRUE(manager->Party()->ApplyParty(infos));
    const Ref<Node> root = Make(LogYaml);
    root->SetActive(true);
    const Ref<ExSkillLogView> view = root->GetComponent<ExSkillLogView>();
    const auto member = std::make_shared<Combat::PartyMemberAbilityCtrl>();
    member->AddAbility(AbilityMasterDataMaster::MakeAbilityData(1, 1), (*manager->Party())[0]);
    ASSERT_TRUE(member->HasPassive());

    // The routine runs up to its first wait as soon as it is started, so the entry is already
    // issued and visible without a step of time.
    const RoutineHandle passive =
        root->GetComponent<ExSkillLogView>()->StartRoutine(member->PassiveAction(nullptr, view));
    EXPECT_TRUE(view->IsBusy());
    // Taken while the entry is still under Battle; the reference allows a look at it after it has
    // gone back to the pool.
    const Ref<Node> entry = root->Find("Battle")->Children().front();
    EXPECT_TRUE(entry->ActiveSelf()) << "shown while it plays in";
    EXPECT_TRUE(passive.IsRunning());
    StepUntil([&] { return !passive.IsRunning(); }, 1);
    EXPECT_TRUE(view->IsBusy()) << "still playing out";
    StepUntil([&] { return !view->IsBusy(); }, 1);
    EXPECT_FALSE(entry->ActiveInHierarchy()) << "back in its pool";
}

} // namespace
} // namespace Tamsel::Battle::Presentation
