/*
 * Checks the gacha in three layers: plain arithmetic for swipes and columns, the reveal
 * performance and the list of pages built alone, and the whole scene over scripted server answers.
 * GachaEffectTest hands a draw to the lever methods, then steps the loop or single reveals by hand
 * and reads the state left behind. GachaUITest runs Init with packs from the tables and moves the
 * page position. GachaSceneTest opens the real scene through Open, which sets the list answer
 * first because the scene asks for it on entering.
 */
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/dto/UserDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "outgame/gacha_shop/gacha/GachaScene.h"
#include "outgame/gacha_shop/gacha/list/GachaButton.h"
#include "outgame/gacha_shop/gacha/list/GachaEventTrigger.h"
#include "outgame/gacha_shop/gacha/list/GachaUI.h"
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"
#include "outgame/gacha_shop/gacha/prize/GachaPrizeIcon.h"
#include "outgame/gacha_shop/gacha/prize/GachaPrizeWindow.h"
#include "outgame/gacha_shop/gacha/rates/GachaPercentageWindow.h"
#include "outgame/gacha_shop/gacha/rates/GachaRateBlocks.h"
#include "outgame/gacha_shop/gacha/tickets/GachaTicketListUI.h"
#include "sound/sheets/CueSheetManager.h"
#include "support/Listening.h"
#include "support/Masters.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Gacha {
namespace {

using namespace testing;

// Each axis has the threshold taken off its length and keeps the rest. Vertically the sign is
// turned round: 460 gives -(460 - 10) = -450. Sideways it is kept: -30 gives -20. In the case of
// {30, 10} the vertical part only just reaches the threshold, so nothing is left to move, while
// the sideways part leaves 20.
TEST(GachaSwipeTest, OnlyTheDistanceBeyondTheDeadZoneMoves) {
    constexpr float threshold = 10;
    const struct {
        Vec2 distance;
        float move;
        float idle;
    } cases[] = {
        {{0, 0}, 0, 0},      {{9, -9}, 0, 0}, // inside the dead zone
        {{0, 460}, -450, 0},                  // up: the carousel goes on
        {{0, -460}, 450, 0},                  // down: back
        {{30, 10}, 0, 20},                    // the dead zone's edge moves already
        {{-30, 0}, 0, -20},
    };
    for (const auto& [distance, move, idle] : cases) {
        EXPECT_EQ(GachaEventTrigger::MoveOf(distance, threshold), move) << distance.x << "," << distance.y;
        EXPECT_EQ(GachaEventTrigger::IdleOf(distance, threshold), idle) << distance.x << "," << distance.y;
    }
}

// Halves round to the even neighbour, so 2.5 goes down to 2 but 3.5 goes up to 4. Rounding halves
// away from zero would send 2.5 to 3.
TEST(GachaSwipeTest, AHalfGoesToTheEvenPage) {
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {1.49f, 1}, {0.51f, 1}, {0, 0}};
    for (const auto& [position, page] : cases) {
        EXPECT_EQ(GachaScene::NearestPage(position), page) << position;
    }
}

// The division rounds up: 10 prizes fill three columns of three and start a fourth. Exactly 3
// still fit in one column, and no prizes need none.
TEST(GachaPrizeTest, ThreeIconsToAColumn) {
    const std::pair<int, int> cases[] = {{10, 4}, {1, 1}, {3, 1}, {4, 2}, {11, 4}, {0, 0}};
    for (const auto& [prizes, columns] : cases) {
        EXPECT_EQ(GachaPrizeWindow::ColumnsFor(prizes, 3), columns) << prizes;
    }
}

UserItemDataResponse Added(const ItemID& item) {
    return {item, 1};
}

class GachaEffectTest : public Testing::PlayerTest {
protected:
    // The player is loaded before the performance is made, and one Step lets it start before a
    // test hands it a draw.
    GachaEffectTest() {
        LoadPlayer();
        effect = Make<GachaEffect>("Performance: {use: Gacha/Performance}");
        Step();
    }

    /// Ten crew members, SSR ones at the places given and R ones elsewhere.
    static std::vector<ItemID> Draw(std::initializer_list<int> topPlaces) {
        // The places count from 0, so Draw({3, 7}) makes the fourth and the eighth prize SSR. A
        // place must be below 10, the size of the list.
        std::vector<ItemID> items(10, ItemID::Character(10001));
        for (const int place : topPlaces) {
            items[place] = ItemID::Character(10005);
        }
        return items;
    }

    // Runs the loop as a routine for one step, which brings the next prize on show and takes the
    // loop count down by one.
    void Advance() {
        effect->StartRoutine(effect->GachaLoop());
        Step();
    }

    Engine::Ref<GachaEffect> effect;
};

TEST_F(GachaEffectTest, ASkipStopsAtEachTopRarityPrizeAfterTheOneShownAndThenEnds) {
    // The count runs down from the number of prizes: with ten of them, the prize at place i is on
    // show at 10 - i. Its skip target is one higher, the count just before the loop brings it on:
    // 10 - 3 + 1 = 8 and 10 - 7 + 1 = 4.
    effect->LotteryEffectFollowLever(0, Draw({3, 7}));
    EXPECT_THAT(effect->SkipTargets(), ElementsAre(8, 4));
    EXPECT_EQ(effect->LoopCount(), 10) << "the first prize is on show";

    // A stop still lies ahead, so the skip ends there and its state is None again. The loop then
    // takes the target 8 down to 7, where the fourth prize is shown.
    effect->PressSkip();
    EXPECT_EQ(effect->CurrentSkipState(), SkipState::None);
    Advance();
    EXPECT_EQ(effect->LoopCount(), 7) << "the fourth prize, the first SSR, is on show";

    effect->PressSkip();
    Advance();
    EXPECT_EQ(effect->LoopCount(), 3) << "the eighth prize, the second SSR";

    // At count 3 no target lies ahead any more: 4 belongs to the prize already on show. The skip
    // therefore leaves the performance.
    effect->PressSkip();
    EXPECT_EQ(effect->CurrentSkipState(), SkipState::Exit) << "nothing rarer follows";
}

