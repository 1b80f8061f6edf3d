/*
 * Drives skills from a small master table through their controllers and checks how effect assets
 * load, how hits and ends are reported, and how an effect paces the firings. The loader goes onto
 * the manager before a skill is made, because making a controller requests its assets at once. A
 * test therefore fills the loader's map first and calls Use afterwards. Effects are built from
 * lists of hit times, so stepping the clock decides when a hit is raised and when the effect ends.
 */
#include "battle/combat/skill/SkillEffect.h"
#include "../CombatFixture.h"
#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"
#include "engine/effects/Effect.h"
#include "engine/reflect/Describe.h"
#include "util/playback/EffectHitNotifier.h"
#include "util/playback/ParticleCtrl.h"

#include <map>

namespace Tamsel::Battle::Combat::Testing {
namespace {

/// Answers each load at once with the asset set for its path, or when told to; counts what is given back.
class Loader final : public IBtlABResMgr {
public:
    using IBtlABResMgr::Load;
    // The asset is looked up when the load is asked for, not when it is answered, so an entry
    // added later has no effect on a held load. A path without an entry is answered with a null
    // asset and still marks the holder as loaded.
    void Load(const std::string& path, const ABResHolder& holder,
              Action<const std::shared_ptr<Asset>&> result) override {
        paths.push_back(path);
        holder->BundleName = path;
        const auto found = assets.find(path);
        const std::shared_ptr<Asset> asset = found != assets.end() ? found->second : nullptr;
        auto answer = [holder, asset, result] {
            // The holder is filled and marked before the callback runs, so a callback that reads
            // the holder finds the load finished.
            holder->SetAsset(asset);
            holder->Loaded = true;
            if (result) {
                result(asset);
            }
        };
        // The answer holds copies of the holder, asset and callback, so it can run after Load has
        // returned. Holding it lets a test look at the state between request and answer.
        if (hold) {
            pending.push_back(answer);
        } else {
            answer();
        }
    }
    // Counts every call, also for a holder whose load found nothing or has not been answered yet.
    void Unload(const ABResHolder& holder) override {
        ++unloads;
        holder->ClearResource();
    }
    void Dispose() override {}

    std::map<std::string, std::shared_ptr<Asset>> assets;
    std::vector<std::string> paths;
    // Running an entry does not remove it; later loads are appended behind it.
    std::vector<std::function<void()>> pending;
    bool hold = false;
    int unloads = 0;
};

/// Skill 1 hits one enemy three times along one effect that plays over its hits; skill 2 revives the knocked-out
/// members and plays over its firing; skill 3 binds an effect without a name to action 3 and one to action 1.
constexpr const char* SkillRows = R"(
TargetParamMaster: {TargetId: 2, Flag: 2, Order: 0}
SkillMaster:
  columns: [SkillId, Name]
  rows: [[1, Triple], [2, Revive], [3, Pair]]
SkillActMaster:
  columns: [SkillId, ActionId, EffectId]
  rows: [[1, 1, 1], [2, 1, 2], [3, 1, 1], [3, 3, 3]]
SkillShotMaster:
  columns: [SkillId, ActionId, Target, TargetParam, TargetNum]
  rows: [[1, 1, SingleEnemy, 0, 1], [2, 1, MultiMember, 2, 4], [3, 1, SingleEnemy, 0, 1], [3, 3, SingleEnemy, 0, 1]]
SkillShotWorkMaster:
  columns: [SkillId, ActionId, ShotId, Kind, ShotNum, ShotLimit]
  rows: [[1, 1, 1, Attack, 3, 3], [2, 1, 1, Heal, 1, 1], [3, 1, 1, Attack, 1, 1], [3, 3, 1, Attack, 1, 1]]
SkillShotAttackMaster:
  columns: [SkillId, ActionId, ShotId, Element]
  rows: [[1, 1, 1, None], [3, 1, 1, None], [3, 3, 1, None]]
SkillShotHealMaster: {SkillId: 2, ActionId: 1, ShotId: 1, Rebirth: 1}
SkillShotEfficacyMaster:
  columns: [SkillId, ActionId, ShotId, EfficacyId, Kind, Param]
  rows: [[1, 1, 1, 1, Fixed, 100], [2, 1, 1, 1, Fixed, 100], [3, 1, 1, 1, Fixed, 10], [3, 3, 1, 1, Fixed, 10]]
SkillEffectBindMaster:
  columns: [EffectId, Name, OverShot]
  rows: [[1, Triple, 1], [2, Glow, 1], [3, "", 0]]
)";

class SkillEffects : public CombatTest {
protected:
    void SetUp() override {
        Ready({{}, {}}, std::string(EnemyRows) + SkillRows);
        loader = std::make_shared<Loader>();
        manager->AssetBundleLoader = loader;
        effects = battle->AddComponent<Presentation::BTLEffectManager>();
        battle->AddComponent<BattleSceneFacade>();
    }

