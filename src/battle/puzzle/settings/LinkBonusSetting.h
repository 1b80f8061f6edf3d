#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnums.h"
#include "sound/SoundAssets.h"

namespace Tamsel::Battle::Puzzle {

class PanelBase;
class PanelFactory;

/// What a long link leaves behind on its farthest panel: rows by minimum length, in ascending order.
class LinkBonusSetting : public Asset {
    DESCRIBED(LinkBonusSetting, Asset);

public:
    struct LinkBonus {
        /// Of no element: the caller's.
        LinkBonus();

        int _linkBorder = 0;
        PanelType _makePanel = PanelType::Bom;
        /// None: the element that the caller gives.
        Tamsel::Element _element;
        VoiceAssets::VOICE _voice = VoiceAssets::VOICE::NONE;
        int _border = 0;

        int LinkBorder() const { return _border; }
        PanelType MakePanel() const { return _makePanel; }
        Tamsel::Element Element() const { return _element; }
        VoiceAssets::VOICE VoiceId() const { return _voice; }
        void Ready() { _border = _linkBorder; }

        RECORD(LinkBonus, _linkBorder, _makePanel, _element, _voice);
    };

    void Ready();

    /// The last row whose border the combo reaches, walking in order; null before the first.
    const LinkBonus* GetSetting(int combo) const;

    /// `bonusEfficacy` is the member's buff efficacy of the link bonus, 0 without a member.
    const LinkBonus* GetBonus(int link, float bonusEfficacy) const;
    std::shared_ptr<const Sprite> GetBonusIcon(int link, Tamsel::Element element, const PanelFactory* factory,
                                               float bonusEfficacy) const;

    /// Leaves the bonus panel where `position` disappears; false when the link earns none.
    bool MakeBonus(int link, const Ref<PanelBase>& position, Tamsel::Element bombElement, float bonusEfficacy) const;

    void SetRows(std::vector<LinkBonus> rows) { _setting = std::move(rows); }

private:
    std::vector<LinkBonus> _setting;
};

} // namespace Tamsel::Battle::Puzzle