TEST_F(GachaEffectTest, ASkipOnASingleDrawEndsItEvenForAnSSR) {
    // The same sum gives 1 - 0 + 1 = 2. The SSR is already the prize on show, so its target does
    // not hold the skip back.
    effect->LotteryEffectFollowLever(0, {ItemID::Character(10005)});
    EXPECT_THAT(effect->SkipTargets(), ElementsAre(2));
    effect->PressSkip();
    EXPECT_EQ(effect->CurrentSkipState(), SkipState::Exit);
}

TEST_F(GachaEffectTest, EachRevealHasTheParametersOfItsPrize) {
    // One prize for each branch: an SSR crew member, SSR equipment, N equipment and an item that
    // has no rarity.
    effect->LotteryEffectFollowLever(0, {ItemID::Character(10005), ItemID::Equipment(20006), ItemID::Equipment(20001),
                                         ItemID(ItemCategory::GrowthItem, 3001)});
    const auto& params = effect->ItemParams();
    ASSERT_EQ(params.size(), 4U);
    EXPECT_EQ(params[0]._rarity, 3);
    // The element is moved up by one, which leaves 0 free to mean no element, as the equipment
    // below has it.
    EXPECT_EQ(params[0]._element, static_cast<int>(Element::Blue) + 1);
    EXPECT_EQ(params[1]._rarity, 2) << "equipment counts a step lower";
    EXPECT_EQ(params[1]._element, 0);
    EXPECT_EQ(params[2]._rarity, 0) << "N equipment stays N";
    EXPECT_EQ(params[3]._rarity, static_cast<int>(Rarity::None));
    // The test only rules the blue light out for an SSR and does not settle which other light is
    // chosen.
    EXPECT_NE(params[0]._cut, GachaEffect::BlueLight);
    // Only the crew member at place 0 is a stop: 4 - 0 + 1 = 5. The SSR equipment at place 1 would
    // have given 4, but being counted a step lower it is not of the top rarity.
    EXPECT_THAT(effect->SkipTargets(), ElementsAre(5));
}

TEST_F(GachaEffectTest, FiguresAreHeldForTheRevealShownAndTheOneAfterItUntilNoLaterRevealShowsThem) {
    const auto crew = [](int id) { return ItemID::Character(id); };
    // Places 0 and 5 show the same crew member, and so do places 1 and 6. Place 2 is equipment,
    // which has no figure to hold.
    effect->LotteryEffectFollowLever(
        0, {crew(10001), crew(10005), ItemID::Equipment(20006), crew(10017), crew(10008), crew(10001), crew(10005)});
    EXPECT_THAT(effect->HeldFigures(), ElementsAre(10001)) << "the lever readies the first prize alone";
    // Runs the reveal of one place and gives it a second, so that figures asked for on the way
    // have arrived before they are read.
    const auto reveal = [&](int index) {
        effect->StartRoutine(effect->SetFollowTrigger(index));
        StepSeconds(1);
    };
    reveal(0);
    EXPECT_THAT(effect->HeldFigures(), UnorderedElementsAre(10001, 10005));
    reveal(1);
    EXPECT_THAT(effect->HeldFigures(), UnorderedElementsAre(10001, 10005)) << "the third prize is no crew member";
    // Place 2 is passed over. The reveal of place 3 adds its own figure and that of place 4, while
    // 10001 and 10005 stay because places 5 and 6 still need them.
    reveal(3);
    EXPECT_THAT(effect->HeldFigures(), UnorderedElementsAre(10001, 10005, 10017, 10008))
        << "the first two crew members are kept for the sixth and seventh prizes";
    reveal(4);
    EXPECT_THAT(effect->HeldFigures(), UnorderedElementsAre(10001, 10005, 10008)) << "the fourth prize's has gone";
    // Place 5 was never revealed, yet 10008 and 10001 must be gone. What is let go depends on the
    // places still to come, not on the reveal before this one.
    reveal(6);
    EXPECT_THAT(effect->HeldFigures(), UnorderedElementsAre(10005));
}

TEST_F(GachaEffectTest, TheEarliestCopyOfACrewMemberDrawnTwiceIsTheNewOne) {
    // Three prizes come with a single duplicate entry for 10017, although it was drawn twice. That
    // entry belongs to the last copy, which turns into the limit break item; the first copy stays
    // the new member. The result has one element for each prize, left empty where nothing is
    // converted.
    UserData::UserGachaResponse response;
    response.Adds =
        std::vector{Added(ItemID::Character(10017)), Added(ItemID::Character(10001)), Added(ItemID::Character(10017))};
    response.PCDuplicates = std::vector<GachaResponse::DuplicateResponce>{
        {10017, std::make_shared<UserItemDataResponse>(Added(ItemID(ItemCategory::LimitBreakItem, 10017)))}};
    effect->SetNewFlg(response);
    const auto& duplicates = effect->Duplicates();
    ASSERT_EQ(duplicates.size(), 3U);
    EXPECT_FALSE(duplicates[0]);
    EXPECT_FALSE(duplicates[1]) << "no entry for this one";
    ASSERT_TRUE(duplicates[2]);
    EXPECT_EQ(*duplicates[2], ItemID(ItemCategory::LimitBreakItem, 10017));
}

TEST_F(GachaEffectTest, TheBuildUpGoesByTheTopRarityAsTheItemsStand) {
    // Equipment is lowered a step when the top rarity is sought, but the count compares each
    // item's own rarity with that top. A lone SSR piece therefore gives SR as the top, and none of
    // the items match it.
    const auto [top, count] = GachaScene::TopRarity({Added(ItemID::Equipment(20006))});
    EXPECT_EQ(top, Rarity::SR) << "SSR equipment counts as SR";
    EXPECT_EQ(count, 0) << "and its own rarity is compared";
    // Crew members are not lowered: 10005 and 10008 are both SSR and make the count 2, while 10001
    // does not add to it.
    const auto [mixed, many] = GachaScene::TopRarity(
        {Added(ItemID::Character(10005)), Added(ItemID::Character(10001)), Added(ItemID::Character(10008))});
    EXPECT_EQ(mixed, Rarity::SSR);
    EXPECT_EQ(many, 2);
}

