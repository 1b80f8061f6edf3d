#include "app/main/GameMainManager.h"
#include "app/scene/SceneID.h"
#include "app/tips/TutorialTipsCtrl.h"
#include "engine/codec/Json.h"
#include "support/PlayerTest.h"
#include "userdata/UserData.h"

namespace Tamsel {
namespace {

using TipsStackTest = Testing::PlayerTest;

TEST_F(TipsStackTest, WindowsStackTheirTipsOverTheScreensAndLeaveByKey) {
    // Home's own tip, and two tips that windows over it attach. All show themselves the first time.
    TutorialTipsCtrl tips(std::make_shared<TutorialTips>(Json::Read<TutorialTips>(R"({"_tips": [
        {"ID": "Home", "Tips": [{"Tutorial": "PartyTips", "FirstTimeTutorial": true}]},
        {"ID": "Party", "Tips": [{"Key": "A", "Tutorial": "PartyTips", "FirstTimeTutorial": true},
                                 {"Key": "B", "Tutorial": "PartyTips", "FirstTimeTutorial": true}]}]})")));
    tips.Ready();
    // Which tip is current shows in the key that a first showing records.
    const auto firstShowing = [&] {
        tips.TryFirstTime();
        const bool opened = Main().IsDispTipsWindow();
        Main().DisposeTipsWindow();
        return opened;
    };

    tips.SetTip(SceneID::Home, "");
    for (const char* key : {"A", "B", "B"}) {
        tips.AttachTip(SceneID::Party, key);
    }
    tips.DetachTips(SceneID::Party, "A");
    EXPECT_TRUE(firstShowing());
    EXPECT_TRUE(Player().DispTutorialYet("tipParty_B"));
    EXPECT_FALSE(Player().DispTutorialYet("tipParty_A"));

    tips.DetachTips(SceneID::Party, "B");
    EXPECT_TRUE(firstShowing());
    EXPECT_TRUE(Player().DispTutorialYet("tipHome_"));

    tips.AttachTip(SceneID::Party, "A");
    tips.AttachTip(SceneID::Party, "B");
    tips.DetachTips(SceneID::Party, "");
    EXPECT_TRUE(tips.Valid());
    EXPECT_FALSE(firstShowing());

    tips.AttachTip(SceneID::Party, "C");
    tips.DetachTips(SceneID::Home, "");
    EXPECT_FALSE(tips.Valid());
}

} // namespace
} // namespace Tamsel
