/*
 * Ties three sliders to the volumes of the music, effects and voice managers. Each slider is
 * connected once, on creation, and reloaded from its manager whenever the panel is enabled. Moving
 * a slider sets the volume straight away, while storing it is left to SaveVolumes.
 */
#include "app/options/SoundConfig.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Slider.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/voices/VoiceManager.h"
#include "ui/buttons/groups/UIButtonMultipleObj.h"

namespace Tamsel {
namespace {

/// How far across the node the pointer is, from its pivot.
float ShareUnderPointer(const Node& area) {
    // With the pivot at the left edge, a pointer 30 units into a node 120 wide gives 0.25. Left of
    // the pivot the share is negative, and a pointer that cannot be mapped gives 0.
    const auto point = UiSpace::ScreenToLocal(area, Input::PointerPosition(), UiSpace::CameraOf(area));
    return point ? point->x / area.Size().x : 0;
}

} // namespace

DESCRIBE(SoundConfig) {
    FIELDS(_bgmVolumeSlider, _seVolumeSlider, _voiceVolumeSlider);
}

void SoundConfig::SetBgmVolume(float volume) {
    BgmManager::Instance()->SetVolume(volume);
}

void SoundConfig::SetSeVolume(float volume) {
    SeManager::Instance()->SetVolume(volume);
}

void SoundConfig::SetVoiceVolume(float volume) {
    VoiceManager::Instance()->SetVolume(volume);
}

void SoundConfig::WhenCreated() {
    Connect(_bgmVolumeSlider, &SetBgmVolume);
    Connect(_seVolumeSlider, &SetSeVolume);
    Connect(_voiceVolumeSlider, &SetVoiceVolume);
}

// The extra buttons are optional: a slider without the button group still works by dragging, as
// its listener is added first.
void SoundConfig::Connect(const Ref<Slider>& slider, Action<float> setVolume) {
    UntilDestroyed(slider->OnValueChanged.Add(setVolume));
    const auto parts = slider->GetComponent<UIButtonMultipleObj>();
    if (!parts) {
        return;
    }
    // The callback outlives this call, so it holds its own copies of the slider reference and the
    // setter.
    parts->OnClickSeparate = [slider, setVolume](const UIButtonMultipleObj::BtnNode& part) {
        if (part._key == "ON") {
            slider->SetValue(1);
        } else if (part._key == "OFF") {
            slider->SetValue(0);
        } else if (part._key == "Area") {
            slider->SetValue(ShareUnderPointer(*part._ctrl.Transform()));
        }
        // The value is read back from the slider, so the manager gets what the slider really
        // holds, whichever key was clicked.
        setVolume(slider->Value());
    };
}

void SoundConfig::WhenEnabled() {
    _bgmVolumeSlider->SetValue(BgmManager::Instance()->GetVolume());
    _seVolumeSlider->SetValue(SeManager::Instance()->GetVolume());
    _voiceVolumeSlider->SetValue(VoiceManager::Instance()->GetVolume());
}

void SoundConfig::SaveVolumes() {
    // Disabling also happens during shutdown, when the managers must not be touched any more.
    if (!Runtime::IsShuttingDown()) {
        BgmManager::Instance()->SaveVolume();
        SeManager::Instance()->SaveVolume();
        VoiceManager::Instance()->SaveVolume();
    }
}

} // namespace Tamsel
