#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {

class AnimatorCtrl;
class SoundConfig;

/// The options: volumes, battle confirmations and the download of the voices.
class OptionWindow final : public Component {
    DESCRIBED(OptionWindow, Component);

public:
    void Open();
    void Close();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void OfferVoices();
    bool OnBackButton();

    Ref<SoundConfig> _soundConfgTemplate;
    Ref<Node> _soundConfigAnchor;

    /// Its text is a format for the size in megabytes.
    Ref<Text> VoicesDownloadText;
    Ref<Button> VoicesDownloadButton;
    Ref<Button> _closeButton;
    Ref<AnimatorCtrl> Animtor;

    Ref<SoundConfig> _soundConfg;
};

} // namespace Tamsel
