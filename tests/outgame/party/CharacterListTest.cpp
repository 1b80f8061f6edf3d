/*
 * Follows a character list control through its sort setting: SetUp loads it, ReloadList changes
 * and stores it, and a second control built afterwards reads it back.
 */
#include "outgame/characters/status/sort/SortSetting.h"
#include "outgame/party/list/PCListUI.h"
#include "support/PlayerTest.h"

namespace Tamsel::Party {
namespace {

using Status::LiftOrder;
using Testing::PlayerTest;
namespace SortSettingManager = Status::SortSettingManager;
using Status::SortType;

class CharacterListTest : public PlayerTest {
protected:
    Ref<PCListUICtrl> list = Make<PCListUICtrl>("List: {use: Party/CharacterList}");
};

TEST_F(CharacterListTest, AnUnsortedListShowsTheNewestFirstAndOnlyAChangedSettingIsKept) {
    list->SetUp();
    EXPECT_EQ(list->Setting().SortOrder, SortOrder::Acquisition);
    EXPECT_EQ(list->Setting().LiftOrder, LiftOrder::Descending);
    EXPECT_EQ(list->Setting().PickupOrder, 0);

    // An equal setting causes no rebuild, which InputEnable reveals: it is still false here and
    // turns true after the reload below.
    list->ReloadList(SortOrder::Acquisition, LiftOrder::Descending, 0);
    EXPECT_FALSE(list->InputEnable()) << "the same setting changes nothing";

    list->ReloadList(SortOrder::Level, LiftOrder::Ascending, 8 + 32);
    EXPECT_TRUE(list->InputEnable()) << "rebuilt and begun again";
    EXPECT_EQ(list->Page(), 0);
    // Read from storage instead of from the control, to show that the setting was kept: 8 + 32
    // comes back as 40.
    const Status::SortSetting kept = SortSettingManager::Load(SortType::CharaList);
    EXPECT_EQ(kept.SortOrder, SortOrder::Level);
    EXPECT_EQ(kept.LiftOrder, LiftOrder::Ascending);
    EXPECT_EQ(kept.PickupOrder, 40);

    const Ref<PCListUICtrl> again = Make<PCListUICtrl>("Again: {use: Party/CharacterList}");
    again->SetUp();
    EXPECT_EQ(again->Setting().SortOrder, SortOrder::Level) << "the next list reads the kept setting";
}

} // namespace
} // namespace Tamsel::Party
