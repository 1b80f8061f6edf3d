#pragma once

#include "battle/puzzle/attachment/PanelAttachmentParam.h"
#include "battle/puzzle/direction/PanelGimmickDirectionMgr.h"
#include "battle/puzzle/factory/PanelSettingBase.h"

namespace Tamsel::Battle::Puzzle {

class PanelOrb;

/// Panels that a board action makes from settings of their own. The action fills the attachment parameters and may
/// override the panel type before it asks for the panel.
class PanelSettingUnique : public PanelSettingBase {
    DESCRIBED(PanelSettingUnique, PanelSettingBase);

public:
    void SetPanelTypeOverride(PanelType type) { _type = type; }

    std::vector<std::shared_ptr<IPanelAttachmentParam>> Attachs;
};

/// How an orb shows what one of its trigger attachments does, and on whom.
struct OrbAffectDirect {
    GimicDirectionType Type = GimicDirectionType::Buff;
    /// An effect played on every target.
    Ref<Node> EffectSetter;
    std::string ActionAnimation;

    GimicDirectionType GimmicType() const { return Type; }

    /// Queues the action as a direction of its kind.
    void ShotAction(const Ref<PanelOrb>& orb, const std::shared_ptr<TriggerActAttachment>& attachment) const;
    static Routine Action(OrbAffectDirect direct, Ref<PanelOrb> orb, std::shared_ptr<TriggerActAttachment> attachment);

    RECORD(OrbAffectDirect, Type, EffectSetter, ActionAnimation);
};

/// The count-down of an orb's shield, an entry for each durability it can show.
struct OrbEffCountDownDirect {
    struct CountDownState {
        int RemainDuability = 0;
        std::string WaitAnimation = "WaitCount0";
        std::string CountAnimation = "CountDown2";

        RECORD(CountDownState, RemainDuability, WaitAnimation, CountAnimation);
    };

    std::vector<CountDownState> Counts;

    const CountDownState* Find(int durability) const;
    void ShotAction(const Ref<PanelOrb>& orb, const std::shared_ptr<ProtectAttachment>& shield) const;
    static Routine ActionProc(OrbEffCountDownDirect direct, Ref<PanelOrb> orb,
                              std::shared_ptr<ProtectAttachment> shield);
    static Routine DisableProc(Ref<PanelOrb> orb);

    RECORD(OrbEffCountDownDirect, Counts);
};

/// The orb: its template, plates and how its attachments are shown.
class PanelSettingOrb : public PanelSettingUnique {
    DESCRIBED(PanelSettingOrb, PanelSettingUnique);

public:
    Ref<PanelBase> MakePanel(IObjectGenerator& pooler, Tamsel::Element element, const Ref<Node>& parent) const override;
    void Loaded() const override { Silence(_prefab); }

private:
    Ref<Node> _prefab;
    std::shared_ptr<const ElementSpriteSetting> _iconSetting;
    OrbEffCountDownDirect _countDown;
    std::vector<OrbAffectDirect> _affects;
};

} // namespace Tamsel::Battle::Puzzle