TEST_F(GachaEffectTest, APrizeWhosePictureCannotBeLoadedIsRevealedWithoutIt) {
    // Neither id has a picture to load: one takes the path of a crew member, the other that of
    // equipment.
    effect->LotteryEffectFollowLever(0, {ItemID::Character(99999), ItemID::Equipment(29999)});
    Node& root = effect->Owner();
    for (int index = 0; index < 2; ++index) {
        // The handle tells whether the routine came to its end. A reveal that waited for a picture
        // that never comes would still be running after a second and would hold up the whole draw.
        const RoutineHandle reveal = effect->StartRoutine(effect->SetFollowTrigger(index));
        StepSeconds(1);
        EXPECT_FALSE(reveal.IsRunning()) << "the reveal of prize " << index << " goes on";
    }
    // These three lines read the state after the second reveal, the equipment's: the item's place
    // is on, but its picture and the figure are off.
    EXPECT_FALSE(root.Find("Reveal/Stage/Item/Picture")->ActiveSelf()) << "no picture stands in for the missing one";
    EXPECT_TRUE(root.Find("Reveal/Stage/Item")->ActiveSelf());
    EXPECT_FALSE(root.Find("Reveal/Stage/Figure")->ActiveSelf());
}

// Each digit becomes a sprite tag with its name made of "ga" and the digit. Numbers up to 11 have
// a text here; 12 gives an empty string.
TEST_F(GachaEffectTest, TheCounterReadsInDigitSprites) {
    EXPECT_EQ(effect->LoopText(1), R"(<sprite name="ga1">)");
    EXPECT_EQ(effect->LoopText(10), R"(<sprite name="ga1"><sprite name="ga0">)");
    EXPECT_EQ(effect->LoopText(11), R"(<sprite name="ga1"><sprite name="ga1">)");
    EXPECT_EQ(effect->LoopText(12), "");
}

} // namespace
} // namespace Tamsel::Gacha

namespace Tamsel::Gacha {
namespace {

class GachaUITest : public Testing::PlayerTest {
protected:
    // A small stand for the list: three tabs and two counts for owned items, one under Paid and
    // one under Free. The pages come from the Gacha/Page prefab and are put under Pages when a
    // test runs Init.
    GachaUITest() {
        LoadPlayer();
        ui = Make<GachaUI>(R"(
Root:
  use: Common/Screen
  children:
    List:
      anchor: fill
      GachaUI:
        screenPrefab: Gacha/Page
        screenAnchor: Pages
        tabCtrl: {tabs: [[Tabs/A, Tabs/A], [Tabs/B, Tabs/B], [Tabs/C, Tabs/C]]}
        hasItem: {num: Paid/Count, icon: {icon: Paid/Icon}, gemShopButton: Paid/Add}
        hasItem2: {num: Free/Count, icon: {icon: Free/Icon}}
      children:
        Pages: {size: [750, 800]}
        Tabs: {row: 10, children: {A: {size: 100, button: true}, B: {size: 100, button: true}, C: {size: 100, button: true}}}
        Paid: {children: {Icon: {image: ~}, Count: {text: ""}, Add: {size: 80, button: true}}}
        Free: {children: {Icon: {image: ~}, Count: {text: ""}}}
)");
        Step();
    }

    static std::shared_ptr<const GachaMasterPack> Pack(int gachaId) {
        return (*MasterManager::Current().GachaItem)[gachaId];
    }

