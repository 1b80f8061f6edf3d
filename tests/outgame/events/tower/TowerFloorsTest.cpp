/*
 * Builds a small tower in a view 600 high, fills it with quests and checks where the floors stand,
 * which ones are alive as the view moves and what a reused floor shows. The fixture loads the
 * packed tables and lays out the manager; each test then makes a quest list and hands it to Init,
 * which sorts that list in place and measures the tower. Where floors must appear, Ready follows
 * Init, and a Step lets them be placed before they are read. After that FocusFloor moves the view,
 * and the floors under Base are compared with DispedFloors.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/enums/QuestEnums.h"
#include "outgame/events/tower/TowerMapManager.h"
#include "outgame/events/tower/ToworMapSD.h"
#include "support/Masters.h"
#include "support/UiTest.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Events {
namespace {

/// A tower whose floors of each kind are 200, 300, 400 and 500 high, in a view 600 high, over the Bell Tower's quests.
class TowerFloorsTest : public Testing::UiTest {
protected:
    // The tables are set up before the manager is shown. Content, Bottom, Base and Top start with
    // no height, so the heights the tests read come from the floors. The repeated entry under
    // Parts makes one prefab for each floor type and differs only in its height, which lets a
    // wrong type show up as a wrong altitude.
    TowerFloorsTest() {
        Testing::UsePackedMasters();
        tower = Show<TowerMapManager>(R"(
Tower:
  size: [700, 600]
  TowerMapManager:
    enviromentPrefab: Parts/Sky
    sdCharaPrefab: Parts/Guide
    roof: View/Content/Top/Roof
    scroll: View
    buttom: View/Content/Bottom
    top: View/Content/Top
    base: View/Content/Base
    pooler: Pool
    floorSetting:
      - {type: Entrance, disp: Parts/Entrance}
      - {type: Quest, disp: Parts/Quest}
      - {type: Story, disp: Parts/Story}
      - {type: Boss, disp: Parts/Boss}
    floorDecorateKeys: [A]
    btnShop: {itemIcon: Parts/Icon, itemHave: Parts/Have, btnShop: Parts/Shop}
    btnOrder: Parts/Missions
  children:
    Pool: {PrefabPooler: {objectFolder: Idle}, children: {Idle: {active: false}}}
    View:
      anchor: fill
      ScrollView: {content: Content, vertical: true, horizontal: false}
      children:
        Content:
          anchor: bottom-stretch
          pivot: bottom
          height: 0
          children:
            Bottom: {anchor: bottom-stretch, pivot: bottom, height: 0}
            Base: {anchor: bottom, pivot: bottom, size: [600, 0]}
            Top: {anchor: bottom-stretch, pivot: bottom, height: 0, children: {Roof: {size: 10, AnimatorCtrl: {defAnimeName: Open}, Animator: {Open: wait 0.1}}}}
    Parts:
      active: false
      children:
        Sky: {Animator: {Enviroment: wait 1}}
        Guide: {ToworMapSD: {floorMotion: [Wait], mositonsPacks: []}}
        $id:
          repeat: [{id: Entrance, h: 200}, {id: Quest, h: 300}, {id: Story, h: 400}, {id: Boss, h: 500}]
          anchor: bottom
          size: [600, $h]
          tap: true
          TowerMapFloor: {anchorSDCharacter: SD, useItem: {itemIcon: Key/Icon, itemHave: Key/Need}}
          AnimatorCtrl: {defAnimeName: Open}
          Animator: {Open: wait 0.1, Clear: wait 0.1}
          children:
            SD: {size: 10}
            Key:
              children:
                Icon: {size: 10, image: ~}
                Need: {UITextCtrlObj: {textCtrl: Text, anchor: .}, children: {Text: {text: ""}}}
        Icon: {size: 10, image: ~}
        Have: {UITextCtrlObj: {textCtrl: Text, anchor: .}, children: {Text: {text: ""}}}
        Shop: {size: 10, button: true}
        Missions: {size: 10, button: true}
)");
    }

    /// The Bell Tower's first quests, in a mixed order, with the foot cleared.
    std::vector<std::shared_ptr<Map::QuestData>> Quests(std::initializer_list<int> ids) const {
        // The quests keep the order of the ids passed in, so a test can hand over an unsorted
        // list. Only 5020101 is cleared; a list without it has no cleared quest at all.
        std::vector<std::shared_ptr<Map::QuestData>> quests;
        for (const int id : ids) {
            quests.push_back(std::make_shared<Map::QuestData>(
                QuestDto{.GroupId = 502,
                         .StageId = 50201,
                         .QuestId = id,
                         .QuestType = id == 5020101 || id == 5020103 ? QuestType::Story : QuestType::Quest,
                         .Status = id == 5020101 ? ProgressStatus::Cleared : ProgressStatus::New}));
        }
        return quests;
    }

    Ref<TowerMapManager> tower;
};

TEST_F(TowerFloorsTest, FloorsStandOnThoseBelowInStageAndQuestOrder) {
    // The first quest in order, 5020101, is a Story quest, yet its floor is expected to be the
    // Entrance: the foot's place decides its type, not its quest type.
    auto quests = Quests({5020103, 5020101, 5020102});
    tower->Init(quests);
    const auto& floors = tower->Floors();
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(quests.front()->QuestId(), 5020101) << "the caller's list is sorted too";
    // Each altitude is the sum of the heights below: 0, then 200, then 200 + 300 = 500.
    const std::tuple<FloorType, float, float> expected[] = {
        {FloorType::Entrance, 0, 200}, {FloorType::Quest, 200, 300}, {FloorType::Story, 500, 400}};
    for (size_t i = 0; i < floors.size(); ++i) {
        EXPECT_EQ(floors[i].type, std::get<0>(expected[i])) << i;
        EXPECT_FLOAT_EQ(floors[i].altitude, std::get<1>(expected[i])) << i;
        EXPECT_FLOAT_EQ(floors[i].height, std::get<2>(expected[i])) << i;
        EXPECT_FALSE(floors[i].final) << "the tables hold six floors";
    }
    // Foot, battle, rest, borrowed party and landing of 300 each but the rest; the great bell is the boss.
    EXPECT_FLOAT_EQ(tower->TowerHeight(), 200 + 300 + 400 + 300 + 300 + 500);
    EXPECT_FALSE(tower->Enable()) << "taps wait for the screen's start";

    // The list is already sorted here, and the height must come out at 2000 again. Init therefore
    // has to start its sum afresh; adding to the earlier one would give 4000.
    tower->Init(quests);
    EXPECT_FLOAT_EQ(tower->TowerHeight(), 2000) << "a second build measures the same tower";
}

TEST_F(TowerFloorsTest, OnlyTheFloorsInViewAreAliveAndAClearOpensTheNext) {
    auto quests = Quests({5020101, 5020102, 5020103});
    tower->Init(quests);
    // The quest passed to Ready is the cleared foot, which leaves an opening to play. The view
    // still starts at the top of the listed floors, so the last alive floor has Id 2.
    tower->Ready(quests.front()->Master());
    Step();
    EXPECT_TRUE(tower->ExistOpenDirect());
    ASSERT_FALSE(tower->DispedFloors().empty());
    EXPECT_EQ(tower->DispedFloors().back()->Id, 2) << "the top floor is in view";

    // An index below the range is taken as floor 0.
    tower->FocusFloor(-1);
    Step();
    ASSERT_FALSE(tower->DispedFloors().empty());
    EXPECT_TRUE(std::ranges::any_of(tower->DispedFloors(), [](const auto& floor) { return floor->Id == 0; }))
        << "below the first floor is the first floor";
    EXPECT_LE(tower->DispedFloors().size(), 3u);

    // The floor animations last 0.1 seconds each, so one second is ample for the opening to end.
    // It is used up by playing: ExistOpenDirect turns false as well.
    tower->PlayOpen();
    StepSeconds(1);
    EXPECT_FALSE(tower->IsPlaying());
    EXPECT_FALSE(tower->ExistOpenDirect());
}

TEST_F(TowerFloorsTest, FloorsThatLeaveTheViewGoBackToThePoolAndTheGuideReturnsWithTheTopFloor) {
    auto quests = Quests({5020101, 5020102, 5020103, 5020104, 5020105});
    tower->Init(quests);
    // Without a played quest there is nothing to open, and the view goes to the highest listed
    // floor, Id 4.
    tower->Ready(nullptr);
    Step();
    const Ref<Node> base = tower->Owner().Find("View/Content/Base");
    // Reads the scene itself: active floor nodes under Base. Comparing this with aliveFloors finds
    // a floor that was dropped from the manager's list but left standing on the tower, or the
    // reverse.
    const auto shownFloors = [&] {
        std::vector<int> ids;
        for (const Ref<Node>& child : base->Children()) {
            if (const auto floor = child->GetComponent<TowerMapFloor>(); floor && child->ActiveSelf()) {
                ids.push_back(floor->Id);
            }
        }
        // The order of the children under Base need not follow the floors, so both lists are
        // sorted before they are compared.
        std::ranges::sort(ids);
        return ids;
    };
    const auto aliveFloors = [&] {
        std::vector<int> ids;
        for (const auto& floor : tower->DispedFloors()) {
            ids.push_back(floor->Id);
        }
        std::ranges::sort(ids);
        return ids;
    };
    // The guide has to be active and also be a child of the top floor's anchor. She goes out of
    // view with that floor, so she must be attached anew when it is shown again.
    const auto guideOnTop = [&] {
        const Ref<Node> guide = &tower->SDCharacter()->Owner();
        return guide->ActiveSelf() && guide->Parent() == tower->DispedFloors().back()->AnchorSDCharacter();
    };
    ASSERT_EQ(aliveFloors().back(), 4);
    EXPECT_TRUE(guideOnTop());

    // Down to the foot and up again, twice: every floor on the tower is one that it counts as alive.
    for (int pass = 0; pass < 2; ++pass) {
        // Floor 4 begins at 200 + 300 + 400 + 300 = 1200, twice the view's height above the foot,
        // so it cannot stay alive here. The second pass runs on floors that have already been
        // through the pool.
        tower->FocusFloor(0);
        Step();
        EXPECT_EQ(shownFloors(), aliveFloors()) << pass;
        EXPECT_EQ(std::ranges::count(aliveFloors(), 4), 0) << pass;
        tower->FocusFloor(4);
        Step();
        EXPECT_EQ(shownFloors(), aliveFloors()) << pass;
        EXPECT_TRUE(guideOnTop()) << "she stands on the top floor again, " << pass;
    }
    EXPECT_FALSE(tower->Roof()->Owner().ActiveSelf()) << "the top floor in view is not the last of the tables";
}

TEST_F(TowerFloorsTest, AFloorUsedAgainForAnOpenQuestShowsNoKey) {
    auto quests = Quests({5020101, 5020102, 5020103, 5020104, 5020105});
    tower->Init(quests);
    tower->Ready(nullptr);
    Step();
    const auto sealed = std::ranges::find(tower->DispedFloors(), 4, [](const auto& floor) { return floor->Id; });
    ASSERT_NE(sealed, tower->DispedFloors().end());
    // The icon and the count are held before the floor is reused, so the same two objects are read
    // before and after the change of quest.
    const Ref<Image> key = (*sealed)->Owner().Find("Key/Icon")->GetComponent<Image>();
    const Ref<Node> need = (*sealed)->Owner().Find("Key/Need");
    EXPECT_TRUE(need->ActiveSelf()) << "the sealed landing wants its tokens";
    key->SetSprite(std::make_shared<Sprite>()); // as the token's picture arrives

    (*sealed)->Dispose();
    (*sealed)->SetData(quests[1]);
    Step();
    EXPECT_FALSE(need->ActiveSelf());
    // Either a disabled image or an image without a sprite is accepted; what must not remain is an
    // enabled image with the earlier token's sprite.
    EXPECT_FALSE(key->IsEnabled() && key->GetSprite()) << "no token is pictured on a floor that wants none";
}

} // namespace
} // namespace Tamsel::Events
