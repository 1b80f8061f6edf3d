/*
 * Exercises the model behind changing a piece of equipment, the detail panel, the sortable list
 * and the whole equip screen against scripted server answers. The fixture writes a third blade
 * into the scripted inventory and reloads the player, so the tests start from a worn sword, a free
 * spare and that blade. Most tests drive a model or an adapter directly, while the last one opens
 * the scene and lets simulated seconds pass before it looks at the result. Requests pile up in the
 * shared network->sent, so a test either clears it or reads its last entry to judge its latest
 * action.
 */
#include "outgame/equipment/change/EquipmentChange.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "outgame/equipment/change/EquipScene.h"
#include "outgame/equipment/change/EquipmentDetailModels.h"
#include "outgame/equipment/change/EquipmentList.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Equip {
namespace {

/// Rowan takes the spare sword, and the one that he wore is left to nobody.
constexpr char SpareOnRowan[] = R"({"pCEquips": [{"charaID": 10001, "equips": {"equipItems": [12, 0, 0]}}],
    "equipDatas": [{"uniqueID": 11, "charaID": 0}, {"uniqueID": 12, "charaID": 10001}]})";

class EquipmentChangeTest : public Testing::PlayerTest {
protected:
    static constexpr int64_t PlainBlade = 13;

    /// The player has a plain N blade besides the two swords.
    EquipmentChangeTest() {
        // This is a reference into the scripted answers, so the insertion changes what LoadPlayer
        // reads and has to come before it. The text of the spare must appear in that answer letter
        // for letter, because the place for the new piece is counted from where it is found.
        std::string& owned = network->answers["api/user/charaandequip"];
        const std::string spare = R"({"uniqueID": 12, "equipID": 20002, "level": 1, "atk": 60})";
        owned.insert(owned.find(spare) + spare.size(),
                     R"(, {"uniqueID": 13, "equipID": 20001, "level": 1, "atk": 30})");
        LoadPlayer();
        // Whatever was sent so far is dropped, so that a count such as the single request in the
        // first test starts from zero.
        network->sent.clear();
    }

    // The character must be one that the player owns, since the result of Find is used at once.
    static std::shared_ptr<UserCharacter> Character(int id) {
        return PossessorCharacter::Instance().Find(id)->Entity();
    }
    static std::shared_ptr<PossessionEquipment> Owned(int64_t id) { return PossessorEquipment::Instance().Find(id); }

    // Finds the first visible text that begins with the given words. Matching the beginning alone
    // lets a test recognise a long message by the name it starts with. Hidden texts are passed
    // over, and null comes back when nothing matches.
    static Ref<Text> Label(std::string_view start) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
            if (text->Owner().ActiveInHierarchy() && text->PlainText().starts_with(start)) {
                return text;
            }
        }
        return nullptr;
    }
    // The words usually sit on a child of the button, so the search climbs from the text to the
    // button that holds it. The label has to be on screen, as the result of Label is not tested
    // here.
    static void Click(std::string_view words) { Label(words)->Owner().GetComponentInParent<Button>()->Click(); }

    // Gives the latest request, or an empty string when there is none, because back() must not be
    // called on an empty container. A check on its text then simply fails and prints what was
    // there.
    std::string Sent() const { return network->sent.empty() ? std::string() : network->sent.back(); }
};

