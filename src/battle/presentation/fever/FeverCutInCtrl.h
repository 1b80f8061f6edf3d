#pragma once

#include "Prelude.h"
#include "sound/SoundAssets.h"
#include "util/playback/AnimatorCtrl.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class RawImage;
class Texture;
} // namespace Engine

namespace Tamsel {
class AnimationPartyVoiceEventListenner;
class ElementSpriteSetting;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {

/// The party's cut-in as a fever begins: the member whose turn it is first, the others after in party order, each
/// before the colour of its element and saying its line when the animation calls for it.
class FeverCutInCtrl final : public AnimatorCtrl {
    DESCRIBED(FeverCutInCtrl, AnimatorCtrl);

public:
    /// One shown member: the backdrop of its element, its bust-up, and where its voice sits.
    struct CutInSet {
        Ref<Image> BG;
        Ref<RawImage> Chara;
        float Voise3dPan = 0;

        RECORD(CutInSet, BG, Chara, Voise3dPan);
    };

    /// Fills the slots from the party and asks for their bust-ups.
    void Ready();
    /// Gives back the bust-ups of the whole party as well.
    void Dispose() override;

    static VoiceAssets::VOICE ChooseVoice(const std::shared_ptr<Party::PartyMember>& member);

    /// The party index shown in each slot while the rotation member is at `rotationIndex`.
    static std::vector<int> SlotMembers(int rotationIndex, int activeCount, int setCount);

    const std::vector<CutInSet>& Sets() const { return sets; }

    /// Every bust-up asked for has arrived.
    bool IsLoaded = false;

private:
    void OnBustUp(size_t slot, const std::shared_ptr<const Texture>& picture);
    Ref<AnimationPartyVoiceEventListenner> VoiceEvent();

    std::vector<CutInSet> sets;
    std::shared_ptr<const ElementSpriteSetting> bgSprites;
    Ref<AnimationPartyVoiceEventListenner> _voiceEvent;
    bool _voiceLookedUp = false;
    int _pending = 0;
};

} // namespace Tamsel::Battle::Presentation
