/*
 * Exercises the equipment list, change and slot panels with injected pointer input, and the
 * sorter, rarity filter and flag parser apart from any panel. The fixture adds pieces to the
 * scripted answer before it loads the player, then builds panels from YAML under one canvas.
 * Touches go through the input queue at the screen positions of icons, so hit testing and gestures
 * take part in the result. The panels work on the player's records and the shared list of the home
 * layer; after a test changes a record or loads the player again, it must reload the icon or call
 * Ready before it looks.
 */
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/equipment/detail/BitEnumAttribute.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/equipment/list/EquipItemList.h"
#include "outgame/equipment/list/EquipPanels.h"
#include "outgame/equipment/list/EquipSorting.h"
#include "outgame/home/common/HomeCommon.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel::Equip {
namespace {

using Status::LiftOrder;

/// Besides the two swords the player has twelve plain blades (13 to 24), a locked one (25) and an SSR bow (26):
/// sixteen pieces, a full page of twelve and four more.
class EquipListPanelsTest : public Testing::PlayerTest {
protected:
    // The ids 25 and 26 also stand as literals in the JSON added below, so a change here has to be
    // made there too.
    static constexpr int64_t FirstBlade = 13;
    static constexpr int64_t LockedBlade = 25;
    static constexpr int64_t Bow = 26;

    EquipListPanelsTest() {
        std::string& owned = network->answers["api/user/charaandequip"];
        const std::string spare = R"({"uniqueID": 12, "equipID": 20002, "level": 1, "atk": 60})";
        std::string more;
        // Each piece starts with its comma because it follows the spare sword in the array, and
        // the doubled braces are fmt's escape for literal ones. Levels follow id % 3 + 1: 13 gets
        // 2, 14 gets 3 and 15 gets 1.
        for (int64_t id = FirstBlade; id < LockedBlade; ++id) {
            more += fmt::format(R"(, {{"uniqueID": {}, "equipID": 20001, "level": {}, "atk": 30}})", id, id % 3 + 1);
        }
        more += R"(, {"uniqueID": 25, "equipID": 20001, "level": 1, "atk": 30, "lock": true})";
        more += R"(, {"uniqueID": 26, "equipID": 20006, "level": 1, "atk": 70})";
        owned.insert(owned.find(spare) + spare.size(), more);
        LoadPlayer();
        Finish(Home::HomeCommon::LoadIfNecessary());
        network->sent.clear();
        screen = Spawn<Canvas>("Screen")->Owner();
    }

    // Searches inactive nodes as well, so a component whose node starts hidden is still found.
    template <class T> Ref<T> Show(std::string_view yaml) {
        const auto shown = Make(yaml, screen)->GetComponentInChildren<T>(Inactive::Include);
        Step();
        return shown;
    }

    static Vec2 CenterOf(const Ref<Node>& node) { return UiSpace::ScreenRect(*node).Center(); }
    // Returns once the queue has handled the event. The pointer stays down until Release, so time
    // stepped in between counts as holding.
    void Press(Vec2 point) {
        InputQueue::PointerDown(point);
        StepUntil(&InputQueue::IsIdle);
    }
    void MoveTo(Vec2 point) {
        InputQueue::PointerMove(point);
        StepUntil(&InputQueue::IsIdle);
    }
    void Release() {
        InputQueue::PointerUp(Input::PointerPosition());
        StepUntil(&InputQueue::IsIdle);
    }
    void Tap(const Ref<EquipIcon>& icon) {
        Press(CenterOf(icon->Owner()));
        Release();
    }
    /// From the grid's lower left corner, which no icon covers on the second page.
    void Drag(const Ref<EquipItemListCtrl>& list, float dx) {
        // Starts at the middle of the width, 20 above the rectangle's y, and moves in a single
        // jump. The sign of dx gives the direction: negative is to the left.
        const Rect area = UiSpace::ScreenRect(list->List()->Owner());
        const Vec2 from{area.Center().x, area.y + 20};
        Press(from);
        MoveTo(from + Vec2(dx, 0));
        Release();
    }

