#pragma once

#include "Prelude.h"

namespace Engine {
class Slider;
} // namespace Engine

namespace Tamsel {

/// The three volume sliders. They act at once, and are stored when the panel is hidden.
class SoundConfig final : public Component {
    DESCRIBED(SoundConfig, Component);

public:
    static void SetBgmVolume(float volume);
    static void SetSeVolume(float volume);
    static void SetVoiceVolume(float volume);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { SaveVolumes(); }

    /// The sound managers are out of reach by the time that the panel is disabled.
    void WhenQuitting() override { SaveVolumes(); }

    void Connect(const Ref<Slider>& slider, Action<float> setVolume);
    static void SaveVolumes();

    Ref<Slider> _bgmVolumeSlider;
    Ref<Slider> _seVolumeSlider;
    Ref<Slider> _voiceVolumeSlider;
};

} // namespace Tamsel