TEST_F(EquipmentChangeTest, AChangeSendsThePickAndAFailedOneLeavesWhatIsWorn) {
    EquipmentChangeModel model(Character(Rowan));
    EXPECT_EQ(model.CurrentEquipment()->UniqueId(), WornSword);
    EXPECT_FALSE(model.SelectedEquipment()->IsSet());

    model.SetSelectedEquipment(Owned(SpareSword));
    Finish(model.ChangeEquipment(), "api/equipment/change", "");
    ASSERT_EQ(network->sent.size(), 1u) << "the own wearer asks nothing";
    // The request carries the id of the picked piece, 12, yet the current piece stays 11 below:
    // the model reads what is worn from the player's data, not from the pick.
    EXPECT_NE(Sent().find(R"("equipId":12)"), std::string::npos) << Sent();
    EXPECT_EQ(model.CurrentEquipment()->UniqueId(), WornSword) << "the player's data still has it on";

    // The same pick is sent again, this time with an answer that puts piece 12 on Rowan. Taking in
    // that answer is what moves the current piece from 11 to 12.
    Finish(model.ChangeEquipment(), "api/equipment/change", SpareOnRowan);
    EXPECT_EQ(model.CurrentEquipment()->UniqueId(), SpareSword);
    EXPECT_EQ(model.SelectedEquipment()->UniqueId(), SpareSword) << "both panels show the decided piece";

    // Null is a valid pick that means no equipment. It goes out as equipId 0 for the slot, not as
    // a missing field.
    model.SetSelectedEquipment(nullptr);
    Finish(model.ChangeEquipment());
    EXPECT_NE(Sent().find(R"("slotId":0,"equipId":0)"), std::string::npos) << "none takes it off: " << Sent();
}

TEST_F(EquipmentChangeTest, APieceThatAnotherWearsIsMovedOnlyAfterYes) {
    // Maren picks the sword that Rowan has on, which is the case that has to ask first.
    EquipmentChangeModel model(Character(Maren));
    model.SetSelectedEquipment(Owned(WornSword));
    // The answer names both characters: 10002 gets piece 11 and 10001 is left with empty slots.
    // Rowan's entry is needed for the last check, which expects him to wear nothing.
    network->answers["api/equipment/change"] =
        R"({"pCEquips": [{"charaID": 10002, "equips": {"equipItems": [11, 0, 0]}},
        {"charaID": 10001, "equips": {"equipItems": [0, 0, 0]}}], "equipDatas": [{"uniqueID": 11, "charaID": 10002}]})";
    // "No" has to come first. After "Yes" the sword is already Maren's, and there would be no
    // other wearer left to ask about.
    for (const auto& [answer, sends] : {std::pair{"No", 0u}, {"Yes", 1u}}) {
        network->sent.clear();
        // The change waits for the player's answer, so it runs detached while the test goes on to
        // press the button. The handle shows afterwards that either answer brings it to its end.
        const RoutineHandle change = StartDetached(model.ChangeEquipment());
        StepSeconds(1);
        ASSERT_TRUE(Label("Rowanが")) << "the message names the wearer";
        Click(answer);
        StepSeconds(1);
        EXPECT_FALSE(change.IsRunning());
        EXPECT_EQ(network->sent.size(), sends) << answer;
    }
    EXPECT_EQ(model.CurrentEquipment()->UniqueId(), WornSword);
    EXPECT_FALSE(PossessorCharacter::Instance().Find(Rowan)->IsEquipped()) << "it left its earlier wearer";
}

TEST_F(EquipmentChangeTest, APanelCountsTheFirstTierAsNoBreak) {
    const EquipmentDetailModel worn(WornSword);
    EXPECT_EQ(worn.Name(), "Emberbrand");
    EXPECT_EQ(worn.Level(), 5);
    EXPECT_EQ(worn.Atk(), 120);
    EXPECT_NE(worn.Ability(), nullptr);
    // A null piece still gives a model to draw from: it counts as not set, yet it reports the
    // limit of 8.
    EXPECT_EQ(EquipmentChangeModel::CreateDetailModel(nullptr)->MaxLimitBreak(), 8);
    EXPECT_FALSE(EquipmentChangeModel::CreateDetailModel(nullptr)->IsSet());

    // The tier is written straight into the player's record. Tiers count from 1, and the first one
    // is no break yet, so a stored 3 is shown as 3 - 1 = 2.
    Player().HasEquips()[SpareSword]->LimitBreak = 3;
    const auto panel = Make<EquipmentDetailUI>("Panel: {use: Equipment/DetailPanel}");
    EquipmentDetailUIREfrector::Refrect(*panel, EquipmentDetailModel(SpareSword));
    EXPECT_EQ(panel->LimitBreakCount->PlainText(), "2");
    EXPECT_EQ(panel->MaxLimitBreakCount->PlainText(), "8");
    EXPECT_TRUE(panel->DetailButton->IsEnabled());
    // The same panel is filled a second time on purpose: drawing the empty model must undo what
    // the sword switched on, both the root of the filled state and the button for details.
    EquipmentDetailUIREfrector::Refrect(*panel, UnequipmentDetailModel());
    EXPECT_FALSE(panel->SetRoot->ActiveSelf());
    EXPECT_TRUE(panel->UnsetRoot->ActiveSelf());
    EXPECT_FALSE(panel->DetailButton->IsEnabled());
}

