/*
 * Clicks and sets toggles, groups and switches and compares the reports they send with an expected
 * list, then checks tinting and edge anchoring on small layouts. The toggle tests collect the
 * callbacks as texts in one list, so that a missing, doubled or misplaced report shows up as a
 * difference. SideSwitch and CheckController are the smallest concrete forms of two templates that
 * need a subclass.
 */
#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/Listening.h"
#include "support/UiTest.h"
#include "ui/anchors/AnchorAttributes.h"
#include "ui/tint/UIColorHSV.h"
#include "ui/toggles/BoolToggles.h"
#include "ui/toggles/EquipmentSortUI.h"
#include "ui/toggles/ToggleController.h"
#include "ui/toggles/UISwitch.h"

namespace Tamsel {
namespace {

using ValueToggleTest = Testing::UiTest;
using Texts = std::vector<std::string>;

class SideSwitch : public UISwitch<SideVertical> {
    DESCRIBED(SideSwitch, UISwitch);

    // Puts the value into the node's name, where a callback can read whether the display was
    // updated before it was called.
    void OnUpdateUI() override { Owner().SetName(EnumToString(Value())); }
};

DESCRIBE(SideSwitch) {}

class CheckController : public ToggleController<int> {
    DESCRIBED(CheckController, ToggleController);

    // The bool becomes 0 or 1; in the other direction any value but 0 switches the toggle on.
    int Value() const override { return Toggle->IsOn(); }
    void SetValue(int value) override { Toggle->SetIsOn(value != 0); }
};

DESCRIBE(CheckController) {}

TEST_F(ValueToggleTest, AClickIsReportedAndSoundsEvenWhenItIsRefused) {
    Testing::StartSound();
    const auto toggle = Show<BoolToggle>("Check: {use: Toggles/Check}");
    Texts heard;
    toggle->OnValueChanged.Add([&](bool on) { heard.push_back(on ? "on" : "off"); });
    toggle->OnCanceled.Add([&](bool) { heard.push_back("refused"); });
    toggle->OnClicked().Add([&] { heard.push_back("click"); });

    Tap(toggle->ToggleNode());
    // Switches back off without a report: the second argument asks for no callback, so no "off"
    // appears in the list.
    toggle->SetOn(false, false);
    toggle->IsChangeable = false;
    Tap(toggle->ToggleNode());

    // The change or the refusal is reported before the click itself, and a refused tap still
    // counts as a click.
    EXPECT_EQ(heard, (Texts{"on", "click", "refused", "click"}));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Testing::RequestedCues().back(), "SE047");
}

TEST_F(ValueToggleTest, AGroupKeepsOneOnAndReportsWhenNoCallbackIsAskedFor) {
    const auto group = Show<EquipmentSortTypeToggleGroup>(R"(
Keys:
  EquipmentSortTypeToggleGroup:
  children:
    $item: {repeat: [Rarity, Level, Hp], use: Toggles/EquipmentSortKey, key: $item})");
    // The group needs a frame to settle on its first key before the listener is added, so that
    // choice is not in the list.
    Step();
    EXPECT_EQ(group->Value(), EquipmentSortType::Rarity);
    Texts heard;
    group->OnValueChanged.Add([&](EquipmentSortType key) { heard.push_back(EnumToString(key)); });

    // The flag means the opposite of a toggle's own: true keeps the group silent, so Level is
    // chosen but not heard, while SetOn(true, true) on the first toggle below is heard as Rarity.
    group->SetOn(1, true);
    group->SetValue(EquipmentSortType::Hp);
    group->SetOn(2, false);
    const auto first = group->Owner().GetComponentInChildren<UIToggleBase>();
    first->SetOn(false, false);
    first->SetOn(true, true);
    EXPECT_EQ(heard, (Texts{"Hp", "Rarity"}));
    // The group has no toggle for Def, and an unknown value throws instead of being ignored.
    EXPECT_THROW(group->SetValue(EquipmentSortType::Def), std::invalid_argument);

    group->SetOn(1, true);
    group->Dispose();
    EXPECT_FALSE(first->Group);
    // Dispose cuts the toggles' link to the group but leaves their state, from which Init finds
    // Level again.
    group->Init();
    EXPECT_EQ(group->Value(), EquipmentSortType::Level);
}

TEST_F(ValueToggleTest, ASwitchWrapsAroundAndAControllerKeepsOneListener) {
    const auto side = Show<SideSwitch>("Side: {size: 100, hit: true, SideSwitch: {value: Bottom}}");
    Texts heard;
    // Reads the node's name and not the argument, so "Top" proves that OnUpdateUI ran first. The
    // tap wraps from Bottom to Top; setting Top again adds no second report.
    side->OnValueChanged = [&](SideVertical) { heard.push_back(side->Owner().Name()); };
    Tap(side->Owner());
    side->SetValue(SideVertical::Top);

    const auto check = Show<ToggleController<int>>("Box: {use: Common/Toggle, CheckController: {Toggle: .}}");
    check->SetOnValueChanged([&](int) { heard.push_back("replaced"); });
    // Replaces the listener above instead of joining it, so only "1" is heard.
    check->SetOnValueChanged([&](int value) { heard.push_back(std::to_string(value)); });
    check->SetValue(1);
    EXPECT_EQ(heard, (Texts{"Top", "1"}));
}

TEST_F(ValueToggleTest, ATintSparesWhatIsMarkedUntilTheMarkIsGone) {
    const auto root = Show(R"(
Root:
  UIRecursiveHSV:
  children:
    Alone: {solid: red, UIIgnoreHSV: , children: {Tinted: {solid: red}}}
    Branch: {solid: red, UIIgnoreHSV: {IsApplyToChildren: true}, children: {Spared: {solid: red}}})");
    root->GetComponent<UIColorHSV>()->SetGrayOut();
    const auto isGray = [&](const char* name) {
        const auto material = root->FindDescendant(name)->GetComponent<Graphic>()->GetMaterial();
        // A graphic without a material of its own counts as not tinted.
        return material && material->GetFloat("_Sat") == 0;
    };
    EXPECT_TRUE(isGray("Tinted"));
    // The mark on Alone covers that node only, so its child turns gray, while IsApplyToChildren
    // extends the mark on Branch to Spared.
    EXPECT_FALSE(isGray("Alone") || isGray("Branch") || isGray("Spared"));

    Destroy(root->Find("Branch")->GetComponent<UIIgnoreHSV>());
    // The tint is applied again in the next frame, without another call to SetGrayOut.
    Step();
    EXPECT_TRUE(isGray("Spared"));
}

TEST_F(ValueToggleTest, AnAnchorMovesOneEdgeAndKeepsTheOther) {
    const auto anchor = Show<AnchorAttributeLeft>(R"(
Root:
  children:
    Target: {size: 100}
    Own: {pos: [200, 0], size: 100, AnchorAttributeLeft: {targetRectTransform: Target, targetSide: Right, offset: 5}})");
    Step();
    // The target's right edge lies at 50, so with the offset the left edge goes to 55. The right
    // edge stays at 200 + 50 = 250, which leaves a width of 250 - 55 = 195.
    EXPECT_FLOAT_EQ(anchor->Owner().Size().x, 195);
}

} // namespace
} // namespace Tamsel
