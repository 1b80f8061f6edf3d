/*
 * Checks the packed content itself: a lesson script, the layer that runs it and the buff settings
 * must load and work together. One test loads them by hand and plays the lesson on a copy of the
 * layer; the other goes through the control object, which takes its loader from the battle manager
 * and must give up its runner once the script ends.
 */
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/events/BattleEventSequenceCtrl.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/resources/BattleResources.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"

namespace Tamsel::Battle {
namespace {

using BattleScriptContentTest = Testing::MainSceneTest;

TEST_F(BattleScriptContentTest, TheLessonItsLayerAndTheBuffSettingsLoadWhole) {
    Testing::UsePackedMasters();
    ABResourceManager loader;
    const auto text = std::make_shared<ABResData<TextAsset>>();
    const auto buffs = std::make_shared<ABResData<BuffSetting>>();
    const auto layer = std::make_shared<ABResData<BattleEventer>>();
    loader.Load<TextAsset>(fmt::format(BattleEventer::FilePathFormat, "Lesson1"), text);
    loader.Load<BuffSetting>(BuffSetting::AssetPath, buffs);
    loader.Load<BattleEventer>(BattleEventerCtrl::EventerPath, layer);
    // Loading runs over several frames and fills the shared results, so nothing may be read from
    // them before each reports itself loaded.
    StepUntil([&] { return text->IsLoaded() && buffs->IsLoaded() && layer->IsLoaded(); });
    ASSERT_TRUE(text->Resource && buffs->Resource && layer->Resource);

    BattleEventSequenceCtrl lesson;
    lesson.SetSerializable(text->Resource->Text());
    EXPECT_EQ(lesson.Nodes().size(), 44u);

    // The settings are made ready before they are looked up by kind; the loop then demands an
    // entry for each kind number from 0 up to KindCount.
    buffs->Resource->Ready();
    for (int kind = 0; kind < BuffInfo::KindCount; ++kind) {
        EXPECT_NE((*buffs->Resource)[static_cast<BuffKind>(kind)], nullptr) << kind;
    }
    // A poison keeps its sign: an enemy's on the party is negative, the party's on an enemy positive.
    const SeveralBuffSetting& poison = *(*buffs->Resource)[BuffKind::Poison];
    for (const int efficacy : {-50, 50}) {
        BuffCtrl ctrl;
        BuffInfo info;
        info.Kind = BuffKind::Poison;
        info.SetTurn(2);
        info.SetEfficacy(efficacy);
        ctrl.AddBuff(info, poison.ValueKind());
        // Efficacy is given in thousandths, so 50 becomes 0.05 and -50 becomes -0.05. A maximum
        // that started from zero would lose the negative one.
        EXPECT_FLOAT_EQ(ctrl.GetMaximumEfficacyRatio(BuffKind::Poison, Element::Red), efficacy / 1000.0f);
    }

    // The loaded layer serves as the template; the script is played on an instance of it.
    const Ref<BattleEventer> runner = Instantiate(layer->Resource);
    runner->Play(text->Resource->Text());
    Step(2);
    EXPECT_TRUE(runner->Graph()->Playing());
    EXPECT_TRUE(runner->SequenceLock);
    EXPECT_EQ(runner->PickElement(), Element::Red);
}

TEST_F(BattleScriptContentTest, TheRunnerComesWithItsScriptAndGoesWhenTheScriptEnds) {
    Testing::UsePackedMasters();
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    // The manager needs its loader before LoadEvent is called, since the control loads through it.
    manager->AssetBundleLoader = std::make_shared<ABResourceManager>();
    BattleEventerCtrl missing;
    missing.LoadEvent("Nothing");
    StepUntil([&] { return missing.Loaded(); });
    // A script that doesn't exist still finishes loading, but leaves the control disabled, so
    // Loaded alone does not mean there is an event to run.
    EXPECT_FALSE(missing.Enable());

    BattleEventerCtrl ctrl;
    ctrl.LoadEvent("Lesson1");
    StepUntil([&] { return ctrl.Loaded(); });
    ASSERT_TRUE(ctrl.Enable());
    EXPECT_TRUE(ctrl.Eventer->Graph()->Playing());
    // Leaving by the unconnected exit ends the lesson early. The runner then goes away within two
    // frames, and the control answers as if it had none.
    ctrl.Eventer->Graph()->NextScequence(ExitInfo::NotConnected);
    Step(2);
    EXPECT_FALSE(ctrl.Enable());
    EXPECT_EQ(ctrl.PickElement(), Element::None);
}

} // namespace
} // namespace Tamsel::Battle
