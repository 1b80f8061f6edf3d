/*
 * Exercises the battle's effects, from pops, buff texts and projectiles to grouped effects, hit
 * notifiers and missiles. The first fixture builds an effect manager with its pools, a canvas with
 * an anchor and a set of inactive templates, and then registers those templates in the manager's
 * settings; the tests fire effects and step time past the templates' short waits. The recurring
 * questions are when an effect counts as finished, whether it goes back to its pool, and whether a
 * reused copy carries anything over. The notifier and missile tests build their components
 * directly and count hits and ends, including for effects that have nothing to show.
 */
#include "api/records/QuestRecords.h"
#include "battle/combat/AttackAddition.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/BattleEffectCombinedController.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"
#include "battle/presentation/effects/PartyDamagedPopEffect.h"
#include "battle/presentation/effects/TamselEffectCtrl.h"
#include "battle/presentation/hud/BuffTextEffect.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "support/ContentTest.h"
#include "support/Listening.h"
#include "util/playback/EffectHitNotifier.h"
#include "util/pooling/PrefabPoolNode.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

using Setting::Battle::BtlCommonEffect;

class EffectsTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        ::Testing::StartSound();
        // The templates sit under an inactive parent, so they do not play themselves and serve
        // only as sources for copies. Their wait times are the clock of the tests below: 0.3
        // seconds for a pop, 0.5 for a buff text and 0.2 for a projectile's hit. Both UI canvas
        // entries name the same node, Upper, which also holds the anchor.
        root = Make(R"(
Effects:
  BTLEffectManager:
    poolEffect: Effect
    poolUIEffect: UI
    poolTemp: Temp
    canvasUIEffect: {canvas: Upper}
    canvasUpperUIEffect: {canvas: Upper}
    fixLocationAnchor: Fixed
    commonEffectSetting: {DPop: {ShiftSpanSec: 0.15, ShiftDistance: 200, ShiftLimit: 10}}
  children:
    Effect: {PrefabPooler: {objectFolder: .}}
    UI: {PrefabPooler: {objectFolder: .}}
    Temp: {PrefabPooler: {objectFolder: .}}
    Fixed: {}
    Upper:
      Canvas:
      size: [1080, 1920]
      children:
        Member: {pos: [100, -300], BattleUIPopAnchor: {}}
    Templates:
      active: false
      children:
        Pop:
          PartyDamagedPopEffect: {counterText: Digits}
          Animator: {Pop: wait 0.3, Total: wait 0.3, Heal: wait 0.3, Critical: wait 0.3, Weak: wait 0.3, Guard: wait 0.3}
          children:
            Digits: {text: ""}
        Death: {Animator: {Action: wait 0.3}}
        Words:
          BuffTextEffect: {text: Name}
          Animator: {Up: wait 0.5, Down: wait 0.5, Block: wait 0.5, Pop: wait 0.5}
          children:
            Name: {text: ""}
        Part: {pos: [3, 4], scale: 1.5, AnimatorCtrl: {}, Animator: {Action: wait 0.3}}
        Shot:
          TamselEffectCtrl: {hitEffect: Hit}
          children:
            Hit: {AnimatorCtrl: {}, Animator: {Action: wait 0.2}}
)");
        manager = root->GetComponent<BTLEffectManager>();
        // The settings are copied, extended and set back as a whole. The effect list can only be
        // filled now, because its entries point at nodes of the tree that was just built. Both
        // kinds of damage pop share one template.
        auto setting = std::make_shared<Setting::Battle::BTLCommonEffectSetting>(*manager->CommonEffectSetting());
        for (const auto& [kind, path] : {std::pair{BtlCommonEffect::PartyDamagedPop, "Templates/Pop"},
                                         {BtlCommonEffect::EnemyDamagePop, "Templates/Pop"},
                                         {BtlCommonEffect::InstantDeathAffect, "Templates/Death"},
                                         {BtlCommonEffect::Tamsel, "Templates/Shot"},
                                         {BtlCommonEffect::BuffTxt, "Templates/Words"}}) {
            setting->Effects.push_back({kind, root->Find(path)});
        }
        manager->SetCommonEffectSetting(std::move(setting));
        anchor = root->Find("Upper/Member")->GetComponent<BattleUIPopAnchor>();
    }

    BTLEffectManager::BtlCommonEffectCtrl& Common() const { return manager->Common(); }

    Ref<Node> root;
    Ref<BTLEffectManager> manager;
    Ref<BattleUIPopAnchorBase> anchor;
};

