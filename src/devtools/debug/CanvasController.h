#pragma once

#include "Prelude.h"
#include "sound/SoundAssets.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Tamsel {

/// A test of the sound system: two volume sliders and numbered buttons.
class CanvasController final : public Component {
    DESCRIBED(CanvasController, Component);

public:
    /// 0 to 4 stop the music, 5 to 8 play effects, and 9 plays the chosen effect with a voice.
    void OnButtonClick(int number);

private:
    void WhenStarted() override;

    Ref<Slider> SliderBGM;
    Ref<Slider> SliderSE;
    Ref<Text> TextBGM;
    Ref<Text> TextSE;
    SoundAssets::SE _se{};
};

} // namespace Tamsel
