#include "app/main/GameMainManager.h"
#include "app/options/OptionWindow.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/ui/controls/Button.h"
#include "framework/storage/LocalFileManager.h"
#include "platform/files/Directories.h"
#include "platform/files/TemporaryFolder.h"
#include "sound/BgmManager.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {
namespace {

/// A player whose device keeps its files from one start of the game to the next.
class KeptChoicesTest : public Testing::PlayerTest {
protected:
    KeptChoicesTest() { Platform::Directories::UseProfile(_device.Path()); }

    /// Quits the game as the system would and starts it again, up to the persistent scene.
    void Relaunch() {
        Restart();
        Platform::Directories::UseProfile(_device.Path());
        OpenMainScene();
    }

    /// Tries the party screen's first-time tip, and tells whether it opened.
    bool FirstTimeTipOpens() {
        GameSceneManager::Instance()->ResetTips(SceneID::Party);
        GameSceneManager::Instance()->TryFirstTips();
        const bool opened = Main().IsDispTipsWindow();
        Main().DisposeTipsWindow();
        return opened;
    }

    Platform::TemporaryFolder _device;
};

TEST_F(KeptChoicesTest, VolumesSwitchesAndSeenTipsOutliveAQuitAlsoDuringTheNextLoad) {
    const auto window = Make<OptionWindow>("Window: Options/Window");
    window->Open();
    StepSeconds(1);
    Scenes::Find("Music/Slider/Mute")->GetComponent<Button>()->Click();
    Scenes::Find("Battle/Skip")->GetComponent<Button>()->Click();
    ASSERT_TRUE(Player().BtlConfigSkip());
    ASSERT_TRUE(FirstTimeTipOpens());

    // Quitting with the window still open.
    Relaunch();
    LoadPlayer();
    EXPECT_EQ(BgmManager::Instance()->GetVolume(), 0);
    EXPECT_TRUE(Player().BtlConfigSkip());
    EXPECT_FALSE(FirstTimeTipOpens());

    // Quitting while the player's data is on its way: what is held then must not be saved over what was kept.
    const std::string followers = network->answers.at("api/user/followcount");
    network->answers.erase("api/user/followcount");
    Relaunch();
    const RoutineHandle loading = StartDetached(Main().LoadUserData());
    Step(10);
    ASSERT_TRUE(loading.IsRunning());
    Relaunch();
    network->answers["api/user/followcount"] = followers;
    LoadPlayer();
    EXPECT_TRUE(Player().BtlConfigSkip());
    EXPECT_FALSE(FirstTimeTipOpens());
}

TEST_F(KeptChoicesTest, ABattleSwitchIsOnTheDeviceAsSoonAsItIsSetAsAVolumeIs) {
    const auto window = Make<OptionWindow>("Window: Options/Window");
    window->Open();
    StepSeconds(1);
    const auto kept = [] { return LocalFileManager::Load(TamselDefine::UserDataSaveKey, std::string()); };
    // A game that is killed runs nothing on its way out, so nothing may wait for that.
    Scenes::Find("Battle/Skill")->GetComponent<Button>()->Click();
    EXPECT_NE(kept().find(R"("BtlSkillConfirm":true)"), std::string::npos) << kept();
    Scenes::Find("Battle/Skip")->GetComponent<Button>()->Click();
    EXPECT_NE(kept().find(R"("BtlSkipConfirm":true)"), std::string::npos) << kept();
}

} // namespace
} // namespace Tamsel