    static Ref<EquipIcon> IconOf(const Ref<EquipItemListCtrl>& list, int64_t uniqueId) {
        return list->List()->FindIcon(uniqueId);
    }
    // The grid keeps an icon for every place and switches off those without a piece, so inactive
    // ones are skipped. The ids come in the order of the places, which lets tests check sorting by
    // position.
    static std::vector<int64_t> Shown(const Ref<EquipItemListCtrl>& list) {
        std::vector<int64_t> ids;
        for (const Ref<EquipIcon>& icon : list->List()->Icons()) {
            if (icon->Owner().ActiveSelf()) {
                ids.push_back(icon->UniqueID());
            }
        }
        return ids;
    }
    static bool Marked(const Ref<EquipIcon>& icon) {
        const Ref<Node> mark = icon->Owner().Find("Body/Selected");
        return mark && mark->ActiveSelf();
    }
    // Compares the whole text, so looking for "Sell" does not find "Sell several". Texts under
    // inactive nodes are passed over, and null means that nothing visible has these words.
    static Ref<Text> Label(std::string_view words) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
            if (text->Owner().ActiveInHierarchy() && text->PlainText() == words) {
                return text;
            }
        }
        return nullptr;
    }
    static void Click(std::string_view words) {
        const Ref<Text> label = Label(words);
        ASSERT_TRUE(label) << words;
        label->Owner().GetComponentInParent<Button>()->Click();
    }

    Ref<EquipListUI> OpenList() {
        const auto panel = Show<EquipListUI>("List: {use: Equipment/ListPanel}");
        panel->Init();
        panel->Open();
        StepSeconds(1);
        return panel;
    }

    Ref<Node> screen;
};

// Builds a pack from a record that the player does not own, so sorting and filtering can be tested
// on chosen ids and levels. Fields other than these three keep their defaults.
std::shared_ptr<StatusUIEquipParamPack> Piece(int64_t uniqueId, int equipId, int level) {
    auto record = std::make_shared<UserEquipItem>();
    record->UniqueID = uniqueId;
    record->EquipID = equipId;
    record->Level = static_cast<int16_t>(level);
    return StatusUIEquipParamPack::Create(record);
}

std::vector<int64_t> Ids(const PackList<StatusUIEquipParamPack>& packs) {
    std::vector<int64_t> ids;
    for (const auto& pack : packs) {
        ids.push_back(pack->HaveID());
    }
    return ids;
}

TEST_F(EquipListPanelsTest, TheSorterBreaksTiesByUniqueIdAndThePickerKeepsTheChosenRarities) {
    // N blades of levels 2, 1 and 2, an SR sword and an SSR bow.
    const PackList<StatusUIEquipParamPack> packs = {Piece(3, 20001, 2), Piece(1, 20001, 1), Piece(2, 20001, 2),
                                                    Piece(5, 20002, 1), Piece(4, 20006, 1)};
    EquipSorter sorter;
    struct Case {
        SortOrder order;
        bool ascending;
        std::vector<int64_t> expected;
    };
    // Ties follow the direction of the sort. By level descending, 3 comes before 2 at level 2,
    // then 5, 4 and 1 at level 1; ascending gives exactly the reverse. By rarity descending, the
    // SSR bow (4) leads, then the SR sword (5), then the blades from 3 down to 1.
    for (const Case& sort :
         {Case{SortOrder::Level, false, {3, 2, 5, 4, 1}}, Case{SortOrder::Level, true, {1, 4, 5, 2, 3}},
          Case{SortOrder::Rarity, false, {4, 5, 3, 2, 1}}, Case{SortOrder::Acquisition, true, {1, 2, 3, 4, 5}}}) {
        sorter.SetOrder(sort.order);
        sorter.SetAscending(sort.ascending);
        EXPECT_EQ(Ids(sorter.Sort(packs)), sort.expected) << EnumToString(sort.order) << sort.ascending;
    }

    EquipPicker picker;
    // The orders are bits that can be combined: 12 is 8 + 4 and keeps two pieces, which can only
    // be the sword and the bow, as the three blades share one rarity. None keeps all five like
    // RareAll, so choosing nothing filters nothing.
    for (const auto& [order, kept] : {std::pair{PickUpOrder::RareAll, 5u},
                                      {PickUpOrder::None, 5u},
                                      {static_cast<PickUpOrder>(12), 2u},
                                      {PickUpOrder::N, 3u}}) {
        picker.SetOrder(order);
        EXPECT_EQ(picker.PickUp(packs).size(), kept) << static_cast<int>(order);
    }
    // A single rarity has a name; the value that stands for all of them has none, so callers must
    // handle an empty optional.
    EXPECT_EQ(PickUpOrderEx::GetName(PickUpOrder::SSR), std::optional<std::string>("SSR"));
    EXPECT_EQ(PickUpOrderEx::GetName(PickUpOrder::RareAll), std::nullopt);
}

