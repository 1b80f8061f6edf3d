/*
 * Translates attachment rows of the master data into parameters from which attachments can be made
 * repeatedly. The second overload fetches the detail rows and passes them to the first, which
 * picks the parameter class by the row's kind, fills it and sets its timing last. The result holds
 * copied values and does not refer back to the rows.
 */
#include "battle/puzzle/attachment/PanelAttachmentParam.h"

#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/battle/PanelRows.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel::Battle::Puzzle {

std::shared_ptr<IPanelAttachmentParam> MakeAttachmentParam(const PanelUniqueAttMaster& row,
                                                           const Row<PanelUniqueAttDurabilityMaster>& durability,
                                                           const Rows<PanelUniqueAttBuffMaster>& buffs,
                                                           const Row<PanelUniqueAttDamageMaster>& damage,
                                                           const Row<PanelUniqueAttHealMaster>& heal) {
    std::shared_ptr<IPanelAttachmentParam> param;
    switch (row.Kind) {
    case PanelAttachment::Durability: {
        auto shield = std::make_shared<ProtectAttachmentParam>();
        if (durability) {
            shield->Durability = durability->Durability;
        }
        param = shield;
        break;
    }
    case PanelAttachment::Buff: {
        auto buff = std::make_shared<AddBuffAttachmentParam>();
        buff->Target.Kind = row.Target;
        for (const auto& buffRow : buffs) {
            // Null rows are skipped, because Add takes a reference.
            if (buffRow) {
                buff->Add(*buffRow);
            }
        }
        param = buff;
        break;
    }
    case PanelAttachment::Damage: {
        auto hurt = std::make_shared<DamageAttachmentParam>();
        hurt->Target.Kind = row.Target;
        if (damage) {
            // The parameter creates its own calculator, so it can be filled without a check. With
            // no detail row it stays a fixed amount of 0.
            hurt->Damager->Kind = damage->Kind;
            hurt->Damager->Param = damage->Param;
            hurt->Damager->Element = damage->Element;
        }
        param = hurt;
        break;
    }
    case PanelAttachment::Heal: {
        auto cure = std::make_shared<HealAttachmentParam>();
        cure->Target.Kind = row.Target;
        if (heal) {
            cure->Healer->Kind = heal->Kind;
            cure->Healer->Param = heal->Param;
        }
        param = cure;
        break;
    }
    default:
        // Returns before the timing is set, as there is no parameter to set it on; callers have to
        // expect null.
        return nullptr;
    }
    // The cast is unchecked, so the bits of Timings must match those of AttachRiact.
    param->SetTiming(static_cast<AttachRiact>(row.Timings()));
    return param;
}

// Only the table of the row's own kind is asked. The other arguments stay null or empty, and the
// first overload does not read them for this kind.
std::shared_ptr<IPanelAttachmentParam> MakeAttachmentParam(const PanelMasterItem& panels,
                                                           const PanelUniqueAttMaster& row) {
    const PanelAttachment kind = row.Kind;
    return MakeAttachmentParam(row, kind == PanelAttachment::Durability ? panels.GetDurability(row) : nullptr,
                               kind == PanelAttachment::Buff ? panels.GetBuffs(row) : Rows<PanelUniqueAttBuffMaster>{},
                               kind == PanelAttachment::Damage ? panels.GetDamage(row) : nullptr,
                               kind == PanelAttachment::Heal ? panels.GetHeal(row) : nullptr);
}

} // namespace Tamsel::Battle::Puzzle
