#pragma once

#include "battle/puzzle/attachment/PanelAttachmentBase.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {
struct PanelMasterItem;
struct PanelUniqueAttMaster;
struct PanelUniqueAttDurabilityMaster;
struct PanelUniqueAttDamageMaster;
struct PanelUniqueAttHealMaster;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {

/// What a board action fills from the unique panel's master rows, and makes the attachments of.
class IPanelAttachmentParam {
public:
    virtual ~IPanelAttachmentParam() = default;

    AttachRiact Timing() const { return _timing; }
    void SetTiming(AttachRiact timing) { _timing = timing; }
    virtual std::shared_ptr<PanelAttachmentBase> MakeAttachment() const = 0;

private:
    AttachRiact _timing = AttachRiact::None;
};

template <class T> class PanelAttachmentParam : public IPanelAttachmentParam {
public:
    std::shared_ptr<PanelAttachmentBase> MakeAttachment() const final {
        auto attachment = std::make_shared<T>();
        Init(*attachment);
        attachment->RiactFlags = Timing();
        return attachment;
    }

protected:
    virtual void Init(T& attachment) const = 0;
};

template <class T> class TriggerActAttachmentParam : public PanelAttachmentParam<T> {
public:
    PanelTriggerAttachmentTarget Target;

protected:
    void Init(T& attachment) const override { attachment.Target = Target; }
};

class ProtectAttachmentParam final : public PanelAttachmentParam<ProtectAttachment> {
public:
    int Durability = 0;

protected:
    void Init(ProtectAttachment& attachment) const override { attachment.SetDurability(Durability); }
};

/// The buffs and calculators of a parameter are shared by every attachment made from it.
class AddBuffAttachmentParam final : public TriggerActAttachmentParam<AddBuffAttachment> {
public:
    void Add(const PanelUniqueAttBuffMaster& row) { Buff->Joint(row); }

    std::shared_ptr<BuffAttachmentBehaviorCtrl> Buff = std::make_shared<BuffAttachmentBehaviorCtrl>();

protected:
    void Init(AddBuffAttachment& attachment) const override {
        attachment.BuffCtrl = Buff;
        TriggerActAttachmentParam::Init(attachment);
    }
};

class DamageAttachmentParam final : public TriggerActAttachmentParam<DamageAttachment> {
public:
    std::shared_ptr<AttachmentDamager> Damager = std::make_shared<AttachmentDamager>();

protected:
    void Init(DamageAttachment& attachment) const override {
        attachment.Damager = Damager;
        TriggerActAttachmentParam::Init(attachment);
    }
};

class HealAttachmentParam final : public TriggerActAttachmentParam<HealAttachment> {
public:
    std::shared_ptr<AttachmentHealer> Healer = std::make_shared<AttachmentHealer>();

protected:
    void Init(HealAttachment& attachment) const override {
        attachment.Healer = Healer;
        TriggerActAttachmentParam::Init(attachment);
    }
};

/// The parameter that a board action makes of one attachment row of a unique panel, by the row's kind and from the
/// detail rows of that kind: a shield, buffs, damage or a heal on the row's targets, acting at the row's moments. A
/// colour switch makes none. A missing detail row leaves the parameter at its defaults.
std::shared_ptr<IPanelAttachmentParam> MakeAttachmentParam(const PanelUniqueAttMaster& row,
                                                           const Row<PanelUniqueAttDurabilityMaster>& durability,
                                                           const Rows<PanelUniqueAttBuffMaster>& buffs,
                                                           const Row<PanelUniqueAttDamageMaster>& damage,
                                                           const Row<PanelUniqueAttHealMaster>& heal);

/// The same, with the detail rows of the row's kind looked up in the panel tables.
std::shared_ptr<IPanelAttachmentParam> MakeAttachmentParam(const PanelMasterItem& panels,
                                                           const PanelUniqueAttMaster& row);

} // namespace Tamsel::Battle::Puzzle
