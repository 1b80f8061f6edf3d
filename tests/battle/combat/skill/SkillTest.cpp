/*
 * Builds skills from inline master tables and checks what the data keeps of them: the order of
 * actions, the caption, the turn counts, the bound effects and the tags. The tables must be in
 * place before Create is called, which answers null for an unknown skill and throws when a board
 * action lacks its panel row. Further tests follow the one controller of an enemy skill and raise
 * an effect's hits by hand to see how many steps they let through.
 */
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "masterdata/MasterManager.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "support/EngineTest.h"
#include "support/Masters.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

using Skills = ::Testing::EngineTest;

// The action rows are given as 3, 1, 2 to show that the id decides the order, not the row. Action
// 1 has an empty caption, so the skill takes action 2's, although action 3 stands first in the
// table.
TEST_F(Skills, ActionsFollowTheirIdsAndTheFirstCaptionAndBoundEffectsAreKept) {
    ::Testing::UseMasters(R"(
SkillMaster: {SkillId: 7, Name: Sweep, NeedTurn: 0x0203}
SkillActMaster:
  SkillId: 7
  columns: [ActionId, Caption, Target, EffectId]
  rows: [[3, Third, Board, 9], [1, "", Board, 0], [2, Second, Board, 4]]
SkillPanelMaster:
  SkillId: 7
  columns: [ActionId, ActionKind, PickupId]
  rows: [[1, Delete, 0], [2, Link, 0], [3, Delete, 0]]
SkillEffectBindMaster:
  - {EffectId: 9, Name: Wave, OverShot: 1}
  - {EffectId: 0, Name: Unbound}
)");
    const std::shared_ptr<PCMainSkillData> skill = PCMainSkillData::Create(7);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(PCMainSkillData::Create(8), nullptr);
    EXPECT_EQ(skill->Name(), "Sweep");
    EXPECT_EQ(skill->Caption(), "Second");
    // NeedTurn packs two counts into one number: in 0x0203 the low byte gives a cool-down of 3 and
    // the next byte a NeedAct of 2.
    EXPECT_EQ(skill->CoolDown(), 3);
    EXPECT_EQ(skill->NeedAct(), 2);

    const SkillCtrl& ctrl = *skill->Skill();
    ASSERT_EQ(ctrl.Datas.size(), 3u);
    std::vector<int> actions;
    for (const auto& data : ctrl.Datas) {
        actions.push_back(std::dynamic_pointer_cast<SkillPanelUnitCell>(data)->Master->ActionId);
    }
    EXPECT_EQ(actions, (std::vector<int>{1, 2, 3}));
    // The map is keyed by action id. Action 3 finds the row of effect 9; action 2 names effect 4,
    // which has no row; action 1 names 0, which counts as unbound even though a row 0 exists.
    EXPECT_EQ(ctrl.Effects.size(), 1u) << "no binding for id 0, none for an id without a row";
    EXPECT_EQ(ctrl.Effects.at(3)->Name, "Wave");
    EXPECT_EQ(ctrl.Tag().size(), 3u);
    EXPECT_EQ(ctrl.Tag()[0]->Target(), BattleTargetTag::Puzzle);
}

TEST_F(Skills, ABoardActionWithoutItsPanelRowIsRefused) {
    ::Testing::UseMasters(R"(
SkillMaster: {SkillId: 7, Name: Sweep}
SkillActMaster: {SkillId: 7, ActionId: 1, Target: Board}
)");
    // The missing row already shows while the skill is being built, so no half-built skill reaches
    // the caller.
    EXPECT_THROW(PCMainSkillData::Create(7), std::out_of_range);
}

TEST_F(Skills, AnEnemySkillKeepsOneControllerUntilReleased) {
    ::Testing::UseMasters("SkillMaster: {SkillId: 7, Name: Bite}");
    const auto data = EnemySkillData::Create(7, MasterManager::Current().SkillItem);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(EnemySkillData::Create(7, nullptr), nullptr);
    EXPECT_FALSE(data->Ready());
    const auto first = data->GetSkillCtrl(std::make_shared<SkillOwnerUnitParam>());
    // The second call passes another owner but gets the controller made for the first one. A new
    // owner would need a Release before it.
    EXPECT_EQ(data->GetSkillCtrl(std::make_shared<SkillOwnerUnitParam>()), first);
    EXPECT_TRUE(data->Ready());
    data->Release();
    EXPECT_FALSE(data->Ready());
}

/// An effect whose hits and end the test raises.
class Effect final : public ISkillEffectCtrl {};

TEST_F(Skills, TheStepControllerLetsOneStepPassPerHitAndAllOnceTheEffectEnds) {
    SkillEffectHitStepController step;
    EXPECT_TRUE(step.StepOn()) << "nothing bound: nothing to wait for";
    EXPECT_TRUE(step.Finished());

    const auto effect = std::make_shared<Effect>();
    step.Bind(effect);
    EXPECT_FALSE(step.StepOn());
    // Each hit allows one step and WaitProgress uses it up. On the second round there are 2 hits
    // against 1 step, so StepOn is true; after the wait it is 2 against 2 and StepOn is false
    // again.
    for (int hit = 1; hit <= 3; ++hit) {
        effect->HitFunction();
        EXPECT_TRUE(step.StepOn());
        RunToEnd(step.WaitProgress(), 1);
        EXPECT_EQ(step.Steps(), hit);
        EXPECT_FALSE(step.StepOn());
    }
    effect->FinishFunction();
    EXPECT_TRUE(step.Finished());
    // No hit is left over, yet two waits in a row return, because a finished effect no longer
    // holds anything back.
    RunToEnd(step.WaitProgress(), 1);
    RunToEnd(step.WaitProgress(), 1);

    const auto other = std::make_shared<Effect>();
    // Binding starts the count afresh: the three hits from before are gone, and a further hit of
    // the old effect adds nothing.
    step.Bind(other);
    effect->HitFunction();
    EXPECT_EQ(step.Hits(), 0) << "the effect bound before is no longer counted";
}

} // namespace
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Combat {
namespace {

TEST_F(Skills, TheSamplesBoardActionsBuildAndDescribeThemselves) {
    ::Testing::UsePackedMasters();
    const auto tagsOf = [](int skillId) {
        std::vector<std::string> texts;
        // An id without a row leaves the list empty, which the whole-list comparisons below report
        // as a mismatch.
        if (const std::shared_ptr<PCMainSkillData> skill = PCMainSkillData::Create(skillId)) {
            for (const auto& tag : skill->Tag()) {
                texts.push_back(tag->GetText());
            }
        }
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(tagsOf(10001), (Texts{"Shape cleared", "<sprite name=RemovalBuffKind>", "Attack"})) << "the purge's mark";
    EXPECT_EQ(tagsOf(10003), (Texts{"Revive", "Heal cleared"}));
    // From here on only the one tag of interest is compared, so the skill's other tags may change
    // without failing the test.
    EXPECT_EQ(tagsOf(10004).back(), "Spike made");
    EXPECT_EQ(tagsOf(10007).at(1), "Green to Bomb");
    EXPECT_EQ(tagsOf(10005).back(), "Blue to Colour bomb");
}

} // namespace
} // namespace Tamsel::Battle::Combat
