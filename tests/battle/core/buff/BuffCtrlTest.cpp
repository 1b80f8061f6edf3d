/*
 * Exercises BuffCtrl, the store of one unit's buffs, against a small table of buff rows. The
 * fixture loads the rows, readies a BuffSetting over them and records what the change callback
 * reports; the tests then add buffs and age, query, remove or copy them. Buffs of one kind form a
 * chain whose head carries the total, so many checks compare a sum with the single buffs behind
 * it. Efficacies are in per mille, and the sign that is stored depends on the category of the kind
 * or on an explicit value kind.
 */
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/EngineTest.h"
#include "support/Masters.h"

namespace Tamsel::Battle {
namespace {

class BuffCtrlTest : public Testing::EngineTest {
protected:
    BuffCtrlTest() {
        // Affect bits: Atk 1, TurnCount 8, Resist 64, Absorpt 128, Invalid 1024, IgnorPanelAdditional 8192.
        Testing::UseMasters(R"(
BuffMaster:
  columns: [Kind, Category, Affect, Timing]
  rows:
    - [AtkUp, Buff, 1, Always]
    - [AtkDown, Debuff, 1, Always]
    - [TurnCountUp, Buff, 8, Always]
    - [TurnCountDown, Debuff, 8, Always]
    - [Poison, Debuff, 0, TurnStart]
    - [DamageCut, Buff, 64, DamageReaction]
    - [DamageUp, Debuff, 64, DamageReaction]
    - [AbsorptElement, Buff, 128, DamageReaction]
    - [Invalid, Buff, 1024, DamageReaction]
    - [InvalidBuffKind, Buff, 0, Always]
    - [ElementLotUp, Board, 16384, Always]
    - [IgnorDamagePanel, Board, 8192, Always]
    - [IgnorIce, Board, 8192, Always])");
        // One plain SeveralBuffSetting per category serves the kinds of that category; the second
        // list handed to BuffSetting stays empty. The rows above have to be in use before Ready,
        // which binds the settings to them.
        std::vector<BuffSetting::DefSets> defaults;
        for (const BuffCategory category : {BuffCategory::Buff, BuffCategory::Debuff, BuffCategory::Board}) {
            defaults.push_back({category, std::make_shared<SeveralBuffSetting>()});
        }
        settings =
            std::make_shared<BuffSetting>(std::move(defaults), std::vector<std::shared_ptr<SeveralBuffSetting>>());
        settings->Ready();
        buffs.OnChangeBuffCallBack.Add([this](BuffKind kind, bool present) { heard.emplace_back(kind, present); });
    }

    // Efficacy is in per mille, so 80 reads back as a ratio of 0.08. A turn of -1 makes a locked
    // buff that does not age, and a turn of 0 one that is already spent. Action 0 means that no
    // action laid the buff, so it never merges with another one.
    static BuffInfo Info(BuffKind kind, int efficacy, int turn, Element element = Element::None, int action = 0,
                         int owner = 0) {
        BuffInfo info;
        info.Kind = kind;
        info.Element = element;
        info.SetEfficacy(efficacy);
        info.SetTurn(turn);
        info.SetUniqueActionID(action);
        info.SetOwnerUnitID(owner);
        return info;
    }

    // Takes the info by value because AddBuff writes the signed efficacy back into its argument;
    // the caller's record stays as it was.
    void Add(BuffInfo info, BuffValueKind value = BuffValueKind::Auto) { buffs.AddBuff(info, value); }