    /// An effect that hits at these times and lasts a second.
    Ref<Node> Hits(std::vector<float> seconds) {
        const Ref<Node> prefab = Node::Create("Hits");
        // Switched off before the components are added, so neither of them is ever added to an
        // active node here.
        prefab->SetActive(false);
        prefab->AddComponent<Effect>();
        prefab->AddComponent<Presentation::EffectHitsSecNotifier>()->SetHitSeconds(std::move(seconds));
        return prefab;
    }

    std::shared_ptr<Presentation::BothSidesSupportSimpleEffect> Maker(Ref<Node> prefab) {
        auto maker = std::make_shared<Presentation::BothSidesSupportSimpleEffect>();
        maker->_prefab = std::move(prefab);
        return maker;
    }

    /// The data stays alive with the fixture, as the battle flow keeps it while the skill plays.
    std::shared_ptr<PCMainSkillCtrl> Use(int skillId) {
        // A second call replaces the data, and the fixture then no longer keeps the first skill
        // alive. Only ids 1 to 3 have rows; for an id without one Create answers null.
        data = PCMainSkillData::Create(skillId);
        return data->MakeSkillCtrl(Member(0));
    }

    std::shared_ptr<PCMainSkillData> data;
    std::shared_ptr<Loader> loader;
    Ref<Presentation::BTLEffectManager> effects;
};

// Skill 3 binds effect 1, named Triple, to action 1 and the nameless effect 3 to action 3, so
// exactly one path is requested. Holding the answer keeps the controller unready until the test
// runs it.
TEST_F(SkillEffects, OnlyNamedBindingsLoadAndALoadStartsByUnloadingTheLast) {
    loader->hold = true;
    const std::shared_ptr<PCMainSkillCtrl> ctrl = Use(3);
    EXPECT_EQ(loader->paths, (std::vector<std::string>{"Effects/Triple.asset"})) << "action 3's binding has no name";
    EXPECT_FALSE(ctrl->Ready());
    loader->pending.front()();
    EXPECT_TRUE(ctrl->Ready()) << "a load that found nothing counts as loaded";
    // The argument is an action id and the answer follows OverShot: 1 for action 1's effect, 0 for
    // action 3's.
    EXPECT_TRUE(ctrl->Effects->IsOverlapEffect(1));
    EXPECT_FALSE(ctrl->Effects->IsOverlapEffect(3));
    EXPECT_FALSE(ctrl->Effects->IsOverlapEffect(2)) << "no binding";

    // Loading again first gives back the earlier holder, which makes one unload, then requests
    // Triple anew. That second answer is never run, so the controller is unready again, yet
    // Release still gives its holder back and the count reaches 2.
    ctrl->Effects->LoadSkillEffects(PCMainSkillData::Create(3)->Skill()->UseEffects());
    EXPECT_EQ(loader->unloads, 1);
    EXPECT_EQ(ctrl->Effects->Effects().size(), 1u);
    EXPECT_FALSE(ctrl->Ready());
    ctrl->Release();
    EXPECT_EQ(loader->unloads, 2);
}

TEST_F(SkillEffects, AssetsOfTheWrongKindGiveNoControllerAndABoardActionAlwaysGetsOne) {
    loader->assets["Effects/Triple.asset"] = std::make_shared<SkillPanelActionEffect>();
    const std::shared_ptr<PCMainSkillCtrl> ctrl = Use(3);
    EXPECT_TRUE(ctrl->Effects->CheckEffect<SkillPanelActionEffect>(1));
    EXPECT_NE(ctrl->Effects->MakeSkillShotEffectCtrl(1), nullptr) << "a board-action effect is a both-sides maker";
    EXPECT_EQ(ctrl->Effects->TryCreateExEffect(1), nullptr);
    const auto board = std::dynamic_pointer_cast<SkillPanelActionEffectCtrl>(ctrl->Effects->MakePanelEffectCtrl(1));
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->Empty());
    // Action 3 has no loaded asset, but the caller still gets a controller and need not test for
    // null. It is empty and is tied to the same manager as a filled one.
    const auto empty = std::dynamic_pointer_cast<SkillPanelActionEffectCtrl>(ctrl->Effects->MakePanelEffectCtrl(3));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Empty());
    EXPECT_EQ(empty->Manager, ctrl->Effects.get());
}

