#pragma once

#include "Prelude.h"
#include "battle/core/settings/EffectSettings.h"
#include "battle/presentation/util/BtlAssetBundleResourceCtrl.h"
#include "sound/SoundAssets.h"

#include <memory>

namespace Tamsel {
class PlayModuleCtrlObjectBase;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {

class BackGroundPlayer;

/// The attack that releases a fever's gathered power: a begin effect, a background and a burst of the rotation
/// member's own fever asset, the damage drained from the enemies over a set time, and the total popped over them.
class FeverAtkDirectionCtrl final : public Component {
    DESCRIBED(FeverAtkDirectionCtrl, Component);

public:
    static constexpr const char* PathFormat = "Fever/FeverDir{0}.asset";

    /// Shows the damage over `sec` seconds in steps of `span`, and answers the routine that deals it.
    using AttackFunction = Function<Routine(float sec, float span)>;

    void Init(const Ref<BackGroundPlayer>& bgPlayer) { BGPLayer = bgPlayer; }
    /// Loads the member's fever asset through the battle's loader.
    void Ready(const std::shared_ptr<Party::PartyMember>& member);
    /// The presentation; without an asset the damage is dealt at once.
    Routine ProcessFeverAtkDirection(int total, AttackFunction playAtkFunc);

    static VoiceAssets::VOICE ChooseVoice(const std::shared_ptr<Party::PartyMember>& member,
                                          const std::shared_ptr<Party::PartyMember>& rotation);

    Ref<BackGroundPlayer> BGPLayer;

    const BtlAssetBundleResourceCtrl<Setting::Battle::Fever::FerverATKDirectionResSetting>& DirRes() const {
        return _dirRes;
    }

private:
    void WhenDisabled() override { _dirRes.Unload(); }
    /// When the begin effect has ended: the fever asset's background, then its burst.
    void Release(std::shared_ptr<Setting::Battle::Fever::FerverATKDirectionResSetting> res,
                 Ref<PlayModuleCtrlObjectBase> burst);

    BtlAssetBundleResourceCtrl<Setting::Battle::Fever::FerverATKDirectionResSetting> _dirRes;
};

} // namespace Tamsel::Battle::Presentation
