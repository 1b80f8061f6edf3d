/*
 * Checks how an efficacy is worked out from a base parameter and a ratio, and how the tags that
 * describe an efficacy become text and labels. A small calculator supplies owner, target, ratio
 * and divisor, while the base class does the arithmetic under test. The tag tests go from panel
 * bits to words looked up in the master texts, and from there to label nodes under an anchor. Each
 * tag test installs its own text rows before it asks for text, because the expected words come
 * from those rows.
 */
#include "battle/combat/CombatFixture.h"
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "battle/combat/efficacy/EfficacyCalculator.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/util/UnitParams.h"

#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/PanelEnums.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

/// A ratio of a base, with the owner and target given by the test.
class Calculator final : public EfficacyCalculator {
public:
    // The efficacy is base * ratio / fix, so the default fix of 100 makes the ratio a percentage,
    // while 10000 would make it hundredths of a percent.
    Calculator(EfficacyBase kind, int ratio, int fix = 100) : EfficacyCalculator(kind), _ratio(ratio), _fix(fix) {}

    void SetTarget(std::shared_ptr<UnitParams> target) override { _target = std::move(target); }
    std::shared_ptr<UnitParams> Target() const override { return _target; }
    std::shared_ptr<UnitParams> Owner() const override { return _owner; }
    int Ratio() const override { return _ratio; }
    int Fix() const override { return _fix; }

    // Both units stay null until a test sets them, which is how the case without a target comes
    // about.
    std::shared_ptr<UnitParams> _owner;
    std::shared_ptr<UnitParams> _target;

private:
    int _ratio;
    int _fix;
};

using Efficacies = Testing::CombatTest;

TEST_F(Efficacies, ARatioOfTheOwnersOrTheTargetsParameterTruncatesTowardZero) {
    Ready({{.Atk = 1234, .Heal = 80, .Hp = 1000}, {.Atk = 1235, .Hp = 2000}});
    // Leaves the target at 1500 of 2000 HP, so current, lost and maximum HP are three different
    // bases: 10 % of 1500 is 150, 100 % of the lost 500 is 500, and -10 % of 2000 is -200.
    ScoreOf(1)->HP->add(-500);
    const auto owner = Member(0)->ParamPackage();
    const auto target = Member(1)->ParamPackage();
    struct Case {
        EfficacyBase kind;
        int ratio;
        int expected;
    };
    // The two attack rows differ by one point to show the truncation: 1234 * 150 / 100 is exactly
    // 1851, while 1235 * 150 / 100 is 1852.5 and becomes 1852. Fixed uses the ratio itself as the
    // value, and a skill that has dealt no damage yet has a base of 0.
    for (const Case& c : std::vector<Case>{{EfficacyBase::Attack, 150, 1851},
                                           {EfficacyBase::TargetAttack, 150, 1852},
                                           {EfficacyBase::Heal, 50, 40},
                                           {EfficacyBase::TargetHP, 10, 150},
                                           {EfficacyBase::TargetDecreaseHP, 100, 500},
                                           {EfficacyBase::TargetMaxHP, -10, -200},
                                           {EfficacyBase::Fixed, 77, 77},
                                           {EfficacyBase::SkillTotalDamaged, 100, 0}}) {
        Calculator calculator(c.kind, c.ratio);
        calculator._owner = owner;
        calculator._target = target;
        EXPECT_EQ(calculator.GetEfficacy(), c.expected) << EnumName(c.kind);
    }

    Calculator withoutTarget(EfficacyBase::TargetHP, 100);
    withoutTarget._owner = owner;
    // A base that needs the absent target counts as 0 instead of being read through a null
    // pointer.
    EXPECT_EQ(withoutTarget.GetEfficacy(), 0);
    Calculator fixZero(EfficacyBase::Attack, 100, 0);
    fixZero._owner = owner;
    // A divisor of 0 gives 0 and never reaches the division.
    EXPECT_EQ(fixZero.GetEfficacy(), 0);
}

TEST_F(Efficacies, AShareOfAHugeBaseDoesNotWrapIntoAHeal) {
    Ready({{}});
    Wave({3});
    Calculator tenth(EfficacyBase::TargetMaxHP, 1000, 10000);
    tenth.SetTarget(Enemy(0)->ParamPackage());
    // 1000 / 10000 is a tenth, so the enemy's maximum HP is three million. The product before the
    // division is 3,000,000,000, already more than a signed 32-bit integer can hold.
    EXPECT_EQ(tenth.GetEfficacy(), 300000);

    Calculator huge(EfficacyBase::TargetMaxHP, 2000000, 1);
    huge.SetTarget(Enemy(0)->ParamPackage());
    // Three million times two million is 6,000,000,000,000. Cut to 32 bits it could come out with
    // either sign, so the result is clamped to 2147483647 instead.
    EXPECT_EQ(huge.GetEfficacy(), std::numeric_limits<int>::max()) << "held to the 32-bit range";
}

TEST(EfficacyUnitModule, SumsItsCalculatorsAndPointsThemAllAtTheTarget) {
    EfficacyUnitModule module;
    EXPECT_EQ(module.GetEfficacy(), 0);
    EXPECT_EQ(module.Owner(), nullptr);
    auto first = std::make_shared<Calculator>(EfficacyBase::Fixed, 100);
    auto second = std::make_shared<Calculator>(EfficacyBase::Fixed, 250);
    module.Joint(first);
    module.Joint(second);
    EXPECT_EQ(module.GetEfficacy(), 350);
    const auto target = std::make_shared<UnitParams>();
    // The module passes the target on to the calculators joined so far, and both must end up with
    // the same object.
    module.SetTarget(target);
    EXPECT_EQ(first->Target(), target);
    EXPECT_EQ(second->Target(), target);
}

