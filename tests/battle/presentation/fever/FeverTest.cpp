/*
 * Checks how a battle's fever looks and is timed, from small rules to the whole sequence. Pure
 * rules, such as slot order and voice choice, are called directly; overlay, cut-in and attack are
 * built from inline scene descriptions whose animations are short waits, so results can be stated
 * in seconds. Where loading matters, a loader holds back its requests until the test answers them,
 * which exposes the states before, during and after arrival. The last fixture runs against packed
 * bundles instead and follows the order a battle uses: ready, wait until ready, play the start,
 * play the end, dispose.
 */
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/resources/MidBattlePictures.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"
#include "battle/presentation/fever/FeverCutInCtrl.h"
#include "battle/presentation/fever/FeverUI.h"
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/Readying.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/enums/CharacterTraits.h"
#include "sound/events/AnimationPartyVoiceEventListenner.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "support/SampleMember.h"
#include "util/extensions/ComponentEx.h"
#include "util/flow/CountDownTimer.h"

#include <gtest/gtest.h>
#include <limits>

namespace Tamsel::Battle::Presentation {
namespace {

using Setting::Battle::Fever::FerverATKDirectionResSetting;

// Serves as the damage routine handed to the fever attack. Its length is what the attack has to
// wait out, so a test can tell from the attack's end whether it was awaited.
Routine Lasting(float sec) {
    co_await Seconds(sec);
}

class FeverOverlay : public Testing::ContentTest {
protected:
    // The text goes through fmt::format, so braces meant for the scene are doubled and the single
    // pair takes `formats`. That argument must be at least one complete field without a trailing
    // comma, because the template writes the comma after it.
    Ref<FeverUI> MakeOverlay(std::string_view formats) {
        return Make<FeverUI>(fmt::format(R"(
Overlay:
  FeverUI: {{timer: Whole, timerS: Small, arrow: Hand, gauge: Fill, {},
            niceRoundNumbers: [{{Number: 100, Voice: V008}}, {{Number: 30, Voice: V009}}]}}
  Animator: {{In: wait 0.1, Time: wait 1, Out: wait 0.1}}
  children:
    Whole: {{text: ""}}
    Small: {{text: ""}}
    Mana: {{text: "", UITMPNumberCtrl: {{format: "{{0}}", TMPText: .}}}}
    Hand: {{}}
    Fill: {{image: Common/Round, Image: {{type: Filled}}}}
)",
                                         formats));
    }

