/*
 * Picks the bonus panel that a link earns from a table of rows ordered by border, and either gives
 * its icon or arranges for the panel to appear. Both ways start at GetBonus, so the same link and
 * efficacy lead to the same row. Ready must run after the rows are set, because the lookup
 * compares with the border that Ready copies, not with the stored one.
 */
#include "battle/puzzle/settings/LinkBonusSetting.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"

namespace Tamsel::Battle::Puzzle {

LinkBonusSetting::LinkBonus::LinkBonus() : _element(Tamsel::Element::None) {}

DESCRIBE(LinkBonusSetting) {
    FIELDS(_setting);
}

void LinkBonusSetting::Ready() {
    for (LinkBonus& row : _setting) {
        row.Ready();
    }
}

// With borders 5, 8 and 12, a combo of 9 passes 5 and 8, stops at 12 and gives the row of 8.
const LinkBonusSetting::LinkBonus* LinkBonusSetting::GetSetting(int combo) const {
    const LinkBonus* passed = nullptr;
    for (const LinkBonus& row : _setting) {
        if (combo < row.LinkBorder()) {
            break;
        }
        passed = &row;
    }
    return passed;
}

const LinkBonusSetting::LinkBonus* LinkBonusSetting::GetBonus(int link, float bonusEfficacy) const {
    if (link < 1) {
        return nullptr;
    }
    // The efficacy counts as whole extra links, rounded down: a link of 6 with 1.8 looks up 7.
    return GetSetting(link + Math::FloorToInt(bonusEfficacy));
}

std::shared_ptr<const Sprite> LinkBonusSetting::GetBonusIcon(int link, Tamsel::Element element,
                                                             const PanelFactory* factory, float bonusEfficacy) const {
    const LinkBonus* row = GetBonus(link, bonusEfficacy);
    if (!row || !factory) {
        return nullptr;
    }
    return factory->GetPanelIcon(row->MakePanel(), row->Element() == Tamsel::Element::None ? element : row->Element());
}

bool LinkBonusSetting::MakeBonus(int link, const Ref<PanelBase>& position, Tamsel::Element bombElement,
                                 float bonusEfficacy) const {
    const LinkBonus* row = GetBonus(link, bonusEfficacy);
    if (!row || !position) {
        return false;
    }
    const PanelType type = row->MakePanel();
    const Tamsel::Element element = row->Element() == Tamsel::Element::None ? bombElement : row->Element();
    const VoiceAssets::VOICE voice = row->VoiceId();
    // The handler has to end its own subscription, which exists only once Add has returned; the
    // shared holder is filled afterwards.
    const auto once = std::make_shared<Subscription>();
    *once =
        position->OnTmpChangeStateCallback.Add([once, type, element, voice](Ref<PanelBase> gone, PanelStatus status) {
            if (status != PanelStatus::Dissable) {
                return;
            }
            once->Dispose();
            if (const auto factory = PanelFactory::Instance()) {
                factory->GeneratePanel(type, element, gone->Location(), PanelGenerateType::Create);
                const auto battle = PuzzleBattle::Instance();
                if (battle && !battle->IsFever()) {
                    battle->PlayRotationVoice(voice);
                }
            }
        });
    // True means that the handler is attached, not that the panel has been made.
    return true;
}

} // namespace Tamsel::Battle::Puzzle