// The cases fix the order of the checks. A negative number is a heal even when it is critical,
// critical comes before the element, and a strong element before a weak one. Zero is not negative,
// so without an addition it is a normal pop.
TEST_F(EffectsTest, APopTakesItsAnimationFromItsSignAndOutcome) {
    struct Case {
        int damage;
        AttackAddition addition;
        std::string_view state;
    };
    const Case cases[] = {
        {-40, AttackAddition::Critical, "Heal"},
        {40, AttackAddition::Critical | AttackAddition::StrongElement, "Critical"},
        {40, AttackAddition::StrongElement | AttackAddition::WeakElement, "Weak"},
        {40, AttackAddition::WeakElement, "Guard"},
        {0, AttackAddition::None, "Pop"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PartyDamagedPopEffect::PatternOf(each.damage, each.addition), AnimatorName::Hash(each.state))
            << each.state;
    }
    const auto pop = Common().PopSingleNumber(anchor, 0, true, AttackAddition::None);
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Pattern, PartyDamagedPopEffect::PopNormal);
    // Digits are written as sprite tags, so the text holds a tag and not the character 0. A zero
    // still has to give one glyph, not an empty pop.
    EXPECT_EQ(pop->CounterText()->GetText(), R"(<sprite name="n0">)") << "one zero glyph";

    const auto total = Common().PopTotalNumber(anchor, -25, false);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->Pattern, PartyDamagedPopEffect::PopTotal) << "whatever the sign";
    EXPECT_TRUE(total->IsPlaying());
}

// Texts queue at their anchor and are released one span apart, so that buffs given together do not
// cover each other. Making a text leaves it hidden; only the anchor's queue sets it going.
TEST_F(EffectsTest, BuffTextsAtOneAnchorPopOneSpanApartAndGoBackUnplayedWhenTheAnchorIsDisabled) {
    std::vector<Ref<BuffTextEffect>> texts;
    for (const char* name : {"Attack Up", "Defence Up", "Heal Up"}) {
        texts.push_back(Common().MakeBuffEffect(anchor, "", name, Color{1, 1, 1, 1}, BuffCategory::Buff));
        ASSERT_TRUE(texts.back());
        EXPECT_FALSE(texts.back()->Owner().ActiveSelf()) << "hidden until its turn";
        anchor->AddBuffPop(texts.back());
    }
    // Counts the texts whose nodes are active. It reaches 3 below only if the first is still
    // showing two and a half spans after it popped, which the template's waits of 0.5 seconds have
    // to cover.
    const auto playing = [&] {
        return std::ranges::count_if(texts, [](const Ref<BuffTextEffect>& text) { return text->Owner().ActiveSelf(); });
    };
    EXPECT_EQ(playing(), 0);
    Step();
    EXPECT_EQ(playing(), 1) << "the first of a fresh queue pops at once";
    // Half a span puts the checks in the middle between two pops, so that a frame more or less
    // does not change the count.
    StepSeconds(manager->BuffTextSpan() * 0.5f);
    EXPECT_EQ(playing(), 1);
    StepSeconds(manager->BuffTextSpan());
    EXPECT_EQ(playing(), 2);
    StepSeconds(manager->BuffTextSpan());
    EXPECT_EQ(playing(), 3);
    EXPECT_TRUE(anchor->BuffQueue().empty());

    const auto waiting = Common().MakeBuffEffect(anchor, "", "Late", Color{1, 1, 1, 1}, BuffCategory::Debuff);
    const auto later = Common().MakeBuffEffect(anchor, "", "Later", Color{1, 1, 1, 1}, BuffCategory::Debuff);
    anchor->AddBuffPop(waiting);
    anchor->AddBuffPop(later);
    // No frame has passed since the two were added, so neither has popped when the anchor is
    // switched off.
    anchor->SetEnabled(false);
    EXPECT_TRUE(anchor->BuffQueue().empty());
    EXPECT_FALSE(later->Owner().ActiveSelf()) << "given back to its pool without playing";
    // The three earlier texts are still active, as no time has passed since they were counted, so
    // only these two can come back from the pool. Either will do, because the order in which the
    // pool hands them out is not part of the test.
    const auto again = Common().MakeBuffEffect(anchor, "", "Again", Color{1, 1, 1, 1}, BuffCategory::Buff);
    EXPECT_TRUE(again == waiting || again == later) << "the pool hands out again what it was given back";
}