TEST_F(SkillEffects, AShotEffectWithoutAnObjectFinishesAtOnce) {
    // A maker without a prefab still makes a controller; only a null controller is passed on as
    // null.
    const auto shot = SkillEffectFactory::MakeShotEffectCtrl(Maker(nullptr)->MakeEffCtrl());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(SkillEffectFactory::MakeShotEffectCtrl(nullptr), nullptr);
    int hits = 0, ends = 0;
    const Subscription hit = shot->HitFunction.Add([&] { ++hits; });
    const Subscription end = shot->FinishFunction.Add([&] { ++ends; });
    // With nothing to play the end is raised during the call itself, so both listeners have to be
    // added before it.
    EXPECT_EQ(shot->ShotEffectEnemy(nullptr), nullptr);
    EXPECT_EQ(ends, 1);
    shot->CheckHit(nullptr);
    EXPECT_EQ(hits, 1) << "a check without an object is a hit";

    const Ref<PlayModuleCtrlObjectBase> object = Node::Create("Ended")->AddComponent<Tamsel::ParticleCtrl>();
    ASSERT_FALSE(object->IsPlaying());
    shot->CheckHit(object);
    EXPECT_EQ(ends, 2) << "an object that has ended already ends the shot at once";
}

TEST_F(SkillEffects, ABoardEffectsMainPartIsCountedByItsGroupAndReportsItsHitThenItsEnd) {
    auto definition = std::make_shared<SkillPanelActionEffect>();
    // The hit falls at 0.2 s and the effect lasts one second. At 0.3 s one hit and no end are
    // therefore expected, and the end has to follow within the next 2 s.
    definition->MainEffect = Hits({0.2f});
    SkillEffectManager group;
    const auto effect = definition->MakePanelEffCtrl();
    // The group is set before the main part starts, since the group's count is what Playing is
    // checked against.
    effect->Init(&group);
    int hits = 0, ends = 0;
    const Subscription hit = effect->HitFunction.Add([&] { ++hits; });
    const Subscription end = effect->FinishFunction.Add([&] { ++ends; });
    effect->ShotMainEffect();
    EXPECT_TRUE(effect->Playing());
    StepSeconds(0.3f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ends, 0);
    StepUntil([&] { return ends == 1; }, 2);
    EXPECT_FALSE(effect->Playing()) << "the group has no part left";

    // Neither a group nor a main effect is set here; the end comes within the call and raises the
    // shared count from 1 to 2.
    const auto bare = std::make_shared<SkillPanelActionEffect>()->MakePanelEffCtrl();
    const Subscription bareEnd = bare->FinishFunction.Add([&] { ++ends; });
    bare->ShotMainEffect();
    EXPECT_EQ(ends, 2) << "without a main effect it finishes at once";
}

TEST_F(SkillEffects, AnOverlappingEffectPacesEveryFiringByOneOfItsHits) {
    Wave({3});
    // The three hits match the three shots of skill 1, each worth a fixed 100. The checks fall
    // about 0.05 s after each hit: 100 at 0.25 s, 200 at 0.45 s, 300 at 0.65 s. The effect runs on
    // to a full second, so the action is still running after the last damage.
    loader->assets["Effects/Triple.asset"] = Maker(Hits({0.2f, 0.4f, 0.6f}));
    const std::shared_ptr<PCMainSkillCtrl> ctrl = Use(1);
    ASSERT_TRUE(ctrl->Ready());
    const RoutineHandle action = manager->StartRoutine(ctrl->Action());
    Step();
    EXPECT_EQ(ctrl->TotalDamage(), 0) << "the first firing waits for the first hit";
    EXPECT_TRUE(ctrl->Effects->Playing());
    StepSeconds(0.25f);
    EXPECT_EQ(ctrl->TotalDamage(), 100);
    StepSeconds(0.2f);
    EXPECT_EQ(ctrl->TotalDamage(), 200);
    StepSeconds(0.2f);
    EXPECT_EQ(ctrl->TotalDamage(), 300);
    EXPECT_TRUE(action.IsRunning()) << "the skill ends with its effect";
    StepUntil([&] { return !action.IsRunning(); }, 2);
    EXPECT_FALSE(ctrl->Effects->Playing());
}

// Skill 2 targets through row 2, whose flag 2 asks for the fallen, and both members are alive. As
// its effect plays over the firing, the action would otherwise wait for a hit; here it has to end
// without one and record no healing.
TEST_F(SkillEffects, ARevivalWithNobodyDownSkipsItsEffectAndEnds) {
    loader->assets["Effects/Glow.asset"] = Maker(Hits({0.2f}));
    const std::shared_ptr<PCMainSkillCtrl> ctrl = Use(2);
    RunToEnd(ctrl->Action(), 1);
    EXPECT_EQ(ctrl->Owner->InnerRecord->TotalHeal, 0);
}

} // namespace
} // namespace Tamsel::Battle::Combat::Testing