    Engine::Ref<GachaUI> ui;
};

// Choosing a tab from code is not reported, while a click is. The handler must also outlast both
// calls and hear the click once: a second registration would show up as two entries.
TEST_F(GachaUITest, ReadyingAgainReportsNoSelectionToTheEarlierHandler) {
    std::vector<int> heard;
    ui->OnTabChanged = [&heard](int tab) { heard.push_back(tab); };
    ui->SetTabChanged(0);
    ui->SetTabChanged(2);
    EXPECT_THAT(heard, IsEmpty()) << "the selections of the readying are its own";
    EXPECT_EQ(ui->CurrentTab(), 2);
    ui->Owner().Find("Tabs/B")->GetComponent<Engine::Button>()->OnClick();
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(GachaUITest, APageHasAButtonForEachListedPatternThatTheTablesKnow) {
    // The numbers of a set are gacha, set, pattern and a last one for its priority. Gacha 1 has
    // priorities 2, 9, 1 and 3 in that order, so sorting by them either way would not put pattern
    // 2 first once set 7 is dropped.
    const std::vector<GachaSetResponse> listed = {{1, 1, 2, 2}, {1, 7, 1, 9}, {1, 1, 1, 1}, {1, 2, 1, 3}, {4, 1, 1, 1}};
    // Finish runs the Init routine to its end, and only then can the pages be counted. One page is
    // made for each pack, in the order of the packs.
    Finish(ui->Init({Pack(1), Pack(4)}, listed, 0));
    StepSeconds(0.5f);
    ASSERT_EQ(ui->PageCount(), 2);
    const auto& buttons = ui->Pages()[0]->DrawButtons();
    ASSERT_EQ(buttons.size(), 3U) << "set 7 is not in the tables";
    EXPECT_EQ(buttons[0]->Master()->PatternID(), 2) << "in the server's order";
    EXPECT_EQ(buttons[2]->Master()->ItemID, ItemID::Gem(GemCategory::Compensation));
    EXPECT_EQ(ui->Pages()[1]->DrawButtons().size(), 1U);
    EXPECT_FALSE(ui->Pages()[1]->Owner().Find("Content/Links/Rates")->ActiveSelf()) << "an everyday page";
    EXPECT_TRUE(ui->Pages()[0]->Owner().Find("Content/Links/Rates")->ActiveSelf());
    EXPECT_EQ(ui->HasItem().ItemID(), ItemID::Gem(GemCategory::Compensation)) << "both gem counts for gems";
    EXPECT_EQ(ui->HasItem2().ItemID(), ItemID::Gem(GemCategory::Free));
    // The two counts above the list belong to the page in front. Page 1 is paid for with coins, so
    // the second count has nothing to show and its item id is empty.
    ui->SetGachaHeaderItem(1);
    EXPECT_EQ(ui->HasItem().ItemID(), ItemID::Coin(CoinCategory::Gold)) << "the page's own item alone";
    EXPECT_FALSE(ui->HasItem2().ItemID());
}

TEST_F(GachaUITest, TheOwnedCountsFollowWhatTheStoreGivesOverTheScreen) {
    Finish(ui->Init({Pack(1)}, {{1, 1, 1, 1}}, 0));
    const auto paid = [this] { return ui->Owner().Find("Paid/Count")->GetComponent<Engine::Text>()->GetText(); };
    // Goes through the same answer type that a draw uses, so the count changes in the player's
    // data and the page is not told directly.
    const auto own = [](int count) {
        UserData::UserGachaResponse answer;
        answer.Items = {{ItemID::Gem(GemCategory::Compensation), count}};
        answer.Apply(Player());
    };
    // Starts from a known count of 0. The number is padded to four characters after the x, so 60
    // takes one space fewer than 0 and the text keeps its length.
    own(0);
    Step();
    EXPECT_EQ(paid(), "x   0");
    own(60);
    Step();
    EXPECT_EQ(paid(), "x  60");
}

TEST_F(GachaUITest, AFeaturedCrewMemberWhoseFigureCannotBeLoadedIsLeftOut) {
    Finish(ui->Init({Pack(1)}, {{1, 1, 1, 1}}, 0));
    StepSeconds(1);
    const Engine::Ref<GachaScreenUI> page = ui->Pages().at(0);
    ASSERT_TRUE(page->Initialized());
    // The number is kept from before the failed addition, since the page must end up with exactly
    // the same featured list.
    const size_t featured = page->PickUps().size();
    EXPECT_EQ(featured, 2U) << "the harbour crew's two";
    const RoutineHandle adding = page->StartRoutine(page->AddPickUp(ItemID::Character(99999)));
    StepSeconds(1);
    EXPECT_FALSE(adding.IsRunning()) << "the page does not wait for the figure";
    EXPECT_EQ(page->PickUps().size(), featured);
    // One change moves from the first featured member to the second, at index 1. The failed one
    // must not have left an empty place in the turn.
    page->ChangePickUpItem();
    EXPECT_EQ(page->ShownPickUp(), 1) << "the others still take turns";
}

TEST_F(GachaUITest, FeaturedEquipmentFillsTheFeaturedIconWithItsPictureAndACrewMemberWithTheFace) {
    // Gacha 3 is passed first and so becomes page 0, with equipment featured; gacha 1 becomes page
    // 1, with crew members. Pages are found by position, not by gacha id.
    Finish(ui->Init({Pack(3), Pack(1)}, {{3, 1, 1, 1}, {1, 1, 1, 1}}, 0));
    ui->SetGachaPosition(0);
    StepSeconds(1);
    const auto portrait = [this](int page) {
        return ui->Pages().at(page)->Owner().Find("Content/Feature/Icon/Portrait")->GetComponent<Engine::Image>();
    };
    ASSERT_TRUE(ui->Pages()[0]->PickUps().at(0).IsMachina());
    // The sprite is kept to be compared with the next one. Finding some sprite after the change
    // would not show that the icon had followed the featured piece.
    const auto forged = portrait(0)->GetSprite();
    EXPECT_TRUE(forged) << "the forge's blade";
    ui->Pages()[0]->ChangePickUpItem();
    StepSeconds(1);
    EXPECT_TRUE(portrait(0)->GetSprite());
    EXPECT_NE(portrait(0)->GetSprite(), forged) << "the next featured piece";

    ui->SetGachaPosition(1);
    StepSeconds(1);
    ASSERT_TRUE(ui->Pages()[1]->PickUps().at(0).IsChara());
    EXPECT_TRUE(portrait(1)->GetSprite()) << "the crew member's face";
}

TEST_F(GachaUITest, OnlyPagesNearThePositionShow) {
    Finish(ui->Init({Pack(1), Pack(2), Pack(3)}, {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}}, 0));
    const auto shown = [this](int page) { return ui->Pages()[page]->Owner().Find("Content")->ActiveSelf(); };
    // A page shows while it is less than two pages from the position. At 0, page 2 is exactly 2
    // away and hidden; at 0.4 it is 1.6 away and shown; at 2 the same limit hides page 0.
    ui->SetGachaPosition(0);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2)) << "two pages away";
    ui->SetGachaPosition(0.4f);
    EXPECT_TRUE(shown(2)) << "less than two away";
    ui->SetGachaPosition(2);
    EXPECT_FALSE(shown(0));
}

} // namespace
} // namespace Tamsel::Gacha

namespace Tamsel::Gacha {
namespace {

constexpr char ListPath[] = "api/gacha/data";

// Makes the server's list with set 1 and pattern 1 for each gacha. The doubled braces are how fmt
// writes a single one, and the comma goes in front of every entry but the first.
std::string Listed(std::initializer_list<int> gachaIds) {
    std::string sets;
    for (const int id : gachaIds) {
        sets += fmt::format("{}{{\"gachaId\": {}, \"setId\": 1, \"patternId\": 1, \"priority\": 1}}",
                            sets.empty() ? "" : ",", id);
    }
    return R"({"gachaSets": [)" + sets + "]}";
}

class GachaSceneTest : public Testing::PlayerTest {
protected:
    // The answer has to be in place before the move, because the scene requests the list as it
    // opens. The extra argument is added to the caller's own args. The ASSERT at the end is why
    // this helper returns void: GoogleTest allows fatal assertions only in such functions.
    void Open(std::string list, ParamArgumentsPtr args = ParamArguments::Of()) {
        network->answers[ListPath] = std::move(list);
        args->Add(TamselDefine::SceneArgUnnecessaryReturnToTitle, true);
        GameSceneManager::Instance()->MoveNextScene(SceneID::Gacha, args);
        StepSeconds(3);
        scene = Scenes::FindComponent<GachaScene>();
        ASSERT_TRUE(scene);
    }

