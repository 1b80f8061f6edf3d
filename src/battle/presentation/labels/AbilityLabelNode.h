#pragma once

#include "Prelude.h"
#include "sound/SoundAssets.h"
#include "util/playback/AnimatorCtrl.h"

#include <functional>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel::Battle::Combat {
class AbilityCtrl;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

/// The small label that pops up over the acting member when one of its abilities fires: the ability's tag name and
/// frame, and a count "x1", "x2"... that runs up as further steps of the same ability fire. A shot label closes by
/// itself once it has shown every step; an opened one (the tap forecast's) stays until its list clears it.
class AbilityLabelNode final : public AnimatorCtrl {
    DESCRIBED(AbilityLabelNode, AnimatorCtrl);

public:
    /// Shows the ability at that step, without counting or closing yet.
    void Ready(const Combat::AbilityCtrl& ability, int step);
    void Ready(int abilityId, int index, int step);

    void SetStep(int step) { _step = step; }
    int Step() const { return _step; }
    void SetFrame(std::shared_ptr<const Sprite> sprite);
    void SetName(std::string_view name);
    void SetVoice(VoiceAssets::VOICE voice) { _voice = voice; }
    VoiceAssets::VOICE Voice() const { return _voice; }
    int AbilityId() const { return _abilityId; }

    /// Starts counting and closing by itself, with the tag's voice.
    void Shot();
    void PlayIn();
    void PlayAct();
    void PlayOut();
    void PlayVoice();

    /// Run once, with the ability's id, as the label starts to close.
    std::function<void(int)> OnClose;

private:
    void EachFrame() override;
    void WhenDestroyed() override;
    void CountUp();

    Ref<Text> _abilityName;
    Ref<Text> _abilityStep;
    Ref<Image> _frame;
    float _span = 0.03f;
    float _display = 0.2f;
    int _step = 0;
    int _now = 0;
    float _delay = 0;
    int _abilityId = 0;
    bool _autoClose = false;
    VoiceAssets::VOICE _voice = VoiceAssets::VOICE::NONE;
};

} // namespace Tamsel::Battle::Presentation
