/*
 * Checks the window that shows the prizes of a draw: which slot each icon takes, which icon shows
 * a conversion, how icons are used again, and in what order they open. Responses are built by hand
 * and given to a window made from the shipped layout, and the icons in use are then read back.
 */
#include "masterdata/enums/ItemCategory.h"
#include "story/introduction/flow/GachaProcess.h"
#include "support/Masters.h"
#include "support/WindowTest.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Introduct {
namespace {

constexpr int Rowan = 10001;

UserItemDataResponse Prize(ItemID item) {
    UserItemDataResponse prize;
    prize.ItemID = item;
    prize.Num = 1;
    return prize;
}

class PrizeWindow : public Testing::WindowTest {
protected:
    // The master data is put in place first, so that it is there for the window and its icons.
    PrizeWindow() {
        Testing::UsePackedMasters();
        window = Make<GachaPrizeWindow>("Window: {use: Introduction/Draw/PrizeWindow}");
    }

    Ref<GachaPrizeWindow> window;
};

TEST_F(PrizeWindow, EachPrizeTakesItsPlaceAndTheLastCharacterMetAgainShowsWhatItBecame) {
    UserData::UserGachaResponse response;
    // The same character is drawn twice but has one conversion entry, so just one of the two icons
    // may show it.
    response.Adds = {Prize(ItemID::Character(Rowan)), Prize(ItemID::Equipment(20001)), Prize(ItemID::Character(Rowan))};
    response.PCDuplicates = {
        {Rowan, std::make_shared<UserItemDataResponse>(Prize(ItemID(ItemCategory::LimitBreakItem, Rowan)))}};

    window->InitIcons(response);
    const std::vector<Ref<GachaResultIcon>> icons = window->UsedIcons();
    ASSERT_EQ(icons.size(), 3u);
    // Placed from the last prize to the first, each under the place of its own number.
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icons are listed from the last prize back: index 0 is in Slot3, index 1 in Slot2 and
        // index 2 in Slot1.
        EXPECT_EQ(icons[i]->Owner().Parent()->Name(), "Slot" + std::to_string(3 - i)) << i;
    }
    EXPECT_TRUE(icons[0]->IsChanged()) << "the later Rowan takes the one conversion";
    EXPECT_FALSE(icons[2]->IsChanged());
    EXPECT_FALSE(icons[1]->IsChanged());

    // A second draw of one new prize uses an icon from before, without its conversion, and puts the others away.
    response.Adds = {Prize(ItemID::Character(Rowan))};
    // The response is used again, so the old conversion has to go, or the single Rowan would be
    // entitled to it.
    response.PCDuplicates.clear();
    window->InitIcons(response);
    ASSERT_EQ(window->UsedIcons().size(), 1u);
    EXPECT_TRUE(std::ranges::count(icons, window->UsedIcons().front())) << "an icon from before";
    EXPECT_FALSE(window->UsedIcons().front()->IsChanged());
    EXPECT_EQ(window->UsedIcons().front()->Owner().Parent()->Name(), "Slot1");
}

TEST_F(PrizeWindow, ThePrizesOpenInTheOrderOfTheDraw) {
    auto response = std::make_shared<UserData::UserGachaResponse>();
    response->Adds = {Prize(ItemID::Character(Rowan)), Prize(ItemID::Equipment(20001)),
                      Prize(ItemID::Character(10002))};
    std::vector<std::string> opened;
    // Runs once a frame and notes each slot when its picture is first seen active. Icons are
    // visited from Slot3 down, so slots opening in the same frame would be noted in reverse and
    // fail the comparison.
    const auto watch = [&] {
        for (const Ref<GachaResultIcon>& icon : window->UsedIcons()) {
            const std::string place = icon->Owner().Parent()->Name();
            if (icon->Owner().Find("Icon")->ActiveSelf() && !std::ranges::count(opened, place)) {
                opened.push_back(place);
            }
        }
        return opened.size() == 3;
    };
    window->StartRoutine(window->ShowIcons(0, response));
    StepUntil(watch, 5);
    EXPECT_EQ(opened, (std::vector<std::string>{"Slot1", "Slot2", "Slot3"}));
}

} // namespace
} // namespace Tamsel::Introduct
