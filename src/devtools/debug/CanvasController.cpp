/*
 * Drives a sound test panel: two sliders set the music and effect volumes, and numbered buttons
 * play or stop sounds. Start-up ties the sliders to their labels and loads the voices, one of
 * which a button plays later.
 */
#include "devtools/debug/CanvasController.h"

#include "app/options/SoundConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "platform/files/StoredSettings.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/voices/CharacterVoiceController.h"

namespace Tamsel {
namespace {

constexpr std::array Speakers = {1000, 1001, 1002, 1003};
constexpr std::array Effects = {SoundAssets::SE::SE001, SoundAssets::SE::SE002, SoundAssets::SE::SE003,
                                SoundAssets::SE::SE004};
constexpr int SilenceButton = 1;
constexpr int FirstEffectButton = 5;
constexpr int VoiceButton = 9;

void Connect(Slider& slider, const Ref<Text>& label, const std::string& bus, Action<float> setVolume) {
    // Captured by value because the slider keeps this listener after Connect returns. The
    // percentage is cut, not rounded: 0.756 shows as "BGM:075".
    const auto show = [label, bus](float volume) {
        label->SetText(fmt::format("{}:{:03}", bus, static_cast<int>(volume * 100)));
    };
    // Set before the listeners are added, so the stored value, or 1 if none, doesn't reach
    // setVolume; the label therefore needs its own call.
    slider.SetValue(Platform::StoredSettings::GetFloat(bus + "_VOLUME", 1));
    show(slider.Value());
    slider.OnValueChanged.Add(setVolume);
    slider.OnValueChanged.Add(show);
}

} // namespace

DESCRIBE(CanvasController) {
    FIELDS(SliderBGM, SliderSE, TextBGM, TextSE, _se);
    METHODS(OnButtonClick);
}

void CanvasController::WhenStarted() {
    Connect(*SliderBGM, TextBGM, "BGM", &SoundConfig::SetBgmVolume);
    Connect(*SliderSE, TextSE, "SE", &SoundConfig::SetSeVolume);
    for (const int speaker : Speakers) {
        CharacterVoiceController::Instance()->Load(speaker);
    }
}

void CanvasController::OnButtonClick(int number) {
    if (number < 0 || number > VoiceButton) {
        return;
    }
    if (number == VoiceButton) {
        SeManager::Instance()->PlayCommon(_se);
        CharacterVoiceController::Instance()->Play(Speakers[1], VoiceAssets::VOICE::V001);
    } else if (number >= FirstEffectButton) {
        // Buttons 5 to 8 give indexes 0 to 3, so 7 plays SE003. A longer Effects needs VoiceButton
        // moved up.
        SeManager::Instance()->PlayCommon(Effects[number - FirstEffectButton]);
    } else {
        // Buttons 0 to 4 all stop the music.
        BgmManager::Instance()->Stop();
        if (number == SilenceButton) {
            BgmManager::Instance()->PlayCommon(SoundAssets::BGM::NONE);
        }
    }
}

} // namespace Tamsel
