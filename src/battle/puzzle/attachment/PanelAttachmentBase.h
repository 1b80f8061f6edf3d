#pragma once

#include "Prelude.h"
#include "battle/puzzle/attachment/AttEfficacyCalclator.h"
#include "battle/puzzle/attachment/BuffAttachmentBehavior.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/extensions/EnumFlags.h"

namespace Tamsel::Battle::Puzzle {

class PanelBase;

/// The moments at which an attachment may react.
ENUM(AttachRiact, int32_t, None = 0, Caught = 1, Linked = 2, TurnEnd = 4, TurnStart = 8, Generated = 16);
BIT_SET(AttachRiact);

/// What a chain of attachments answered: some reacted; the panel must stay and the rest of the chain is not asked.
ENUM(AttResult, int32_t, None = 0, Reaction = 1, Exclusion = 2);
BIT_SET(AttResult);

/// Whom a trigger attachment acts on. The element is not read.
struct PanelTriggerAttachmentTarget {
    Tamsel::Element Element = Tamsel::Element::None;
    TargetKind Kind = TargetKind::AllEnemy;

    RECORD(PanelTriggerAttachmentTarget, Element, Kind);
};

/// One link of a unique panel's chain of attachments. It does not act itself: it raises OnAttachmentAction, and the
/// panel's settings turn that into a queued direction that shows the action and then calls Action on each target.
class PanelAttachmentBase : public std::enable_shared_from_this<PanelAttachmentBase> {
public:
    virtual ~PanelAttachmentBase() = default;

    virtual bool EnableAttachment() const = 0;
    virtual bool IsIncludedLinkCount() const { return Next ? Next->IsIncludedLinkCount() : true; }
    virtual AttResult Reaction(AttachRiact trigger, AttResult previous, bool emulate);
    virtual AttResult OnReact(AttachRiact trigger, AttResult previous, bool emulate) = 0;
    virtual void Action(PuzzleUnit unit) = 0;
    virtual void Dispose();

    /// Appends at the end of the chain, with the last one's owner.
    void Add(std::shared_ptr<PanelAttachmentBase> attachment);

    Ref<PanelBase> Owner;
    std::shared_ptr<PanelAttachmentBase> Next;
    Engine::Action<std::shared_ptr<PanelAttachmentBase>> OnAttachmentAction;
    AttachRiact RiactFlags = AttachRiact::None;

protected:
    void RaiseAction() {
        if (OnAttachmentAction) {
            OnAttachmentAction(shared_from_this());
        }
    }
};

/// The head of a unique panel's chain.
class AttachmentsCtrl final : public PanelAttachmentBase {
public:
    bool EnableAttachment() const override { return static_cast<bool>(Next); }
    AttResult Reaction(AttachRiact trigger, bool emulate);
    using PanelAttachmentBase::Reaction;
    AttResult OnReact(AttachRiact, AttResult previous, bool) override { return previous; }
    void Action(PuzzleUnit) override {}
    void Init(const Ref<PanelBase>& owner);
    void Dispose() override;
};

/// A shield that counts down: while it holds, the panel stays and the rest of the chain is shielded.
class ProtectAttachment final : public PanelAttachmentBase {
public:
    bool EnableAttachment() const override { return true; }
    bool IsIncludedLinkCount() const override;
    AttResult OnReact(AttachRiact trigger, AttResult previous, bool emulate) override;
    void Action(PuzzleUnit) override {}
    int Duability() const { return _durability; }
    void SetDurability(int durability) { _durability = durability; }

private:
    int _durability = 0;
};

/// An attachment that acts on units when it reacts.
class TriggerActAttachment : public PanelAttachmentBase {
public:
    bool EnableAttachment() const override { return true; }
    AttResult OnReact(AttachRiact trigger, AttResult previous, bool emulate) override;
    bool IsEnemyTarget() const { return Target.Kind == TargetKind::AllEnemy; }

    /// The targets as they are now; a dead rotation member gives way to a living member drawn anew.
    std::vector<PuzzleUnit> GetTargets() const;

    PanelTriggerAttachmentTarget Target;
    int UnitId = 0;
};

class AddBuffAttachment final : public TriggerActAttachment {
public:
    void Action(PuzzleUnit unit) override;

    std::shared_ptr<BuffAttachmentBehaviorCtrl> BuffCtrl;
};

class DamageAttachment final : public TriggerActAttachment {
public:
    void Action(PuzzleUnit unit) override;

    std::shared_ptr<AttachmentDamager> Damager;
    Tamsel::Element Element = Tamsel::Element::None;
};

class HealAttachment final : public TriggerActAttachment {
public:
    void Action(PuzzleUnit unit) override;

    std::shared_ptr<AttachmentHealer> Healer;
};

} // namespace Tamsel::Battle::Puzzle