    // A part of the text is enough here, whereas Click needs the whole text. Only texts that are
    // active up to the root count.
    static bool Shows(std::string_view part) {
        return std::ranges::any_of(Scenes::FindComponents<Engine::Text>(), [&](const Engine::Ref<Engine::Text>& text) {
            return text->Owner().ActiveInHierarchy() && text->PlainText().find(part) != std::string::npos;
        });
    }

    // The words stand on a text inside the button, so the button is looked for among the parents.
    // The first visible match is clicked; without one the test fails but goes on.
    static void Click(std::string_view words) {
        for (const Engine::Ref<Engine::Text>& text : Scenes::FindComponents<Engine::Text>()) {
            if (text->Owner().ActiveInHierarchy() && text->PlainText() == words) {
                text->Owner().GetComponentInParent<Engine::Button>()->Click();
                return;
            }
        }
        ADD_FAILURE() << "no " << words;
    }

    Engine::Ref<GachaScene> scene;
};

TEST_F(GachaSceneTest, AListThatShrankLeavesTheCarouselOnItsLastPage) {
    // Four gachas are listed but only two are crew pages, so the listed ids and the shown packs
    // have to be read separately.
    Open(Listed({1, 2, 3, 6}));
    EXPECT_EQ(scene->ShownPacks().size(), 2U) << "the crew pages alone";
    EXPECT_THAT(scene->ListedGachaIds(), ElementsAre(1, 2, 3, 6));
    // The carousel rests on page 1, which is about to go. With one page left, both the index and
    // the index it is moving to must fall back to 0, or they would point past the end.
    scene->SetCarousel(1);
    network->answers[ListPath] = Listed({1});
    scene->UpdateGachaList();
    StepSeconds(0.5f);
    scene->CollectPacks();
    EXPECT_EQ(scene->ShownPacks().size(), 1U);
    EXPECT_EQ(scene->CarouselIndex(), 0);
    EXPECT_EQ(scene->CarouselMoveIndex(), 0);
}

TEST_F(GachaSceneTest, AFailedListRequestLeavesTheListAsItWas) {
    Open(Listed({1, 2, 3, 6}));
    // The shorter list is set as well as the failure. Should the failed answer be used after all,
    // the ids would shrink to 1 and the test would notice.
    network->failing.insert(ListPath);
    network->answers[ListPath] = Listed({1});
    scene->UpdateGachaList();
    StepSeconds(0.5f);
    EXPECT_THAT(scene->ListedGachaIds(), ElementsAre(1, 2, 3, 6));
    scene->CollectPacks();
    EXPECT_EQ(scene->ShownPacks().size(), 2U);
}

TEST_F(GachaSceneTest, TheArgumentsChooseTheKindAndThePage) {
    ParamArgumentsPtr args = ParamArguments::Of();
    // Of the three listed gachas only 4 is of the Normal kind, so it is the only page.
    args->Add(TamselDefine::GachaType, GachaDisplayType::Normal);
    Open(Listed({1, 2, 4}), args);
    EXPECT_EQ(scene->NowGachaType(), GachaDisplayType::Normal);
    ASSERT_EQ(scene->ShownPacks().size(), 1U);
    EXPECT_EQ(scene->ShownPacks()[0]->GachaID, 4);
}

TEST_F(GachaSceneTest, TheTicketKindOpensTheTicketPanelOverTheCrewPages) {
    // The player owns two tickets, which gives the panel a line to show instead of its notice of
    // being empty.
    UserData::UserGachaResponse owned;
    owned.Items = {{ItemID(ItemCategory::ConsumptionItem, 5001), 2}};
    owned.Apply(Player());
    ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::GachaType, GachaDisplayType::Ticket);
    args->Add(TamselDefine::GachaId, 6);
    Open(Listed({1, 6}), args);
    // The ticket kind is not kept as the scene's kind. The crew pages stay underneath, and gacha 6
    // appears in the panel only.
    EXPECT_EQ(scene->NowGachaType(), GachaDisplayType::Crew);
    ASSERT_EQ(scene->ShownPacks().size(), 1U) << "the ticket gacha is no page";
    const auto tickets = Scenes::FindComponent<GachaTicketListUI>();
    ASSERT_TRUE(tickets) << "the panel is open";
    EXPECT_EQ(tickets->Lines(), 1);
    EXPECT_FALSE(tickets->ShowsEmptyNotice());
}

// The lines of the gacha that the panel opens for go first; without one the list keeps the packs' order.
TEST_F(GachaSceneTest, TheFocusedGachasLinesLeadTheTicketList) {
    const ItemID ticket(ItemCategory::ConsumptionItem, 5001);
    const ItemID coins = ItemID::Coin(CoinCategory::Gold);
    UserData::UserGachaResponse owned;
    // The coins cover the draws of gacha 4 that are paid for in coins, and the tickets those of
    // gacha 6. A pattern whose cost the player does not own gets no line.
    owned.Items = {{ticket, 2}, {coins, 50000}};
    owned.Apply(Player());
    Open(Listed({1, 6}));
    // The panel is closed after Open, so the search has to include inactive nodes, and the panel
    // is switched on before it is filled.
    const auto tickets = Scenes::FindComponent<GachaTicketListUI>(Engine::Inactive::Include);
    ASSERT_TRUE(tickets);
    tickets->Owner().SetActive(true);
    const auto& gachas = *MasterManager::Current().GachaItem;
    const auto firstTickets = [&] {
        std::vector<ItemID> shown;
        for (const auto& line : tickets->Owner().GetComponentsInChildren<GachaTicketNodeUI>()) {
            shown.push_back(line->TicketIcon().ItemID().value_or(ItemID()));
        }
        return shown;
    };
    // Both calls pass the packs as 4, 6 and differ only in the focused id. Focus on 6 brings its
    // ticket line to the front; 0 matches neither pack and leaves the coin lines first.
    tickets->Init({gachas[4], gachas[6]}, 6);
    Step();
    EXPECT_THAT(firstTickets(), ElementsAre(ticket, coins, coins)) << "the everyday draw's third pattern is not owned";
    tickets->Init({gachas[4], gachas[6]}, 0);
    Step();
    EXPECT_THAT(firstTickets(), ElementsAre(coins, coins, ticket));
}

TEST_F(GachaSceneTest, TheBackKeyClosesTheTicketPanelAndLeavesTheDrawsOpen) {
    UserData::UserGachaResponse owned;
    owned.Items = {{ItemID(ItemCategory::ConsumptionItem, 5001), 2}};
    owned.Apply(Player());
    ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::GachaType, GachaDisplayType::Ticket);
    Open(Listed({1, 6}), args);
    const auto tickets = Scenes::FindComponent<GachaTicketListUI>();
    ASSERT_TRUE(tickets && tickets->Owner().ActiveInHierarchy());
    // The panel takes the first press for itself. If the press also reached the scene underneath,
    // the player would leave the draws while only meaning to close the panel.
    Engine::InputQueue::PressKey(Engine::Key::Back);
    StepSeconds(1);
    EXPECT_FALSE(tickets->Owner().ActiveInHierarchy()) << "the panel closed";
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Gacha) << "the draws stay";
    Engine::InputQueue::PressKey(Engine::Key::Back);
    StepSeconds(2);
    EXPECT_NE(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Gacha) << "with the panel gone the key leaves";
}