TEST_F(EquipListPanelsTest, AGridPageShowsWhatIsLeftAndFadesInOnlyItsPieces) {
    const Ref<EquipListUI> panel = OpenList();
    const Ref<EquipItemListCtrl> list = panel->List();
    EXPECT_EQ(Shown(list).size(), 12u);
    EXPECT_TRUE(Label(fmt::format("16 / {}", Player().EquipItemLimit))) << "all that is owned, against the capacity";

    // Pages count from 0: sixteen pieces fill the twelve places of page 0 and leave four for page
    // 1. The fade is checked before any time passes, so it must have begun within this call.
    list->SetListPage(1, false);
    EXPECT_EQ(list->Page, 1);
    EXPECT_EQ(Shown(list).size(), 4u) << "the later places of the last page are inactive";
    EXPECT_TRUE(list->List()->IsFading());
    StepSeconds(1);
    EXPECT_FALSE(list->List()->IsFading()) << "the fade ends once its four icons have played";
    for (const Ref<EquipIcon>& icon : list->List()->Icons()) {
        if (icon->Owner().ActiveSelf()) {
            EXPECT_TRUE(icon->Owner().Find("Body")->ActiveSelf());
        }
    }
    EXPECT_EQ(list->List()->FindIcon(0), nullptr) << "no unique id of 0 or below matches";
}

TEST_F(EquipListPanelsTest, ATapSelectsAHoldOpensTheDetailsAndADragTurnsThePage) {
    const auto panel = Show<EquipUI>("Change: {use: Equipment/ChangePanel}");
    panel->Init(nullptr);
    panel->Open();
    StepSeconds(1);
    const Ref<EquipItemListCtrl> list = panel->List();
    const Ref<EquipDetailWindow> window = Home::HomeCommon::Instance()->EquipWindow();
    const int64_t first = Shown(list).at(0);
    const int64_t second = Shown(list).at(1);

    Tap(IconOf(list, first));
    EXPECT_EQ(panel->SelectedEquipItemId, first);
    EXPECT_TRUE(Marked(IconOf(list, first)));
    EXPECT_FALSE(window->IsOpen());

    Press(CenterOf(IconOf(list, second)->Owner()));
    // Longer than the half second that makes a hold. The pointer is still down here, so the window
    // opens during the press, not on its release.
    StepSeconds(0.6F);
    EXPECT_TRUE(window->IsOpen()) << "half a second opens the details";
    EXPECT_EQ(window->Pack()->HaveID(), second);
    Release();
    EXPECT_EQ(panel->SelectedEquipItemId, first) << "the release after a hold selects nothing";
    window->PlayOut();
    StepSeconds(1);

    // The page count is two, and paging wraps round at both ends.
    struct Case {
        float dx;
        int page;
    };
    // A drag must pass 30 to turn the page, and each case starts on the page the last one left.
    // From page 0, -30 stays and -31 goes to 1; -31 again wraps to 0, 31 wraps back to 1, 30 stays
    // and 31 returns to 0.
    for (const Case& drag : {Case{-30, 0}, Case{-31, 1}, Case{-31, 0}, Case{31, 1}, Case{30, 1}, Case{31, 0}}) {
        Drag(list, drag.dx);
        EXPECT_EQ(list->Page, drag.page) << drag.dx;
    }
    EXPECT_TRUE(Marked(IconOf(list, first))) << "the tapped piece is marked again when its page comes back";
}

TEST_F(EquipListPanelsTest, TheChangePanelWeighsATappedPieceAgainstWhatIsWornNow) {
    const auto panel = Show<EquipUI>("Change: {use: Equipment/ChangePanel}");
    // Gathers all the texts below the plate's Power node, inactive ones too, so a stale number is
    // noticed even where it is hidden.
    const auto powerShown = [&](std::string_view plate) {
        std::vector<std::string> texts;
        const Ref<Node> power = panel->Owner().Find(fmt::format("Plates/{}/Body/Power", plate));
        for (const Ref<Text>& text : power->GetComponentsInChildren<Text>(Inactive::Include)) {
            texts.push_back(text->PlainText());
        }
        return texts;
    };
    const auto holds = [](const std::vector<std::string>& texts, const std::string& wanted) {
        return std::ranges::find(texts, wanted) != texts.end();
    };
    const auto worn = Home::HomeCommon::Instance()->EquipItemList().Find(WornSword);
    // This first Init hands the panel the sword's numbers; without it the later Init with null
    // would have nothing to clear and the test would prove nothing.
    panel->Init(worn);
    const std::string wornPower = std::to_string(worn->Combat());
    // Were the sword's power 0, the last checks could not tell its number from the empty starting
    // value.
    ASSERT_NE(wornPower, "0");
    // Taken off since: the picked piece's numbers start from nothing, not from the sword.
    panel->Init(nullptr);
    panel->Open();
    StepSeconds(1);
    Tap(IconOf(panel->List(), Bow));
    EXPECT_EQ(panel->SelectedEquipItemId, Bow);
    EXPECT_TRUE(holds(powerShown("Picked"), "0"));
    EXPECT_FALSE(holds(powerShown("Picked"), wornPower));
    EXPECT_FALSE(holds(powerShown("Worn"), wornPower));
}

