/*
 * Runs a panel's chain of attachments and the effects behind them. A trigger enters at
 * AttachmentsCtrl and passes from link to link along with the result so far, until a link answers
 * Exclusion or the chain ends. Links that act on units only raise their callback while reacting;
 * damage, healing and buffs happen later, when Action is called for each target. The calculators
 * work out amounts from the battle's HP, and the buff groups draw one alternative each.
 */
#include "battle/puzzle/attachment/PanelAttachmentBase.h"

#include "masterdata/battle/PanelRows.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel::Battle::Puzzle {

// The flags need to share just one bit with the trigger; a link without a match hands the previous
// result on untouched. After an Exclusion the next link returns at once, which ends the walk with
// that result.
AttResult PanelAttachmentBase::Reaction(AttachRiact trigger, AttResult previous, bool emulate) {
    if (HasAny(previous, AttResult::Exclusion)) {
        return previous;
    }
    AttResult result = previous;
    if (HasAny(trigger, RiactFlags)) {
        result = OnReact(trigger, previous, emulate);
    }
    return Next ? Next->Reaction(trigger, result, emulate) : result;
}

// Clears the callbacks link by link but leaves the links joined; the head drops the chain
// afterwards.
void PanelAttachmentBase::Dispose() {
    OnAttachmentAction = nullptr;
    if (Next) {
        Next->Dispose();
    }
}

// The owner is copied from the last link, so the head needs its Init before anything is added. The
// attachment must not be null.
void PanelAttachmentBase::Add(std::shared_ptr<PanelAttachmentBase> attachment) {
    PanelAttachmentBase* last = this;
    while (last->Next) {
        last = last->Next.get();
    }
    attachment->Owner = last->Owner;
    last->Next = std::move(attachment);
}

// Entry point for a trigger, starting from None; an empty chain also answers None. With emulate
// set, the links give their answer without counting down or raising actions.
AttResult AttachmentsCtrl::Reaction(AttachRiact trigger, bool emulate) {
    return EnableAttachment() ? Next->Reaction(trigger, AttResult::None, emulate) : AttResult::None;
}

void AttachmentsCtrl::Init(const Ref<PanelBase>& owner) {
    Owner = owner;
    Next = nullptr;
}

void AttachmentsCtrl::Dispose() {
    OnAttachmentAction = nullptr;
    if (Next) {
        Next->Dispose();
    }
    Next = nullptr;
}

// Agrees with OnReact: a linked shield with 2 or more left will hold the panel, so it is not
// counted. At 1 the next link breaks it, so the rest of the chain decides.
bool ProtectAttachment::IsIncludedLinkCount() const {
    if (HasAny(RiactFlags, AttachRiact::Linked) && _durability > 1) {
        return false;
    }
    return PanelAttachmentBase::IsIncludedLinkCount();
}

// The answer comes from the durability before the hit, so an emulated call gives the same one as
// the real call that follows. From 2, the first hit leaves 1 and excludes; the second leaves 0 and
// only reacts, letting the rest of the chain run. At 0 nothing more is counted or raised.
AttResult ProtectAttachment::OnReact(AttachRiact, AttResult previous, bool emulate) {
    const int before = _durability;
    if (before > 0 && !emulate) {
        --_durability;
        RaiseAction();
    }
    return before - 1 < 1 ? previous | AttResult::Reaction : previous | AttResult::Reaction | AttResult::Exclusion;
}

AttResult TriggerActAttachment::OnReact(AttachRiact, AttResult previous, bool emulate) {
    if (!emulate) {
        RaiseAction();
    }
    return previous | AttResult::Reaction;
}

std::vector<PuzzleUnit> TriggerActAttachment::GetTargets() const {
    std::vector<PuzzleUnit> targets;
    const auto battle = PuzzleBattle::Instance();
    if (!battle) {
        return targets;
    }
    switch (Target.Kind) {
    case TargetKind::AllEnemy:
        for (int i = 0; i < battle->EnemyCount(); ++i) {
            targets.push_back({false, i});
        }
        break;
    case TargetKind::AllMember:
        for (int i = 0; i < battle->MemberActiveCount(); ++i) {
            targets.push_back({true, i});
        }
        break;
    case TargetKind::SingleMember: {
        const PuzzleUnit rotation{true, battle->RotationIndex()};
        targets.push_back(battle->IsUnitDead(rotation) ? battle->RandomActiveMember() : rotation);
        break;
    }
    // Other kinds give an empty list, as a missing battle does, so there is nobody to act on.
    default:
        break;
    }
    return targets;
}

// Draws anew on each call, so two targets of one reaction can get different alternatives. The
// picked info is shared between attachments made from one parameter, which is why the owner is
// written just before it is used.
void AddBuffAttachment::Action(PuzzleUnit unit) {
    const auto battle = PuzzleBattle::Instance();
    if (!battle || !BuffCtrl) {
        return;
    }
    for (const auto& behavior : BuffCtrl->PickBuff()) {
        behavior->info.OwnerUnitId = UnitId;
        battle->AddBuff(unit, behavior->info);
    }
}