TEST_F(GachaSceneTest, AGachaIdBringsItsPageToTheCentre) {
    ParamArgumentsPtr args = ParamArguments::Of();
    // The argument holds a gacha id while the carousel counts places from 0, so id 2 in the list
    // 1, 2 stands at index 1.
    args->Add(TamselDefine::GachaId, 2);
    Open(Listed({1, 2}), args);
    EXPECT_EQ(scene->CarouselIndex(), 1) << "the second crew page";
}

TEST_F(GachaSceneTest, AGachaIdThatIsNotShownLeavesTheFirstPage) {
    ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::GachaId, 77);
    Open(Listed({1, 2}), args);
    EXPECT_EQ(scene->CarouselIndex(), 0);
}

TEST_F(GachaSceneTest, ComingBackFromAScreenPushedOverItLeavesTheListFreeToDraw) {
    // A bare screen takes the place of the party scene, so the test needs nothing that the real
    // one would load.
    ReplaceScreen(SceneID::Party, "Screen: {NotingTitle: }");
    Open(Listed({1, 2}));
    const auto ui = Scenes::FindComponent<GachaUI>();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(ui->Lock());
    const auto scenes = GameSceneManager::Instance();
    // The party goes over the gacha instead of replacing it. The references taken before the move
    // are used again afterwards, so the list must be unlocked on the way back as it was after the
    // first opening.
    scenes->MoveNextOverlapScene(SceneID::Party);
    StepSeconds(3);
    ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Party);
    scenes->MovePreOverlapScene();
    StepSeconds(4);
    ASSERT_EQ(scenes->CurrentSceneID(), SceneID::Gacha);
    EXPECT_EQ(scene->ShownPacks().size(), 2U) << "the list is asked for again and shown";
    EXPECT_FALSE(ui->Lock()) << "the pages' draw buttons work";
}

TEST_F(GachaSceneTest, ADrawAnswerWithoutPrizesShowsTheMessageAndNothingElse) {
    Open(Listed({1}));
    // The request itself succeeds and only its prize list is empty, so this is not the path of a
    // failed request.
    network->answers["api/gacha/execute"] = R"({"adds": []})";
    const auto& pack = *(*MasterManager::Current().GachaItem)[1];
    scene->BegineRoundGacha(RowAt(RowAt(pack.Sets, 1)->Patterns, 1));
    StepSeconds(1);
    // The draw waits for the player's consent, so the request goes out only after this click.
    Click("Yes");
    StepSeconds(1);
    EXPECT_TRUE(Shows("The data could not be read."));
    StepSeconds(4);
    EXPECT_FALSE(scene->IsDrawing());
    // These searches leave out inactive nodes, which matters for the prize window: it is in the
    // scene from the start and merely hidden.
    EXPECT_FALSE(Scenes::FindComponent<GachaEffect>()) << "no performance over nothing";
    EXPECT_FALSE(Scenes::FindComponent<GachaPrizeWindow>()) << "nor the prize window";
}

TEST_F(GachaSceneTest, UntilTheFirstDrawOnlyTheFirstTimeGachaShows) {
    // The status is set before the scene opens, because the scene chooses its kind on opening.
    TutorialManager::Instance()->SetStatus(
        std::make_shared<UserTutorialStatusDto>(UserTutorialStatusDto{.ShouldGoGacha = true}));
    Open(Listed({5}));
    EXPECT_EQ(scene->NowGachaType(), GachaDisplayType::First);
    ASSERT_EQ(scene->ShownPacks().size(), 1U);
    EXPECT_EQ(scene->ShownPacks()[0]->GachaID, 5);

    // The first draw ends the step: the draws open on the crew from then on.
    network->answers["api/gacha/execute"] =
        R"({"adds": [{"itemID": {"category": "Character", "id": 10017}, "num": 1}]})";
    const auto& pack = *(*MasterManager::Current().GachaItem)[5];
    scene->BegineRoundGacha(RowAt(RowAt(pack.Sets, 1)->Patterns, 1));
    StepSeconds(1);
    Click("Yes");
    StepSeconds(1);
    EXPECT_TRUE(TutorialManager::Instance()->IsEnd(TutorialId::Gacha));
}

// Only the page at rest in the centre draws: a button of a page that is passing by does nothing.
TEST_F(GachaSceneTest, OnlyThePageAtRestInTheCentreDraws) {
    Open(Listed({1, 2}));
    const auto ui = Scenes::FindComponent<GachaUI>();
    ASSERT_TRUE(ui);
    const auto& pack = *(*MasterManager::Current().GachaItem)[2];
    const auto single = RowAt(RowAt(pack.Sets, 1)->Patterns, 1);
    // Both calls name the same page and the same pattern. Only the carousel's place differs, so
    // that alone decides whether the draw begins.
    ui->OnGachaSelected(1, single);
    StepSeconds(0.5f);
    EXPECT_FALSE(scene->IsDrawing()) << "the second page is below the centre";
    scene->SetCarousel(1);
    ui->OnGachaSelected(1, single);
    StepSeconds(0.5f);
    EXPECT_TRUE(scene->IsDrawing());
}