TEST(EfficacyPanelTag, PanelBitsNameTypesAboveTheSixElements) {
    // Elements take the low six bits and panel types the bits above them. Panel is 64 and Blue is
    // 2, which makes 66; None adds no bit on either side, so a bomb is 128 alone and Red without a
    // type is 1.
    EXPECT_EQ(EfficacyPanelTag::ConvertBit(PanelType::Bom, Element::None), 128);
    EXPECT_EQ(EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::Blue), 66);
    EXPECT_EQ(EfficacyPanelTag::ConvertBit(PanelType::None, Element::Red), 1);
}

using PanelTags = ::Testing::EngineTest;

TEST_F(PanelTags, NamesTheHighestTypeAndLeavesThreeColoursUnnamed) {
    ::Testing::UseMasters(R"(
BattleFontTextMaster:
  columns: [Kind, Key, Name]
  rows: [[0, 2, " away"], [0, 3, " made"], [0, 4, "Shape"], [0, 5, " to "], [10, 0, "Red"], [10, 1, "Blue"],
         [10, 2, "Green"], [21, 1, "Bomb"]]
)");
    // Red and Blue panels combine to 65 | 66 = 67, as the type bit is shared.
    const int plain = EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::Red) |
                      EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::Blue);
    const int three = plain | EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::Green);
    const int bomb = EfficacyPanelTag::ConvertBit(PanelType::Bom, Element::None);
    EXPECT_EQ(EfficacyPanelTag::GetPanelText(three), std::nullopt);
    // Once a higher type bit is set, its word replaces the colour names.
    EXPECT_EQ(EfficacyPanelTag::GetPanelText(plain | bomb), "Bomb");

    struct Case {
        bool figure;
        int before;
        int after;
        std::string text;
    };
    // With names on both sides the text joins them with " to ". A before side without a name
    // leaves the after name and " made", and an empty after side gives " away". Figure puts
    // "Shape" in place of the colours, and with no bits at all just the suffix with its leading
    // space remains.
    for (const Case& c : std::vector<Case>{{false, plain, bomb, "RedBlue to Bomb"},
                                           {false, three, bomb, "Bomb made"},
                                           {false, plain, 0, "RedBlue away"},
                                           {true, plain, 0, "Shape away"},
                                           {false, 0, 0, " away"}}) {
        EfficacyPanelTag tag;
        tag.Figure = c.figure;
        tag.Befor = c.before;
        tag.After = c.after;
        EXPECT_EQ(tag.GetText(), c.text);
    }

    EfficacyShotTag shot;
    ::Testing::UseMasters(R"(
BattleFontTextMaster:
  columns: [Kind, Key, Name]
  rows: [[20, 0, Hit], [20, 1, Cure], [20, 2, Revive]]
)");
    shot.AddShotTag(BattleShotTag::Heal);
    EXPECT_EQ(shot.GetText(), "Cure");
    shot.AddShotTag(BattleShotTag::Revival);
    EXPECT_EQ(shot.GetText(), "Revive") << "only the revival word";
}

} // namespace
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Combat {
namespace {

using TagLabels = ::Testing::ContentTest;

TEST_F(TagLabels, EachTagBecomesALabelInItsSidesFrameAndClearingTakesThemAway) {
    ::Testing::UseMasters(R"(
BattleFontTextMaster:
  columns: [Kind, Key, Name]
  rows: [[0, 2, " cleared"], [10, 0, "Red"], [20, 0, "Attack"]]
)");
    const Ref<Node> anchor = Make("Tags: {size: [400, 60]}");
    const Ref<Node> label = Make(R"(
Tag:
  size: [120, 40]
  BattleEfficacyTagUI: {text: Label}
  children:
    Label: {text: x, Text: {}}
)");
    BattleEfficacyTagSettings settings;
    // Supplies the node from which the labels are made, so it must be set before MakeUITags.
    settings._node = label;

    EfficacyShotTag attack;
    attack.AddShotTag(BattleShotTag::Attack);
    attack.SetTarget(BattleTargetTag::Enemy);
    EfficacyPanelTag panels;
    // After keeps its default, so the text takes the form of panels that go away, here with the
    // word " cleared".
    panels.Befor = EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::Red);
    settings.MakeUITags({std::make_shared<EfficacyShotTag>(attack), std::make_shared<EfficacyPanelTag>(panels)},
                        anchor);
    std::vector<std::string> texts;
    for (const Ref<Engine::Text>& text : anchor->GetComponentsInChildren<Engine::Text>()) {
        texts.push_back(std::string(text->GetText()));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Attack", "Red cleared"}));
    EXPECT_EQ(settings.FidnFrame(BattleTargetTag::Puzzle), nullptr) << "no frame for a side without one";

    settings.Clear(anchor);
    Step();
    // Inactive nodes are included so that a label which was merely hidden would still be found;
    // the step before it gives the removal a frame to take effect.
    EXPECT_TRUE(anchor->GetComponentsInChildren<BattleEfficacyTagUI>(Inactive::Include).empty());
}

} // namespace
} // namespace Tamsel::Battle::Combat