TEST_F(EquipListPanelsTest, SellModePicksUpToTenFreePiecesAndAsksBeforeSelling) {
    const Ref<EquipListUI> panel = OpenList();
    const Ref<EquipItemListCtrl> list = panel->List();
    // Newest first: the bow, the locked blade, then the blades from 24 down; the swords are on the next page.
    ASSERT_EQ(Shown(list).at(0), Bow);

    Tap(IconOf(list, Bow));
    EXPECT_TRUE(panel->SelectedEquips().empty()) << "browsing picks nothing";
    Click("Sell several");
    ASSERT_EQ(panel->ListMode(), EquipListUI::Mode::Sell);
    Tap(IconOf(list, LockedBlade));
    EXPECT_TRUE(panel->SelectedEquips().empty()) << "a locked piece is refused on release";
    // The loop runs over eleven ids, 26 down to 16, and skips the locked 25, which makes ten
    // picks. The next blade, 15, is the last icon of this page and so serves as the eleventh.
    for (int64_t id = Bow; id >= FirstBlade + 3; --id) {
        if (id != LockedBlade) {
            Tap(IconOf(list, id));
        }
    }
    ASSERT_EQ(panel->SelectedEquips().size(), 10u);
    Tap(IconOf(list, FirstBlade + 2));
    EXPECT_EQ(panel->SelectedEquips().size(), 10u) << "an eleventh is refused";
    EXPECT_FALSE(Marked(IconOf(list, FirstBlade + 2)));
    Tap(IconOf(list, Bow));
    EXPECT_EQ(panel->SelectedEquips().size(), 9u) << "a picked one is put back";
    EXPECT_FALSE(Marked(IconOf(list, Bow)));
    // Picked again so that the sale holds an SSR piece; otherwise the plain question would come up
    // instead of the rarity one.
    Tap(IconOf(list, Bow));

    // The bow is an SSR, so the question warns of it; No keeps everything.
    Click("Sell");
    StepSeconds(1);
    EXPECT_TRUE(Label(MainTexts::GetCommonTxt("SellConfirmRarity")));
    // The panel leaves sell mode as soon as the question is up, before it is answered.
    EXPECT_EQ(panel->ListMode(), EquipListUI::Mode::List);
    Click("No");
    StepSeconds(1);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_TRUE(panel->SelectedEquips().empty());
    EXPECT_EQ(Player().HasEquips().Count(), 16);

    // Plain blades alone ask the plain question, and Yes sells them in the order they were picked.
    Click("Sell several");
    // Taps 24 and then 23. The request must list them in that order, and the count falls from 16
    // to 14 once the answer names both.
    Tap(IconOf(list, FirstBlade + 11));
    Tap(IconOf(list, FirstBlade + 10));
    network->answers["api/equipment/sell"] =
        R"({"uniqueIDs": [24, 23], "gotItems": [{"itemID": {"category": "Coin", "id": 2001}, "num": 1300}]})";
    Click("Sell");
    StepSeconds(1);
    EXPECT_TRUE(Label(MainTexts::GetCommonTxt("SellConfirm")));
    Click("Yes");
    StepSeconds(1);
    ASSERT_EQ(network->sent.size(), 1u);
    EXPECT_NE(network->sent[0].find("[24,23]"), std::string::npos) << network->sent[0];
    Click("OK");
    StepSeconds(1);
    EXPECT_EQ(Player().HasEquips().Count(), 14);
    // With 24 and 23 gone, the bow (26) and the locked blade (25) are followed by 22.
    EXPECT_EQ(Shown(list).at(2), FirstBlade + 9) << "the list is drawn again without them";
    EXPECT_FALSE(panel->Lock());

    // A sale that fails keeps the piece, and the list is drawn again from its first page, ready for the next.
    list->SetListPage(1, false);
    Click("Sell several");
    // Fourteen pieces are left: 26, 25 and 22 down to 13 fill the first page, so the spare sword
    // (12) is on the second. Starting from there makes the return to page 0 visible.
    Tap(IconOf(list, SpareSword));
    network->answers["api/equipment/sell"] = "";
    network->sent.clear();
    Click("Sell");
    StepSeconds(1);
    Click("Yes");
    StepSeconds(1);
    EXPECT_EQ(network->sent.size(), 1u);
    EXPECT_EQ(Player().HasEquips().Count(), 14);
    EXPECT_EQ(list->Page, 0);
    EXPECT_FALSE(panel->Lock());
    EXPECT_EQ(panel->ListMode(), EquipListUI::Mode::List);
    EXPECT_TRUE(panel->SelectedEquips().empty());
}

