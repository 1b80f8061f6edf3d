#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// Fades the characters of its node's text in, from left to right, and then removes itself.
class LineEffect : public Component {
    DESCRIBED(LineEffect, Component);

public:
    /// Runs in the frame after the sweep has ended. Without it the effect stays.
    Action<> OnFinished;

    /// Whether the sweep moves.
    void SetFade(bool fade) { _fade = fade; }
    void SaveText(std::string text) { _saveText = std::move(text); }
    void FinishScroll();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void EachLateFrame() override;
    /// How many characters the sweep has passed, those of tags included.
    int Swept() const;

    /// Characters a second.
    float _timeScale = 60;
    /// How far the sweep runs on behind the last character.
    float _offsetTime = 1.5f;

    Ref<Text> _text;
    std::string _saveText;
    bool _fade = false;
    /// In visible characters.
    float _fadeTime = 0;
    bool _isFinished = false;
};

} // namespace Tamsel
