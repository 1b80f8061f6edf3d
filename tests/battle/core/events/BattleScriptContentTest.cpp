#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/events/BattleEventSequenceCtrl.h"
#include "battle/core/events/BattleEventer.h"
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
    StepUntil([&] { return text->IsLoaded() && buffs->IsLoaded() && layer->IsLoaded(); });
    ASSERT_TRUE(text->Resource && buffs->Resource && layer->Resource);

    BattleEventSequenceCtrl lesson;
    lesson.SetSerializable(text->Resource->Text());
    EXPECT_EQ(lesson.Nodes().size(), 44u);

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
        EXPECT_FLOAT_EQ(ctrl.GetMaximumEfficacyRatio(BuffKind::Poison, Element::Red), efficacy / 1000.0f);
    }

    const Ref<BattleEventer> runner = Instantiate(layer->Resource);
    runner->Play(text->Resource->Text());
    Step(2);
    EXPECT_TRUE(runner->Graph()->Playing());
    EXPECT_TRUE(runner->SequenceLock);
    EXPECT_EQ(runner->PickElement(), Element::Red);
}

} // namespace
} // namespace Tamsel::Battle
