/*
 * Covers how list sorting and filtering choices are edited in panels and survive in local files.
 * The first group saves and loads settings directly, damages the files on purpose and works the
 * older panel, whose filters are bits of one number. The second group runs panel controllers on a
 * view: Init reads the stored choice, Open takes a callback that learns on closing whether
 * something changed, and Dispose ends the controller. Several tests build a second controller on
 * the same view to prove that a choice came back from storage.
 */
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/storage/LocalFileManager.h"
#include "outgame/characters/status/sort/SortPanels.h"
#include "outgame/characters/status/sort/SortSetting.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "platform/files/Files.h"
#include "support/ExpectedErrors.h"
#include "support/UiTest.h"
#include "ui/toggles/BoolToggles.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {
namespace {

using Status::LiftOrder;
using Status::SortSetting;
namespace SortSettingManager = Status::SortSettingManager;
using Status::SortType;

class SortSettingsTest : public Testing::ContentTest {};

TEST_F(SortSettingsTest, AFreshListIsDescendingButAStoredRecordWithoutDirectionIsAscending) {
    const SortSetting fresh = SortSettingManager::Load(SortType::CharaList);
    EXPECT_EQ(fresh.SortOrder, SortOrder::Acquisition);
    EXPECT_EQ(fresh.LiftOrder, LiftOrder::Descending);
    EXPECT_EQ(fresh.PickupOrder, 0);

    const std::string path = LocalFileManager::GetFilePath(DirectoryName::SortSettings, "Sort_CharaList");
    // The direction is cut out of the saved text, from its key up to and including the next comma,
    // so the rest still reads as a valid record. A missing file gives descending but a missing
    // field gives ascending; the two defaults differ and must not be merged.
    SortSettingManager::Save(SortType::CharaList, {.SortOrder = SortOrder::Level, .PickupOrder = 6});
    std::string text = Platform::Files::Read(path).value_or("");
    const size_t direction = text.find("\"liftOrder\"");
    ASSERT_NE(direction, std::string::npos) << text;
    text.erase(direction, text.find(',', direction) + 1 - direction);
    Platform::Files::Write(path, text);
    const SortSetting stored = SortSettingManager::Load(SortType::CharaList);
    EXPECT_EQ(stored.SortOrder, SortOrder::Level);
    EXPECT_TRUE(stored.IsAscending());
    EXPECT_EQ(stored.PickupOrder, 6);
}

TEST_F(SortSettingsTest, TheOlderPanelsFiltersShowTheNamesThatTheyGiveThemselves) {
    const auto panel = Make<Status::SortUI>("Older: {use: Sort/Older}");
    // Inactive toggles are included, so filters that are hidden at first are checked as well.
    const auto filters = panel->Owner().GetComponentsInChildren<Status::PickupToggle>(Inactive::Include);
    ASSERT_EQ(filters.size(), 9u);
    for (const auto& filter : filters) {
        EXPECT_EQ(filter->text->PlainText(), filter->PickupOrderName()) << filter->ToggleName();
    }
}

TEST_F(SortSettingsTest, TheOlderPanelHandsBackTheFiltersAsTheyWereLeft) {
    const auto panel = Make<Status::SortUI>("Older: {use: Sort/Older}");
    const auto filters = panel->Owner().GetComponentsInChildren<Status::PickupToggle>(Inactive::Include);
    const auto filter = [&](int bit) {
        return *std::ranges::find_if(filters, [bit](const auto& toggle) { return toggle->PickupOrder() == bit; });
    };
    // 512 is a bit that no toggle stands for.
    std::optional<int> closedWith;
    panel->GetComponent<Status::SortUICtrl>()->Init({.SortOrder = SortOrder::Level, .PickupOrder = 512 | 2},
                                                    [&](SortOrder, int pickups) { closedWith = pickups; });
    panel->Open();
    // The stored filters are looked for two frames after opening, and the toggles are touched
    // after that.
    Step(2);
    EXPECT_TRUE(filter(2)->isOn());
    // Switched on and off again, filter 1 must leave no trace. Together with 32 switched on, 512 |
    // 2 turns into 512 | 2 | 32, that is 546. The panel therefore has to change single bits of the
    // number it was given; rebuilding it from the toggles would lose 512.
    filter(1)->toggle->SetIsOn(true);
    filter(1)->toggle->SetIsOn(false);
    filter(32)->toggle->SetIsOn(true);
    panel->Close();
    Step(30);
    ASSERT_TRUE(closedWith);
    EXPECT_EQ(*closedWith, 512 | 2 | 32);
}

TEST_F(SortSettingsTest, EachKindKeepsItsOwnFileAndADamagedOneGivesTheDefault) {
    SortSettingManager::Save(SortType::EquipList, {.SortOrder = SortOrder::Hp, .LiftOrder = LiftOrder::Ascending});
    // Nothing was saved for this kind, so it must give the default and not the neighbour's HP
    // order.
    EXPECT_EQ(SortSettingManager::Load(SortType::EquipChange).SortOrder, SortOrder::Acquisition);
    EXPECT_EQ(SortSettingManager::Load(SortType::EquipList).SortOrder, SortOrder::Hp);

    // Leaves a record that breaks off in the middle of a key. Loading has to fall back to the full
    // default, direction included, without failing.
    Platform::Files::Write(LocalFileManager::GetFilePath(DirectoryName::SortSettings, "Sort_EquipList"), "{\"So");
    const SortSetting damaged = SortSettingManager::Load(SortType::EquipList);
    EXPECT_EQ(damaged.SortOrder, SortOrder::Acquisition);
    EXPECT_EQ(damaged.LiftOrder, LiftOrder::Descending);

    // A folder where the file should be: the choice is lost, and that is an error.
    std::filesystem::create_directories(LocalFileManager::GetFilePath(DirectoryName::SortSettings, "Sort_CharaChange"));
    // The error has to be announced before the save that logs it.
    Testing::ExpectLoggedError("Sort_CharaChange cannot be saved");
    SortSettingManager::Save(SortType::CharaChange, {.SortOrder = SortOrder::Hp});
    EXPECT_EQ(SortSettingManager::Load(SortType::CharaChange).SortOrder, SortOrder::Acquisition);
}

TEST_F(SortSettingsTest, ADirectionSwitchFindsItsTextOnAReset) {
    const Ref<Node> node = Make(R"(Order: {active: false, children: {Arrow: {text: ""}}})");
    // The switch is added in code, so no layout has filled in its text field. ResetFields has to
    // find the text among the children before SetValue can draw the arrow.
    const Ref<Status::LiftOrderSwitch> lift = node->AddComponent<Status::LiftOrderSwitch>();
    lift->ResetFields();
    node->SetActive(true);
    lift->SetValue(LiftOrder::Descending);
    EXPECT_EQ(node->Find("Arrow")->GetComponent<Text>()->PlainText(), "↓");
}

class SortPanelTest : public Testing::UiTest {
protected:
    Ref<Sort::CharacterSortUI> ShowCharacterPanel() {
        return Show<Sort::CharacterSortUI>("Panel: {use: Sort/CharacterSort}");
    }
    Ref<Sort::EquipmentSortUI> ShowEquipmentPanel() {
        return Show<Sort::EquipmentSortUI>("Panel: {use: Sort/EquipmentSort}");
    }
    // Finds the toggle that stands for a value. It throws when there is none, so a filter missing
    // from the layout ends the test at once instead of passing on an empty reference.
    template <class View, class Value> static auto FilterOf(const View& view, Value value) {
        for (const auto& toggle : view->FilterTypeToggles) {
            if (toggle->Value() == value) {
                return toggle;
            }
        }
        throw std::logic_error("no such filter");
    }
    // Steps until the animation ends, but for 120 frames at most, so an animation that never stops
    // cannot hang the test. The extra step at the end gives work that follows the animation a
    // frame to run; with nothing playing, that one step is all that happens.
    void WaitForAnimation(const Ref<AnimatorCtrl>& animator) {
        for (int frame = 0; frame < 120 && animator->IsPlaying(); ++frame) {
            Step();
        }
        Step();
    }
};

TEST_F(SortPanelTest, OpeningAndClosingUntouchedWritesTheFileAndReportsNoChange) {
    const auto view = ShowCharacterPanel();
    Sort::CharacterSortUIController panel(view);
    panel.Init();
    EXPECT_EQ(panel.SortType(), Sort::CharacterSortType::Acquisition);
    EXPECT_FALSE(panel.IsAscending());
    EXPECT_FALSE(panel.FilterTypes());

    // Has three states: empty means that the callback never ran. An empty optional is not equal to
    // false, so the check after closing also proves that the panel reported.
    std::optional<bool> changed;
    panel.Open([&](bool value) { changed = value; });
    WaitForAnimation(view->Animtor);
    EXPECT_TRUE(panel.Close());
    WaitForAnimation(view->Animtor);
    EXPECT_EQ(changed, false);
    // Closing stores the setting even when nothing was changed.
    EXPECT_TRUE(LocalFileManager::Exists(Sort::CharacterSortUIController::Key));
    EXPECT_FALSE(view->Owner().ActiveSelf());
    panel.Dispose();
}

TEST_F(SortPanelTest, TheListsOwnDirectionSwitchIsKeptWithoutThePanelBeingOpened) {
    // One view serves both controllers. The inner scope ends the first before the second starts,
    // so the direction can reach the second one through the stored setting.
    const auto view = ShowCharacterPanel();
    {
        Sort::CharacterSortUIController panel(view);
        panel.Init();
        panel.SetAscending(true);
        panel.Dispose();
    }
    Sort::CharacterSortUIController again(view);
    again.Init();
    EXPECT_TRUE(again.IsAscending());
    again.Dispose();
}

TEST_F(SortPanelTest, ChoicesAreKeptOnCloseAndAResetStartsAfresh) {
    const auto view = ShowCharacterPanel();
    {
        Sort::CharacterSortUIController panel(view);
        panel.Init();
        std::optional<bool> changed;
        panel.Open([&](bool value) { changed = value; });
        WaitForAnimation(view->Animtor);
        view->SortToggleGroup->SetOn(static_cast<int>(Sort::CharacterSortType::Hp), false);
        // Blue is chosen before Rarity2, yet the expected list has Rarity2 first: the filters do
        // not come in the order in which they were tapped. They can be read at once, before the
        // panel is closed.
        FilterOf(view, Sort::CharacterFilterType::ElementBlue)->SetOn(true, true);
        FilterOf(view, Sort::CharacterFilterType::Rarity2)->SetOn(true, true);
        EXPECT_EQ(panel.SortType(), Sort::CharacterSortType::Hp);
        EXPECT_EQ(panel.FilterTypes(),
                  (std::vector{Sort::CharacterFilterType::Rarity2, Sort::CharacterFilterType::ElementBlue}));
        EXPECT_TRUE(panel.Close());
        WaitForAnimation(view->Animtor);
        EXPECT_EQ(changed, true);
        panel.Dispose();
    }
    Sort::CharacterSortUIController again(view);
    again.Init();
    EXPECT_EQ(again.SortType(), Sort::CharacterSortType::Hp);
    // Init also has to bring the toggles in line with the stored filters, not just the
    // controller's own values.
    EXPECT_TRUE(FilterOf(view, Sort::CharacterFilterType::ElementBlue)->IsOn());
    EXPECT_FALSE(FilterOf(view, Sort::CharacterFilterType::ElementRed)->IsOn());

    std::optional<bool> changed;
    again.Open([&](bool value) { changed = value; });
    WaitForAnimation(view->Animtor);
    again.ResetSetting();
    EXPECT_TRUE(again.Close());
    WaitForAnimation(view->Animtor);
    // A reset counts as a change here, because the stored choice was HP with two filters.
    EXPECT_EQ(changed, true);
    // The fallback asks for Def on purpose. If the file were missing, Def would come back, so
    // reading Acquisition proves that the reset was written.
    const auto reset = LocalFileManager::Load(Sort::CharacterSortUIController::Key,
                                              Sort::CharacterSortSetting{.SortType = Sort::CharacterSortType::Def});
    EXPECT_EQ(reset.SortType, Sort::CharacterSortType::Acquisition);
    EXPECT_FALSE(reset.Ascending);
    EXPECT_FALSE(reset.FilterTypes);
    again.Dispose();
}

TEST_F(SortPanelTest, TheBackKeyReachesTheNewestControllerAndWaitsForTheOpening) {
    const auto view = ShowCharacterPanel();
    auto first = std::make_unique<Sort::CharacterSortUIController>(view);
    first->Init();
    // The first controller is disposed and destroyed while its view lives on. The back key belongs
    // to the view, so it must now reach the second controller and not the one that is gone.
    first->Dispose();
    first.reset();
    Sort::CharacterSortUIController second(view);
    second.Init();
    std::optional<bool> changed;
    second.Open([&](bool value) { changed = value; });
    const auto backKey = view->GetComponent<OverlapWindowCtrl>();
    ASSERT_TRUE(backKey);
    // False means that the key was not acted on. Once the opening has finished, the same key
    // closes the panel, and the callback gets false since no choice was altered.
    EXPECT_FALSE(backKey->OnBackButton()) << "the opening still plays";
    WaitForAnimation(view->Animtor);
    EXPECT_TRUE(backKey->OnBackButton());
    WaitForAnimation(view->Animtor);
    EXPECT_EQ(changed, false);
    second.Dispose();
}

TEST_F(SortPanelTest, TheChangeScreenDropsStoredRolesAndDimsTheRolesItCannotUse) {
    // Written before Init, which reads it. The healer role in it is not among the filters allowed
    // below, so it has to be dropped while Rarity2 stays.
    LocalFileManager::Save("EquipmentSortSetting_ChangeEquipment",
                           Sort::EquipmentSortSetting{.FilterTypes = std::vector{EquipmentFilterType::Rarity2,
                                                                                 EquipmentFilterType::RoleHealer}});
    const auto view = ShowEquipmentPanel();
    Sort::EquipmentSortUIController panel(view);
    panel.Init(Sort::EquipmentSortScene::ChangeEquipment,
               std::vector{EquipmentFilterType::Rarity1, EquipmentFilterType::Rarity2, EquipmentFilterType::Rarity3,
                           EquipmentFilterType::Rarity4, EquipmentFilterType::Rarity5,
                           EquipmentFilterType::RoleAttacker});
    EXPECT_EQ(panel.FilterTypes(), std::vector{EquipmentFilterType::Rarity2});
    EXPECT_TRUE(FilterOf(view, EquipmentFilterType::Rarity2)->IsOn());
    EXPECT_TRUE(FilterOf(view, EquipmentFilterType::RoleAttacker)->IsEnabled());
    // A role that cannot be used is both disabled and off, so a stored healer filter cannot go on
    // narrowing the list where the player has no way to switch it off.
    EXPECT_FALSE(FilterOf(view, EquipmentFilterType::RoleHealer)->IsEnabled());
    EXPECT_FALSE(FilterOf(view, EquipmentFilterType::RoleHealer)->IsOn());

    // Gets a view of its own, as the first panel is still in use. It passes no list of allowed
    // filters and finds no filters set, although the change screen's file holds some.
    Sort::EquipmentSortUIController inventory(ShowEquipmentPanel());
    inventory.Init(Sort::EquipmentSortScene::Inventory, std::nullopt);
    EXPECT_FALSE(inventory.FilterTypes()) << "each screen keeps a file of its own";
    panel.Dispose();
    inventory.Dispose();
}

} // namespace
} // namespace Tamsel