TEST_F(EffectsTest, ABuffTextAfterTheQueueHasRunDryStartsItAgain) {
    const auto first = Common().MakeBuffEffect(anchor, "", "Attack Up", Color{1, 1, 1, 1}, BuffCategory::Buff);
    anchor->AddBuffPop(first);
    // Two spans are more than one text needs to pop and leave the queue empty, which is the state
    // in which the anchor has to be able to start afresh.
    StepSeconds(manager->BuffTextSpan() * 2);
    ASSERT_TRUE(anchor->BuffQueue().empty());

    const auto later = Common().MakeBuffEffect(anchor, "", "Damage Cut", Color{1, 1, 1, 1}, BuffCategory::Buff);
    anchor->AddBuffPop(later);
    Step();
    EXPECT_TRUE(later->Owner().ActiveSelf()) << "it pops at once, as the first of a fresh queue";
    EXPECT_TRUE(anchor->BuffQueue().empty());
}

// A pop takes the index after that of the last one at its anchor for as long as that one is
// showing, and is shifted by its index. Once the last has gone back to the pool the chain starts
// at 0 again.
TEST_F(EffectsTest, PopsThatFollowAShowingOneAtTheAnchorStepAsideAndWrapAtTheLimit) {
    const auto first = Common().PopSingleNumber(anchor, 10, true, AttackAddition::None);
    const auto second = Common().PopSingleNumber(anchor, 11, true, AttackAddition::None);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->PopIndex, 0);
    EXPECT_EQ(second->PopIndex, 1);
    const Vec2 place = anchor->PositionInCanvas();
    EXPECT_EQ(Vec2(first->Owner().LocalPosition()), place) << "index 0 sits on the anchor";
    // Only the bound from ShiftDistance is checked, not the exact place.
    EXPECT_LE(glm::distance(Vec2(second->Owner().LocalPosition()), place), 200.0f);

    StepSeconds(0.5f);
    EXPECT_FALSE(first->Owner().ActiveSelf()) << "both went back to the pool";
    // The anchor keeps its entry after its pop has ended, but the entry holds nothing, which is
    // how the next pop knows that it starts a new chain.
    EXPECT_EQ(Common().LastPops().at(anchor), nullptr);
    const auto fresh = Common().PopSingleNumber(anchor, 12, true, AttackAddition::None);
    EXPECT_EQ(fresh->PopIndex, 0);
    EXPECT_EQ(Vec2(fresh->Owner().LocalPosition()), place);

    int index = 0;
    // The fresh pop above has index 0. The first nine of these take 1 to 9, and the tenth would be
    // 10, which is the ShiftLimit, and wraps to 0. No time passes in the loop, so the chain is not
    // broken.
    for (int count = 0; count < 10; ++count) {
        index = Common().PopSingleNumber(anchor, count, true, AttackAddition::None)->PopIndex;
    }
    EXPECT_EQ(index, 0) << "the eleventh of a chain comes back to the anchor";
}

