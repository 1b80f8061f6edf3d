/*
 * Builds orbs from a pooled template and turns what their attachments do into queued directions.
 * MakePanel gives each attachment a callback by its kind: shields go to the count-down, triggers
 * to the matching effect entry. When a callback fires, ShotAction hands a coroutine to
 * PanelGimmickDirectionMgr, and that coroutine plays the animation and, for triggers, applies the
 * action to the units.
 */
#include "battle/puzzle/orb/PanelSettingOrb.h"

#include "battle/puzzle/orb/PanelOrb.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/AbilityEnums.h"
#include "util/pooling/IObjectGenerator.h"

namespace Tamsel::Battle::Puzzle {
namespace {

// The first entry of the kind wins, so a later duplicate is never used. The pointer is into the
// list, and callers copy the entry if they keep it.
const OrbAffectDirect* FindAffect(const std::vector<OrbAffectDirect>& affects, GimicDirectionType type) {
    for (const OrbAffectDirect& affect : affects) {
        if (affect.Type == type) {
            return &affect;
        }
    }
    return nullptr;
}

} // namespace

DESCRIBE(PanelSettingUnique) {}

DESCRIBE(PanelSettingOrb) {
    FIELDS(_prefab);
    OPTIONAL_FIELDS(_iconSetting, _countDown, _affects);
}

// Attachs must be filled beforehand, as an orb without attachments is refused. A missing template,
// or one with no PanelOrb on it, also gives null.
Ref<PanelBase> PanelSettingOrb::MakePanel(IObjectGenerator& pooler, Tamsel::Element element,
                                          const Ref<Node>& parent) const {
    if (Attachs.empty()) {
        Log::Warning("[PanelSettingOrb] Error : Attachs is null");
        return nullptr;
    }
    const Ref<Node> node = _prefab ? pooler.Spawn(_prefab, parent) : nullptr;
    const Ref<PanelOrb> orb = node ? node->GetComponent<PanelOrb>() : nullptr;
    if (!orb) {
        return nullptr;
    }
    // Has to precede Init, which sets the element and looks up the plate in this setting.
    orb->PlateSetting = _iconSetting;
    orb->Init(_type, element);
    orb->SetFrame(ElementColor(element));
    // A copy for the callbacks to capture, so they don't depend on this setting's lifetime or
    // later changes.
    const OrbEffCountDownDirect countDown = _countDown;
    for (const auto& param : Attachs) {
        const std::shared_ptr<PanelAttachmentBase> attachment = param ? param->MakeAttachment() : nullptr;
        if (!attachment) {
            continue;
        }
        if (const auto shield = std::dynamic_pointer_cast<ProtectAttachment>(attachment)) {
            // Shows the starting durability without the counting animation.
            orb->OnDurabilityCount(shield->Duability(), false);
            shield->OnAttachmentAction = [countDown, orb](std::shared_ptr<PanelAttachmentBase> self) {
                countDown.ShotAction(orb, std::static_pointer_cast<ProtectAttachment>(self));
            };
        } else if (const auto trigger = std::dynamic_pointer_cast<TriggerActAttachment>(attachment)) {
            // Buff is the fallback for a trigger that is neither damage nor heal.
            GimicDirectionType type = GimicDirectionType::Buff;
            if (std::dynamic_pointer_cast<DamageAttachment>(attachment)) {
                type = GimicDirectionType::Damage;
            } else if (std::dynamic_pointer_cast<HealAttachment>(attachment)) {
                type = GimicDirectionType::Heal;
            }
            // Without an entry of its kind the attachment reacts but shows and does nothing.
            if (const OrbAffectDirect* affect = FindAffect(_affects, type)) {
                const OrbAffectDirect direct = *affect;
                trigger->OnAttachmentAction = [direct, orb](std::shared_ptr<PanelAttachmentBase> self) {
                    direct.ShotAction(orb, std::static_pointer_cast<TriggerActAttachment>(self));
                };
            }
        }
        orb->AddAttachment(attachment);
    }
    return orb;
}

void OrbAffectDirect::ShotAction(const Ref<PanelOrb>& orb,
                                 const std::shared_ptr<TriggerActAttachment>& attachment) const {
    const auto directions = PanelGimmickDirectionMgr::Instance();
    if (!orb || !directions) {
        return;
    }
    // The orb's id is made on first request, so it is set here, before the action is queued.
    attachment->UnitId = orb->UnitId();
    directions->AttachDirection(Type, Action(*this, orb, attachment));
}

// Parameters are taken by value because a coroutine outlives the call that started it, and
// references could dangle across the waits. The order is animation, then effects on the units,
// then the action itself.
Routine OrbAffectDirect::Action(OrbAffectDirect direct, Ref<PanelOrb> orb,
                                std::shared_ptr<TriggerActAttachment> attachment) {
    const Flag animating;
    if (!direct.ActionAnimation.empty() && orb) {
        animating.Set();
        // The callback holds a copy of the flag and lowers it when the animation ends, which
        // releases the wait below.
        orb->SetDirectAnimation(direct.ActionAnimation, [animating] { animating.Set(false); });
        co_await While(animating);
    }
    // The units are drawn once: a member drawn in place of a dead rotation member both shows the effect and takes it.
    std::vector<PuzzleUnit> targets = attachment->GetTargets();
    const auto battle = PuzzleBattle::Instance();
    if (battle && direct.EffectSetter && orb) {
        std::vector<Ref<Node>> shown;
        for (const PuzzleUnit& target : targets) {
            // The effect plays only on units of the side the attachment aims at: player units when
            // IsEnemyTarget is false, the others when it is true.
            if (target.IsPlayer == !attachment->IsEnemyTarget()) {
                shown.push_back(battle->PlayEffect(direct.EffectSetter, battle->UnitPosition(target)));
            }
        }
        // Waits until the last effect is gone or inactive, so the action lands after the visuals.
        // With no effect shown, the condition is false at once.
        co_await While([shown] {
            return std::any_of(shown.begin(), shown.end(),
                               [](const Ref<Node>& effect) { return effect && effect->ActiveSelf(); });
        });
    }
    // Other kinds of target are asked for again, so the action works on the units as they stand
    // after the waits.
    if (attachment->Target.Kind != TargetKind::SingleMember) {
        targets = attachment->GetTargets();
    }
    for (const PuzzleUnit& target : targets) {
        attachment->Action(target);
    }
    co_await While(animating);
}

const OrbEffCountDownDirect::CountDownState* OrbEffCountDownDirect::Find(int durability) const {
    for (const CountDownState& state : Counts) {
        if (state.RemainDuability == durability) {
            return &state;
        }
    }
    return nullptr;
}

// Sets the animator value first, then queues the count-down. At durability 2 or 1 one direction is
// queued; at 0 a second one follows that disables the orb.
void OrbEffCountDownDirect::ShotAction(const Ref<PanelOrb>& orb,
                                       const std::shared_ptr<ProtectAttachment>& shield) const {
    const auto directions = PanelGimmickDirectionMgr::Instance();
    if (!orb || !directions) {
        return;
    }
    const int durability = shield->Duability();
    orb->SetDuabilityValue(durability);
    const CountDownState* state = Find(durability);
    // Without an entry for this durability nothing is queued, and that includes the disabling at
    // 0, so Counts needs an entry for 0 for the orb to go away here.
    if (!state) {
        return;
    }
    orb->SetDirectAnimation(state->WaitAnimation, nullptr);
    directions->AttachDirection(GimicDirectionType::Durability, ActionProc(*this, orb, shield));
    if (durability < 1) {
        directions->AttachDirection(GimicDirectionType::Suicide, DisableProc(orb));
    }
}

Routine OrbEffCountDownDirect::ActionProc(OrbEffCountDownDirect direct, Ref<PanelOrb> orb,
                                          std::shared_ptr<ProtectAttachment> shield) {
    // Looked up again from the shield, so the animation matches the durability at the time this
    // body runs.
    const CountDownState* state = direct.Find(shield->Duability());
    if (!state || !orb) {
        co_return;
    }
    const Flag playing;
    playing.Set();
    orb->SetDirectAnimation(state->CountAnimation, [playing] { playing.Set(false); });
    co_await While(playing);
}

Routine OrbEffCountDownDirect::DisableProc(Ref<PanelOrb> orb) {
    if (orb) {
        // Entering Dissable leads through PanelBase::OnChangeStatus to the listeners and then to
        // Delete.
        orb->TransDisable();
    }
    co_return;
}

} // namespace Tamsel::Battle::Puzzle