// Of a crew member drawn twice whom the player did not have, the later copy shows the conversion.
TEST_F(GachaSceneTest, TheLaterCopyOfACrewMemberDrawnTwiceShowsTheConversion) {
    Open(Listed({1}));
    const auto window = Scenes::FindComponent<GachaPrizeWindow>(Engine::Inactive::Include);
    ASSERT_TRUE(window);
    window->Owner().SetActive(true);
    Step();
    UserData::UserGachaResponse drawn;
    drawn.Adds = {{ItemID::Character(10017), 1}, {ItemID::Equipment(20001), 1}, {ItemID::Character(10017), 1}};
    // One entry stands for both copies of 10017, as in SetNewFlg: slot 0 keeps the plain icon and
    // slot 2 shows what the copy turned into.
    drawn.PCDuplicates = {
        {.CharaID = 10017, .Item = std::make_shared<UserItemDataResponse>(ItemID(ItemCategory::GrowthItem, 3001), 5)}};
    window->Init(drawn);
    const auto iconIn = [&](int slot) {
        return window->Slots()[slot]->GetComponentInChildren<GachaPrizeIcon>(Engine::Inactive::Include);
    };
    ASSERT_TRUE(iconIn(0) && iconIn(2));
    EXPECT_FALSE(iconIn(0)->HasChange()) << "the first copy is the new member";
    EXPECT_TRUE(iconIn(2)->HasChange());
}

// The bonus line shows the first bonus of a draw; a draw without one shows none.
TEST_F(GachaSceneTest, TheBonusLineShowsTheFirstBonusAlone) {
    Open(Listed({1}));
    const auto window = Scenes::FindComponent<GachaPrizeWindow>(Engine::Inactive::Include);
    const auto bonus = Scenes::FindComponent<GachaBonusItemUI>(Engine::Inactive::Include);
    ASSERT_TRUE(window && bonus);
    window->Owner().SetActive(true);
    Step();
    UserData::UserGachaResponse drawn;
    drawn.Adds = {{ItemID::Character(10017), 1}};
    window->Init(drawn);
    EXPECT_FALSE(bonus->Owner().ActiveSelf());
    // The line is looked up while its node is still hidden, hence the search through inactive
    // nodes.
    const auto line = bonus->Owner().GetComponentInChildren<Engine::Text>(Engine::Inactive::Include);
    ASSERT_TRUE(line);
    const std::string crystal = ItemIDEx::GetName(ItemID(ItemCategory::GrowthItem, 3001));
    drawn.Bonus = {{ItemID(ItemCategory::GrowthItem, 3001), 2}};
    // The same window is filled again without being closed, so Init has to switch the line on when
    // a bonus comes as well as off when there is none.
    window->Init(drawn);
    EXPECT_TRUE(bonus->Owner().ActiveSelf());
    EXPECT_EQ(line->PlainText(), crystal + "を2個獲得しました。");
    // A second bonus is added behind the first, and the sentence must stay the same word for word:
    // the coins are not mentioned.
    drawn.Bonus.push_back({ItemID::Coin(CoinCategory::Gold), 500});
    window->Init(drawn);
    EXPECT_EQ(line->PlainText(), crystal + "を2個獲得しました。");
}

// Prizes that did not arrive went to the gift box, and the window says so once it has closed.
TEST_F(GachaSceneTest, APartlyFailedDeliveryIsToldAfterThePrizesClose) {
    Open(Listed({1}));
    const auto window = Scenes::FindComponent<GachaPrizeWindow>(Engine::Inactive::Include);
    ASSERT_TRUE(window);
    window->Owner().SetActive(true);
    auto drawn = std::make_shared<UserData::UserGachaResponse>();
    drawn->Adds = {{ItemID::Character(10017), 1}};
    drawn->GetItemError = GetItemError::PartiallyFailed;
    window->SetLock(false);
    // ShowPrize runs as a routine and stays open until it is pressed. The first wait lets the
    // prizes appear, SetPressed stands for the player's tap, and the second wait covers the
    // closing, after which the notice comes up.
    const RoutineHandle shown = window->StartRoutine(window->ShowPrize(nullptr, drawn));
    StepSeconds(3);
    window->SetPressed(true);
    StepSeconds(2);
    EXPECT_TRUE(Shows(GameMainManager::GetCommonTxt("SendedGiftBox")));
}

// While the list is locked, as during a draw, the pages' draw buttons do nothing.
TEST_F(GachaSceneTest, ALockedListTakesNoDraw) {
    Open(Listed({1}));
    const auto ui = Scenes::FindComponent<GachaUI>();
    const auto button = Scenes::FindComponent<GachaButton>();
    ASSERT_TRUE(ui && button);
    ui->SetLock(true);
    // The same button is clicked while locked and again once unlocked. The second click shows that
    // the first was held back by the lock and not by something else, such as a button that never
    // worked.
    button->Owner().GetComponentInChildren<Engine::Button>()->Click();
    StepSeconds(0.5f);
    EXPECT_FALSE(scene->IsDrawing());
    ui->SetLock(false);
    button->Owner().GetComponentInChildren<Engine::Button>()->Click();
    StepSeconds(0.5f);
    EXPECT_TRUE(scene->IsDrawing());
}