TEST_F(EquipListPanelsTest, TurningThePageOrLockingAPickDropsIt) {
    const Ref<EquipListUI> panel = OpenList();
    const Ref<EquipItemListCtrl> list = panel->List();
    Click("Sell several");
    Tap(IconOf(list, FirstBlade + 11));
    ASSERT_EQ(panel->SelectedEquips().size(), 1u);
    list->SetListPage(1, false);
    EXPECT_TRUE(panel->SelectedEquips().empty());

    list->SetListPage(0, false);
    Tap(IconOf(list, FirstBlade + 11));
    // The lock is written straight into the player's record, which tells the list nothing.
    // ReloadIcon is what makes it read the piece again and drop the pick.
    Player().HasEquips()[FirstBlade + 11]->Lock = true;
    list->ReloadIcon(FirstBlade + 11);
    EXPECT_TRUE(panel->SelectedEquips().empty()) << "a piece locked in its details leaves the sale";
    EXPECT_FALSE(Marked(IconOf(list, FirstBlade + 11)));
    list->ReloadIcon(WornSword);
    EXPECT_TRUE(panel->SelectedEquips().empty()) << "a piece of another page changes nothing shown";
}

TEST_F(EquipListPanelsTest, TheSortSettingIsSavedOnlyWhenItChanges) {
    const Ref<EquipListUI> panel = OpenList();
    const Ref<EquipItemListCtrl> list = panel->List();
    list->SetListPage(1, false);
    const Status::SortSetting before = list->Setting();
    // Page 1 serves as the marker: a redraw goes back to page 0, so staying on 1 shows that the
    // same three values were recognised as no change.
    list->ReloadList(before.SortOrder, before.LiftOrder, before.PickupOrder);
    EXPECT_EQ(list->Page, 1) << "nothing changed, so nothing is drawn again";

    list->ReloadList(before.SortOrder, LiftOrder::Ascending, before.PickupOrder);
    EXPECT_EQ(list->Page, 0);
    EXPECT_EQ(Shown(list).at(0), WornSword) << "oldest first";
    // Settings are stored per sort type, so the order chosen in the list must not reach the change
    // panel.
    EXPECT_EQ(Status::SortSettingManager::Load(Status::SortType::EquipList).LiftOrder, LiftOrder::Ascending);
    EXPECT_EQ(Status::SortSettingManager::Load(Status::SortType::EquipChange).LiftOrder, before.LiftOrder);

    list->ReloadList(before.SortOrder, LiftOrder::Ascending, static_cast<int>(PickUpOrder::SSR));
    EXPECT_EQ(Shown(list), std::vector<int64_t>{Bow});

    // No piece of the chosen rarity: no page at all, every place inactive, and turning goes nowhere.
    list->ReloadList(before.SortOrder, LiftOrder::Ascending, static_cast<int>(PickUpOrder::UR));
    EXPECT_TRUE(Shown(list).empty());
    EXPECT_EQ(list->Page, 0);
    Drag(list, -100);
    EXPECT_EQ(list->Page, 0);
    EXPECT_TRUE(Shown(list).empty());
}

