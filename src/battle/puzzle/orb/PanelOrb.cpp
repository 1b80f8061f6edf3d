/*
 * Runs an orb by putting a chain of attachments in front of the base panel's reactions. Turn
 * starts, generation, links and catches are each handed to AttachmentsCtrl as a reaction, and for
 * links and catches the base transition follows only when the result is None. Init has to come
 * before attachments are added, since it ties the chain to this orb. The counter methods pass the
 * shield's durability on to the optional counter.
 */
#include "battle/puzzle/orb/PanelOrb.h"

#include "battle/puzzle/panel/PanelStatusCtrl.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/battle/PanelRows.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelEffectCountDown) {
    FIELDS(_main);
    OPTIONAL_FIELDS(_boarder);
}

// Shows the count at once, with no animation. With _boarder at 0, a count of 1 is visible and a
// count of 0 hides the text.
void PanelEffectCountDown::Set(int count) {
    if (_main) {
        _main->SetText(std::to_string(count));
        _main->Owner().SetActive(_boarder < count);
    }
}

void PanelEffectCountDown::CountUp(int count) {
    if (_main) {
        _main->SetText(std::to_string(count));
    }
    Play();
    // Visibility waits for the end of the animation, so a count that falls to _boarder is still
    // seen while it plays and is hidden only afterwards.
    OnAnimationEnd().Add(this, [this, count] {
        if (_main) {
            _main->Owner().SetActive(_boarder < count);
        }
    });
}

DESCRIBE(PanelOrb) {
    OPTIONAL_FIELDS(_counsEff, _hex);
}

PanelOrb::PanelOrb() : _attachments(std::make_shared<AttachmentsCtrl>()) {}

void PanelOrb::SetMaster(const PanelUniqueMaster& row) {
    _tappable = row.CanTap();
    _caughtable = row.CanCatch();
    _linkable = row.CanLink();
}

bool PanelOrb::IsIncludedLinkCount() const {
    return PanelBase::IsIncludedLinkCount() && _attachments->IsIncludedLinkCount();
}

void PanelOrb::SetElement(Tamsel::Element element) {
    PanelBase::SetElement(element);
    SetHex(PlateSetting ? (*PlateSetting)[element] : nullptr);
}

// An element without a plate makes the renderer transparent instead of switching it off. The flag
// is read before the move because the pointer is empty after it.
void PanelOrb::SetHex(std::shared_ptr<const Sprite> sprite) {
    if (_hex) {
        const bool shown = static_cast<bool>(sprite);
        _hex->SetSprite(std::move(sprite));
        Color color = _hex->GetColor();
        color.a = shown ? 1.0f : 0.0f;
        _hex->SetColor(color);
    }
}

void PanelOrb::StartTurn() {
    _attachments->Reaction(AttachRiact::TurnStart, false);
}

void PanelOrb::EndTurn() {
    _attachments->Reaction(AttachRiact::TurnEnd, false);
}

// Repeats the steps of PanelBase::Init instead of calling it, with the attachments bound first.
// PlateSetting must be set before this, as SetElement picks the plate from it.
void PanelOrb::Init(PanelType panelType, Tamsel::Element element) {
    _attachments->Init(this);
    SetPanelType(panelType);
    SetElement(element);
    InitProc();
    SetDestroyed(false);
}

void PanelOrb::InitProc() {
    if (_counsEff) {
        _counsEff->Owner().SetActive(false);
    }
}

void PanelOrb::AddAttachment(std::shared_ptr<PanelAttachmentBase> attachment) {
    _attachments->Add(std::move(attachment));
}

void PanelOrb::TransGenerate(PanelGenerateType type, float seconds, float delay) {
    PanelBase::TransGenerate(type, seconds, delay);
    _attachments->Reaction(AttachRiact::Generated, false);
}

bool PanelOrb::TransCaughtDisaster(float seconds, float delay, const Ref<Node>& disappearEffect,
                                   PanelAdditionalKind ignored) {
    if (!CaughtDisastor()) {
        return false;
    }
    if (disappearEffect) {
        SetStatusEffect(PanelStatus::Dissable, disappearEffect);
    }
    // An attachment that reacts in any way absorbs the catch, and the orb stays.
    if (_attachments->Reaction(AttachRiact::Caught, false) != AttResult::None) {
        return false;
    }
    // The effect was stored above, so null is passed to keep the base from storing it again.
    return PanelBase::TransCaughtDisaster(seconds, delay, nullptr, ignored);
}

bool PanelOrb::EmulateChain(PanelAdditionalKind ignored) {
    return Chainable() && !Addition().ReactLink(ignored, true);
}

// Unlike the base, this asks Chainable before the addition may react. 2 means the addition took
// the link, and 0 means the chain began or an attachment answered with Exclusion. 1 covers an orb
// that can't be linked and other attachment reactions.
int PanelOrb::TransChain(float seconds, float delay, PanelAdditionalKind ignored) {
    if (!Chainable()) {
        return 1;
    }
    if (Addition().ReactLink(ignored, false)) {
        return 2;
    }
    const AttResult result = _attachments->Reaction(AttachRiact::Linked, false);
    if (HasAny(result, AttResult::Exclusion)) {
        return 0;
    }
    if (result != AttResult::None) {
        return 1;
    }
    return ChangeChainState(seconds, delay) ? 0 : 1;
}

void PanelOrb::Delete() {
    _attachments->Dispose();
    PanelBase::Delete();
}

void PanelOrb::SetDirectAnimation(const std::string& state, Engine::Action<> end) {
    PanelStatusCtrl& ctrl = StatusCtrl();
    ctrl.AnimatorCtrl::Play(state, 0, 0);
    // Callbacks left from an earlier animation go before the new one is added, so `end` belongs to
    // this state alone.
    ctrl.ClearEndCallback();
    if (end) {
        ctrl.OnAnimationEnd().Add(std::move(end));
    }
}

void PanelOrb::SetDuabilityValue(int value) {
    StatusCtrl().SetValue("Duability", value);
}

void PanelOrb::OnDurabilityCount(int value, bool countUp) {
    if (!_counsEff) {
        return;
    }
    if (countUp) {
        _counsEff->CountUp(value);
        return;
    }
    _counsEff->Owner().SetActive(true);
    _counsEff->Set(value);
}

void PanelOrb::DownDurability(int value) {
    if (_counsEff) {
        _counsEff->CountUp(value);
    }
}

bool PanelOrb::IsPopingCounter() const {
    return _counsEff && _counsEff->IsPlaying();
}

} // namespace Tamsel::Battle::Puzzle