// The null result does not mean that nothing was shown: a death has its own effect, but no number
// pop to return. The canvas is searched to tell the two apart.
TEST_F(EffectsTest, AnInstantDeathShowsItsOwnPopAndNoDigits) {
    EXPECT_EQ(Common().PopSingleNumber(anchor, 999, false, AttackAddition::Death), nullptr);
    const auto& canvas = manager->UpperUICanvas().Transform();
    int deaths = 0;
    for (const Ref<Node>& child : canvas->Children()) {
        // Copies are found by the template's name at the start of their own. Idle copies stay
        // under the canvas or come back to it, so only active ones count.
        deaths += child->Name().starts_with("Death") && child->ActiveSelf() ? 1 : 0;
        EXPECT_FALSE(child->GetComponent<PartyDamagedPopEffect>() && child->ActiveSelf());
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Common().LastPops().empty()) << "neither counted nor shifted";
}

TEST_F(EffectsTest, AfterReleasingThePoolsAPopIsAFreshCopy) {
    const auto pop = Common().PopSingleNumber(anchor, 5, true, AttackAddition::None);
    // The pop has to be back in its pool before the release, since it is the idle copy that is
    // expected to go.
    StepSeconds(0.5f);
    manager->ReleaseAll();
    // The old copy is gone only after a frame has passed. The reference to it then compares equal
    // to null, which is what the check below relies on.
    Step();
    const auto next = Common().PopSingleNumber(anchor, 6, true, AttackAddition::None);
    EXPECT_EQ(pop, nullptr) << "the idle copy was destroyed";
    EXPECT_TRUE(next);
}

