/*
 * Mutes the music in the options window and compares the volume in use with the stored one: the
 * first drops to 0 at once, the second only after going back has closed the window.
 */
#include "app/options/OptionWindow.h"

#include "sound/BgmManager.h"
#include "support/WindowTest.h"

namespace Tamsel {
namespace {

using OptionWindowTest = Testing::WindowTest;

TEST_F(OptionWindowTest, AVolumeActsAtOnceAndIsStoredWhenTheWindowCloses) {
    const auto stored = [] {
        // A fresh object loads the saved value, whatever volume is in use.
        BusVolume volume(SoundBusCategory::BGM, BgmManager::SaveKey);
        volume.Load();
        return volume.Get();
    };
    const auto window = Make<OptionWindow>("Window: Options/Window");
    window->Open();
    Settle();
    EXPECT_FALSE(Scenes::Find("Voices/Download")->GetComponent<Button>()->IsInteractable());

    Click("Music/Slider/Mute");
    EXPECT_EQ(BgmManager::Instance()->GetVolume(), 0);
    EXPECT_GT(stored(), 0);

    PressBack();
    Settle();
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_EQ(stored(), 0);
}

} // namespace
} // namespace Tamsel