// The rates window lists the server's tables as they come: a featured prize marked, a prize without rarity or element
// in words, and the captions; closing it takes every block away.
TEST_F(GachaSceneTest, TheRatesWindowShowsEachTableAndClosesEmpty) {
    Open(Listed({1}));
    // The second prize has no "up" field and must count as not featured. Its rarity, element and
    // role are all None, which the window has to turn into words.
    network->answers["api/gacha/rate/1"] = R"({
        "rarityTables": [{"title": "By rarity", "rates": [{"rarity": "SSR", "rate": "3%"}]}],
        "itemTables": [{"title": "By prize", "rates": [
            {"up": true, "name": "Tide Caller", "rate": "0.7%", "rarity": "SSR", "element": "Blue", "role": "Healer"},
            {"name": "Crystal", "rate": "5%", "rarity": "None", "element": "None", "role": "None"}]}],
        "captions": ["Each draw stands alone."]})";
    const auto ui = Scenes::FindComponent<GachaUI>();
    ASSERT_TRUE(ui);
    ui->OnPercentageSelected(1);
    StepSeconds(1);
    EXPECT_TRUE(Shows("Each draw stands alone."));
    // The one row of the rarity table is not among these: the type searched for is used for the
    // item table only, whose heading comes first, at index 0.
    const auto rows = Scenes::FindComponents<GachaProbabilityDetailUI>();
    ASSERT_EQ(rows.size(), 3U) << "the heading and two prizes";
    const auto shown = [](const Engine::Ref<GachaProbabilityDetailUI>& row) {
        std::vector<std::string> texts;
        for (const auto& text : row->Owner().GetComponentsInChildren<Engine::Text>()) {
            texts.push_back(text->PlainText());
        }
        return texts;
    };
    EXPECT_THAT(shown(rows[2]), IsSupersetOf({"アイテム", "-", "Crystal", "5%"}));
    EXPECT_THAT(shown(rows[1]), Not(Contains("アイテム")));
    const auto marked = [](const Engine::Ref<GachaProbabilityDetailUI>& row) { return row->IsPickUpShown(); };
    EXPECT_TRUE(marked(rows[1]));
    EXPECT_FALSE(marked(rows[2]));

    Scenes::FindComponent<GachaPercentageWindow>()->OnTapArea();
    StepSeconds(1);
    // Inactive nodes are searched too, so blocks that were merely hidden would be found. Left
    // behind, they would be there again beside the new ones at the next opening.
    EXPECT_TRUE(Scenes::FindComponents<GachaProbabilityDetailUI>(Engine::Inactive::Include).empty());
    EXPECT_FALSE(Shows("Each draw stands alone."));
}

// A gacha without rows of its own takes the shared ones: the build-up of an SSR is never the low one there.
TEST_F(GachaEffectTest, AGachaWithoutItsOwnBuildUpTakesTheSharedRows) {
    // Gacha 1 has no rows of its own here. The other levels may still differ by chance, so the
    // test only rules the low one out.
    effect->LotteryEffectPrevLever(1, Rarity::SSR, true, 1, false);
    EXPECT_NE(effect->Param()._expectations, GachaEffect::LiftLow);
}

// The special lever outranks the featured one, and the cut-in comes only with the gold light.
TEST_F(GachaEffectTest, TheSpecialLeverOutranksTheFeaturedOneAndTheCutInNeedsTheGoldLight) {
    // All the rates are 0 or 100, so nothing here depends on chance. The effect was made before
    // these tables replaced the earlier ones, so it has to read them at the time of each draw.
    Testing::UseMasters(R"(
GachaPrevMovieMaster:
  - {GachaId: 0, Rarity: SSR, IsSingle: true, SpecialNumFrom: 0, SpecialNumTo: 10, PerformHighRate: 100,
     PickUpPerformRate: 100, SpecialPerformRate: 100}
  - {GachaId: 0, Rarity: SR, IsSingle: true, SpecialNumFrom: 0, SpecialNumTo: 10, PerformHighRate: 100,
     PickUpPerformRate: 100, SpecialPerformRate: 0}
GachaFollowMovieMaster:
  - {GachaId: 0, Rarity: SSR, RainbowLightRate: 100, CutInRate: 100}
PlayerCharacterMaster:
  - {Id: 10005, Rarity: SSR}
)");
    // The SSR row grants both levers at 100, and the special one wins. The SR row has the special
    // rate at 0, so the featured lever is left.
    effect->LotteryEffectPrevLever(0, Rarity::SSR, true, 1, true);
    EXPECT_EQ(effect->SavedFreeze(), GachaEffect::LeverSpecial);
    effect->LotteryEffectPrevLever(0, Rarity::SR, true, 1, true);
    EXPECT_EQ(effect->SavedFreeze(), GachaEffect::LeverPickUp);
    effect->LotteryEffectFollowLever(0, {ItemID::Character(10005)});
    ASSERT_EQ(effect->ItemParams().size(), 1U);
    // The rainbow light comes up at its rate of 100. The cut-in's rate is also 100, yet its flag
    // stays off, because it is allowed with the gold light only.
    EXPECT_EQ(effect->ItemParams()[0]._cut, GachaEffect::RainbowLight);
    EXPECT_FALSE(effect->ItemParams()[0]._velisse);
}

// A skip when the very next prize is of the top rarity stops at it.
TEST_F(GachaEffectTest, ASkipStopsAtTheVeryNextPrizeWhenItIsOfTheTopRarity) {
    effect->LotteryEffectFollowLever(0, Draw({1}));
    // The target is 10 - 1 + 1 = 10, equal to the count while the first prize is on show. A target
    // equal to the count must still be taken as lying ahead; a strict comparison would pass over
    // this SSR and end the performance.
    EXPECT_THAT(effect->SkipTargets(), ElementsAre(10));
    effect->PressSkip();
    EXPECT_EQ(effect->CurrentSkipState(), SkipState::None) << "the second prize is shown next";
    EXPECT_EQ(effect->LoopCount(), 10);
}

// Each level of the lever sounds as it is reached, the last one too when the finger skips the one before.
TEST_F(GachaEffectTest, TheLeverSoundsEachLevelItReaches) {
    // Sound is started before the cue sheet of the gacha is loaded, and both come before the first
    // change of state, which asks for a cue.
    Testing::StartSound();
    if (const auto sheets = CueSheetManager::Instance()) {
        sheets->LoadCueSheet(CueSheetId::GACHA_SE);
    }
    using enum SwipeState;
    const std::pair<SwipeState, const char*> steps[] = {{Fire, "Swipe_01"}, {Water, "Swipe_02"}, {Go, "Swipe_03"}};
    for (const auto& [state, cue] : steps) {
        effect->ChangeSwipeState(state);
        Step();
        // Only the latest request is read, so each change of state has to ask for its own cue
        // within one step.
        EXPECT_EQ(Testing::RequestedCues().back(), cue) << cue;
    }
}

} // namespace
} // namespace Tamsel::Gacha