// The scale runs from 0.7 without mana to 1.0 at 30. The projectile arrives within 0.35 seconds,
// then stays active while its hit of 0.2 seconds plays, and only after that goes back to the pool.
TEST_F(EffectsTest, AProjectileGrowsWithItsManaAndReportsItsArrivalOnce) {
    const auto small = Common().MakeTamselEffect(Vec3(0), Vec3(2, -3, 0), Tamsel::Element::None, 0, false);
    const auto large = Common().MakeTamselEffect(Vec3(0), Vec3(2, -3, 0), Tamsel::Element::Red, 30, false);
    ASSERT_TRUE(small && large);
    EXPECT_FLOAT_EQ(small->Owner().LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(large->Owner().LocalScale().x, 1.0f);
    int reached = 0;
    small->OnReachTarget = [&] { ++reached; };
    StepSeconds(0.35f);
    EXPECT_EQ(reached, 1);
    EXPECT_NEAR(small->Owner().Position().x, 2, 1e-4);
    EXPECT_TRUE(small->Owner().ActiveSelf()) << "its hit plays";
    StepSeconds(0.3f);
    EXPECT_FALSE(small->Owner().ActiveSelf()) << "and it is back in its pool";

    // This caller sets no handler of its own. Had the reused copy kept the first one, its arrival
    // would raise the count to 2.
    const auto again = Common().MakeTamselEffect(Vec3(0), Vec3(1, 1, 0), Tamsel::Element::None, 0, false);
    EXPECT_EQ(again, small) << "the same copy, reused";
    StepSeconds(0.7f);
    EXPECT_EQ(reached, 1) << "the first caller's handler is not run again";
}

// The fixture registers five kinds, and the effects asked for here have no template among them.
// The last flag of the projectile call makes the difference there: the same call with false finds
// its template in other tests. A missing template has to give null, so callers must check the
// result.
TEST_F(EffectsTest, AKindWithoutATemplateMakesNothing) {
    EXPECT_EQ(Common().ShotEffect(BtlCommonEffect::Lock, Vec3(0)), nullptr);
    EXPECT_EQ(Common().MakeLoseEffect(), nullptr);
    EXPECT_EQ(Common().MakeTamselEffect(Vec3(0), Vec3(1), Tamsel::Element::None, 0, true), nullptr);
    auto drop = std::make_shared<Dropper>();
    // A new drop has no item category, and that is enough to refuse it. With Coin set, the drop
    // gets as far as looking up its chest, and 99 is not in the settings.
    EXPECT_EQ(Common().MakeItemDropEff(drop, Vec3(0)), nullptr) << "a drop of no item has no chest";
    drop->ItemCategory = Tamsel::ItemCategory::Coin;
    drop->ChestId = 99;
    EXPECT_EQ(Common().MakeItemDropEff(drop, Vec3(0)), nullptr) << "nor one whose chest has no settings";
}

// The first part runs from 0 to 0.3 seconds and the second from 0.1 to 0.4. At 0.35 the group is
// still busy with the second; at 0.55 both have ended. The third part is fired as standalone, so
// it plays without holding the group.
TEST_F(EffectsTest, AGroupIsBusyUntilItsLastCountedPartHasEnded) {
    BattleEffectCombinedController group;
    const Ref<Node> part = root->Find("Templates/Part");
    // Without a position the part takes the template's own, and the factor of 2 multiplies the
    // template's scale of 1.5 to give 3.
    const auto first = group.Shot3DEffect(part, std::nullopt, false, 2, false);
    StepSeconds(0.1f);
    const auto second = group.Shot3DEffect(part, Vec3(1, 1, 0), false, 1, false);
    group.Shot3DEffect(part, Vec3(0), false, 1, true);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Owner().Position(), Vec3(3, 4, 0)) << "at its template's local position, in the world";
    EXPECT_FLOAT_EQ(first->Owner().LocalScale().x, 3) << "twice the template's scale";
    EXPECT_EQ(group.Counter(), 2) << "the standalone part is not counted";
    StepSeconds(0.25f);
    EXPECT_TRUE(group.Playing()) << "one still runs";
    EXPECT_EQ(first, nullptr) << "not pooled, so destroyed at its end";
    StepSeconds(0.2f);
    EXPECT_FALSE(group.Playing());

    // With a pooler set, a part is kept at its end and not destroyed. It is fired at twice its
    // scale and must be back at 1.5 when it returns, or the next user would multiply an enlarged
    // copy.
    group.SetPooler(manager->TempPooler());
    const auto pooled = group.Shot3DEffect(part, Vec3(0), false, 2, false);
    StepSeconds(0.4f);
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(pooled->Owner().ActiveSelf()) << "back in its pool";
    EXPECT_FLOAT_EQ(pooled->Owner().LocalScale().x, 1.5f) << "at its template's scale";
}

// The simple kind stands where its template does and needs no members, so an empty list still
// starts it. The single kind is placed at an enemy and starts nothing without one. What is started
// counts in a group shared through Common(), whose busy state ends with the part's 0.3 seconds.
TEST_F(EffectsTest, ACommonSideEffectKeepsTheSharedGroupBusyUntilItEnds) {
    BothSidesSupportSimpleEffect simple;
    simple._prefab = root->Find("Templates/Part");
    const auto ctrl = Common().MakeCommonSideEffect(simple);
    ASSERT_TRUE(ctrl);
    const auto part = ctrl->ShotEffectMember({});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Owner().Position(), Vec3(3, 4, 0)) << "where its template stands, whatever the list";
    EXPECT_TRUE(Common().BusyCommonSideEffect());
    StepSeconds(0.4f);
    EXPECT_FALSE(Common().BusyCommonSideEffect());
    ctrl->ShotEffectEnemy(nullptr);
    Common().ResetCommonSideEffect();
    EXPECT_FALSE(Common().BusyCommonSideEffect());

    BothSidesSupportSingleEffect single;
    single._prefab = simple._prefab;
    EXPECT_EQ(Common().MakeCommonSideEffect(single)->ShotEffectEnemy(nullptr), nullptr)
        << "no enemy is shown, so nothing starts";
}

// Hit notifiers

using HitNotifiers = Testing::ContentTest;