void DamageAttachment::Action(PuzzleUnit unit) {
    if (Damager) {
        Damager->Apply(unit);
    }
}

void HealAttachment::Action(PuzzleUnit unit) {
    if (Healer) {
        Healer->Apply(unit);
    }
}

// The ratio is Param percent, rounded down: 1234 HP with Param 15 gives 185.1, so 185. A fixed
// amount needs no battle.
int AttEfficacyCalclator::GetPartyEfficacy(PuzzleUnit member) const {
    const auto battle = PuzzleBattle::Instance();
    switch (Kind) {
    case PanelAttEfficacyBase::Fix:
        return Param;
    case PanelAttEfficacyBase::MHPRatio:
        return battle
                   ? Math::FloorToInt(static_cast<float>(battle->UnitHP(member)) * static_cast<float>(Param) / 100.0f)
                   : 0;
    default:
        return 0;
    }
}

int AttEfficacyCalclator::GetEnemyEfficacy(PuzzleUnit enemy) const {
    if (Kind == PanelAttEfficacyBase::Fix) {
        return Param;
    }
    const auto battle = PuzzleBattle::Instance();
    const int maximum = battle ? battle->UnitHP(enemy) : 0;
    if (Kind == PanelAttEfficacyBase::MHPRatio && maximum > 0) {
        return Math::FloorToInt(static_cast<float>(maximum) * static_cast<float>(Param) / 100.0f);
    }
    return 0;
}

void AttachmentDamager::Apply(PuzzleUnit unit) {
    if (const auto battle = PuzzleBattle::Instance()) {
        // The battle hurts a member directly, and an enemy with the rotation member's attack of this element.
        battle->DamageUnit(unit, unit.IsPlayer ? GetPartyEfficacy(unit) : GetEnemyEfficacy(unit), Element);
    }
}

void AttachmentHealer::Apply(PuzzleUnit unit) {
    if (const auto battle = PuzzleBattle::Instance()) {
        battle->HealUnit(unit, unit.IsPlayer ? GetPartyEfficacy(unit) : GetEnemyEfficacy(unit));
    }
}

void BuffAttachmentBehavior::SetBuff(const PanelUniqueAttBuffMaster& row) {
    info = PuzzleBuff{};
    info.Kind = row.Kind;
    info.Turn = row.Turn == 0 ? -1 : row.Turn;
    info.Element = row.Element;
    info.Efficacy = row.BaseParam;
    const auto battle = PuzzleBattle::Instance();
    const int round = battle ? battle->RoundId() : 0;
    // Without an id of its own, the buff is marked with the round in the top byte: round 5 gives 5
    // << 24, and round 130 wraps to 2 << 24. The modulo keeps the value within a positive int.
    info.UniqueActionId =
        UniqueActionID != 0 ? UniqueActionID : static_cast<int>(static_cast<uint32_t>(round % 128) << 24);
}

void BuffAttachmentBehavior::Joint(std::shared_ptr<BuffAttachmentBehavior> behavior) {
    BuffAttachmentBehavior* last = this;
    while (last->Next) {
        last = last->Next.get();
    }
    last->Next = std::move(behavior);
}

int BuffAttachmentBehavior::Count() const {
    int count = 0;
    for (const BuffAttachmentBehavior* each = this; each; each = each->Next.get()) {
        ++count;
    }
    return count;
}

// Call it on the head of a group, since both the count and the walk start here. In a group of
// three, a draw of 2 gives the third; the walk stops at the last link whatever the draw.
std::shared_ptr<BuffAttachmentBehavior> BuffAttachmentBehavior::Pick() {
    const auto battle = PuzzleBattle::Instance();
    int steps = battle ? battle->GetSyncRandom(Count()) : 0;
    std::shared_ptr<BuffAttachmentBehavior> picked = Self.lock();
    while (steps-- > 0 && picked && picked->Next) {
        picked = picked->Next;
    }
    return picked;
}

void BuffAttachmentBehaviorCtrl::Joint(const PanelUniqueAttBuffMaster& row) {
    auto behavior = std::make_shared<BuffAttachmentBehavior>();
    // Pick hands out the head through this weak pointer; without it the group would yield nothing.
    // Being weak, it does not keep the behaviour alive.
    behavior->Self = behavior;
    behavior->UniqueActionID = 0;
    behavior->SetBuff(row);
    // A row without a random owner is filed under its own BuffId. A row with BuffId 7 and no owner
    // and another with RandomOwner 7 therefore land in one group.
    const int key = row.RandomOwner != 0 ? row.RandomOwner : row.BuffId;
    if (const auto found = _buff.find(key); found != _buff.end()) {
        found->second->Joint(behavior);
    } else {
        _buff.emplace(key, behavior);
    }
}

std::vector<std::shared_ptr<BuffAttachmentBehavior>> BuffAttachmentBehaviorCtrl::PickBuff() const {
    std::vector<std::shared_ptr<BuffAttachmentBehavior>> picked;
    for (const auto& [key, head] : _buff) {
        if (auto one = head->Pick()) {
            picked.push_back(std::move(one));
        }
    }
    return picked;
}

} // namespace Tamsel::Battle::Puzzle