TEST_F(EquipListPanelsTest, AClosedSlotKeepsItsPieceAndPassesOnNoTouch) {
    const auto slots = Show<EquipSlotsCtrl>("Slots: {use: Equipment/Slots}");
    slots->Init(&Home::HomeCommon::Instance()->EquipItemList());
    Home::HomeCommon::Instance()->EquipItemList().Ready();
    int touches = 0;
    slots->OnEventCallBack = [&](EquipUITapEvent, EquipIcon::Pack, int slot) {
        EXPECT_EQ(slot, 0);
        ++touches;
        return false;
    };
    ASSERT_EQ(slots->Slots().size(), 1u);
    const Ref<EquipSlot> slot = slots->Slots()[0];

    // A copy, so that setting EquipSlotNum to 0 later leaves the player's own character alone.
    UserCharacter rowan = *Player().HasCharacters()[Rowan];
    slots->SetUp(rowan);
    slots->Reset(rowan);
    ASSERT_TRUE(slot->Info);
    EXPECT_EQ(slot->Info->HaveID(), WornSword);
    Press(CenterOf(slot->Owner()));
    Release();
    EXPECT_EQ(touches, 4) << "entering, pressing, releasing and leaving";

    // With no slots granted, even slot 0 is locked. SetEquip with null then has no effect on it,
    // and the count of touches stays at 4.
    rowan.EquipSlotNum = 0;
    slots->SetUp(rowan);
    slots->SetEquip(0, nullptr);
    EXPECT_EQ(slot->Info->HaveID(), WornSword) << "a locked slot keeps what it had";
    Press(CenterOf(slot->Owner()));
    Release();
    EXPECT_EQ(touches, 4) << "a locked slot passes on nothing";
}

TEST_F(EquipListPanelsTest, ASlotShowsItsPieceAgainAfterTheSharedListWasRebuilt) {
    const auto slots = Show<EquipSlotsCtrl>("Slots: {use: Equipment/Slots}");
    EquipItemInfoList& shared = Home::HomeCommon::Instance()->EquipItemList();
    slots->Init(&shared);
    shared.Ready();
    const Ref<EquipSlot> slot = slots->Slots()[0];
    const Ref<Image> picture = slot->Owner().Find("Piece/Picture")->GetComponent<Image>();
    slots->SetUp(*Player().HasCharacters()[Rowan]);
    slots->SetEquip(0, shared.Find(Bow));
    ItemIconDistributor::Apply();
    StepSeconds(1);
    ASSERT_TRUE(picture->GetSprite());

    // A piece had first of all moves every later one down a place, so the pack that the slot holds is bound again to
    // a blade; showing the bow again must still bring its picture.
    std::string& owned = network->answers["api/user/charaandequip"];
    const std::string equips = R"("equips": [)";
    owned.insert(owned.find(equips) + equips.size(), R"({"uniqueID": 30, "equipID": 20001, "level": 1}, )");
    LoadPlayer();
    shared.Ready();
    // Checks the premise: the slot still holds the same pack, but the bow's place now belongs to
    // the piece before it. SetEquip must therefore not take an unchanged pack to mean an unchanged
    // picture.
    ASSERT_NE(slot->Info->HaveID(), Bow);
    slots->SetEquip(0, shared.Find(Bow));
    ItemIconDistributor::Apply();
    StepSeconds(1);
    EXPECT_EQ(slot->Info->HaveID(), Bow);
    EXPECT_TRUE(picture->GetSprite());
}

TEST(EquipDetailFunctionsTest, ContentNamesTheFlagsOrGivesANumber) {
    using Functions = BitEnumAttribute<EquipDetailWindow::ValidFunction>;
    // Parts are split at the bar, trimmed and joined with OR, and names and numbers may be mixed:
    // " Change|1 " is 2 | 1 = 3, the same as "Enhace | Change".
    for (const auto& [text, bits] :
         {std::pair{"Enhace | Change", 3}, {"Remove", 4}, {"7", 7}, {" Change|1 ", 3}, {"None", 0}}) {
        EXPECT_EQ(Functions::FromText(text), std::optional(Functions(bits))) << text;
    }
    // Names must match the enumerators letter for letter, and these are spelled Enhace, so
    // "Enhance" is refused. A bar with nothing after it and a negative number are refused too.
    for (const char* refused : {"Enhance", "", "Change |", "-1"}) {
        EXPECT_EQ(Functions::FromText(refused), std::nullopt) << refused;
    }
    EXPECT_EQ(Functions(7).ToText(), "Enhace | Change | Remove");
    // Bits without a name are written as a number after the named ones: 9 is 1 + 8, and 8 has no
    // name.
    EXPECT_EQ(Functions(9).ToText(), "Enhace | 8");
    EXPECT_EQ(Functions(0).ToText(), "0");
}

} // namespace
} // namespace Tamsel::Equip