    // Looks the node up by its name in the scene above; a name that isn't there has no Text to
    // read.
    static std::string TextOf(const Ref<FeverUI>& ui, const char* name) {
        return ui->Owner().Find(name)->GetComponent<Text>()->GetText();
    }
};

TEST_F(FeverOverlay, TheTimeShowsOneHundredthLessThanIsLeftSplitIntoSecondsAndTwoDigits) {
    // The braces are single here because an argument's content is not parsed by fmt::format.
    // timeFormatS receives the tens and the units of the hundredths as two separate values.
    const Ref<FeverUI> ui = MakeOverlay(R"(mana: Mana, timeFormat: "{0}", timeFormatS: "{0}{1}")");
    struct Case {
        int hundredths;
        const char* whole;
        const char* small;
    };
    // One hundredth is taken off before splitting: 251 becomes 250, so 2 seconds and "50", and
    // 1000 becomes 999, so "9" and "99". Zero stays at zero instead of going negative, which makes
    // 1 and 0 look the same.
    for (const Case& c :
         {Case{1000, "9", "99"}, Case{251, "2", "50"}, Case{100, "0", "99"}, Case{1, "0", "00"}, Case{0, "0", "00"}}) {
        ui->ShowTime(c.hundredths);
        EXPECT_EQ(TextOf(ui, "Whole"), c.whole) << c.hundredths;
        EXPECT_EQ(TextOf(ui, "Small"), c.small) << c.hundredths;
    }

    FeverCountDown countdown;
    countdown.ReSet(10);
    ui->OnUpdateTimer(&countdown);
    EXPECT_EQ(TextOf(ui, "Whole") + "." + TextOf(ui, "Small"), "9.99");
    // Elapsed takes the time passed since the last call, not since the start: 10 - 7.5 leaves 2.5
    // s, or 250 hundredths, shown as 2.49. The quarter that is left puts the hand at 90 of 360
    // degrees and the gauge at 0.25, neither of them shortened by the hundredth.
    countdown.Elapsed(7.5f);
    ui->OnUpdateTimer(&countdown);
    EXPECT_EQ(TextOf(ui, "Whole") + "." + TextOf(ui, "Small"), "2.49");
    EXPECT_FLOAT_EQ(ui->Owner().Find("Hand")->LocalEulerAngles().z, 90);
    EXPECT_FLOAT_EQ(ui->Owner().Find("Fill")->GetComponent<Image>()->FillAmount(), 0.25f);
    // Five seconds is more than the 2.5 left, so this overshoots the end and the text has to stop
    // at zero.
    countdown.Elapsed(5);
    ui->OnUpdateTimer(&countdown);
    EXPECT_EQ(TextOf(ui, "Whole") + "." + TextOf(ui, "Small"), "0.00");
    ui->OnUpdateTimer(nullptr);
    EXPECT_EQ(TextOf(ui, "Whole"), "0") << "the step after the end changes nothing";
}

TEST_F(FeverOverlay, WithoutFormatsTheSecondsHaveTwoDecimalsAndTheDigitsAreFeverSprites) {
    const Ref<FeverUI> ui = MakeOverlay("mana: Mana");
    ui->ShowTime(1000);
    // The fallback format is applied to the seconds after the split, so 999 hundredths give 9 and
    // then "9.00", not "9.99". The hundredths come out as one sprite tag for each digit.
    EXPECT_EQ(TextOf(ui, "Whole"), "9.00");
    EXPECT_EQ(TextOf(ui, "Small"), R"(<sprite name="M9"><sprite name="M9">)");
}

TEST_F(FeverOverlay, ARoundNumberIsAnnouncedOnceWhenTheTotalPassesItAndAgainInTheNextFever) {
    const Ref<FeverUI> ui = MakeOverlay(R"(mana: Mana, timeFormat: "{0}")");
    // Init puts the mana at zero and enters each round number as not yet announced. The map is
    // sorted by number, so 30 comes first although the scene lists 100 first.
    ui->Init();
    EXPECT_EQ(TextOf(ui, "Mana"), "0");
    EXPECT_EQ(ui->Announced(), (std::map<int, bool>{{30, false}, {100, false}}));
    // The total jumps from 0 to 100 in one call, so 30 must be caught by being passed over, not by
    // being hit exactly. The comparison is strict, which leaves 100 itself for a later total.
    ui->OnUpdateMana(100);
    EXPECT_EQ(TextOf(ui, "Mana"), "100");
    EXPECT_EQ(ui->Announced(), (std::map<int, bool>{{30, true}, {100, false}})) << "100 is reached, not passed";
    // 101 is the smallest total that passes 100; going on to 150 must leave the marks as they are.
    ui->OnUpdateMana(101);
    ui->OnUpdateMana(150);
    EXPECT_EQ(ui->Announced(), (std::map<int, bool>{{30, true}, {100, true}}));
    ui->Init();
    EXPECT_EQ(ui->Announced(), (std::map<int, bool>{{30, false}, {100, false}}));
}

TEST(FeverCutIn, TheFirstSlotShowsTheRotationMemberAndTheOthersFollowInPartyOrder) {
    // The arguments are the rotation member's index, the party size and the slot count. Indices
    // run on from the first and wrap at the party size: 2, 3, then 4 becomes 0 and 5 becomes 1.
    // The result is as long as the smaller of the two counts.
    EXPECT_EQ(FeverCutInCtrl::SlotMembers(2, 4, 4), (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(FeverCutInCtrl::SlotMembers(0, 3, 4), (std::vector<int>{0, 1, 2})) << "no more slots than members";
    EXPECT_EQ(FeverCutInCtrl::SlotMembers(1, 4, 2), (std::vector<int>{1, 2})) << "no more members than slots";
    // With no member to speak for, a voice is still chosen, so callers need no special case for an
    // empty slot.
    EXPECT_EQ(FeverCutInCtrl::ChooseVoice(nullptr), VoiceAssets::VOICE::V010);
}

/// A battle loader that keeps every request until the test answers it.
class HeldLoader final : public IBtlABResMgr {
public:
    using IBtlABResMgr::Load;
    void Load(const std::string& path, const ABResHolder& holder,
              Action<const std::shared_ptr<Asset>&> result) override {
        // The name is set on request, not on arrival, so a holder that is still waiting can
        // already be unloaded and is recorded as such.
        holder->BundleName = path;
        requests.push_back({path, holder, std::move(result)});
    }
    void Unload(const ABResHolder& holder) override {
        // An empty name marks a holder that has nothing to give back. Since the name is cleared
        // below, unloading the same holder twice adds one entry to `unloaded`, which lets tests
        // count returns.
        if (holder->BundleName.empty()) {
            return;
        }
        unloaded.push_back(holder->BundleName);
        holder->BundleName.clear();
        holder->ClearResource();
        holder->Loaded = false;
    }
    void Dispose() override {}

    /// Answers the oldest request whose path contains `part`; false when there is none.
    bool Answer(std::string_view part, const std::shared_ptr<Asset>& asset) {
        for (auto request = requests.begin(); request != requests.end(); ++request) {
            if (request->path.find(part) != std::string::npos) {
                // The request is copied out and erased before anything is called. Erasing
                // invalidates the iterator, and a callback that loads something more would grow
                // this same vector.
                const Request taken = *request;
                requests.erase(request);
                // The holder is filled and marked before the callback runs, so the callback sees a
                // finished load. A null asset also counts as loaded, which is how a test plays a
                // failed load.
                taken.holder->SetAsset(asset);
                taken.holder->Loaded = true;
                if (taken.result) {
                    taken.result(asset);
                }
                return true;
            }
        }
        return false;
    }

    // The holder is kept together with the callback because an answer has to reach both: the one
    // who asked may look at either.
    struct Request {
        std::string path;
        ABResHolder holder;
        Action<const std::shared_ptr<Asset>&> result;
    };
    std::vector<Request> requests;
    // Bundle names in the order they were given back, so the last entry is the latest return.
    std::vector<std::string> unloaded;
};

/// A battle of four sample members whose resources come from a held loader.
class FeverBattle : public Testing::ContentTest {
protected:
    FeverBattle() {
        Testing::UsePackedMasters();
        manager = Node::Create("Battle")->AddComponent<BattleManager>();
        std::vector<Party::PartyMemberInfoPtr> infos;
        for (int i = 0; i < 4; ++i) {
            infos.push_back(Testing::SampleMember::InSlot(i));
        }
        // The loader goes in before the party is applied, so whatever the setup asks for lands in
        // the held list and not with a real loader.
        manager->AssetBundleLoader = loader;
        EXPECT_TRUE(manager->Party()->ApplyParty(infos));
        manager->Score()->Init(*manager->Party());
        // Requests left over from the setup are dropped unanswered; tests rely on counts and
        // indices that begin with their own first request.
        loader->requests.clear();
    }

    // Initialized here, not in the constructor's body, so it exists by the time the body hands it
    // to the manager.
    std::shared_ptr<HeldLoader> loader = std::make_shared<HeldLoader>();
    Ref<BattleManager> manager;
};

TEST_F(FeverBattle, TheCutInIsLoadedOnceEveryShownMembersBustUpHasArrived) {
    // Each round passes the turn on by one member, so two rounds move it from index 0 to 2.
    // Starting off the leader makes the slot order wrap around the party's end.
    manager->Score()->ProgressRound();
    manager->Score()->ProgressRound();
    ASSERT_EQ(manager->RotationMember()->InPartyIndex(), 2);
    // Three slots for a party of four: one member is left out, and no bust-up may be requested for
    // that one. The sprite keys are the names of the element enum, through which a slot's
    // background is picked.
    const Ref<FeverCutInCtrl> cutIn = Make<FeverCutInCtrl>(R"(
CutIn:
  FeverCutInCtrl:
    sets: [{BG: Slot1/Back, Chara: Slot1/Face}, {BG: Slot2/Back, Chara: Slot2/Face}, {BG: Slot3/Back, Chara: Slot3/Face}]
    bgSprites: {sprites: [{Key: Red, Sprite: Common/Element/Red}, {Key: Blue, Sprite: Common/Element/Blue},
                          {Key: Green, Sprite: Common/Element/Green}, {Key: Yerrow, Sprite: Common/Element/Yellow}]}
  AnimationPartyVoiceEventListenner:
  Animator: {Action: wait 0.5}
  children:
    Slot$n: {repeat: 3, children: {Back: {image: Common/Round}, Face: {RawImage: {}}}}
)");
    cutIn->Ready();
    EXPECT_FALSE(cutIn->IsLoaded);
    ASSERT_EQ(loader->requests.size(), 3u) << "one bust-up for each slot";
    const auto face = [&](int slot) {
        return cutIn->Owner().Find(fmt::format("Slot{}/Face", slot))->GetComponent<RawImage>()->GetTexture();
    };
    for (int slot = 1; slot <= 3; ++slot) {
        // For three slots the members are 2, 3 and 0. The requests are made in slot order, so
        // request 0 belongs to slot 1 and must carry the character id of member 2.
        const auto& member = (*manager->Party())[FeverCutInCtrl::SlotMembers(2, 4, 3)[slot - 1]];
        EXPECT_NE(loader->requests[slot - 1].path.find(std::to_string(member->CharacterId())), std::string::npos);
        const auto back = cutIn->Owner().Find(fmt::format("Slot{}/Back", slot))->GetComponent<Image>()->GetSprite();
        // Yerrow is the one element whose sprite is filed under a different name, Yellow; the
        // others use the enum's name as it is.
        EXPECT_EQ(back, Resources::Load<Sprite>(fmt::format("Common/Element/{}", member->Element() == Element::Yerrow
                                                                                     ? "Yellow"
                                                                                     : EnumName(member->Element()))))
            << "slot " << slot;
    }
    const auto picture = std::make_shared<Texture>();
    // The answers come out of slot order on purpose. 10004 is party index 3 and so slot 2, 10003
    // is slot 1 and 10001 is slot 3. A picture has to find its slot by its request, not by its
    // time of arrival, and the cut-in counts as loaded with the last one.
    ASSERT_TRUE(loader->Answer("10004", picture));
    ASSERT_TRUE(loader->Answer("10003", picture));
    EXPECT_FALSE(cutIn->IsLoaded);
    EXPECT_EQ(face(2), picture);
    ASSERT_TRUE(loader->Answer("10001", picture));
    EXPECT_TRUE(cutIn->IsLoaded);
    EXPECT_EQ(face(3), picture);

    cutIn->Dispose();
    EXPECT_EQ(loader->unloaded.size(), 3u) << "every bust-up of the party goes back";
}

// A clip's line for the member whose turn it is is said by that member's character while the battle runs.
TEST_F(FeverBattle, TheBattleNamesTheRotationMembersCharacterAsTheClipsSpeaker) {
    // Setting a speaker returns the one it replaces, so the battle's own is read by swapping in
    // null and then put back at once.
    const auto speaker = AnimationPartyVoiceEventListenner::SetRotationSpeaker(nullptr);
    AnimationPartyVoiceEventListenner::SetRotationSpeaker(speaker);
    ASSERT_NE(speaker, nullptr);
    manager->Score()->ProgressRound();
    EXPECT_EQ(speaker(), manager->RotationMember()->CharacterId());
    EXPECT_NE(manager->RotationMember()->InPartyIndex(), 0) << "not merely the leader";
    // The copy held by the test outlives the manager, so the call below has to notice that the
    // battle is gone and answer with nothing.
    ComponentEx::DestroyNode(manager);
    Step();
    EXPECT_EQ(speaker(), std::nullopt) << "no battle, no speaker";
}

/// The fever attack with its asset given by the held loader.
class FeverAttack : public FeverBattle {
protected:
    FeverAttack() {
        root = Make(R"(
Stage:
  FeverAtkDirectionCtrl:
  BackGroundPlayer: {bgAnchorl: Normal, ferverBGFolder: Fever}
  BTLEffectManager: {poolEffect: Pools, poolUIEffect: Pools, poolTemp: Pools, fixLocationAnchor: Fixed, commonEffectSetting: {}}
  children:
    Normal: {}
    Fever: {active: false}
    Fixed: {}
    Pools: {PrefabPooler: {objectFolder: .}}
    Templates:
      active: false
      children:
        Begin: {AnimatorCtrl: {}, Animator: {Action: wait 0.5}}
        Burst: {AnimatorCtrl: {}, Animator: {Action: wait 1.5}}
        Sky: {AnimatorCtrl: {}, Animator: {Action: wait 0.3}}
)");
        attack = root->GetComponent<FeverAtkDirectionCtrl>();
        attack->Init(root->GetComponent<BackGroundPlayer>());
        // The effects are taken from a branch that is switched off, so they serve as templates and
        // are not part of the visible stage themselves.
        res->_begin = root->Find("Templates/Begin");
        res->_burst = root->Find("Templates/Burst");
        res->_bg = root->Find("Templates/Sky");
        // These values fix the times the tests expect: 0.5 s of begin effect plus this delay
        // starts the damage at 1.0 s, and its 2 s end the attack at 3.0 s. The damage is longer
        // than the burst's 1.5 s, so it is what decides the end.
        res->_damageDelaySec = 0.5f;
        res->_damageSec = 2;
        res->_damageSpan = 0.25f;
    }

    /// Runs the presentation, noting when the damage starts and with what; the damage lasts the time it is given.
    RoutineHandle Run(int total) {
        // The callback reads `startedAt` when the damage begins, not now, so a test may move the
        // start later and `dealtAt` follows it.
        startedAt = Time::Now();
        return StartDetached(attack->ProcessFeverAtkDirection(total, [this](float sec, float span) {
            dealtAt = Time::Now() - startedAt;
            dealt = {sec, span};
            return Lasting(sec);
        }));
    }

    // Normal is the anchor of the ordinary scenery, so its being active tells whether the
    // background has been given back.
    bool NormalShown() const { return root->Find("Normal")->ActiveSelf(); }

    Ref<Node> root;
    Ref<FeverAtkDirectionCtrl> attack;
    std::shared_ptr<FerverATKDirectionResSetting> res = std::make_shared<FerverATKDirectionResSetting>();
    double startedAt = 0;
    // Negative until the damage starts, so it can't be taken for damage dealt at time zero.
    double dealtAt = -1;
    // Stays empty until the attack asks for its damage; tests use that to tell "not yet" from a
    // damage of zero seconds.
    std::optional<std::pair<float, float>> dealt;
};

TEST_F(FeverAttack, TheDamageFollowsTheBeginEffectAfterItsDelayWhileTheSkyAndBurstPlay) {
    attack->Ready(manager->RotationMember());
    ASSERT_EQ(loader->requests.size(), 1u);
    // Copied because answering erases the request, while the path is needed again at the end to
    // check what was unloaded.
    const std::string path = loader->requests[0].path;
    EXPECT_EQ(path, fmt::format("Fever/FeverDir{}.asset", EnumName(manager->RotationMember()->FeverID())));
    const RoutineHandle run = Run(1234);
    StepSeconds(0.2f);
    EXPECT_FALSE(dealt) << "it waits for the asset";
    ASSERT_TRUE(loader->Answer("FeverDir", res));
    // The clock starts again here, since the 0.2 s spent waiting for the asset would otherwise
    // shift each expected time.
    startedAt = Time::Now();

    // At 0.7 s the begin effect has ended at 0.5 s and the delay still runs to 1.0 s, so the sky
    // must be up with no damage yet.
    StepSeconds(0.7f);
    EXPECT_FALSE(dealt);
    EXPECT_FALSE(NormalShown()) << "the attack's sky has taken the scenery's place";
    StepUntil([&] { return dealt.has_value(); });
    EXPECT_NEAR(dealtAt, 1.0, 0.1) << "half a second after the begin effect's end";
    EXPECT_EQ(*dealt, (std::pair<float, float>(2, 0.25f)));
    StepUntil([&] { return !run.IsRunning(); });
    EXPECT_NEAR(Time::Now() - startedAt, 3.0, 0.15) << "the damage's two seconds outlast the burst";
    EXPECT_TRUE(NormalShown());
    EXPECT_EQ(loader->unloaded.back(), path);
    EXPECT_FALSE(attack->DirRes().Data);
}

TEST_F(FeverAttack, WithoutItsAssetTheDamageLandsAtOnceAndTheBattleGoesOn) {
    attack->Ready(manager->RotationMember());
    const RoutineHandle run = Run(50);
    // The load finishes with no data, so there are no effects to wait for. The attack still has to
    // ask for its damage, with a length of 0 and a span of 0.1, because the battle depends on it
    // being dealt.
    ASSERT_TRUE(loader->Answer("FeverDir", nullptr));
    Step();
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->first, 0);
    EXPECT_FLOAT_EQ(dealt->second, 0.1f);
    Step(2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(NormalShown());
}

TEST(FeverAttackVoices, TheRotationMemberLeadsTheAttackAndTheOthersJoinIn) {
    // Both members are built alike, so the choice can't rest on their data: it depends on whether
    // the two arguments are the same member.
    const auto rotation = std::make_shared<Party::PartyMember>();
    const auto other = std::make_shared<Party::PartyMember>();
    EXPECT_EQ(FeverAtkDirectionCtrl::ChooseVoice(rotation, rotation), VoiceAssets::VOICE::V015);
    EXPECT_EQ(FeverAtkDirectionCtrl::ChooseVoice(other, rotation), VoiceAssets::VOICE::V010);
}

/// The fever's presentation from the packed bundles, over a battle of four sample members.
class FeverPresentation : public Testing::MainSceneTest {
protected:
    // Both effect canvases share the anchor Screen/Effects, which is why the tests below search
    // that one node for whatever the fever puts on screen. The loader is set before the party is
    // applied, and the fever gets its scenery last.
    FeverPresentation() {
        Testing::UsePackedMasters();
        root = Make(R"(
Battle:
  BattleManager:
  FerverDirectionCtrl:
  BTLEffectManager:
    poolEffect: Pools
    poolUIEffect: Pools
    poolTemp: Pools
    fixLocationAnchor: Fixed
    commonEffectSetting: {}
    canvasUIEffect: {canvas: Screen, anchor: Screen/Effects}
    canvasUpperUIEffect: {canvas: Screen, anchor: Screen/Effects}
  children:
    Scenery: {BackGroundPlayer: {bgAnchorl: Normal, ferverBGFolder: Fever}, children: {Normal: {}, Fever: {active: false}}}
    Fixed: {}
    Pools: {PrefabPooler: {objectFolder: Idle}, children: {Idle: {active: false}}}
    Screen: {use: Common/Screen, children: {Effects: {anchor: fill}}}
)");
        manager = root->GetComponent<BattleManager>();
        manager->AssetBundleLoader = std::make_shared<ABResourceManager>();
        std::vector<Party::PartyMemberInfoPtr> infos;
        for (int i = 0; i < 4; ++i) {
            infos.push_back(Testing::SampleMember::InSlot(i));
        }
        EXPECT_TRUE(manager->Party()->ApplyParty(infos));
        manager->Score()->Init(*manager->Party());
        fever = root->GetComponent<FerverDirectionCtrl>();
        fever->Init(root->Find("Scenery")->GetComponent<BackGroundPlayer>());
    }

    Ref<Node> root;
    Ref<BattleManager> manager;
    Ref<FerverDirectionCtrl> fever;
};

TEST_F(FeverPresentation, TheStartPlaysUntilTheCutInAndItsEffectEndAndTheEndShowsTheManaOfTheFever) {
    // Loading takes a number of frames, so a test steps until the fever is ready before it starts
    // it; the pack is there from then on.
    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    ASSERT_TRUE(fever->ResourcePack());
    ASSERT_TRUE(fever->ResourcePack()->CutInPrefab);

    const double start = Time::Now();
    // PlayStart gives back a check that turns true when the cut-in's pictures have arrived.
    // IsPlaying is a separate matter and lasts until the animations end, so the two are waited for
    // one after the other.
    const Function<bool()> pictures = fever->PlayStart();
    EXPECT_FALSE(pictures()) << "the bust-ups are on their way";
    EXPECT_TRUE(fever->IsPlaying());
    EXPECT_FALSE(root->Find("Scenery/Normal")->ActiveSelf()) << "the fever's scenery";
    ASSERT_TRUE(fever->Overlay());
    StepUntil([&] { return pictures(); });
    EXPECT_TRUE(fever->IsPlaying());
    StepUntil([&] { return !fever->IsPlaying(); });
    EXPECT_GT(Time::Now() - start, 1.5) << "the cut-in has played through";
    // Inactive nodes are included, so a cut-in that was merely switched off would be found as
    // well.
    EXPECT_FALSE(root->GetComponentInChildren<FeverCutInCtrl>(Inactive::Include)) << "and is gone";

    // The amounts add up, 5 + 7 = 12, and the overlay writes the total as one sprite tag for each
    // digit: M1, then M2.
    fever->AddManaCount(5);
    fever->AddManaCount(7);
    EXPECT_EQ(fever->ManaCount(), 12);
    const auto mana = fever->Overlay()->Owner().Find("Plate/Mana/Count")->GetComponent<Text>();
    EXPECT_EQ(mana->GetText(), R"(<sprite name="M1"><sprite name="M2">)");

    fever->PlayEnd();
    EXPECT_TRUE(fever->IsPlaying()) << "the end of the time plays";
    // The end effect has no accessor, so it is found by name among the active children of the
    // effect anchor. It shows its own copy of the mana, which must match the overlay's.
    Ref<Node> end;
    for (const Ref<Node>& child : root->Find("Screen/Effects")->Children()) {
        if (child->Name().starts_with("CountDown") && child->ActiveSelf()) {
            end = child;
        }
    }
    ASSERT_TRUE(end);
    EXPECT_EQ(end->Find("Mana/Count")->GetComponent<Text>()->GetText(), R"(<sprite name="M1"><sprite name="M2">)");
    // Both conditions are needed, because the overlay can still be there after the playing has
    // stopped.
    StepUntil([&] { return !fever->IsPlaying() && !fever->Overlay(); });
    EXPECT_FALSE(root->Find("Scenery/Normal")->ActiveSelf()) << "the fever attack returns the scenery";
    fever->Dispose();
    EXPECT_FALSE(fever->ResourcePack());

    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    EXPECT_TRUE(fever->ResourcePack()) << "the next fever loads it again";
    fever->PlayStart();
    EXPECT_TRUE(fever->Overlay());
}

// The battle readies its fever while it loads: the first fever shows the overlay that was readied, and the readied
// cut-in and start effect wait switched off until the fever has made its own. The cut-in is readied last as its first
// frames show it, its title stamping in far larger than at rest.
TEST_F(FeverPresentation, TheFirstFeverShowsTheOverlayReadiedWhileTheBattleLoaded) {
    // Readying runs to its end before the fever's own Ready, in the order a battle loads.
    RunToEnd(fever->ReadyScreens());
    const Ref<FeverUI> readied = fever->ReadiedOverlay();
    ASSERT_TRUE(readied) << "readied and kept";
    EXPECT_FALSE(readied->Owner().ActiveSelf());
    const Ref<FeverCutInCtrl> readiedCutIn = root->GetComponentInChildren<FeverCutInCtrl>(Inactive::Include);
    ASSERT_TRUE(readiedCutIn);
    EXPECT_GT(readiedCutIn->Owner().Find("Title")->LocalScale().x, 2) << "posed as its first frames show it";
    EXPECT_FALSE(fever->ResourcePack()) << "the pack is given back meanwhile";
    // Counts the switched-off children of the effect anchor, which is where the readied screens
    // wait.
    const auto waiting = [&] {
        int count = 0;
        for (const Ref<Node>& child : root->Find("Screen/Effects")->Children()) {
            count += child->ActiveSelf() ? 0 : 1;
        }
        return count;
    };
    EXPECT_GE(waiting(), 1);

    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    const Function<bool()> pictures = fever->PlayStart();
    // The readied overlay passes from one place to the other: it becomes the current overlay and
    // is no longer kept as the readied one, so it can't be used twice.
    EXPECT_EQ(fever->Overlay(), readied) << "shown rather than made again";
    EXPECT_TRUE(readied->Owner().ActiveSelf());
    EXPECT_FALSE(fever->ReadiedOverlay());
    // One frame is allowed for the unused screens to go before they are counted again.
    Step();
    EXPECT_EQ(waiting(), 0) << "what else was readied is gone";
    StepUntil([&] { return pictures() && !fever->IsPlaying(); });
    fever->PlayEnd();
    StepUntil([&] { return !fever->IsPlaying() && !fever->Overlay(); });

    fever->Dispose();
    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    fever->PlayStart();
    ASSERT_TRUE(fever->Overlay()) << "the next fever makes its own";
    // `readied` still refers to the first fever's overlay, which went with that fever's end, so
    // this one has to be a new object.
    EXPECT_NE(fever->Overlay(), readied);
}

TEST_F(FeverPresentation, TheBattleOpensWithTheFeversPicturesDecodedAndHoldsThemToItsEnd) {
    // The opening battle, whose script starts its fever, holds them as any other does.
    manager->IsIntroductionButtle = true;
    RunToEnd(manager->Pictures().Ready(manager, {}));
    manager->IsIntroductionButtle = false;
    EXPECT_EQ(manager->Pictures().HeldCount(), 2 + 4 + 4) << "pack, overlay, four fever attacks, four bust-ups";
    // The limit is the largest the type can hold, so it can't be the reason for an empty result.
    EXPECT_FALSE(Readying::TakePicturesToPlace(std::numeric_limits<int64_t>::max()).empty())
        << "handed to the device to hold once decoded";

    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    // A weak pointer, because a strong one in the test would itself keep the pack alive and make
    // the last check meaningless.
    const std::weak_ptr<const Setting::Battle::Fever::FerverDirectionResSetting> pack = fever->ResourcePack();
    ASSERT_FALSE(pack.expired());
    EXPECT_THAT(PackedPicturesOf(*pack.lock()), testing::IsEmpty());
    const Function<bool()> pictures = fever->PlayStart();
    StepUntil([&] { return pictures(); });
    // Looked up after the pictures have arrived but before the cut-in ends, since it is destroyed
    // when it has played.
    const Ref<FeverCutInCtrl> cutIn = root->GetComponentInChildren<FeverCutInCtrl>(Inactive::Include);
    ASSERT_TRUE(cutIn);
    for (const FeverCutInCtrl::CutInSet& set : cutIn->Sets()) {
        ASSERT_TRUE(set.Chara && set.Chara->GetTexture());
        EXPECT_FALSE(set.Chara->GetTexture()->IsPacked()) << "each bust-up came decoded";
    }
    StepUntil([&] { return !fever->IsPlaying(); });
    fever->PlayEnd();
    StepUntil([&] { return !fever->IsPlaying() && !fever->Overlay(); });

    // The fever gives its pack back at its end; the battle's hold keeps it, and the next fever gets the same one.
    fever->Dispose();
    Step();
    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    EXPECT_EQ(fever->ResourcePack(), pack.lock());

    // There are two holders, the battle's pictures and the fever. Either one alone would keep the
    // pack loaded, so both let go before the check.
    manager->Pictures().Release();
    fever->Dispose();
    Step();
    EXPECT_TRUE(pack.expired()) << "once both have let go, the pack is unloaded";
}

// The opening battle's loader has only what ships with the game, and its script starts a fever all the same: the
// fever's pack and overlay come from the game's bundles, decoded before the battle opens, and the fever gets them.
TEST_F(FeverPresentation, TheOpeningBattleHoldsItsFeversPackAndOverlayFromTheBundlesToo) {
    // Here the battle stays an introduction for the whole test, so the fever's own Ready also runs
    // under that condition.
    manager->SetIntroduction(true);
    RunToEnd(manager->Pictures().Ready(manager, {}));
    EXPECT_EQ(manager->Pictures().HeldCount(), 2 + 4 + 4) << "as in any other battle";
    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    ASSERT_TRUE(fever->ResourcePack());
    EXPECT_THAT(PackedPicturesOf(*fever->ResourcePack()), testing::IsEmpty()) << "its pictures came decoded";
    manager->Pictures().Release();
}

TEST_F(FeverPresentation, APackWithoutACutInHoldsNobodyAndItsOverlayStillCounts) {
    // Must come before Ready, which is what loads the pack. The replacement is default-made, so it
    // has no cut-in prefab, and the fever has to go on with its overlay alone.
    bundles->Provide("Battle/Fever/FerverDirectPack.asset",
                     std::make_shared<Setting::Battle::Fever::FerverDirectionResSetting>());
    fever->Ready();
    StepUntil([&] { return fever->IsReady(); });
    const Function<bool()> pictures = fever->PlayStart();
    EXPECT_TRUE(pictures()) << "there are no pictures to wait for";
    EXPECT_FALSE(fever->IsPlaying());
    EXPECT_TRUE(root->Find("Scenery/Normal")->ActiveSelf()) << "nor a fever scenery to show";
    ASSERT_TRUE(fever->Overlay());
    fever->AddManaCount(3);
    EXPECT_EQ(fever->Overlay()->Owner().Find("Plate/Mana/Count")->GetComponent<Text>()->GetText(),
              R"(<sprite name="M3">)");
    fever->PlayEnd();
    EXPECT_FALSE(fever->IsPlaying()) << "no end of time to play";
    // Nothing counts as playing here, yet the overlay takes its leave over some frames, so it is
    // waited for by itself.
    StepUntil([&] { return !fever->Overlay(); });
}

} // namespace
} // namespace Tamsel::Battle::Presentation