// The notifier runs for 0.3 of its 0.5 seconds and is then switched off. If that time were carried
// over, the first 0.3 seconds after the second activation would already bring the hit; it comes
// only in the next 0.3, and then just once.
TEST_F(HitNotifiers, ATimedHitCountsFromTheLatestActivation) {
    const auto notifier = Make<EffectHitSecNotifier>("Hit: {active: false, EffectHitSecNotifier: {hitSecond: 0.5}}");
    int hits = 0;
    notifier->Owner().SetActive(true);
    notifier->SetOnHit([&] { ++hits; });
    StepSeconds(0.3f);
    notifier->Owner().SetActive(false);
    StepSeconds(0.5f);
    EXPECT_EQ(hits, 0) << "switched off before its time";
    notifier->Owner().SetActive(true);
    // The handler is set again after each activation, as someone firing the effect anew would do.
    notifier->SetOnHit([&] { ++hits; });
    StepSeconds(0.3f);
    EXPECT_EQ(hits, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(hits, 1);
    StepSeconds(1);
    EXPECT_EQ(hits, 1);
}

// Two hits are due at time 0, but one frame raises only one, so the second waits for the next
// frame. The third comes at 0.5 seconds, and with the list used up the notifier stops counting.
TEST_F(HitNotifiers, ListedHitsComeAtMostOneAFrame) {
    const auto notifier =
        Make<EffectHitsSecNotifier>("Hits: {active: false, EffectHitsSecNotifier: {hitSeconds: [0, 0, 0.5]}}");
    int hits = 0;
    // Set before the activation, because the first hit is raised inside SetActive and a later
    // handler would miss it.
    notifier->SetOnHit([&] { ++hits; });
    notifier->Owner().SetActive(true);
    EXPECT_EQ(hits, 1) << "in the frame of activation";
    Step();
    EXPECT_EQ(hits, 2);
    StepSeconds(0.3f);
    EXPECT_EQ(hits, 2);
    StepSeconds(0.3f);
    EXPECT_EQ(hits, 3);
    EXPECT_FALSE(notifier->Counting());
}

// Missiles

class MissileTest : public Testing::ContentTest {
protected:
    MissileTest() { ::Testing::StartSound(); }

    // With a visual, the flight lasts 1 second, as long as the Shot motion, and the Hit motion
    // adds 0.2 after it. Without one there is only the controller, so nothing can be waited for.
    Ref<MissileEffectCtrl> MakeMissile(bool visual) {
        return Make<MissileEffectCtrl>(visual ? R"(
Missile:
  MissileEffectCtrl: {duration: 1}
  PrefabSpawnObject: {template: Look}
  children:
    Look: {active: false, Animator: {Action: wait 0.1, Shot: wait 1, Hit: wait 0.2}}
)"
                                              : "Missile: {MissileEffectCtrl: {duration: 1}}");
    }
};

// Target and start may come in either order, and the flight begins with the second of them. The
// half second of waiting must not count towards the flight: half a second after the start the
// missile is at 2 of 4, not at its goal.
TEST_F(MissileTest, FliesOnceBothTargetAndPlayHaveComeInEitherOrder) {
    for (const bool targetFirst : {true, false}) {
        const auto missile = MakeMissile(true);
        int hits = 0;
        int ends = 0;
        missile->SetOnHit([&] { ++hits; });
        if (targetFirst) {
            missile->SetTarget({4, 0, 0});
        } else {
            missile->Play();
        }
        StepSeconds(0.5f);
        EXPECT_EQ(missile->Owner().Position().x, 0) << "waits for the other half";
        if (targetFirst) {
            missile->Play();
        } else {
            missile->SetTarget({4, 0, 0});
        }
        missile->OnAnimationEnd().Add([&] { ++ends; });
        StepSeconds(0.5f);
        EXPECT_NEAR(missile->Owner().Position().x, 2, 0.1) << "at constant speed on a linear curve";
        // Brings the flight to 1.05 seconds, just past its duration, so the hit has come and the
        // missile is exactly on its target. The next 0.3 seconds cover the hit motion.
        StepSeconds(0.55f);
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(missile->Owner().Position().x, 4);
        StepSeconds(0.3f);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(missile->IsPlaying());
        // The missile is removed so that the second round starts without it.
        Destroy(Ref<Node>(&missile->Owner()));
    }
}