TEST_F(EquipmentChangeTest, ARefreshForgetsAPickThatWasSold) {
    EquipmentChangeModel model(Character(Rowan));
    model.SetSelectedEquipment(Owned(PlainBlade));
    network->answers["api/equipment/sell"] = R"({"uniqueIDs": [13]})";
    StartDetached(Player().SellEquip({PlainBlade}));
    Step(10);
    // The sale must really have removed the blade; otherwise the checks after the refresh would
    // say nothing about a sold pick.
    ASSERT_FALSE(Owned(PlainBlade));
    // The refresh looks at the pick and the worn piece anew. Blade 13 is gone, so the pick becomes
    // unset, while sword 11 is still owned and stays current.
    model.RefreshData();
    EXPECT_FALSE(model.SelectedEquipment()->IsSet());
    EXPECT_EQ(model.CurrentEquipment()->UniqueId(), WornSword);
}

TEST_F(EquipmentChangeTest, TheListSortsStablyAndFilters) {
    const std::vector<CharacterRole> attackers = {CharacterRole::Attacker};
    // The roles given here bound the whole list before a filter is set: attackers see all three
    // pieces, and the healer's list at the end of the test is empty.
    EquipmentListAdapter adapter(attackers);
    // Refreshes before reading, so that the ids reflect the sorting and the filters that were set
    // just before the call.
    const auto order = [&] {
        adapter.Refresh();
        std::vector<int64_t> ids;
        for (const EquipmentItemPtr& item : adapter.DisplayItemList()) {
            ids.push_back(item->UniqueId());
        }
        return ids;
    };
    // The ids are those expected from the first place to the last. By level, sword 11 stands at 5
    // and pieces 12 and 13 both at 1: downwards gives 11, 12, 13 and upwards 12, 13, 11. Simply
    // reversing the list would turn the equal pair into 13, 12.
    struct Case {
        EquipmentSortType type;
        bool ascending;
        std::vector<int64_t> shown;
    };
    // Equal keys keep the order of the player's data in both directions.
    for (const Case& sort : {Case{EquipmentSortType::Level, false, {WornSword, SpareSword, PlainBlade}},
                             Case{EquipmentSortType::Level, true, {SpareSword, PlainBlade, WornSword}},
                             Case{EquipmentSortType::Rarity, false, {WornSword, SpareSword, PlainBlade}},
                             Case{EquipmentSortType::Rarity, true, {PlainBlade, WornSword, SpareSword}},
                             Case{EquipmentSortType::Acquisition, false, {PlainBlade, SpareSword, WornSword}}}) {
        adapter.SetSortType(sort.type);
        adapter.SetOrderAscending(sort.ascending);
        EXPECT_EQ(order(), sort.shown) << EnumToString(sort.type) << (sort.ascending ? " up" : " down");
    }
    adapter.SetFilterTypes({EquipmentFilterType::Rarity1});
    EXPECT_EQ(order(), std::vector{PlainBlade});
    adapter.SetFilterTypes({EquipmentFilterType::Rarity1, EquipmentFilterType::RoleHealer});
    EXPECT_TRUE(order().empty()) << "both kinds of filter must hold";
    // This counts the pieces that the list holds, not those on display, so it stays at 3 while the
    // filters hide them all.
    EXPECT_EQ(adapter.ItemCount(), 3);
    EXPECT_TRUE(EquipmentListAdapter(std::vector{CharacterRole::Healer}).AllItemList().empty());
}