    // Held in the fixture so that it lives through the whole test; the BuffCtrl objects are built
    // without being handed it.
    std::shared_ptr<BuffSetting> settings;
    BuffCtrl buffs;
    // The reports in the order they came: true when a kind appears, false when its last buff has
    // gone, and the kind ALL after a Clear.
    std::vector<std::pair<BuffKind, bool>> heard;
};

TEST_F(BuffCtrlTest, BuffsWithoutActionStackAndAgeApartWhileAnActionRefreshesItsOwn) {
    Add(Info(BuffKind::AtkUp, 100, 1));
    Add(Info(BuffKind::AtkUp, 200, 2));
    EXPECT_EQ(buffs.GetEfficacyValue(BuffAffect::Atk), 300);
    EXPECT_EQ(buffs.Length(), 2);

    // Both carry action 7 and owner 4, so the second replaces the first: the length grows by one
    // only, and the sum is 100 + 200 + 80 = 380, not 430.
    Add(Info(BuffKind::AtkUp, 50, 3, Element::None, 7, 4));
    Add(Info(BuffKind::AtkUp, 80, 3, Element::None, 7, 4));
    EXPECT_EQ(buffs.Length(), 3);
    EXPECT_EQ(buffs.GetEfficacyValue(BuffAffect::Atk), 380);

    // The first round ends the one-turn buff (380 - 100 = 280), the second the 200 and the third
    // the 80. Listeners hear nothing in between, since the kind is present until its last buff
    // ends.
    buffs.ProgressRound();
    EXPECT_EQ(buffs.GetEfficacyValue(BuffAffect::Atk), 280);
    buffs.ProgressRound();
    buffs.ProgressRound();
    EXPECT_FALSE(buffs.IsExist(BuffKind::AtkUp));
    EXPECT_EQ(heard, (std::vector<std::pair<BuffKind, bool>>{{BuffKind::AtkUp, true}, {BuffKind::AtkUp, false}}));
}

TEST_F(BuffCtrlTest, SignsFollowTheValueKindOrTheCategory) {
    // Auto makes the value of a Buff kind positive and that of a Debuff kind negative, and leaves
    // a Board kind as given, so ElementLotUp keeps its -200. Plus and Minus set the sign whatever
    // the category is.
    const std::tuple<BuffKind, int, BuffValueKind, int> cases[] = {
        {BuffKind::AtkDown, 200, BuffValueKind::Auto, -200},       {BuffKind::AtkUp, -200, BuffValueKind::Auto, 200},
        {BuffKind::AtkUp, -200, BuffValueKind::Plus, 200},         {BuffKind::AtkUp, 200, BuffValueKind::Minus, -200},
        {BuffKind::ElementLotUp, -200, BuffValueKind::Auto, -200},
    };
    for (const auto& [kind, efficacy, value, stored] : cases) {
        BuffCtrl ctrl;
        BuffInfo info = Info(kind, efficacy, 1);
        ctrl.AddBuff(info, value);
        // AddBuff changes the info it is given, so the caller reads the stored sign from its own
        // record as well as from the chain.
        EXPECT_EQ(info.Efficacy(), stored);
        EXPECT_EQ(ctrl[kind]->Efficacy(), stored);
    }
}

TEST_F(BuffCtrlTest, LockedBuffsLeaveOnlyWithTheirOwner) {
    Add(Info(BuffKind::AtkUp, 100, -1));
    Add(Info(BuffKind::AtkUp, 100, -1, Element::None, 0, 9));
    Add(Info(BuffKind::AtkUp, 100, 5));
    // Ten rounds outlast the buff of five turns; the two laid with turn -1 do not age and remain.
    for (int round = 0; round < 10; ++round) {
        buffs.ProgressRound();
    }
    heard.clear();
    buffs.RemoveBuff(BuffKind::AtkUp);
    EXPECT_EQ(buffs.Length(), 2);
    EXPECT_TRUE(heard.empty()) << "the kind is still there";
    // The owner's unlocked buffs stay.
    Add(Info(BuffKind::AtkUp, 100, 5, Element::None, 0, 9));
    // Owner 0 matches the buff laid without an owner. Of the three buffs its locked one goes
    // first, then the locked one of owner 9, which leaves the five-turn buff of owner 9.
    buffs.RemoveLockBuff(0);
    EXPECT_EQ(buffs.Length(), 2);
    buffs.RemoveLockBuff(9);
    EXPECT_EQ(buffs.Length(), 1);
    // The node that the index operator returns is the head of the chain and no buff itself; the
    // first buff is its Next.
    EXPECT_FALSE(buffs[BuffKind::AtkUp]->Next->Lock());
}

TEST_F(BuffCtrlTest, HitsReactToResistanceAbsorptionAndNullification) {
    struct Case {
        BuffKind kind;
        int efficacy;
        int damage;
        int result;
        AttackAddition addition;
        Element element = Element::None;
    };
    // Efficacy is a share of the damage: a cut of 300 leaves 700 of 1000, and one of 999 still
    // leaves 1 of 1. DamageUp is a Debuff, so its 500 is stored as -500 and the same resistance
    // step raises 1000 to 1500. Absorption turns half of the hit into -500. The Blue nullification
    // does not answer the Red hit, and AtkUp has no part in reactions.
    const Case cases[] = {
        {BuffKind::AbsorptElement, 500, 1000, -500, AttackAddition::Absorbed},
        {BuffKind::DamageCut, 300, 1000, 700, AttackAddition::Resisted},
        {BuffKind::DamageCut, 999, 1, 1, AttackAddition::Resisted},
        {BuffKind::DamageUp, 500, 1000, 1500, AttackAddition::Resisted},
        {BuffKind::Invalid, 1, 1000, 0, AttackAddition::Invalided},
        {BuffKind::Invalid, 1, 1000, 1000, AttackAddition::None, Element::Blue},
        {BuffKind::AtkUp, 500, 1000, 1000, AttackAddition::None},
    };
    for (const Case& hit : cases) {
        BuffCtrl ctrl;
        BuffInfo info = Info(hit.kind, hit.efficacy, 1, hit.element);
        ctrl.AddBuff(info, BuffValueKind::Auto);
        // ReactionDamage accepts this unnamed local type, so it depends on the member names
        // Damage, Element and Addition and not on a common base class.
        struct {
            int Damage;
            Element Element;
            AttackAddition Addition;
        } attack{hit.damage, Element::Red, AttackAddition::Critical};
        ctrl.ReactionDamage(attack);
        EXPECT_EQ(attack.Damage, hit.result) << static_cast<int>(hit.kind);
        // The reaction adds its flag to those the hit already carries; writing the field afresh
        // would lose Critical.
        EXPECT_EQ(attack.Addition, AttackAddition::Critical | hit.addition);
    }
}

TEST_F(BuffCtrlTest, QueriesTruncateTakeTheLowestKindAndTheStrongestPoison) {
    Add(Info(BuffKind::AtkDown, 19, 1));
    // Stored as -19 and divided by ten toward zero, which gives -1; rounding down would give -2.
    EXPECT_EQ(buffs.GetEfficacy(BuffAffect::Atk), -1);
    Add(Info(BuffKind::AtkUp, 10, 1));
    // AtkDown was added first, but the answer goes by the order of the kinds and not by the order
    // of arrival.
    EXPECT_EQ(buffs.FindFirst(BuffAffect::Atk), BuffKind::AtkUp);
    EXPECT_EQ(buffs.FindFirst(BuffAffect::Resist), BuffKind::None);
    EXPECT_EQ(buffs.FindFirst(BuffAffect::Atk | BuffAffect::TurnCount), BuffKind::None) << "every bit must be there";

    BuffCtrl poisons;
    // Plus turns the -80 into 80, so the chain holds 50, 80 and 80. The maximum is a single buff's
    // 80 per mille, not the sum of 210, and a Red poison does not answer for Blue.
    for (const int efficacy : {50, 80, -80}) {
        BuffInfo poison = Info(BuffKind::Poison, efficacy, 2, Element::Red);
        poisons.AddBuff(poison, BuffValueKind::Plus);
    }
    EXPECT_FLOAT_EQ(poisons.GetMaximumEfficacyRatio(BuffKind::Poison, Element::Red), 0.08f);
    EXPECT_FLOAT_EQ(poisons.GetMaximumEfficacyRatio(BuffKind::Poison, Element::Blue), 0.0f);
    // Of two as strong, the later one.
    for (const int efficacy : {300, -300}) {
        BuffInfo lot = Info(BuffKind::ElementLotUp, efficacy, 2);
        poisons.AddBuff(lot, BuffValueKind::Auto);
    }
    // Strength is compared without the sign, while the result keeps it. The lots were laid with
    // element None, which answers a question about Red too.
    EXPECT_FLOAT_EQ(poisons.GetMaximumEfficacyRatio(BuffKind::ElementLotUp, Element::Red), -0.3f);

    // An efficacy of 0 is enough for these two, as they work by being present; each adds its own
    // panel kind to the mask.
    Add(Info(BuffKind::IgnorDamagePanel, 0, 1));
    Add(Info(BuffKind::IgnorIce, 0, 1));
    EXPECT_EQ(buffs.GetIgnorePanelAddition(), PanelAdditionalKind::Damage | PanelAdditionalKind::Ice);

    // The blocker carries the one kind it stops as its target, so other debuffs such as AtkDown
    // are still let in.
    BuffInfo block = Info(BuffKind::InvalidBuffKind, 0, 1);
    block.SetTargetBuff(BuffKind::Poison);
    buffs.AddBuff(block, BuffValueKind::Auto);
    EXPECT_TRUE(buffs.IsIgnoreBuff(BuffKind::Poison));
    EXPECT_FALSE(buffs.IsIgnoreBuff(BuffKind::AtkDown));
}

TEST_F(BuffCtrlTest, PerElementPartsGoToTheBufferAndAnElementPastTheLastIsLeftOut) {
    Add(Info(BuffKind::AtkUp, 100, 1, Element::Blue));
    Add(Info(BuffKind::AtkUp, 200, 1, Element::None));
    Add(Info(BuffKind::AtkUp, 400, 1, static_cast<Element>(9)));
    std::vector<int> perElement(6);
    // The three add up to 100 + 200 + 400 = 700 whatever their element. In the buffer just Blue's
    // 100 has a place, at index 1: None has no slot, and element 9 lies past the end of the six.
    EXPECT_EQ(buffs.GetEfficacyValue(BuffAffect::Atk, &perElement), 700);
    EXPECT_EQ(perElement, (std::vector<int>{0, 100, 0, 0, 0, 0}));
    // Blue's index 1 would fit into three slots, yet nothing is written: the length is judged for
    // the buffer as a whole and not per buff.
    std::vector<int> tooShort(3);
    EXPECT_EQ(buffs.GetEfficacyValue(BuffAffect::Atk, &tooShort), 700);
    EXPECT_EQ(tooShort, (std::vector<int>{0, 0, 0})) << "a buffer without a place for every element is not used";
}

TEST_F(BuffCtrlTest, EveryTimedBuffOfAChainEndsAtItsLimit) {
    BuffInfo longer = Info(BuffKind::AtkUp, 100, 9);
    longer.SetTimeLimit(50);
    BuffInfo shorter = Info(BuffKind::AtkUp, 200, 9);
    shorter.SetTimeLimit(10);
    Add(longer);
    Add(shorter);
    // Reaching the limit is enough to end a buff, even with nine turns left: at 10 the 200 goes
    // and the 100 with its limit of 50 stays.
    buffs.UpdateOwnTimer(10);
    EXPECT_EQ(buffs.GetEfficacyValue(BuffAffect::Atk), 100);
    buffs.UpdateOwnTimer(60);
    EXPECT_FALSE(buffs.IsExist(BuffKind::AtkUp));
    EXPECT_EQ(heard.back(), std::pair(BuffKind::AtkUp, false));
}

TEST_F(BuffCtrlTest, RemovalsByEffectOrCategoryTellListenersAfterTheWholeWalk) {
    Add(Info(BuffKind::AtkDown, 100, 3));
    Add(Info(BuffKind::TurnCountDown, 100, 3));
    Add(Info(BuffKind::AtkUp, 100, 3));
    // A listener that asks the buffs again, as the party's does.
    std::vector<int> seen;
    buffs.OnChangeBuffCallBack.Add([&](BuffKind, bool) { seen.push_back(buffs.GetEfficacyValue(BuffAffect::Atk)); });
    heard.clear();
    buffs.RemoveBuff(BuffCategory::Debuff);
    EXPECT_EQ(heard,
              (std::vector<std::pair<BuffKind, bool>>{{BuffKind::AtkDown, false}, {BuffKind::TurnCountDown, false}}));
    // Both calls read 100, because AtkDown's -100 is already out of the sum when the first
    // listener runs. A listener may therefore query the buffs from inside the callback.
    EXPECT_EQ(seen, (std::vector<int>{100, 100}));
    buffs.RemoveBuff(BuffAffect::Atk);
    EXPECT_EQ(buffs.Length(), 0);
}

TEST_F(BuffCtrlTest, KindsThatAUnitCannotHoldArePassedOver) {
    // ALL and None are values of the enum but not kinds that a unit can carry; adding them must
    // neither create a node nor call a listener.
    BuffInfo removal = Info(BuffKind::ALL, 100, 1);
    buffs.AddBuff(removal, BuffValueKind::Auto);
    BuffInfo none = Info(BuffKind::None, 100, 1);
    buffs.AddBuff(none, BuffValueKind::Auto);
    EXPECT_EQ(buffs.Length(), 0);
    EXPECT_TRUE(heard.empty());

    auto row = std::make_shared<RefBuffMaster>();
    row->Kind = static_cast<BuffKind>(60);
    row->Category = BuffCategory::Buff;
    // Ready with a list binds to that list in place of the loaded table. AtkUp is not in it, so
    // its lookup gives null, and the row with kind 60 must not make the call fail.
    settings->Ready({row});
    EXPECT_EQ((*settings)[BuffKind::AtkUp], nullptr);
}

TEST_F(BuffCtrlTest, ClearTellsOnceAndACopyKeepsNodesButNoListeners) {
    Add(Info(BuffKind::AtkUp, 100, 2));
    Add(Info(BuffKind::AtkUp, 100, 0));
    Add(Info(BuffKind::AtkDown, 100, 0));
    const BuffCtrl copy(buffs);
    // The head's total still counts the spent buff of turn 0, hence 100 + 100. AtkDown holds
    // nothing but a spent buff and so counts as not existing.
    EXPECT_EQ(copy[BuffKind::AtkUp]->Efficacy(), 200);
    EXPECT_FALSE(copy.IsExist(BuffKind::AtkDown));
    EXPECT_FALSE(copy.OnChangeBuffCallBack);
    heard.clear();
    buffs.Clear();
    // One report with ALL stands for the whole store, in place of one for each kind; listeners
    // have to handle ALL as well as single kinds.
    EXPECT_EQ(heard, (std::vector<std::pair<BuffKind, bool>>{{BuffKind::ALL, false}}));
}

TEST_F(BuffCtrlTest, ReapplyingAnActionRefreshesItsTurnsAndItsTimeLimit) {
    BuffInfo first = Info(BuffKind::AtkUp, 50, 1, Element::None, 7, 4);
    first.SetTimeLimit(10);
    Add(first);
    BuffInfo again = Info(BuffKind::AtkUp, 80, 3, Element::None, 7, 4);
    again.SetTimeLimit(30);
    Add(again);
    // Each step would end the buff if its old value had been kept: one round uses up the first
    // single turn, and time 20 is past the first limit of 10. With three turns and a limit of 30
    // it lasts until the last update.
    buffs.ProgressRound();
    buffs.UpdateOwnTimer(20);
    EXPECT_EQ(buffs.GetEfficacyValue(BuffAffect::Atk), 80);
    buffs.UpdateOwnTimer(30);
    EXPECT_FALSE(buffs.IsExist(BuffKind::AtkUp));
}

TEST_F(BuffCtrlTest, AWalkOverTheBuffsSkipsSpentOnesAndAStopEndsOnlyThatKind) {
    Add(Info(BuffKind::AtkUp, 200, 0));
    Add(Info(BuffKind::AtkUp, 100, 2));
    Add(Info(BuffKind::AtkUp, 300, 1));
    Add(Info(BuffKind::AtkDown, 50, 1));
    std::vector<int> seen;
    buffs.DoBuffs([&](BuffStatusNode& node) {
        seen.push_back(node.Efficacy());
        // True ends the walk over this kind only: the 300 behind it is not visited, while
        // AtkDown's -50 still is. The 200 laid with turn 0 is skipped before the callback sees it.
        return node.Efficacy() == 100;
    });
    EXPECT_EQ(seen, (std::vector<int>{100, -50}));
}

} // namespace
} // namespace Tamsel::Battle