// The duration is 1 second, yet hit and end both come within 0.1, because there is no visual to
// fly. An attack that waits for them must not hang on a missing picture.
TEST_F(MissileTest, WithoutAVisualItStillReportsItsHitAndEnds) {
    const auto missile = MakeMissile(false);
    int hits = 0;
    int ends = 0;
    missile->SetOnHit([&] { ++hits; });
    missile->SetTarget({4, 0, 0});
    missile->Play();
    missile->OnAnimationEnd().Add([&] { ++ends; });
    StepSeconds(0.1f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(missile->IsPlaying());
}

// The part and the missile sit on one node, and the part passes on the target, the hit and the
// end. With a visual the order is flight, hit on the target, hit motion, end; without one, hit and
// end follow almost at once, but still one time each.
TEST_F(MissileTest, AnEnemysMissileAsAPartHitsAtItsDamageMomentAndEndsAfterItsHitMotion) {
    for (const bool visual : {true, false}) {
        const auto part = Make<EnemyAttackMissilePart>(visual ? R"(
Foam:
  EnemyAttackMissilePart: {missile: .}
  EnemyAttackMissileEffect: {playModule: Look, duration: 1}
  children:
    Look:
      PrefabSpawnObject: {template: Ball}
      PrefabSpawnPlayModule:
      children:
        Ball: {active: false, Animator: {Action: wait 0.1, Shot: wait 1, Hit: wait 0.2}}
)"
                                                              : "Foam: {EnemyAttackMissilePart: {}}");
        int hits = 0;
        int ends = 0;
        part->Owner().SetActive(true);
        part->Play();
        // The part has to count as playing before it has a target; otherwise whoever waits for it
        // would take the attack as over.
        EXPECT_TRUE(part->IsPlaying()) << "playing while it waits for its target";
        part->SetTarget({4, 0, 0});
        // Whoever fired it attaches its handlers afterwards.
        part->SetOnHit([&] { ++hits; });
        part->OnAnimationEnd().Add([&] { ++ends; });
        if (visual) {
            StepSeconds(0.5f);
            EXPECT_NEAR(part->Owner().Position().x, 2, 0.1);
            EXPECT_EQ(hits, 0);
            StepSeconds(0.55f);
            EXPECT_EQ(hits, 1) << "at the damage moment, on the target";
            EXPECT_EQ(part->Owner().Position().x, 4);
            EXPECT_EQ(ends, 0) << "the hit motion plays first";
            StepSeconds(0.3f);
        } else {
            StepSeconds(0.05f);
        }
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(part->IsPlaying());
        Destroy(Ref<Node>(&part->Owner()));
    }
}

// The event is set for 0.2 seconds but has been raised by 0.1, since an effect with nothing to
// show does not wait out its timeline. The end still comes after Play has returned, so a handler
// added afterwards hears it.
TEST_F(MissileTest, AnAttackEffectWithNothingToShowStillRaisesItsEventsAndEnds) {
    const auto effect =
        Make<PlayerAttackEffectCtrl>("Attack: {PlayerAttackEffectCtrl: {events: [{Key: Hit, Sec: 0.2}]}}");
    std::vector<std::string> keys;
    int ends = 0;
    effect->OnEventCallBack = [&](const std::string& key) { keys.push_back(key); };
    effect->Play();
    effect->OnAnimationEnd().Add([&] { ++ends; });
    EXPECT_TRUE(effect->IsPlaying());
    StepSeconds(0.1f);
    EXPECT_EQ(keys, std::vector<std::string>{"Hit"});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