TEST_F(EquipmentChangeTest, TheScreenPicksOneAtATimeEvenPastTheFilters) {
    GameSceneManager::Instance()->MoveNextOverlapScene(
        SceneID::Equip, ParamArguments::Of({{TamselDefine::EquipChara, Character(Rowan)}}), false, false);
    StepSeconds(2);
    const auto scenes = Scenes::FindComponents<EquipScene>();
    ASSERT_EQ(scenes.size(), 1u);
    EquipmentListUIController& list = *scenes[0]->ListController();
    EquipmentChangeUIController& change = *scenes[0]->ChangeController();
    EXPECT_EQ(change.Model()->CurrentEquipment()->UniqueId(), WornSword);
    // Asks for the display list anew on each call, so that a check after a change of filter does
    // not look at an earlier result.
    const auto shown = [&] { return list.Model()->ListAdapter()->DisplayItemList(); };
    ASSERT_EQ(shown().size(), 3u);
    ASSERT_EQ(shown()[0]->UniqueId(), PlainBlade) << "the newest first";

    // The worn piece's details offer enhancing alone: nothing that would take it off or dress another here.
    change.OpenEquipmentDetailWindow(change.Model()->CurrentEquipment());
    StepSeconds(1);
    const Ref<EquipDetailWindow> details = Home::HomeCommon::Instance()->EquipWindow();
    // Looks for a visible text equal to the game's own wording for the key, so the check does not
    // depend on how the button is worded.
    const auto offers = [&](std::string_view key) {
        const std::string words = GameMainManager::GetCommonTxt(std::string(key));
        return std::ranges::any_of(details->Owner().GetComponentsInChildren<Text>(), [&](const Ref<Text>& text) {
            return text->Owner().ActiveInHierarchy() && text->PlainText() == words;
        });
    };
    // The window must be open first: in a closed one no button is visible, and the two checks
    // below would pass for nothing.
    ASSERT_TRUE(details->Owner().ActiveInHierarchy());
    EXPECT_FALSE(offers("RemoveEquip"));
    EXPECT_FALSE(offers("ChangeEquip"));

    // Taps go by the place on display, not by id. Newest first means 13, 12, 11, so place 0 is the
    // plain blade.
    list.OnItemSelected(0);
    EXPECT_EQ(change.Model()->SelectedEquipment()->UniqueId(), PlainBlade);
    // The SR filter hides the pick; another pick clears it all the same, so that only one is picked once the filter
    // goes.
    list.Model()->SetFilterTypes({EquipmentFilterType::Rarity3});
    ASSERT_EQ(shown().size(), 2u);
    // With the blade hidden the display is 12, 11, so the same place 0 now means the spare sword.
    list.OnItemSelected(0);
    list.Model()->SetFilterTypes({});
    ASSERT_EQ(list.Model()->SelectedItems().size(), 1u);
    EXPECT_EQ(list.Model()->SelectedItems()[0]->UniqueId(), SpareSword);

    // Without filters the display is 13, 12, 11 again, and place 1 is the spare that is already
    // picked. The tap therefore takes the pick back instead of making a new one.
    list.OnItemSelected(1);
    EXPECT_TRUE(list.Model()->SelectedItems().empty());
    EXPECT_FALSE(change.Model()->SelectedEquipment()->IsSet()) << "a second tap takes the pick back";

    // A screen above names the header after itself; coming back names it again.
    ReplaceScreen(SceneID::Party, "Screen: {NotingTitle: }");
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Party);
    StepSeconds(2);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Party);
    // Gives the header a title other than the equip screen's. Without it "Equipment" would still
    // stand there, and the last check would pass even if coming back named nothing.
    Home::HomeCommon::Instance()->SetHomeHeader("Inventory");
    GameSceneManager::Instance()->MovePreOverlapScene();
    StepSeconds(2);
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Equip);
    EXPECT_EQ(Home::HomeCommon::Instance()->HomeCommonHeader()->HomeHeaderTitle(), "Equipment");
}

} // namespace
} // namespace Tamsel::Equip
